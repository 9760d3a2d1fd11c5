/*
 * Checks the stored game, a value under the key PlayerRecord: when it reaches the disk, what
 * becomes of one that cannot be read, and whether an old one still loads. Each test makes its own
 * SmallGame instead of using the shared fixture, because a data folder, files or a stored value
 * may have to be in place before Start(). A folder is given only where the disk or its path
 * matters.
 */
#include <fstream>
#include <map>

#include "engine/core/notices.hpp"
#include "engine/storage/preference_store.hpp"
#include "framework/foundation/serialization/custom_serializer.hpp"
#include "game/model/player/save_batch.hpp"
#include "game/model/tutorial/tutorial_manager.hpp"
#include "tests/game/model/model_test.hpp"
#include "tests/support/game_on_disk.hpp"

namespace Nestwell {
namespace {

using Kavo::Platform::PreferenceStoreManager;
using Kavo::Serialization::CustomSerializer;
using Testing::GameOnDisk;

// Binary mode leaves line ends alone, and stream buffer iterators skip no white space, so the
// bytes arrive unchanged. A file that cannot be opened gives empty bytes, not an error.
Engine::Bytes FirstVersionsGame() {
    std::ifstream file(NESTWELL_SOURCE_DIR "/tests/fixtures/saved_game.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(SavedGameTest, TheDiskNeverHoldsHalfAnOperation) {
    const Testing::TemporaryFolder folder;
    Testing::SmallGame game({.dataFolder = folder.Path()});
    game.Start();
    // Prepares what the operations below use up: a quest in chain 0, food for the kennel, and a
    // stay moved on to day 9 so that it can be finished.
    QuestManager::StartAllQuestChains(game.player);
    game.player.AddItem(game.NewItem("dog-food"));
    MissionManager::StartRandomMission(game.player, game.Enclosure("kennel"));
    const auto stay = game.screens.dialogs.front().mission;
    stay->SetCurrentDay(9);
    game.screens.Close();

    // Operations like these save more than once on the way; giving food does so after the item is
    // removed and again after the bowl is filled. The disk may change only when the whole
    // operation is done.
    const std::function<void()> operations[] = {
        [&] { game.player.GiveFood(game.Enclosure("kennel")); },
        [&] { game.player.FinishMission(stay); },
        [&] { game.player.FinishQuest(game.Record().Quests().GetQuest(0)); },
        [&] {
            // Holds both changes back from the disk until the end of this block. Without it the
            // credits could be gone on disk while the treat is still missing.
            const SaveBatch purchase;
            game.player.RemoveCredits(5);
            game.player.AddItem(game.NewItem("treat"));
        },
    };
    for (const auto& operation : operations) {
        const std::string before = GameOnDisk(folder.Path());
        const auto watcher = std::make_shared<int>();
        // Runs at each change of the store, in the middle of the operation. It refers to this
        // round's text, so it is tied to the watcher, which lives no longer than the round.
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole games.
        PreferenceStoreManager::OnChanged().Add(watcher, [&] { EXPECT_TRUE(GameOnDisk(folder.Path()) == before); });
        operation();
        // Without this check an operation that stored nothing would pass.
        EXPECT_FALSE(GameOnDisk(folder.Path()) == before);
        EXPECT_TRUE(GameOnDisk(folder.Path()) == PreferenceStoreManager::GetString("PlayerRecord"));
    }
}

TEST(SavedGameTest, EveryUnreadableGameIsKeptAsideForGoodWithinABound) {
    Testing::SmallGame game;
    game.Start();
    EXPECT_FALSE(PreferenceStoreManager::HasKey("PlayerRecord.Unreadable"));
    // The damage differs in kind: a text that ends early, a readable one whose root is an item and
    // not a player, and one that cannot be decoded. With six more there are nine texts for eight
    // keys, so the last finds no room.
    const std::string cutShort = PreferenceStoreManager::GetString("PlayerRecord").substr(0, 400);
    const std::string wrongRoot = *CustomSerializer::SerializeToString(game.NewItem("treat"));
    std::vector<std::string> texts = {cutShort, wrongRoot, "not Base64!"};
    for (int more = 4; more <= 9; ++more) texts.push_back(fmt::format("damaged game {}", more));
    const std::string keys[] = {"PlayerRecord.Unreadable",   "PlayerRecord.Unreadable.2", "PlayerRecord.Unreadable.3",
                                "PlayerRecord.Unreadable.4", "PlayerRecord.Unreadable.5", "PlayerRecord.Unreadable.6",
                                "PlayerRecord.Unreadable.7", "PlayerRecord.Unreadable.8"};

    for (std::size_t damage = 0; damage < texts.size(); ++damage) {
        SCOPED_TRACE(damage);
        PreferenceStoreManager::SetString("PlayerRecord", texts[damage]);
        // A start that is left before the first save meets the same text again.
        LocalPlayer::LoadRecord();
        // Meets the text that LoadRecord() has just kept and has to recognise it: a second warning
        // names the same key, and no other key is used. Save() then replaces the damaged text.
        game.player.Load();
        game.player.Save();
        EXPECT_NE(PreferenceStoreManager::GetString("PlayerRecord"), texts[damage]);
        EXPECT_FALSE(game.TakeErrors().empty());
        const std::vector<std::string> warnings = game.TakeWarnings();
        if (damage < std::size(keys)) {
            EXPECT_THAT(warnings, testing::Each(testing::HasSubstr(fmt::format("under the key \"{}\"", keys[damage]))));
        } else {
            EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("the old one is lost")));
        }
        // Each also passes on an empty list, so the number is checked too: one warning for each of
        // the two loads.
        EXPECT_EQ(warnings.size(), 2);
    }
    // Checked after the loop, because the ninth text must not push out an earlier one.
    for (std::size_t kept = 0; kept < std::size(keys); ++kept)
        EXPECT_EQ(PreferenceStoreManager::GetString(keys[kept]), texts[kept]) << keys[kept];
    EXPECT_FALSE(PreferenceStoreManager::HasKey("PlayerRecord.Unreadable.9"));
}

TEST(SavedGameTest, AnUnreadableGameOfAnyTypeIsKeptOnceAndThePlayerIsToldWhere) {
    using Value = Engine::PreferenceStore::Value;
    struct Case {
        Value stored;
        std::map<std::string, Value> keptBefore;
        std::string keptAs;
    };
    // In the last case the text is already kept under number 3 while number 2 is free. It has to
    // be found there and not copied into the gap.
    const Case cases[] = {
        {42, {}, "PlayerRecord.Unreadable"},
        {2.5f, {}, "PlayerRecord.Unreadable"},
        {"damaged 3",
         {{"PlayerRecord.Unreadable", "damaged 1"}, {"PlayerRecord.Unreadable.3", "damaged 3"}},
         "PlayerRecord.Unreadable.3"},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.keptAs);
        const Testing::TemporaryFolder folder;
        Testing::SmallGame game({.dataFolder = folder.Path()});
        for (const auto& [key, value] : damage.keptBefore) PreferenceStoreManager::SetValue(key, value);
        PreferenceStoreManager::SetValue("PlayerRecord", damage.stored);
        game.Start();
        game.player.Save();

        std::map<std::string, Value> kept = damage.keptBefore;
        // Leaves an existing entry alone, so the last case expects just the two entries it began
        // with, and the others expect one new entry.
        kept.try_emplace(damage.keptAs, damage.stored);
        for (int number = 1; number <= 8; ++number) {
            const std::string key =
                number == 1 ? "PlayerRecord.Unreadable" : fmt::format("PlayerRecord.Unreadable.{}", number);
            // A key that is not expected must have no value at all; in the last case this shows
            // that number 2 stayed free.
            const auto expected = kept.contains(key) ? std::optional(kept.at(key)) : std::nullopt;
            EXPECT_EQ(PreferenceStoreManager::GetValue(key), expected) << key;
        }
        const std::string place = fmt::format("in {}", (folder.Path() / "preferences.db").string());
        const std::optional<Engine::PlayerWords> notice = Engine::Notices::Next();
        ASSERT_TRUE(notice);
        EXPECT_THAT(notice->english, testing::AllOf(testing::HasSubstr("a new game starts"), testing::HasSubstr(place),
                                                    testing::HasSubstr(fmt::format("\"{}\"", damage.keptAs))));
        EXPECT_THAT(notice->german, testing::AllOf(testing::HasSubstr("beginnt ein neues Spiel"),
                                                   testing::HasSubstr(fmt::format("„{}“", damage.keptAs))));
        EXPECT_THAT(game.TakeWarnings(), testing::ElementsAre(notice->english));
        EXPECT_FALSE(Engine::Notices::Next());
        game.TakeErrors();
    }
}

TEST(SavedGameTest, TheFirstVersionsGameLoadsAndKeepsItsForm) {
    Testing::SmallGame game;
    const auto record = PlayerRecord::FromByteArray(FirstVersionsGame());
    ASSERT_TRUE(record);
    // Stored before Start(), so that the game starts from this record as from any saved one.
    LocalPlayer::SaveRecord(*record);
    game.Start();
    EXPECT_EQ(game.Record().Days(), 31);
    EXPECT_EQ(game.Building("kennel")->GetCurrentLevel(), 2);
    EXPECT_EQ(game.Record().UnlockedAnimalTypes(), AnimalType::Cat | AnimalType::Dog);
    // Controllers and the tutorial's runtime are not among the stored members listed below, so
    // loading has to make them again.
    EXPECT_TRUE(game.Record().Quests().GetQuest(0)->Controller());
    EXPECT_EQ(game.Record().Tutorials().LoadOrCreateRecord("first-day")->GetRuntime()->State()->Name(), "Feed");
    // On an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(game.Record().Missions().IsEmpty());
    for (const auto& stay : game.Record().Missions()) EXPECT_TRUE(stay->GetAnimal(0)->GetAnimalController());

    // A class record lists its members' names, each after its length.
    const Engine::Bytes bytes = game.Record().ToByteArray();
    const std::string stream(bytes.begin(), bytes.end());
    const std::vector<std::string> classes[] = {
        {"name",
         "gender",
         "credits",
         "dayCreditsEarned",
         "dayCreditsSpent",
         "days",
         "animals",
         "newAnimalTypes",
         "creationTime",
         "timeStamp",
         "buildings",
         "missions",
         "items",
         "collectibles",
         "nextCollectibleSpawnTime",
         "tutorials",
         "animalSettings",
         "quests",
         "nextSpinTime",
         "lastSpinInstantBoostIngameDay",
         "numCollectedItems",
         "instantVideoTime",
         "instantVideoPlays",
         "toldOffers",
         "guid"},
        {"missionSettings", "animals", "enclosure", "owner", "newOwner", "duration", "currentDay", "bonusMultiplier",
         "guid"},
        {"tutorial", "parameters", "currentStateUniqueHash", "stringParameterDictionary", "intParameterDictionary",
         "guid"},
        {"quest", "questGoals", "visited", "cycles", "guid"},
        {"assetId", "progress", "quest", "guid"},
        {"itemSettingsId", "attributes", "guid"},
        {"questRepetitions", "records"},
    };
    for (const auto& members : classes) {
        std::string listed;
        // One byte with the length goes before each name, so the first list begins with 4, name,
        // 6, gender. The longest name has 29 letters, so one byte is enough.
        for (const std::string& name : members) listed += static_cast<char>(name.size()) + name;
        // The names have to follow one another without a gap, so a renamed, moved or inserted
        // member breaks the match.
        EXPECT_NE(stream.find(listed), std::string::npos) << members.front();
    }
}

TEST(SavedGameTest, RecordsWhoseAssetsAreGoneDoNotStopTheGame) {
    Testing::SmallGame game;
    // Lists only the buildings and the tutorial, so the old game's quests, items and missions
    // refer to assets that no database holds. It has to be in place before Start().
    game.AddFile("resources/RuntimeDatabaseManager.yaml",
                 "{type: RuntimeDatabaseManager, databases: [BuildingDatabase: {assets: [buildings/kennel.yaml, "
                 "buildings/cattery.yaml]}, TutorialDatabase: {assets: tutorial.yaml}]}");
    LocalPlayer::SaveRecord(*PlayerRecord::FromByteArray(FirstVersionsGame()));
    game.Start();
    EXPECT_FALSE(game.Record().HasSucceededQuests());
    EXPECT_FALSE(game.player.GiveFood(game.Enclosure("kennel")));
    game.Record().Missions().ForEach([&](const auto& stay) {
        // Moves the stay on far enough to be finished. That has to work without its settings, and
        // its animals must leave with it.
        stay->SetCurrentDay(9);
        EXPECT_EQ(game.player.FinishMission(stay), MissionFinishError::None);
    });
    EXPECT_TRUE(game.Record().Animals().IsEmpty());
}

}  // namespace
}  // namespace Nestwell
