/*
 * Holds the graph that a controller walks at run time: graphs own nodes and child graphs, and
 * transitions belong to a node or, when they leave a child graph, to the graph around it. The Add
 * functions take ownership and list the part, and Parent and Source read the links back from the
 * owner. Lookups by name, guid or hash flatten the tree of child graphs and take the first match.
 * To move on, a node hands its transitions to ValidateTransitions, which asks each in turn for its
 * next node.
 */
#include "framework/statemachine/graphs/graph.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/type.hpp"
#include "framework/statemachine/graphs/graph_controller.hpp"

namespace Kavo::Graphs {
namespace {

using Engine::Handle;

// Passes over null handles, so the predicate may use its argument freely. Gives a null handle if
// nothing matches.
template <class T, class Predicate>
Handle<T> FirstOf(const std::vector<Handle<T>>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, [&](Handle<T> item) { return item && matches(*item); });
    return found != list.end() ? *found : nullptr;
}

// Adds to what the result already holds and does not clear it, so a caller can gather from several
// lists.
template <class Predicate>
void AppendMatching(TransitionList& result, const TransitionList& transitions, Predicate matches) {
    for (const Handle<SerializedTransition> transition : transitions) {
        if (transition && matches(*transition)) result.push_back(transition);
    }
}

template <class List, class Items>
void Append(List& list, const Items& items) {
    list.insert(list.end(), items.begin(), items.end());
}

// A link in a copy that still equals the original's points to the original's target and not to a
// copied one, so it is cut.
template <class T>
void DropForeign(Handle<T>& link, Handle<T> original) {
    if (link == original) link = nullptr;
}

}  // namespace

void SerializedTransition::Describe(Engine::Type<SerializedTransition>& type) {
    // The reader of content finds the link fields by these names in its LinkFields table, so a
    // name changed here has to be changed there too.
    type.Base<TaggedGraphObject>()
        .Field("destination", &SerializedTransition::destination)
        .Field("sourceGraph", &SerializedTransition::sourceGraph)
        .Field("destinationGraph", &SerializedTransition::destinationGraph)
        .Field("fromSlot", &SerializedTransition::fromSlot)
        .Field("toSlot", &SerializedTransition::toSlot)
        .Field("solo", &SerializedTransition::solo)
        .Field("mute", &SerializedTransition::mute);
}

Handle<SerializedNode> SerializedTransition::Source() const { return OwnerAs<SerializedNode>(); }

Handle<SerializedGraph> SerializedTransition::SourceGraph() const {
    // A transition that leaves a child graph is owned by the graph around it, so the owner would
    // be the wrong answer; AddGraphTransition sets sourceGraph for that case.
    return sourceGraph ? sourceGraph : OwnerAs<SerializedGraph>();
}

// Guards against going round in circles: a destination graph may ask its own transitions for a
// node and so come back to this one. The inner call then gets no node and the search can go on
// elsewhere.
Handle<SerializedNode> SerializedTransition::GetNextNode() {
    // Returns before the scope guard exists, so an inner call does not clear the flag that the
    // outer call still needs.
    if (std::exchange(isResolving, true)) return {};
    const Engine::ScopeExit done([this] { isResolving = false; });
    return ResolveNextNode();
}

Handle<SerializedNode> SerializedTransition::ResolveNextNode() {
    // A destination graph takes precedence over a destination node.
    return destinationGraph ? destinationGraph->GetFirstValidNode() : destination;
}

void SerializedTransition::OnEnable() {
    TaggedGraphObject::OnEnable();
    // Only empty slots are filled, so slots that were set keep their names.
    if (fromSlot.empty()) fromSlot = "Out";
    if (toSlot.empty()) toSlot = "In";
}

void SerializedTransition::DropForeignLinks(const AbstractGraphObject& original) {
    const auto& copied = static_cast<const SerializedTransition&>(original);
    DropForeign(destination, copied.destination);
    DropForeign(destinationGraph, copied.destinationGraph);
    DropForeign(sourceGraph, copied.sourceGraph);
}

void SerializedNode::Describe(Engine::Type<SerializedNode>& type) {
    type.Base<TaggedGraphObject>().Field("transitions", &SerializedNode::transitions);
}

Handle<SerializedGraph> SerializedNode::Parent() const { return OwnerAs<SerializedGraph>(); }

void SerializedNode::GetTransitions(TransitionList& result, std::string_view slotName) const {
    // An empty slot name selects the transitions of all slots.
    AppendMatching(result, transitions,
                   [&](auto& transition) { return slotName.empty() || transition.FromSlot() == slotName; });
}

// Reports a null transition in the log, where the other queries here pass over it silently.
void SerializedNode::GetTransitionsToNode(TransitionList& result, Handle<SerializedNode> node) const {
    for (const Handle<SerializedTransition> transition : transitions) {
        if (!transition) {
            Engine::Log::Error(fmt::format("Transition is null{} {}", Name(), Controller()->Name()), this);
        } else if (transition->Destination() == node) {
            result.push_back(transition);
        }
    }
}

void SerializedNode::GetTransitionsToGraph(TransitionList& result, Handle<SerializedGraph> graph) const {
    AppendMatching(result, transitions, [&](auto& transition) { return transition.DestinationGraph() == graph; });
}

bool SerializedNode::HasTransitionToNode(Handle<SerializedNode> node) const {
    return FirstOf(transitions, [&](auto& transition) { return transition.Destination() == node; }).IsSet();
}

// Not a mere query, though const: the transition that is chosen gets its OnTransitioned call.
Handle<SerializedNode> SerializedNode::GetNextNode() const { return GraphUtilities::ValidateTransitions(transitions); }

// Ownership is what lets the transition find its Source. It goes to the end of the list and is
// therefore tried after those added before it.
void SerializedNode::AddTransition(SerializedTransition& transition) {
    Own(transition);
    transitions.emplace_back(transition);
}

void SerializedNode::CollectParts(GraphParts& parts) const { Append(parts, transitions); }

void SerializedGraph::Describe(Engine::Type<SerializedGraph>& type) {
    type.Base<TaggedGraphObject>()
        .Field("nodes", &SerializedGraph::nodes)
        .Field("defaultNode", &SerializedGraph::defaultNode)
        .Field("childGraphs", &SerializedGraph::childGraphs)
        .Field("graphTransitions", &SerializedGraph::graphTransitions);
}

void SerializedGraph::DropForeignLinks(const AbstractGraphObject& original) {
    const auto& copied = static_cast<const SerializedGraph&>(original);
    // Tests the original's default against the original's own tree. A default inside the tree is
    // kept in the copy; one outside it, or none, leaves the copy without a default.
    if (!std::ranges::count(copied.NodesRecursive(), copied.defaultNode)) defaultNode = nullptr;
}

Handle<SerializedGraph> SerializedGraph::Parent() const { return OwnerAs<SerializedGraph>(); }

Handle<SerializedGraph> SerializedGraph::Root() { return Parent() ? Parent()->Root() : this; }

// Lists this graph's own nodes before those of its child graphs: with nodes A and B and a child
// that holds C, the result is A, B, C. A new list is built on each call, so changing it does not
// change the graph.
NodeList SerializedGraph::NodesRecursive() const {
    NodeList all = nodes;
    for (const Handle<SerializedGraph> child : childGraphs) Append(all, child->NodesRecursive());
    return all;
}

Handle<SerializedNode> SerializedGraph::FindNodeByName(std::string_view name) const {
    return FirstOf(NodesRecursive(), [&](auto& node) { return node.UniqueName() == name; });
}

Handle<SerializedNode> SerializedGraph::FindNode(std::string_view guid) const {
    return FirstOf(NodesRecursive(), [&](auto& node) { return node.Guid() == guid; });
}

// If two nodes share a hash, the first in the order of NodesRecursive is found, which is why the
// reader of content reports such states.
Handle<SerializedNode> SerializedGraph::FindNode(int guidHash) const {
    return FirstOf(NodesRecursive(), [&](auto& node) { return node.GuidHash() == guidHash; });
}

// Direct children come first, then the descendants of each. This graph itself is not in the list.
GraphList SerializedGraph::GraphsRecursive() const {
    GraphList all = childGraphs;
    for (const Handle<SerializedGraph> child : childGraphs) Append(all, child->GraphsRecursive());
    return all;
}

Handle<SerializedGraph> SerializedGraph::FindGraph(std::string_view guid) const {
    return FirstOf(GraphsRecursive(), [&](auto& graph) { return graph.Guid() == guid; });
}

Handle<SerializedGraph> SerializedGraph::FindParent(Handle<SerializedGraph> graph) {
    const auto holds = [&](SerializedGraph& parent) { return std::ranges::count(parent.childGraphs, graph) > 0; };
    // Tests this graph separately, because GraphsRecursive leaves it out.
    return holds(*this) ? this : FirstOf(GraphsRecursive(), holds);
}

// Counts the transitions of nodes, nested ones included, but not those in graphTransitions.
int SerializedGraph::TransitionCount() const {
    int count = 0;
    for (const Handle<SerializedNode> node : NodesRecursive()) count += node->NumTransitions();
    return count;
}

void SerializedGraph::GetGraphTransitions(TransitionList& result, Handle<SerializedGraph> sourceGraph) const {
    AppendMatching(result, graphTransitions, [&](auto& transition) { return transition.sourceGraph == sourceGraph; });
}

void SerializedGraph::GetOrderedNodesBreadthFirst(std::deque<Handle<SerializedNode>>& result,
                                                  Handle<SerializedNode> startNode) const {
    // The result doubles as the queue: nodes are appended as they are found and expanded in that
    // order. With A leading to B and C, and B to C, it is A, B, C. The set keeps cycles from
    // running on forever.
    std::unordered_set<Handle<SerializedNode>> seen;
    const auto visit = [&](Handle<SerializedNode> node) {
        if (node && seen.insert(node).second) result.push_back(node);
    };
    // Starts behind what the caller already put in, so those entries stay and are not expanded. An
    // index is used because push_back invalidates a deque's iterators.
    std::size_t next = result.size();
    for (visit(startNode); next < result.size(); ++next) {
        for (const Handle<SerializedTransition> transition : result[next]->Transitions())
            visit(transition->Destination());
    }
}

void SerializedGraph::AddNode(SerializedNode& node) {
    Own(node);
    nodes.emplace_back(node);
}

void SerializedGraph::AddGraph(SerializedGraph& graph) {
    Own(graph);
    childGraphs.emplace_back(graph);
}

// This graph owns the transition although it leaves sourceGraph, so the source has to be stored
// apart from the owner.
void SerializedGraph::AddGraphTransition(SerializedTransition& transition, SerializedGraph& sourceGraph) {
    Own(transition);
    transition.sourceGraph = sourceGraph;
    graphTransitions.emplace_back(transition);
}

void SerializedGraph::CollectParts(GraphParts& parts) const {
    Append(parts, childGraphs);
    Append(parts, graphTransitions);
    Append(parts, nodes);
}

// By index, since a condition may change the state and with it the runtime's list.
Handle<SerializedNode> GraphUtilities::ValidateTransitions(const TransitionList& transitions) {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        SerializedTransition* transition = transitions[i].Get();
        // Conditions are tested last, so a muted transition does not have its conditions run at
        // all.
        if (!transition || transition->Mute() || !transition->Validate()) continue;
        // Passing the test is not enough: a transition that yields no node is skipped and the next
        // one is tried. If the first of three is muted, the second passes without a node and the
        // third passes with one, the third is taken and it alone gets OnTransitioned.
        if (const Handle<SerializedNode> next = transition->GetNextNode()) {
            transition->OnTransitioned();
            return next;
        }
    }
    return {};
}

}  // namespace Kavo::Graphs
