/*
 * Times the binary formatter on a book of guests, writing it in one benchmark and reading it in
 * the other. Guest and GuestBook name their fields in Describe, and the formatter works from these
 * descriptions. MakeBook builds the same kind of book for both, outside the timed loops, with the
 * number of guests as the argument.
 */
#include <benchmark/benchmark.h>

#include "engine/core/application.hpp"
#include "engine/text/guid.hpp"
#include "framework/foundation/serialization/binary_formatter.hpp"
#include "framework/foundation/serialization/serialized_unique.hpp"

namespace Kavo::Serialization {
namespace {

struct Guest : SerializedUnique {
    // Ties each field's name to its member. A member added to the struct has to be named here too,
    // or the formatter does not know of it.
    static void Describe(Engine::Type<Guest>& type) {
        Serializable(type)
            .Base<SerializedUnique>()
            .Field("name", &Guest::name)
            .Field("species", &Guest::species)
            .Field("satisfaction", &Guest::satisfaction)
            .Field("day", &Guest::day)
            .Field("duration", &Guest::duration)
            .Field("x", &Guest::x)
            .Field("y", &Guest::y)
            .Field("z", &Guest::z)
            .Field("friends", &Guest::friends);
    }

    using SerializedUnique::SerializedUnique;

    std::string name;
    std::string species;
    int satisfaction = 0, day = 0, duration = 0;
    float x = 0, y = 0, z = 0;
    std::vector<std::string> friends;
};

struct GuestBook {
    static void Describe(Engine::Type<GuestBook>& type) { Serializable(type).Field("guests", &GuestBook::guests); }

    // Held by pointer, so each guest is an object of its own to the formatter and not a part of
    // the book.
    std::vector<std::shared_ptr<Guest>> guests;
};

GuestBook MakeBook(std::int64_t count) {
    GuestBook book;
    for (int i = 0; i < count; ++i) {
        // The reference stays good while the list grows, as only the pointers move and not the
        // guests.
        Guest& guest = *book.guests.emplace_back(std::make_shared<Guest>());
        guest.name = fmt::format("Guest {}", i);
        guest.species = "Chinchilla";
        guest.day = i;
        // New ids each time, so these strings do not repeat, while the species is the same for all
        // guests.
        guest.friends = {Engine::NewGuid(), Engine::NewGuid(), Engine::NewGuid()};
    }
    return book;
}

void SerializerWrite(benchmark::State& state) {
    const Engine::Application application;
    const GuestBook book = MakeBook(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(BinaryFormatter::Serialize(book));
}
BENCHMARK(SerializerWrite)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

void SerializerRead(benchmark::State& state) {
    const Engine::Application application;
    // Written once before the loop, so that only reading is timed.
    const Engine::Bytes bytes = BinaryFormatter::Serialize(MakeBook(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BinaryFormatter::Deserialize<GuestBook>(bytes));
}
BENCHMARK(SerializerRead)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kavo::Serialization
