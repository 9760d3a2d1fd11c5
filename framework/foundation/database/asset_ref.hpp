#pragma once

#include "framework/foundation/database/database_holders.hpp"
#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Database {

// How a saved record refers to a designers' asset: only the id is saved, and the asset is found on first use.
template <class T>
class AssetRef {
public:
    static void Describe(Engine::Type<AssetRef>& type) { Serialization::Serializable(type).Field("id", &AssetRef::id); }

    AssetRef() = default;
    AssetRef(Engine::Handle<T> asset) { SetAsset(asset); }
    explicit AssetRef(std::string id) : id(std::move(id)) {}

    // Through the scene's Data when there is one, else through the manager. A failed lookup is tried again next time.
    Engine::Handle<T> Asset() const {
        if (!asset && id) {
            asset = Data::Instance() ? Data::TryGetAsset<T>(*id) : RuntimeDatabaseManager::TryGetAsset<T>(*id);
        }
        return asset;
    }

    operator Engine::Handle<T>() const { return Asset(); }

    void SetAsset(Engine::Handle<T> value) {
        asset = value;
        id = value ? std::optional(value->Id()) : std::nullopt;
    }

    std::string Id() const { return id.value_or(std::string(IdAsset::InvalidId)); }
    void SetId(std::string value) { *this = AssetRef(std::move(value)); }

private:
    mutable Engine::Handle<T> asset;
    std::optional<std::string> id;
};

}  // namespace Kavo::Database
