#pragma once

#include <deque>

#include "framework/statemachine/graphs/graph_object.hpp"

// Graphs, their nodes and the transitions between them. A lookup that finds nothing gives an empty handle, and an
// index out of range throws.
namespace Kavo::Graphs {

class SerializedGraph;
class SerializedNode;
class SerializedTransition;

using NodeList = std::vector<Engine::Handle<SerializedNode>>;
using GraphList = std::vector<Engine::Handle<SerializedGraph>>;
using TransitionList = std::vector<Engine::Handle<SerializedTransition>>;

class SerializedTransition : public TaggedGraphObject {
public:
    static void Describe(Engine::Type<SerializedTransition>& type);

    // One that a node holds has a source; any other has a source graph.
    Engine::Handle<SerializedNode> Source() const;
    Engine::Handle<SerializedGraph> SourceGraph() const;
    Engine::Handle<SerializedNode> Destination() const { return destination; }
    Engine::Handle<SerializedGraph> DestinationGraph() const { return destinationGraph; }
    void SetDestination(Engine::Handle<SerializedNode> node) { destination = node; }
    void SetDestinationGraph(Engine::Handle<SerializedGraph> graph) { destinationGraph = graph; }

    const std::string& FromSlot() const { return fromSlot; }
    const std::string& ToSlot() const { return toSlot; }
    int UniqueNameHash() const { return GraphUtilities::StringToHash(UniqueName()); }
    bool Mute() const { return mute; }
    // A note for design tools; no rule consults it.
    bool Solo() const { return solo; }

    virtual bool Validate() { return true; }
    // Where it leads now. None when finding that out leads back to this transition.
    Engine::Handle<SerializedNode> GetNextNode();
    virtual void OnTransitioned() {}

protected:
    void OnEnable() override;
    void DropForeignLinks(const AbstractGraphObject& original) override;
    virtual Engine::Handle<SerializedNode> ResolveNextNode();

private:
    friend class SerializedGraph;

    Engine::Handle<SerializedNode> destination;
    Engine::Handle<SerializedGraph> destinationGraph;
    // Set for a graph transition, which is held by the parent of the graph that it leaves.
    Engine::Handle<SerializedGraph> sourceGraph;
    std::string fromSlot = "Out";
    std::string toSlot = "In";
    bool solo = false;
    bool mute = false;
    bool isResolving = false;
};

class SerializedNode : public TaggedGraphObject {
public:
    static void Describe(Engine::Type<SerializedNode>& type);

    Engine::Handle<SerializedGraph> Parent() const;

    const TransitionList& Transitions() const { return transitions; }
    int NumTransitions() const { return static_cast<int>(transitions.size()); }
    Engine::Handle<SerializedTransition> GetTransitionAt(int index) const { return transitions.at(index); }
    // An empty name stands for all slots.
    void GetTransitions(TransitionList& result, std::string_view slotName = {}) const;
    void GetTransitionsToNode(TransitionList& result, Engine::Handle<SerializedNode> node) const;
    void GetTransitionsToGraph(TransitionList& result, Engine::Handle<SerializedGraph> graph) const;
    bool HasTransitionToNode(Engine::Handle<SerializedNode> node) const;

    // Fires the first outgoing transition that can fire.
    Engine::Handle<SerializedNode> GetNextNode() const;

    void AddTransition(SerializedTransition& transition);
    void CollectParts(GraphParts& parts) const override;

private:
    TransitionList transitions;
};

class SerializedGraph : public TaggedGraphObject {
public:
    static void Describe(Engine::Type<SerializedGraph>& type);

    Engine::Handle<SerializedGraph> Parent() const;
    Engine::Handle<SerializedGraph> Root();

    const NodeList& Nodes() const { return nodes; }
    int NodeCount() const { return static_cast<int>(nodes.size()); }
    Engine::Handle<SerializedNode> GetNode(int index) const { return nodes.at(index); }
    // Its own nodes, then those of each child graph, depth first. The searches for a node go in this order.
    NodeList NodesRecursive() const;
    Engine::Handle<SerializedNode> FindNodeByName(std::string_view name) const;
    Engine::Handle<SerializedNode> FindNode(std::string_view guid) const;
    Engine::Handle<SerializedNode> FindNode(int guidHash) const;

    const GraphList& Graphs() const { return childGraphs; }
    int GraphCount() const { return static_cast<int>(childGraphs.size()); }
    Engine::Handle<SerializedGraph> GetGraph(int index) const { return childGraphs.at(index); }
    // All its children first, then what lies below each of them.
    GraphList GraphsRecursive() const;
    Engine::Handle<SerializedGraph> FindGraph(std::string_view guid) const;
    // The graph at or below this one whose child `graph` is.
    Engine::Handle<SerializedGraph> FindParent(Engine::Handle<SerializedGraph> graph);

    // Of the nodes here and below; graph transitions do not count.
    int TransitionCount() const;
    // Appends the transitions that leave that child graph.
    void GetGraphTransitions(TransitionList& result, Engine::Handle<SerializedGraph> sourceGraph) const;
    // Follows transitions to nodes only, not those into graphs.
    void GetOrderedNodesBreadthFirst(std::deque<Engine::Handle<SerializedNode>>& result,
                                     Engine::Handle<SerializedNode> startNode) const;

    Engine::Handle<SerializedNode> DefaultNode() const { return defaultNode; }
    void SetDefaultNode(Engine::Handle<SerializedNode> node) { defaultNode = node; }
    virtual Engine::Handle<SerializedNode> GetFirstValidNode() { return defaultNode; }

    void AddNode(SerializedNode& node);
    void AddGraph(SerializedGraph& graph);
    void AddGraphTransition(SerializedTransition& transition, SerializedGraph& sourceGraph);
    void CollectParts(GraphParts& parts) const override;

protected:
    // A clone starts only at a node of its own hierarchy.
    void DropForeignLinks(const AbstractGraphObject& original) override;

private:
    NodeList nodes;
    Engine::Handle<SerializedNode> defaultNode;
    GraphList childGraphs;
    TransitionList graphTransitions;
};

using IGraph = SerializedGraph;
using INode = SerializedNode;
using ITransition = SerializedTransition;

struct TransitionRuntimeInfo {
    int nameHash = 0;
    int userName = 0;
    float normalizedTime = 0;

    bool IsName(std::string_view name) const { return GraphUtilities::StringToHash(name) == nameHash; }
    bool IsUserName(std::string_view name) const { return GraphUtilities::StringToHash(name) == userName; }
};

namespace GraphUtilities {

// Fires the first transition that is not muted, validates and leads to a node, and gives that node.
Engine::Handle<SerializedNode> ValidateTransitions(const TransitionList& transitions);

}  // namespace GraphUtilities
}  // namespace Kavo::Graphs
