/*
 * Finds the route between two nodes by building a temporary search graph and running FindPath over
 * it. CreateGraph wraps the accepted nodes, then links the wrappers by where their transitions
 * lead now. The returned vector owns the wrappers, while the dictionary and the neighbour lists
 * hold plain pointers, so the vector must outlive their use.
 */
#include "framework/statemachine/graphs/path_search.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"

namespace Kavo::Graphs {

using Engine::Handle;

namespace Astar {

void AstarNode::AddNeighbor(const AstarNode& neighbor, Handle<SerializedTransition> transition) {
    TransitionList& transitions = neighborTransition[&neighbor];
    // An empty list means that this neighbour is new. A second transition to it joins the list but
    // does not repeat the neighbour.
    if (transitions.empty()) neighbors.push_back(&neighbor);
    transitions.push_back(transition);
}

Handle<SerializedTransition> AstarNode::GetTransitionToNeighbor(const AstarNode& neighbor) const {
    const auto found = neighborTransition.find(&neighbor);
    // A list that exists has at least one entry, because AddNeighbor fills it as it creates it.
    return found != neighborTransition.end() ? found->second.front() : nullptr;
}

namespace AstarUtility {
namespace {

void Connect(AstarNode& from, SerializedTransition& transition, const NodeDictionary& nodesDictionary) {
    const Handle<SerializedNode> next = transition.GetNextNode();
    // A transition that leads nowhere now is passed over without a message, unlike one whose
    // target is not in the dictionary.
    if (!next) return;
    if (const auto found = nodesDictionary.find(next); found != nodesDictionary.end()) {
        from.AddNeighbor(*found->second, transition);
    } else {
        Engine::Log::Error("target node was not found in the list of valid nodes, broken transition: " +
                           transition.UniqueName());
    }
}

}  // namespace

std::vector<std::unique_ptr<AstarNode>> CreateGraph(
    const SerializedGraph& graph, NodeDictionary& nodesDictionary,
    const std::function<bool(const SerializedNode&)>& nodeValidator,
    const std::function<bool(const SerializedTransition&)>& transitionValidator) {
    std::vector<std::unique_ptr<AstarNode>> searchNodes;
    nodesDictionary.clear();
    // All wrappers are made before any link, since a transition may lead to a node that comes
    // later in the list.
    for (const Handle<SerializedNode> node : graph.NodesRecursive()) {
        if (nodeValidator && !nodeValidator(*node)) continue;
        // The wrapper lives on the heap, so its address stays valid when the vector grows.
        nodesDictionary[node] = searchNodes.emplace_back(std::make_unique<AstarNode>(node)).get();
    }
    for (const std::unique_ptr<AstarNode>& searchNode : searchNodes) {
        for (const Handle<SerializedTransition> transition : searchNode->Node()->Transitions()) {
            if (!transitionValidator || transitionValidator(*transition))
                Connect(*searchNode, *transition, nodesDictionary);
        }
    }
    return searchNodes;
}

}  // namespace AstarUtility
}  // namespace Astar

namespace GraphControllerExtension {

void GetPath(const SerializedGraph& graph, NodeList& list, Handle<SerializedNode> from, Handle<SerializedNode> to) {
    Astar::AstarUtility::NodeDictionary dictionary;
    const auto searchNodes = Astar::AstarUtility::CreateGraph(graph, dictionary, ValidateNode, ValidateTransition);
    // Both ends are checked first, because operator[] below would add a null pointer for a missing
    // node.
    if (!dictionary.contains(from)) return Engine::Log::Error("Start node not found");
    if (!dictionary.contains(to)) return Engine::Log::Error("End node not found");

    // Each link costs 1 and the estimate is 1 for every node, so a path of three transitions has
    // priority 3 + 1 = 4. Shorter paths therefore leave the queue first.
    if (const auto path = Astar::FindPath(*dictionary[from], *dictionary[to], Distance, Estimate)) {
        for (const Astar::AstarNode* step : path->Steps()) list.push_back(step->Node());
    }
    // Steps run from the end back to the start. The whole list is turned round, so entries present
    // beforehand would move behind the path.
    std::ranges::reverse(list);
}

double Distance(const Astar::AstarNode& a, const Astar::AstarNode& b) {
    return a.GetTransitionToNeighbor(b) ? 1 : std::numeric_limits<float>::max();
}

}  // namespace GraphControllerExtension
}  // namespace Kavo::Graphs
