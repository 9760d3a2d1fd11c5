/*
 * Checks in which order a playlist hands out its entries, for the loop types and the ways of
 * picking. Order plays a new playlist for a number of turns and writes the cues into one string,
 * so that a whole course can be compared at once. The sequence index lives in the fixture and is
 * passed to every Next call, which lets one playback go on where the last one stopped.
 */
#include "framework/media/playback/playlist.hpp"

#include "tests/support/test_application.hpp"

namespace {

using namespace Kavo::Playback;

struct Entry {
    // This weight is all that a playlist can read from an entry here.
    float probability = 1;
};

struct Playlists : testing::Test {
    // An entry that opens is marked with "+", one that loops with "*".
    std::string Order(PickType pick, LoopType loop, std::vector<Entry> entries, int turns = 5) {
        Playlist playlist(entries, pick, loop, "audio clip");
        std::string order;
        // The turns are checked before Next is called, so no cue is drawn beyond the limit. An
        // empty cue ends the loop early.
        for (std::optional<Cue> cue; turns-- > 0 && (cue = playlist.Next(lastSequenceIndex));) {
            order += fmt::format("{}{}{}", cue->opens ? "+" : "", cue->index, cue->loops ? "*" : "");
        }
        return order;
    }

    // How often the second of two entries comes first.
    float ShareOfSecond(LoopType loop, std::vector<Entry> entries) {
        int count = 0;
        // With a single turn the string is just "+0" or "+1". A looping cue would end in "*" and
        // not be counted, so this suits only loop types whose first cue does not loop.
        for (int i = 0; i < 2000; ++i) count += Order(PickType::Random, loop, entries, 1).ends_with('1');
        return static_cast<float>(count) / 2000;
    }

    Testing::TestApplication app;
    int lastSequenceIndex = 0;
};

TEST_F(Playlists, EachLoopTypeHasItsOrder) {
    const std::tuple<LoopType, std::size_t, const char*> cases[] = {
        {LoopType::None, 3, "+0"},
        {LoopType::Clip, 3, "+0*"},
        {LoopType::Sequence, 3, "+012+01"},
        {LoopType::SequenceOnce, 3, "+012"},
        {LoopType::SequenceLoopLast, 4, "+013*"},
        {LoopType::SequenceLoopLast, 3, "+02*"},
        {LoopType::SequenceLoopLast, 1, "+00*"},
        {LoopType::Clip, 0, ""},
        {LoopType::Sequence, 0, ""},
    };
    // Five turns let Sequence wrap round and open again after 2. SequenceLoopLast goes on to the
    // looping last entry one step early, so four entries give 0, 1, 3, and a single entry comes
    // twice, first opening and then looping.
    for (const auto& [loop, count, order] : cases) {
        EXPECT_EQ(Order(PickType::Disabled, loop, std::vector<Entry>(count)), order);
    }
    const std::string shuffled = Order(PickType::Disabled, LoopType::SequenceRandomOrder, std::vector<Entry>(3), 200);
    for (const char* step : {"11", "12", "21"}) EXPECT_THAT(shuffled, testing::HasSubstr(step));
}

TEST_F(Playlists, TheSequencePickGoesOnFromOnePlaybackToTheNext) {
    EXPECT_EQ(Order(PickType::Sequence, LoopType::Clip, std::vector<Entry>(4), 3), "+012");
    // This is a new playlist, yet it starts at 1 because lastSequenceIndex was carried over from
    // the line above.
    EXPECT_EQ(Order(PickType::Sequence, LoopType::None, std::vector<Entry>(2)), "+1");
}

TEST_F(Playlists, WeightsAreScaledOnlyForTheStartOfASequence) {
    // With 2000 draws the standard deviation is about 0.01, so the tolerance of 0.04 leaves four
    // of them.
    EXPECT_NEAR(ShareOfSecond(LoopType::None, {{0.25f}, {0.75f}}), 0.75f, 0.04f);
    // The weights leave half of the range uncovered, and the result fits an even split of that
    // half: the entry with weight 0 gets 0.25.
    EXPECT_NEAR(ShareOfSecond(LoopType::None, {{0.5f}, {0}}), 0.25f, 0.04f);
    // Unscaled, the first weight of 2 already covers the whole range. A sequence scales by the sum
    // instead, which gives 6 / 8 = 0.75.
    EXPECT_EQ(ShareOfSecond(LoopType::None, {{2}, {6}}), 0);
    EXPECT_NEAR(ShareOfSecond(LoopType::Sequence, {{2}, {6}}), 0.75f, 0.04f);
}

TEST_F(Playlists, PickTypesWithoutABehaviourWarnAtEveryPick) {
    Order(PickType::RandomNotTwice, LoopType::Clip, std::vector<Entry>(2), 2);
    // Two turns must give two warnings, and their text takes up the name that Order passes to the
    // playlist.
    EXPECT_EQ(app.TakeWarnings(),
              std::vector<std::string>(2, "The audio clip pick type is not implemented yet: RandomNotTwice"));
}

}  // namespace
