#pragma once

#include <typeindex>

#include "framework/foundation/database/object_database.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::Database {

// A holder's list of databases, indexed by their exact asset type on first use.
class DatabaseHolder {
protected:
    using Database = Engine::Handle<AbstractObjectDatabase>;
    using Index = std::unordered_map<std::type_index, Database>;

    Database FindDatabase(const std::type_info& assetType);
    const Index& GetIndex();
    void ForgetIndex() { index.reset(); }

    std::vector<Database> databases;

private:
    std::optional<Index> index;
};

// The lookups of both holders. Whatever is missing, even the holder itself, gives none or 0.
template <class Holder>
class DatabaseLookups : public DatabaseHolder {
public:
    template <class T>
    static Engine::Handle<AbstractGenericObjectDatabase<T>> TryGetDatabase() {
        const auto holder = Holder::Instance();
        return (holder ? holder->FindDatabase(typeid(T)) : Database()).template As<AbstractGenericObjectDatabase<T>>();
    }

    template <class T>
    static Engine::Handle<T> TryGetAsset(std::string_view id) {
        const auto database = TryGetDatabase<T>();
        return database ? database->TryGetAsset(id) : nullptr;
    }

    template <class T>
    static int GetAssetCount() {
        const auto database = TryGetDatabase<T>();
        return database ? database->GetAssetCount() : 0;
    }

    template <class T>
    static Engine::Handle<T> GetAssetAt(int position) {
        const auto database = TryGetDatabase<T>();
        return database ? database->GetAssetAt(position) : nullptr;
    }
};

// The databases listed in the resource "RuntimeDatabaseManager".
class RuntimeDatabaseManager final : public Engine::DataAsset,
                                     public Singleton::ISingleton,
                                     public DatabaseLookups<RuntimeDatabaseManager> {
public:
    static void Describe(Engine::Type<RuntimeDatabaseManager>& type);

    static Engine::Handle<RuntimeDatabaseManager> Instance();
    static bool IsInitialized();
    static void Initialize();
    static void Shutdown();

private:
    static Index Databases();
};

// The databases listed in the scene.
class Data final : public Singleton::ComponentSingleton<Data>, public DatabaseLookups<Data> {
public:
    static void Describe(Engine::Type<Data>& type);
};

}  // namespace Kavo::Database
