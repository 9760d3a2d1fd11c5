/*
 * Clones assets through their type description and guards their OnEnable.
 */
#include "engine/core/data_asset.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"

namespace Engine {

void DataAsset::Describe(Type<DataAsset>& type) { type.Base<Object>(); }

void DataAsset::OnFieldsSet() {
    Guarded(this, [this] { OnEnable(); });
}

DataAsset& CloneAsset(const DataAsset& original) {
    // The object's own type, so a derived asset is cloned whole even through a base reference.
    const TypeInfo& type = original.GetType();
    auto& clone = static_cast<DataAsset&>(type.CreateObject());
    clone.SetName(original.Name());
    CopyFields(type, clone.Address(), original.Address());
    // Must follow CopyFields, as OnEnable expects its fields set.
    clone.OnFieldsSet();
    return clone;
}

}  // namespace Engine
