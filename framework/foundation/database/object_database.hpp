/*
 * Gives access to a list of assets at two levels: by untyped entries, for code that handles
 * databases of any type, and by typed handles, for code that knows T. The typed class owns the
 * list and answers count, position and type; the abstract class between them builds the id index
 * from those answers. The index is separate from the list, so a change to the list is not seen by
 * id until Initialize runs again.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/type.hpp"
#include "engine/math/random.hpp"
#include "framework/foundation/attributes/verify_attributes.hpp"
#include "framework/foundation/database/id_asset.hpp"

namespace Kavo::Database {

class IObjectDatabase {
public:
    using Entry = Engine::Handle<IIdAsset>;
    using Predicate = std::function<bool(Entry)>;

    virtual ~IObjectDatabase() = default;

    // DatabaseHolder uses this type as the key of its own index.
    virtual const std::type_info& ObjectType() const = 0;
    virtual bool IsInitialized() const = 0;
    // Only in play mode. Of two assets with one id, the later is found.
    virtual Entry TryGetEntry(std::string_view id) = 0;
    // Empty entries count, and are passed to the predicates.
    virtual int GetAssetCount() const = 0;
    virtual Entry GetEntryAt(int index) const = 0;
    virtual std::vector<Entry> FindAllEntries(const Predicate& predicate) const = 0;
    virtual Entry FindFirstEntry(const Predicate& predicate) const = 0;
    virtual void Initialize() = 0;
    // Empties the index but keeps it, so nothing is found until Initialize.
    virtual void Shutdown() = 0;
};

// The designers' list of all assets of one type, indexed by id at the first lookup.
class AbstractObjectDatabase : public Engine::DataAsset, public IObjectDatabase {
public:
    // Stays true after Shutdown, which empties the index without resetting it.
    bool IsInitialized() const final { return index.has_value(); }
    Entry TryGetEntry(std::string_view id) final;
    std::vector<Entry> FindAllEntries(const Predicate& predicate) const final;
    Entry FindFirstEntry(const Predicate& predicate) const final;
    void Initialize() final;
    void Shutdown() final;

private:
    std::optional<std::unordered_map<std::string, Entry>> index;
};

// T has to implement IIdAsset, since its handles are returned as entries.
template <class T>
class AbstractGenericObjectDatabase : public AbstractObjectDatabase {
public:
    using Asset = Engine::Handle<T>;

    static void Describe(Engine::Type<AbstractGenericObjectDatabase>& type) {
        type.template Base<AbstractObjectDatabase>().Field("assets", &AbstractGenericObjectDatabase::assets,
                                                           AssetVerifier::Attributes::VerifyContiguousAttribute());
    }

    // The exact T: a holder asked for a base class of T does not find this database.
    const std::type_info& ObjectType() const final { return typeid(T); }
    int GetAssetCount() const final { return static_cast<int>(assets.size()); }
    Entry GetEntryAt(int position) const final { return GetAssetAt(position); }

    // The index stores untyped entries, so the result is cast back to T.
    Asset TryGetAsset(std::string_view id) { return TryGetEntry(id).template As<T>(); }
    // Throws std::out_of_range for a position outside the list, including a negative one, which
    // turns into a huge unsigned index.
    Asset GetAssetAt(int position) const { return assets.at(position); }
    // An empty list gives an empty handle before any number is drawn. An empty slot in the list
    // can be drawn like any other.
    Asset GetRandomAsset() const {
        return assets.empty() ? Asset() : assets[Engine::Random::Range(0, GetAssetCount())];
    }

    template <class Test>
    void FindAll(std::vector<Asset>& found, Test test) const {
        // Appends, so whatever `found` held before stays in front. As in the other searches, the
        // test also receives empty handles and has to cope with them.
        std::copy_if(begin(), end(), std::back_inserter(found), test);
    }

    template <class Test>
    std::vector<Asset> FindAll(Test test) const {
        std::vector<Asset> found;
        FindAll(found, test);
        return found;
    }

    template <class Test>
    Asset FindFirst(Test test) const {
        const auto found = std::find_if(begin(), end(), test);
        return found != end() ? *found : Asset();
    }

    auto begin() const { return assets.begin(); }
    auto end() const { return assets.end(); }

private:
    std::vector<Asset> assets;
};

}  // namespace Kavo::Database
