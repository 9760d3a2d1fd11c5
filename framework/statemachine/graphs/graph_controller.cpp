/*
 * Holds a graph asset together with the tree of parts below it. Linking, copying, enabling and
 * destroying all start from CollectParts, which names the parts directly under the asset, and
 * AllParts widens that to the whole tree. Instantiate uses the list to make blank copies, fill
 * them and then run their hooks, in that order.
 */
#include "framework/statemachine/graphs/graph_controller.hpp"

#include "engine/core/type.hpp"
#include "framework/foundation/general/exceptions.hpp"

namespace Kavo::Graphs {

using Engine::Handle;

void GraphController::Describe(Engine::Type<GraphController>& type) {
    type.Base<DataAsset>().Field("rootGraph", &GraphController::rootGraph);
}

void GraphController::SetGraph(Handle<SerializedGraph> graph) {
    Exceptions::RequireEditing();
    ReplaceGraph(graph);
}

void GraphController::ReplaceGraph(Handle<SerializedGraph> graph) {
    // The old root loses its owner but is not destroyed here. Clearing before Own matters when the
    // same graph is set again, as the link is then restored.
    if (rootGraph) rootGraph->owner = nullptr;
    rootGraph = graph;
    if (rootGraph) Own(*rootGraph);
}

void GraphController::FindAllNodes(NodeList& result, const std::function<bool(SerializedNode&)>& predicate) const {
    // Appends to what the result already holds. A root graph must be set, since the handle is
    // followed at once.
    for (const Handle<SerializedNode> node : rootGraph->NodesRecursive()) {
        if (predicate(*node)) result.push_back(node);
    }
}

// All copies are made before any field is copied, so that every reference finds its clone.
Handle<GraphController> GraphController::Instantiate(Engine::HideFlags hideFlags) const {
    const GraphParts parts = AllParts();
    // One more than the parts, for the asset itself, which parts may refer to as their owner.
    Engine::CloneMap clones(parts.size() + 1);
    const auto makeBlank = [&]<class T>(const T& original) -> T& {
        auto& copy = static_cast<T&>(original.GetType().CreateObject());
        copy.SetName(original.Name());
        copy.SetHideFlags(hideFlags);
        clones.emplace(original.GetIdentity(), copy.GetIdentity());
        return copy;
    };

    GraphController& clone = makeBlank(*this);
    std::vector<AbstractGraphObject*> copies;
    copies.reserve(parts.size());
    for (const Handle<AbstractGraphObject> part : parts) copies.push_back(&makeBlank(*part));

    Engine::CopyFields(GetType(), clone.Address(), Address(), &clones);
    for (std::size_t i = 0; i < parts.size(); ++i) copies[i]->CopyFrom(*parts[i], clones);
    // Hooks wait until every copy has its fields, so that none sees a half-filled neighbour. The
    // asset's own hook comes last.
    for (AbstractGraphObject* copy : copies) copy->OnFieldsSet();
    clone.OnFieldsSet();
    return clone;
}

void GraphController::OnDestroy() {
    GraphParts parts;
    CollectParts(parts);
    for (const Handle<AbstractGraphObject> part : parts) Engine::DestroyImmediate(part);
}

void GraphController::CollectParts(GraphParts& parts) const { parts.push_back(rootGraph); }

void GraphController::EnableParts() const {
    for (const Handle<AbstractGraphObject> part : AllParts()) part->OnFieldsSet();
}

GraphParts GraphController::AllParts() const {
    GraphParts parts;
    CollectParts(parts);
    // Goes by index because the list grows during the walk: a root that appends nodes A and B
    // makes it [root, A, B], and A and B are then asked in turn.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const AbstractGraphObject* part = parts[i].Get()) part->CollectParts(parts);
    }
    // Empty handles go, so callers may follow each entry without a test.
    std::erase_if(parts, std::logical_not<>());
    return parts;
}

}  // namespace Kavo::Graphs
