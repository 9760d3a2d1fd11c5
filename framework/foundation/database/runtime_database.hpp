/*
 * Keeps shared records in a dictionary under their GUIDs and offers lookup by GUID and search by
 * predicate. The searches walk the live table, so a predicate must not add or remove records. Add,
 * Remove by record and CountAll can be overridden further; Remove by GUID and Clear are final and
 * go straight to the dictionary, without passing through such overrides.
 */
#pragma once

#include <algorithm>
#include <functional>

#include "framework/foundation/collections/dictionary.hpp"
#include "framework/foundation/serialization/serialized_unique.hpp"

namespace Kavo::Database {

template <class RecordType>
class IRuntimeDatabase {
public:
    using Record = std::shared_ptr<RecordType>;
    using Predicate = std::function<bool(const Record&)>;

    virtual ~IRuntimeDatabase() = default;

    virtual std::vector<Record> ToArray() const = 0;
    // False, and no change, when a record of that GUID is present.
    virtual bool Add(Record record) = 0;
    virtual bool Remove(Record record) = 0;
    virtual bool Remove(const std::string& guid) = 0;
    // On failure `record` is set to null; its former value is not kept.
    virtual bool TryGetByGUID(const std::string& guid, Record& record) const = 0;
    virtual Record GetByGUID(const std::string& guid) const = 0;
    virtual int CountAll(const Predicate& predicate) const = 0;
    virtual void Clear() = 0;
    virtual Record FindFirst(const Predicate& predicate) const = 0;
    virtual std::vector<Record> FindAll(const Predicate& predicate) const = 0;
    // Appends to `results`.
    virtual void FindAll(std::vector<Record>& results, const Predicate& predicate) const = 0;
};

// Saved records by GUID, in the order of a Dictionary. A copy shares the records.
template <class RecordType>
class RuntimeDatabase : public IRuntimeDatabase<RecordType> {
public:
    using Record = std::shared_ptr<RecordType>;
    using Predicate = std::function<bool(const Record&)>;
    using RecordDelegate = std::function<void(const Record&)>;

    static void Describe(Engine::Type<RuntimeDatabase>& type) {
        Serialization::Serializable(type).Field("records", &RuntimeDatabase::records);
    }

    int Count() const { return records.Count(); }
    bool IsEmpty() const { return Count() == 0; }

    // The table must not change during an enumeration. It may during ForEach, which walks a copy.
    auto begin() const { return records.Values().begin(); }
    auto end() const { return records.Values().end(); }
    void ForEach(const RecordDelegate& callback) const {
        // The copy holds shared pointers, so a callback may remove any record, even the current
        // one, without ending its life early. Records removed on the way are still visited, and
        // those added are not.
        for (const Record& record : ToArray()) callback(record);
    }

    std::vector<Record> ToArray() const final { return {begin(), end()}; }

    // The key is taken from the record once, here. If its GUID changed afterwards, the entry would
    // stay under the old one. A null record is refused with false.
    bool Add(Record record) override { return record && records.TryAdd(record->Guid(), record); }
    // Goes by GUID and not by object: a different record with the same GUID removes the stored
    // one.
    bool Remove(Record record) override { return record && records.Remove(record->Guid()); }
    bool Remove(const std::string& guid) final { return records.Remove(guid); }
    void Clear() final { records.Clear(); }

    Record GetByGUID(const std::string& guid) const final {
        const Record* found = records.Find(guid);
        return found ? *found : nullptr;
    }

    bool TryGetByGUID(const std::string& guid, Record& record) const final {
        record = GetByGUID(guid);
        return record != nullptr;
    }

    int CountAll(const Predicate& predicate) const override {
        // The algorithms take their predicate by value; std::cref spares a copy of the
        // std::function and whatever it has captured.
        return static_cast<int>(std::count_if(begin(), end(), std::cref(predicate)));
    }

    Record FindFirst(const Predicate& predicate) const final {
        const auto found = std::find_if(begin(), end(), std::cref(predicate));
        // Null means that no record matched, as null records never get past Add.
        return found != end() ? *found : nullptr;
    }

    std::vector<Record> FindAll(const Predicate& predicate) const final {
        std::vector<Record> results;
        FindAll(results, predicate);
        return results;
    }

    void FindAll(std::vector<Record>& results, const Predicate& predicate) const final {
        std::copy_if(begin(), end(), std::back_inserter(results), std::cref(predicate));
    }

private:
    Dictionary<std::string, Record> records;
};

}  // namespace Kavo::Database
