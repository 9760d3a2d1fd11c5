/*
 * Objects are written out as a stream or as text, read back, and compared with what went in. Most
 * of the tests share one graph, a house whose table, favourite and dictionary point at the same
 * pets, so a single round trip covers plain values, shared references, subclasses and hooks. Types
 * take part by describing their fields to the registry and, where they stand in for a base, by
 * being added to the application first. The later tests build streams by hand, record by record,
 * to reach input that the writer would not produce, and check which failures are logged and which
 * are thrown.
 */
#include <gmock/gmock.h>

#include "engine/time/date_time.hpp"
#include "framework/foundation/database/runtime_database.hpp"
#include "framework/foundation/serialization/custom_serializer.hpp"
#include "framework/foundation/serialization/nrbf.hpp"
#include "framework/foundation/serialization/serialization_binder.hpp"
#include "framework/foundation/serialization/serialized_values.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Serialization {
namespace {

using Engine::Bytes;
using Engine::DateTime;
using Engine::Type;
using testing::ElementsAre;

// No enumerator is zero, so a mood left zeroed by a faulty read would match neither value.
enum class Mood { Calm = 1, Wild = 2 };

// A saved record: a constructor for the game, one for reading, and a description that lists what is saved.
class Pet : public SerializedUnique {
public:
    static void Describe(Type<Pet>& type) {
        // Members not listed here are neither saved nor restored. The hook is part of the
        // description too, so it needs no virtual method.
        Serializable(type)
            .Base<SerializedUnique>()
            .Field("name", &Pet::name)
            .Field("mood", &Pet::mood)
            .Field("bestFriend", &Pet::bestFriend)
            .Message(AfterReading, &Pet::OnDeserialized);
    }

    explicit Pet(std::string name) : name(std::move(name)) { ++births; }
    // Leaves births alone, which lets a test tell an object made by the reader from one made by
    // the game.
    explicit Pet(ForReading reading) : SerializedUnique(reading) {}

    static inline int births = 0;
    std::string name;
    Mood mood = Mood::Calm;
    std::shared_ptr<Pet> bestFriend;
    // Absent from the description on purpose: after a read it can only have been filled by
    // OnDeserialized.
    std::string friendsName;

private:
    // Looks into another object, so it gives the right answer only if that friend's own fields
    // have been restored before any hook runs.
    void OnDeserialized() { friendsName = bestFriend ? bestFriend->name : "nobody"; }
};

// A subclass that stands in for its base must be registered.
struct Dog : Pet {
    static void Describe(Type<Dog>& type) {
        // Gives kennelName the same saved name as the base's field. The two stay apart because the
        // base's one is stored as "Pet+name"; a change to either name would make older streams
        // lose that value.
        Serializable(type).Base<Pet>().Field("tricks", &Dog::tricks).Field("name", &Dog::kennelName);
    }

    using Pet::Pet;

    std::vector<int> tricks;
    std::string kennelName;
};

// Adds no fields of its own. It gives the table a concrete type that can be described and written
// as a root.
struct PetTable : Database::RuntimeDatabase<Pet> {
    static void Describe(Type<PetTable>& type) { Serializable(type).Base<RuntimeDatabase>(); }
};

// Holds one member for each shape of value the format must carry: null and filled optionals,
// nested lists, maps with different kinds of key, and pets reached by several paths.
struct House {
    static void Describe(Type<House>& type) {
        Serializable(type)
            .Field("pets", &House::pets)
            .Field("favourite", &House::favourite)
            .Field("byStall", &House::byStall)
            .Field("visits", &House::visits)
            .Field("opened", &House::opened)
            .Field("longestWalk", &House::longestWalk)
            .Field("isOpen", &House::isOpen)
            .Field("credits", &House::credits)
            .Field("motto", &House::motto)
            .Field("rating", &House::rating)
            .Field("paths", &House::paths)
            .Field("moods", &House::moods)
            .Field("savedPets", &House::savedPets)
            .Message(BeforeWriting, [](House& house) { house.savedPets = house.pets.Count(); });
    }

    PetTable pets;
    std::shared_ptr<Pet> favourite;
    Dictionary<int, std::shared_ptr<Pet>> byStall;
    std::map<std::string, std::vector<std::string>> visits;
    DateTime opened;
    Engine::TimeSpan longestWalk;
    bool isOpen = false;
    std::int64_t credits = 0;
    // Starts out filled while MakeHouse sets it to null, so a reader that skipped nulls would
    // leave "Welcome" behind and be caught.
    std::optional<std::string> motto = "Welcome";
    std::optional<double> rating;
    std::vector<std::vector<SerializedVector3>> paths;
    std::vector<Mood> moods;
    // Set by the hook just before writing. A house that was never written still holds 0.
    int savedPets = 0;
};

// Picks values at the edges: a letter that takes two bytes in UTF-8, a negative time span, a leap
// day, an empty text, an empty list and a null pet. The dog is reachable through favourite, stall
// 7, the table and the cat, which makes lost identity visible.
House MakeHouse() {
    const auto cat = std::make_shared<Pet>("Mümmel");
    const auto dog = std::make_shared<Dog>("Rex");
    dog->mood = Mood::Wild;
    dog->tricks = {3, -4};
    // Longer than 127 bytes, so the length in front of the text no longer fits in a single
    // seven-bit group.
    dog->kennelName = std::string(200, 'x');
    cat->bestFriend = dog;

    House house{.favourite = dog,
                .byStall = {{7, dog}, {-2, cat}, {3, nullptr}},
                .visits = {{"Ann", {"Monday", ""}}, {"Ben", {}}},
                .opened = DateTime(2016, 2, 29, 23, 59, 1, Engine::DateTimeKind::Local),
                .longestWalk = Engine::TimeSpan(-5),
                .isOpen = true,
                .credits = 1LL << 40,
                .motto = std::nullopt,
                .rating = 4.5,
                .paths = {{{1, 2, 3}, {4, 5, 6}}, {}},
                .moods = {Mood::Wild, Mood::Calm}};
    house.pets.Add(cat);
    house.pets.Add(dog);
    return house;
}

// Goes through the text form, so both the byte stream and its encoding are exercised. If writing
// fails there is no value, and value() throws instead of passing an empty text on to the reader.
template <class T>
std::shared_ptr<T> RoundTrip(const GraphRoot& root) {
    return CustomSerializer::DeserializeFromString<T>(CustomSerializer::SerializeToString(root).value());
}

// Gives each test an application of its own in which Dog is registered. Ghost and Stray are left
// out here, and the tests of failures rely on that.
class Serializer : public testing::Test {
protected:
    Serializer() { app.Types().Add<Dog>(); }

    Testing::TestApplication app;
};

TEST_F(Serializer, KeepsEveryKindOfValue) {
    const House house = MakeHouse();
    const auto read = RoundTrip<House>(house);

    EXPECT_EQ(read->visits, house.visits);
    EXPECT_EQ(read->opened, house.opened);
    EXPECT_EQ(read->opened.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(read->longestWalk, house.longestWalk);
    EXPECT_TRUE(read->isOpen);
    EXPECT_EQ(read->credits, house.credits);
    EXPECT_EQ(read->motto, std::nullopt);
    EXPECT_EQ(read->rating, 4.5);
    EXPECT_EQ(read->paths, house.paths);
    EXPECT_EQ(read->moods, house.moods);
    // The source started at 0. The 2 comes from the hook, which counted the cat and the dog before
    // the fields were written.
    EXPECT_EQ(read->savedPets, 2);
    // Writing the copy again must give the same bytes, which also covers what is not compared
    // above, such as the order of the pets and of the stalls.
    EXPECT_EQ(BinaryFormatter::Serialize(read), BinaryFormatter::Serialize(house));
}

TEST_F(Serializer, KeepsIdentityAndSubclassesWithoutRunningTheGamesConstructors) {
    const House house = MakeHouse();
    // Taken after the house is built, so any later increase could only come from the reader.
    const int births = Pet::births;
    const auto read = RoundTrip<House>(house);

    const auto dog = std::dynamic_pointer_cast<Dog>(read->favourite);
    ASSERT_TRUE(dog);
    // A new object, not the one still held by the source house. The checks below then show that
    // all paths in the copy lead to this same new dog.
    EXPECT_NE(dog, house.favourite);
    EXPECT_EQ(dog->name, "Rex");
    EXPECT_EQ(dog->kennelName, std::string(200, 'x'));
    EXPECT_THAT(dog->tricks, ElementsAre(3, -4));
    // Looks the dog up by its saved id, so the table must be able to find pets by id again after
    // reading.
    EXPECT_EQ(read->pets.GetByGUID(house.favourite->Guid()), dog);
    EXPECT_EQ(read->byStall.At(7), dog);
    EXPECT_EQ(read->byStall.At(-2)->bestFriend, dog);
    EXPECT_EQ(Pet::births, births);
}

// Tom and Rex point at each other, so neither can be finished first. Were hooks run as soon as an
// object was read, one of the two would see a friend without a name.
TEST_F(Serializer, HooksSeeTheWholeGraphEvenInACycle) {
    const auto tom = std::make_shared<Pet>("Tom");
    tom->bestFriend = std::make_shared<Dog>("Rex");
    tom->bestFriend->bestFriend = tom;

    const auto read = RoundTrip<Pet>(tom);
    EXPECT_EQ(read->bestFriend->bestFriend, read);
    EXPECT_EQ(read->friendsName, "Rex");
    EXPECT_EQ(read->bestFriend->friendsName, "Tom");
    // Shared pointers in a ring keep each other alive. Cutting one link in the source and one in
    // the copy lets both pairs go.
    tom->bestFriend = read->bestFriend = nullptr;
}

// Removing "a" and then "c" leaves two free places, and "e" takes the one freed last, giving b, e,
// d with a gap in front. Reading closes the gap, so "f" goes to the end; had the gap been kept,
// "f" could have landed before "b".
TEST_F(Serializer, ATableIsReadInTheOrderItHadWithoutGaps) {
    PetTable table;
    for (const char* name : {"a", "b", "c", "d"}) table.Add(std::make_shared<Pet>(name));
    const auto pets = table.ToArray();
    table.Remove(pets[0]);
    table.Remove(pets[2]);
    table.Add(std::make_shared<Pet>("e"));

    const auto read = RoundTrip<PetTable>(table);
    read->Add(std::make_shared<Pet>("f"));
    std::string names;
    for (const auto& pet : *read) names += pet->name;
    EXPECT_EQ(names, "bedf");
}

// The house as a later build has it: renamed, with most members gone and one added.
struct Inn {
    static void Describe(Type<Inn>& type) { Serializable(type).Field("beds", &Inn::beds).Field("moods", &Inn::moods); }

    int beds = 12;
    std::vector<Mood> moods;
};

// Renames one type while a stream is read and returns false for the rest, which leaves names such
// as that of Dog as they are. Saved names use dots where C++ has "::".
struct HouseToInn : AbstractCustomSerializationTypeReplacer {
    bool ReplaceType(std::string&, std::string& typeName) override {
        if (typeName != "Kavo.Serialization.House") return false;
        typeName = "Kavo.Serialization.Inn";
        return true;
    }
};

TEST_F(Serializer, ALaterBuildSkipsWhatItDoesNotKnowAndKeepsItsDefaults) {
    app.Types().Add<HouseToInn>();
    // Written as a house and asked for as an inn. "beds" is not in the stream and keeps its 12,
    // while "moods" is found by name although its neighbours are skipped.
    const auto inn = RoundTrip<Inn>(MakeHouse());
    EXPECT_EQ(inn->beds, 12);
    EXPECT_THAT(inn->moods, ElementsAre(Mood::Wild, Mood::Calm));
}

// Uses record forms that other writers may choose: a text given once and then referred to, a
// reference to a record that comes later, and several nulls packed into one record.
TEST_F(Serializer, ReadsAnotherLibrarysStreamWithSharedTextsAndRunsOfNulls) {
    using namespace Nrbf;
    Output stream;
    stream.Header(1);
    stream.Library(2, "Other, Version=9.0");
    // The values must follow in the order of these members. "name" gets text 3, "Pet+name" refers
    // back to it, "gone" points ahead to array 4, and "tricks" is null. "gone" means nothing to
    // Dog, yet its value must still be consumed to stay in step.
    stream.Class(1,
                 {"Kavo.Serialization.Dog", {{"name", {BinaryType::String}}, {"Pet+name"}, {"gone"}, {"tricks"}}, 2});
    stream.String(3, "Rex");
    stream.Reference(3);
    stream.Reference(4);
    stream.Null();
    stream.Array({4, 3});
    // One record stands for all three elements of array 4. A reader that counted records instead
    // of elements would wait for two more.
    stream.Put(Record::FewNulls, std::uint8_t{3});

    const auto dog = BinaryFormatter::Deserialize<Dog>(stream.Finish());
    EXPECT_EQ(dog->name, "Rex");
    EXPECT_EQ(dog->kennelName, "Rex");
    // The stream has no member for the id, so the reading constructor's starting value remains.
    EXPECT_EQ(dog->Guid(), SerializedUnique::InvalidGuid);
}

// Has a serializable base but no description of its own, which is not enough to be written.
struct Ghost : Pet {
    using Pet::Pet;
};

// Described but never added to the application, so a reader could not find it by name. Writing it
// is refused for that reason.
struct Stray : Pet {
    static void Describe(Type<Stray>& type) { Serializable(type).Base<Pet>(); }

    using Pet::Pet;
};

TEST_F(Serializer, LogsWhatItCannotWriteOrCouldNotReadBack) {
    EXPECT_FALSE(CustomSerializer::SerializeToString(std::shared_ptr<Pet>()));
    EXPECT_TRUE(app.LoggedError("SerializeToString: serializableObject is null!"));

    EXPECT_FALSE(CustomSerializer::SerializeToString(House{.favourite = std::make_shared<Ghost>("Boo")}));
    EXPECT_TRUE(app.LoggedError("is not marked as serializable"));

    // Looking the type up does not register it; the write below must still fail.
    Engine::TypeOf<Stray>();
    EXPECT_FALSE(CustomSerializer::SerializeToString(House{.favourite = std::make_shared<Stray>("Tramp")}));
    EXPECT_TRUE(app.LoggedError("Stray is not registered"));
}

// An empty text yields nothing, malformed base64 throws, and a sound stream of the wrong type
// throws only at the final cast. Text that decodes but holds no stream is logged and yields
// nothing, so callers have to check the result as well as catch.
TEST_F(Serializer, TellsEmptyForeignAndMistypedTextsApart) {
    EXPECT_FALSE(CustomSerializer::DeserializeFromString<Pet>(""));
    EXPECT_THROW(CustomSerializer::DeserializeFromString<Pet>("not base64!"), FormatException);
    EXPECT_THROW(RoundTrip<House>(Dog("Rex")), InvalidCastException);

    EXPECT_FALSE(CustomSerializer::DeserializeFromString<Pet>("SGVsbG8="));
    EXPECT_TRUE(app.LoggedError("does not begin with a header"));
}

TEST_F(Serializer, RefusesHostileStreams) {
    using namespace Nrbf;
    // With Ghost registered its name can be resolved, so the failure must come from the missing
    // description and not from an unknown type.
    app.Types().Add<Ghost>();
    // Starts a dog as record 1 with the given members. The caller writes their values straight
    // afterwards.
    const auto pet = [](Output& out, std::vector<Member> members) {
        out.Class(1, {"Kavo.Serialization.Dog", std::move(members), 2});
    };
    // Pairs a part of the expected message with the records that follow the header and library.
    // Matching the text matters, since a stream refused for another reason would otherwise pass.
    // The id INT32_MIN is included because its positive counterpart does not fit in 32 bits.
    const std::pair<const char*, std::function<void(Output&)>> cases[] = {
        {"not a serializable type",
         [](Output& out) {
             out.Class(1, {"Kavo.Serialization.Ghost", {}, 2});
         }},
        {"length is greater",
         [](Output& out) {
             // Promises two billion elements and supplies none, so the length has to be refused
             // before room is made for it.
             out.Array({1, 2'000'000'000});
         }},
        {"id is greater", [](Output& out) { out.String(INT32_MIN, ""); }},
        {"listed twice",
         [&](Output& out) {
             pet(out, {{"tricks"}, {"tricks"}});
         }},
        {"list is missing", [&](Output& out) { pet(out, {{"tricks"}}), out.Reference(3); }},
        {"record is missing", [&](Output& out) { pet(out, {{"bestFriend"}}), out.Reference(3); }},
        {"does not fit", [&](Output& out) { pet(out, {{"tricks"}}), out.String(3, "sit"); }},
        {"nested too deeply",
         [&](Output& out) {
             pet(out, {{"bestFriend"}});
             // Each record reuses the class of record 1, whose only member is filled by the next
             // record. That puts 99,997 pets inside one another, and reading must stop with an
             // exception before the call stack runs out.
             for (Id id = 3; id < 100'000; ++id) out.ClassWithId(id, 1);
         }},
    };
    for (const auto& [problem, write] : cases) {
        Output stream;
        stream.Header(1);
        stream.Library(2, LibraryName);
        write(stream);
        const Bytes bytes = stream.Finish();
        EXPECT_THAT([&] { BinaryFormatter::Deserialize(bytes); },
                    testing::ThrowsMessage<SerializationException>(testing::HasSubstr(problem)));
    }
}

// A damaged stream may still be readable, for instance when only a letter changed, so the sole
// demand is that nothing but SerializationException escapes. A stream cut short has no such leeway
// and must fail.
TEST_F(Serializer, SurvivesDamageToAnyByte) {
    const Bytes whole = BinaryFormatter::Serialize(MakeHouse());
    const auto& type = Engine::TypeOf<House>();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Covers each proper prefix, from no bytes at all to everything except the last one.
        EXPECT_THROW(BinaryFormatter::Deserialize(Engine::ByteView(whole).first(i), &type), SerializationException);
        for (const int byte : {0xFF, whole[i] + 1, whole[i] - 1}) {
            Bytes damaged = whole;
            // The cast wraps at the ends: 255 + 1 becomes 0 and 0 - 1 becomes 255.
            damaged[i] = static_cast<std::uint8_t>(byte);
            try {
                // Damage may have made a pet its own friend.
                for (const auto& pet : BinaryFormatter::Deserialize(damaged, &type).As<House>()->pets.ToArray())
                    pet->bestFriend = nullptr;
            } catch (const SerializationException&) {
            }
        }
    }
}

}  // namespace
}  // namespace Kavo::Serialization
