/*
 * Exercises the collection types: a table of records found by guid, a dictionary read from content
 * as a described field, a queue and a list that chooses by weight. For the table, MakeRecord
 * builds entries with a chosen guid and Order joins the guids as iteration meets them, so one
 * short string shows which slot each record occupies.
 */
#include "engine/assets/content_reader.hpp"
#include "engine/time/date_time.hpp"
#include "framework/foundation/collections/list_queue.hpp"
#include "framework/foundation/collections/weighted_random_list.hpp"
#include "framework/foundation/database/runtime_database.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo {
namespace {

using Serialization::SerializedUnique;
using testing::ElementsAre;
using Table = Database::RuntimeDatabase<SerializedUnique>;

Table::Record MakeRecord(std::string guid) {
    const auto record = std::make_shared<SerializedUnique>();
    record->SetGuid(std::move(guid));
    return record;
}

std::string Order(const Table& table) {
    std::string guids;
    for (const auto& record : table) guids += record->Guid();
    return guids;
}

TEST(RuntimeDatabase, ANewRecordTakesThePlaceOfTheOneRemovedLast) {
    Table table;
    for (const char* guid : {"a", "b", "c", "d"}) table.Add(MakeRecord(guid));
    // A guid already in the table is refused.
    EXPECT_FALSE(table.Add(MakeRecord("a")));
    EXPECT_TRUE(table.Remove("c"));
    EXPECT_TRUE(table.Remove(table.GetByGUID("a")));
    EXPECT_FALSE(table.Remove(SerializedUnique::InvalidGuid));
    EXPECT_EQ(Order(table), "bd");

    // Removing "c" and then "a" freed the third and the first slot. The one freed last is filled
    // first, so x goes to the front, y takes the third place and z, with no gap left, goes to the
    // end.
    for (const char* guid : {"x", "y", "z"}) table.Add(MakeRecord(guid));
    EXPECT_EQ(Order(table), "xbydz");
    const auto isLate = [](const auto& record) { return record->Guid() > "c"; };
    // Searches follow the slots and not the order of adding, so x is found before d.
    EXPECT_EQ(table.FindFirst(isLate)->Guid(), "x");
    EXPECT_EQ(table.CountAll(isLate), 4);
    EXPECT_EQ(table.FindAll(isLate).back()->Guid(), "z");
}

TEST(RuntimeDatabase, ForEachAndCopiesAreUndisturbedByChanges) {
    Table table;
    for (const char* guid : {"a", "b"}) table.Add(MakeRecord(guid));
    // The copy has its own slots but shares the records, so both tables return the same pointer.
    const Table copy = table;
    EXPECT_EQ(copy.GetByGUID("a"), table.GetByGUID("a"));

    // Each replacement lands in the slot just freed. The walk must not visit it there, or "a'"
    // would be replaced again.
    table.ForEach([&](const auto& record) {
        table.Remove(record);
        table.Add(MakeRecord(record->Guid() + "'"));
    });
    EXPECT_EQ(Order(table), "a'b'");
    EXPECT_EQ(Order(copy), "ab");
}

struct Timetable {
    static void Describe(Engine::Type<Timetable>& type) { type.Field("walks", &Timetable::walks); }

    Dictionary<int, Engine::TimeSpan> walks;
};

TEST(Dictionary, IsAFieldLikeAnyOther) {
    Testing::TestApplication app;
    Engine::ContentReader reader(Engine::Service<Engine::Content>());
    // An unreadable value keeps its key with a zero span, as 2 does, while an unreadable key drops
    // the whole entry, as x does. Each logs one error.
    const auto read =
        reader.Read<Timetable>(Engine::ContentNode::Parse("walks: {7: '01:30:00', 2: soon, x: 1}", "t.yaml"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("time span"), testing::HasSubstr("whole number")));

    Timetable copy;
    Engine::CopyFields(Engine::TypeOf<Timetable>(), &copy, &read);
    EXPECT_EQ(Engine::ToText(Engine::ValueOf<Timetable>(), &copy), "{walks: {7: 01:30:00, 2: 00:00:00}}");
}

TEST(ListQueue, IsFirstInFirstOut) {
    General::ListQueue<int> queue;
    for (int item : {1, 2, 3}) queue.Enqueue(item);
    EXPECT_TRUE(queue.Remove(2));
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.Peek(), 3);
    EXPECT_EQ(queue.Dequeue(), 3);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

struct Prize {
    float weight;

    float RandomWeight() const { return weight; }
};

TEST(WeightedRandomList, ChoosesByTheRunningSum) {
    const Testing::TestApplication app;
    const auto prizes = Math::WeightedRandomList<Prize>::Get({{0}, {1}, {3}, {0}});
    // The weights 0, 1, 3 and 0 add up to 4, so the running shares are 0, 0.25, 1 and 1. The first
    // share that reaches the value wins: 0.25 still gives index 1, 0.26 gives 2, and 1.1 is beyond
    // them all and gives -1.
    for (const auto& [value, index] : {std::pair{0.0f, 0}, {0.1f, 1}, {0.25f, 1}, {0.26f, 2}, {1.0f, 2}, {1.1f, -1}})
        EXPECT_EQ(prizes->GetIndex(value), index) << value;

    // The argument is a value on that same scale and not an index. Once the weight of 3 is gone
    // the shares are 0, 1 and 1, so 1 now finds the weight of 1.
    EXPECT_EQ(prizes->GetAndRemoveItem(1)->weight, 3);
    EXPECT_EQ(prizes->GetItem(1)->weight, 1);
    EXPECT_FALSE(Math::WeightedRandomList<const Prize*>().GetRandomItem());
}

}  // namespace
}  // namespace Kavo
