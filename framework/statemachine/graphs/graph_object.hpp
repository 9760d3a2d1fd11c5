#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.hpp"
#include "engine/core/type_info.hpp"
#include "engine/text/name_hash.hpp"

namespace Kavo::Graphs {

class AbstractGraphObject;
class GraphController;

using GraphParts = std::vector<Engine::Handle<AbstractGraphObject>>;

namespace GraphUtilities {

constexpr int StringToHash(std::string_view text) { return Engine::NameHash(text); }

}  // namespace GraphUtilities

// A part of a graph asset. The parts form a tree under the asset, and are cloned and destroyed with it.
class AbstractGraphObject : public Engine::DataAsset {
public:
    static constexpr int InvalidGuidHash = 0;
    static constexpr char InvalidGuid[] = "";

    static void Describe(Engine::Type<AbstractGraphObject>& type);

    // A clone shares these with its original, so a saved hash finds its part in every clone.
    const std::string& Guid();
    int GuidHash() const { return guidHash; }
    void SetGuid(std::string value);
    void InitGuid();

    // The asset that it belongs to, which in a running machine is the clone.
    Engine::Handle<GraphController> Controller() const;
    std::string Path() const override;

    // Appends the parts that it owns directly.
    virtual void CollectParts(GraphParts&) const {}

protected:
    // Runs when the whole asset is linked, for owners before their parts.
    void OnEnable() override;
    void OnDestroy() override;

    // Runs in a clone once its fields are copied. Links to parts of the asset then name their clones, so a link that
    // still names what the original's names lies outside the asset.
    virtual void DropForeignLinks(const AbstractGraphObject& /*original*/) {}

    template <class T>
    Engine::Handle<T> OwnerAs() const {
        return owner.As<T>();
    }

    void Own(AbstractGraphObject& part) { part.owner = this; }

private:
    friend class GraphController;

    void CopyFrom(const AbstractGraphObject& original, const Engine::CloneMap& clones);

    std::shared_ptr<const std::string> guid;
    int guidHash = InvalidGuidHash;
    Engine::Handle<Engine::DataAsset> owner;
};

// A graph, a node or a transition.
class TaggedGraphObject : public AbstractGraphObject {
public:
    static constexpr char Untagged[] = "Untagged";

    static void Describe(Engine::Type<TaggedGraphObject>& type);

    const std::string& UniqueName() const { return Name(); }
    void SetUniqueName(std::string value) { SetName(std::move(value)); }

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view other) const;

protected:
    void OnEnable() override;

private:
    std::string tag = Untagged;
};

using IGraphObject = AbstractGraphObject;
using ITaggedGraphObject = TaggedGraphObject;

}  // namespace Kavo::Graphs
