#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::Database {

// How one saved record points at another: only the GUID is saved, and the record is found on first use in the tables
// of the local player.
template <class T>
class AbstractRecordRef {
public:
    static void Describe(Engine::Type<AbstractRecordRef>& type);

    AbstractRecordRef() = default;
    AbstractRecordRef(std::shared_ptr<T> record) { SetRecord(std::move(record)); }
    explicit AbstractRecordRef(std::string guid) : guid(std::move(guid)) {}

    // A failed lookup is tried again next time.
    std::shared_ptr<T> Record() const;
    void SetRecord(std::shared_ptr<T> value);
    operator std::shared_ptr<T>() const { return Record(); }

    const std::optional<std::string>& Guid() const { return guid; }
    void SetGuid(std::optional<std::string> value);

private:
    // A stay that is only offered, or already finished, is the one owner of its guests. Every other kind of reference
    // leads back to an owner, and would form a cycle if it were strong.
    static constexpr bool IsOwning = std::is_same_v<T, AnimalRecord> || std::is_same_v<T, ItemRecord>;

    std::optional<std::string> guid;
    mutable std::conditional_t<IsOwning, std::shared_ptr<T>, std::weak_ptr<T>> record;
};

class AnimalRecordRef final : public AbstractRecordRef<AnimalRecord> {
public:
    static void Describe(Engine::Type<AnimalRecordRef>& type);
    using AbstractRecordRef::AbstractRecordRef;
};

class BuildingRecordRef final : public AbstractRecordRef<BuildingRecord> {
public:
    static void Describe(Engine::Type<BuildingRecordRef>& type);
    using AbstractRecordRef::AbstractRecordRef;
};

class EnclosureRecordRef final : public AbstractRecordRef<EnclosureRecord> {
public:
    static void Describe(Engine::Type<EnclosureRecordRef>& type);
    using AbstractRecordRef::AbstractRecordRef;
};

class ItemRecordRef final : public AbstractRecordRef<ItemRecord> {
public:
    static void Describe(Engine::Type<ItemRecordRef>& type);
    using AbstractRecordRef::AbstractRecordRef;
};

class MissionRecordRef final : public AbstractRecordRef<MissionRecord> {
public:
    static void Describe(Engine::Type<MissionRecordRef>& type);
    using AbstractRecordRef::AbstractRecordRef;
};

class QuestRecordRef final : public AbstractRecordRef<QuestRecord> {
public:
    static void Describe(Engine::Type<QuestRecordRef>& type);
    using AbstractRecordRef::AbstractRecordRef;
};

}  // namespace Nestwell::Database
