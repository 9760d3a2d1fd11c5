#pragma once

#include "engine/core/object.hpp"

namespace Engine {

// An object that belongs to no scene: settings, a graph, a material.
class DataAsset : public Object {
public:
    static void Describe(Type<DataAsset>& type);

    void OnFieldsSet() final;

protected:
    // Runs once its fields are set: after loading, cloning or CreateAsset.
    virtual void OnEnable() {}
    virtual void OnDestroy() {}

private:
    void Dismantle() final { OnDestroy(); }
};

template <class T, class... Arguments>
Handle<T> CreateAsset(Arguments&&... arguments) {
    auto& asset = static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), TypeOf<T>()));
    asset.OnFieldsSet();
    return asset;
}

// A new asset of the same class and name with the same described fields. Assets that those refer to are shared.
DataAsset& CloneAsset(const DataAsset& original);

template <class T>
Handle<T> CloneAsset(const Handle<T>& original) {
    return static_cast<T&>(CloneAsset(*original));
}

}  // namespace Engine
