/*
 * Gives the parts of a graph asset their identity, their place in the tree and their share in
 * cloning and destruction. Controller and Path climb the owner links, while OnDestroy goes down
 * through CollectParts. CopyFrom fills a blank clone for GraphController, which must have entered
 * all clones in the map before.
 */
#include "framework/statemachine/graphs/graph_object.hpp"

#include "engine/core/type.hpp"
#include "engine/text/comparison.hpp"
#include "engine/text/guid.hpp"
#include "framework/statemachine/graphs/graph_controller.hpp"

namespace Kavo::Graphs {

void AbstractGraphObject::Describe(Engine::Type<AbstractGraphObject>& type) { type.Base<DataAsset>(); }

const std::string& AbstractGraphObject::Guid() {
    if (guidHash == InvalidGuidHash) InitGuid();
    return *guid;
}

void AbstractGraphObject::SetGuid(std::string value) {
    // The hash is taken first, because the next line moves the text away.
    guidHash = GraphUtilities::StringToHash(value);
    guid = std::make_shared<const std::string>(std::move(value));
}

void AbstractGraphObject::InitGuid() { SetGuid(Engine::NewGuid()); }

Engine::Handle<GraphController> AbstractGraphObject::Controller() const {
    const Engine::Handle<AbstractGraphObject> part = OwnerAs<AbstractGraphObject>();
    // Each part asks its owner, until one is owned by the asset itself. A part without an owner
    // gives an empty handle.
    return part ? part->Controller() : OwnerAs<GraphController>();
}

// It starts at the root graph, which has the name of its asset.
std::string AbstractGraphObject::Path() const {
    // A node Wait in a child graph Open of a root named Door gives Door/Open/Wait.
    return OwnerAs<AbstractGraphObject>() ? owner->Path() + '/' + Name() : Name();
}

void AbstractGraphObject::OnEnable() {
    SetHideFlags(GetHideFlags() | Engine::HideFlags::HideInHierarchy);
    if (guidHash == InvalidGuidHash) InitGuid();
}

void AbstractGraphObject::OnDestroy() {
    GraphParts parts;
    CollectParts(parts);
    std::for_each(parts.rbegin(), parts.rend(), Engine::DestroyImmediate);
}

void AbstractGraphObject::CopyFrom(const AbstractGraphObject& original, const Engine::CloneMap& clones) {
    Engine::CopyFields(GetType(), Address(), original.Address(), &clones);
    // Sharing the text is harmless: it is const, and SetGuid puts a new string in place of the
    // old.
    guid = original.guid;
    guidHash = original.guidHash;
    // Describe does not list the owner, so CopyFields leaves it out and it is mapped by hand.
    static_cast<Engine::AnyHandle&>(owner) = Engine::AnyHandle(clones.at(original.owner.GetIdentity()));
    DropForeignLinks(original);
}

void TaggedGraphObject::Describe(Engine::Type<TaggedGraphObject>& type) {
    type.Base<AbstractGraphObject>().Field("tag", &TaggedGraphObject::tag);
}

bool TaggedGraphObject::CompareTag(std::string_view other) const {
    return Engine::Utf8::Equals(tag, other, Engine::StringComparison::CurrentCulture);
}

void TaggedGraphObject::OnEnable() {
    AbstractGraphObject::OnEnable();
    if (tag.empty()) tag = Untagged;
}

}  // namespace Kavo::Graphs
