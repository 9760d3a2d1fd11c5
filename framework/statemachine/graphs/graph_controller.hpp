#pragma once

#include <functional>

#include "framework/foundation/database/id_asset.hpp"
#include "framework/statemachine/graphs/graph.hpp"

namespace Kavo::Graphs {

// An asset that owns a graph. A subclass supplies the Id.
class GraphController : public Engine::DataAsset, public Database::IIdAsset {
public:
    static void Describe(Engine::Type<GraphController>& type);

    Engine::Handle<SerializedGraph> Graph() const { return rootGraph; }
    // For design tools: throws EditorOnlyException elsewhere, and in play mode.
    void SetGraph(Engine::Handle<SerializedGraph> graph);

    void FindAllNodes(NodeList& result, const std::function<bool(SerializedNode&)>& predicate) const;

    // A deep copy in which every reference to a part of this asset, wherever it stands, names that part's clone.
    Engine::Handle<GraphController> Instantiate(Engine::HideFlags hideFlags = Engine::HideFlags::None) const;

protected:
    void OnDestroy() override;

    virtual void CollectParts(GraphParts& parts) const;
    void Own(AbstractGraphObject& part) { part.owner = this; }
    void ReplaceGraph(Engine::Handle<SerializedGraph> graph);
    // Runs the enable hooks of parts that were put together by hand.
    void EnableParts() const;

private:
    // Owners come before their parts.
    GraphParts AllParts() const;

    Engine::Handle<SerializedGraph> rootGraph;
};

using IGraphController = GraphController;

}  // namespace Kavo::Graphs
