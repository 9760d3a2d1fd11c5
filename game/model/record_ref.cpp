/*
 * Resolves references between saved records. A reference holds a GUID and a cached pointer:
 * Record() returns the cached one while it lives, and otherwise searches the local player's tables
 * and caches the result. SetRecord and SetGuid keep the two in step.
 */
#include "game/model/record_ref.hpp"

#include "game/model/player/local_player.hpp"

namespace Nestwell::Database {
namespace {

using Kavo::Serialization::Serializable;

template <class T>
std::shared_ptr<T> FindRecord(const std::string& guid) {
    // With no player or no player record there are no tables yet, so the result is null and the
    // reference stays unresolved.
    const LocalPlayer* player = Engine::Application::Current().FindService<LocalPlayer>();
    if (!player || !player->Record()) return nullptr;
    PlayerRecord& game = *player->Record();
    if constexpr (std::is_same_v<T, AnimalRecord>) return game.Animals().GetByGUID(guid);
    if constexpr (std::is_same_v<T, BuildingRecord>) return game.Buildings().GetByGUID(guid);
    // Enclosures have no table of their own and are searched through their buildings.
    if constexpr (std::is_same_v<T, EnclosureRecord>) return game.Buildings().TryGetEnclosureByGuid(guid);
    if constexpr (std::is_same_v<T, ItemRecord>) return game.Items().GetByGUID(guid);
    if constexpr (std::is_same_v<T, MissionRecord>) return game.Missions().GetByGUID(guid);
    if constexpr (std::is_same_v<T, QuestRecord>) return game.Quests().GetByGUID(guid);
}

}  // namespace

template <class T>
void AbstractRecordRef<T>::Describe(Engine::Type<AbstractRecordRef>& type) {
    Serializable(type).Field("guid", &AbstractRecordRef::guid);
}

template <class T>
std::shared_ptr<T> AbstractRecordRef<T>::Record() const {
    // A weak_ptr can be made from either kind of `record`, owning or weak, so one line serves
    // both. An expired weak reference locks to null and leads to a new lookup.
    std::shared_ptr<T> found = std::weak_ptr<T>(record).lock();
    if (!found && guid) record = found = FindRecord<T>(*guid);
    return found;
}

template <class T>
void AbstractRecordRef<T>::SetRecord(std::shared_ptr<T> value) {
    // The GUID must be read before the move below empties `value`. Null clears both fields, so
    // Record() then gives null without a search.
    guid = value ? std::optional(value->Guid()) : std::nullopt;
    record = std::move(value);
}

template <class T>
void AbstractRecordRef<T>::SetGuid(std::optional<std::string> value) {
    guid = std::move(value);
    // Without the reset, Record() would go on returning the record of the former GUID for as long
    // as it lived.
    record.reset();
}

// The template's bodies are visible only in this source, so each record type needs an
// instantiation here, as well as its branch in FindRecord.
template class AbstractRecordRef<AnimalRecord>;
template class AbstractRecordRef<BuildingRecord>;
template class AbstractRecordRef<EnclosureRecord>;
template class AbstractRecordRef<ItemRecord>;
template class AbstractRecordRef<MissionRecord>;
template class AbstractRecordRef<QuestRecord>;

// Inside these classes the bare name AbstractRecordRef means their own base, here
// AbstractRecordRef<AnimalRecord>.
void AnimalRecordRef::Describe(Engine::Type<AnimalRecordRef>& type) { Serializable(type).Base<AbstractRecordRef>(); }
void BuildingRecordRef::Describe(Engine::Type<BuildingRecordRef>& type) {
    Serializable(type).Base<AbstractRecordRef>();
}
void EnclosureRecordRef::Describe(Engine::Type<EnclosureRecordRef>& type) {
    Serializable(type).Base<AbstractRecordRef>();
}
void ItemRecordRef::Describe(Engine::Type<ItemRecordRef>& type) { Serializable(type).Base<AbstractRecordRef>(); }
void MissionRecordRef::Describe(Engine::Type<MissionRecordRef>& type) { Serializable(type).Base<AbstractRecordRef>(); }
void QuestRecordRef::Describe(Engine::Type<QuestRecordRef>& type) { Serializable(type).Base<AbstractRecordRef>(); }

}  // namespace Nestwell::Database
