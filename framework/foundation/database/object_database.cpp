/*
 * Implements lookup by id and searches by predicate on top of GetAssetCount and GetEntryAt, which
 * the typed subclass supplies. Lookups by id go through the index, while the searches walk the
 * list itself and work without it.
 */
#include "framework/foundation/database/object_database.hpp"

#include "framework/foundation/general/exceptions.hpp"

namespace Kavo::Database {

void IdAsset::Describe(Engine::Type<IdAsset>& type) {
    type.Base<DataAsset>().Field("id", &IdAsset::id, AssetVerifier::Attributes::VerifyNotNullOrEmpty());
}

IObjectDatabase::Entry AbstractObjectDatabase::TryGetEntry(std::string_view id) {
    Exceptions::RequirePlaying();
    // Tests whether an index exists, not whether it has entries, so an index emptied by Shutdown
    // is not rebuilt here.
    if (!index) Initialize();
    const auto found = index->find(std::string(id));
    return found != index->end() ? found->second : Entry();
}

std::vector<IObjectDatabase::Entry> AbstractObjectDatabase::FindAllEntries(const Predicate& predicate) const {
    std::vector<Entry> found;
    for (int position = 0; position < GetAssetCount(); ++position) {
        if (const Entry entry = GetEntryAt(position); predicate(entry)) found.push_back(entry);
    }
    return found;
}

IObjectDatabase::Entry AbstractObjectDatabase::FindFirstEntry(const Predicate& predicate) const {
    for (int position = 0; position < GetAssetCount(); ++position) {
        if (const Entry entry = GetEntryAt(position); predicate(entry)) return entry;
    }
    return {};
}

void AbstractObjectDatabase::Initialize() {
    Exceptions::RequirePlaying();
    // Starts from a fresh map, so that a repeated call drops ids that are no longer in the list.
    index.emplace();
    // The null test must come first, as the list may hold empty entries. Assets with InvalidId get
    // no index entry, though positions and searches still reach them.
    const auto hasId = [](Entry entry) { return entry && entry->Id() != IdAsset::InvalidId; };
    for (const Entry& entry : FindAllEntries(hasId)) (*index)[entry->Id()] = entry;
}

void AbstractObjectDatabase::Shutdown() {
    if (index) index->clear();
}

}  // namespace Kavo::Database
