#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/modules.hpp"
#include "engine/assets/content.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/flags.hpp"
#include "engine/input/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/transform.hpp"
#include "engine/text/culture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/media/audio/audio_object.hpp"
#include "game/model/assets.hpp"
#include "game/model/guest_words.hpp"
#include "game/model/items/item_components.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/missions/mission_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/quests/quest_goals.hpp"
#include "game/model/quests/quest_settings.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/animals/animal_settings.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/collectibles/foliage.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "game/world/owners/owner.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/app/finds_on_screen.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/small_game.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

using Building = std::shared_ptr<BuildingRecord>;
using Pen = std::shared_ptr<EnclosureRecord>;
using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
std::vector<Engine::Handle<T>> AllAssets() {
    return FindAssets<T>([](Engine::Handle<T>) { return true; });
}

class ShippedContent : public testing::Test {
protected:
    Testing::TestApplication app{{RegisterModules}, {.contentFolder = NESTWELL_SOURCE_DIR "/content"}};
};

TEST_F(ShippedContent, HasNoMistakesAndStarts) {
    Engine::Service<Engine::Content>().CheckAll();
    ASSERT_TRUE(LoadFirstScene());
    app.RunSeconds(1);
    LocalPlayer::Instance().Load();
    app.RunSeconds(1);

    EXPECT_EQ(LocalPlayer::Instance().Record()->UnlockedAnimalTypes(), AnimalType::Dog);
    EXPECT_THAT(app.TakeWarnings(), IsEmpty());
}

TEST_F(ShippedContent, HasEveryTextInBothLanguages) {
    std::vector<std::string> ids;
    for (const auto& building : AllAssets<BuildingSettings>()) {
        ids.insert(ids.end(), {building->BuildingName(), building->Description()});
        for (const auto& level : building->GetBuildingStatemachine()->UpgradeStates()) {
            ids.insert(ids.end(), {level->UpgradeName(), level->UpgradeDescription()});
        }
    }
    for (const auto& item : AllAssets<ItemSettings>()) ids.insert(ids.end(), {item->ItemName(), item->Description()});
    for (const auto& owner : AllAssets<OwnerSettings>()) ids.push_back(owner->OwnerName());
    for (const auto& quest : AllAssets<QuestSettings>())
        ids.insert(ids.end(), {quest->QuestName(), quest->Description()});
    for (const auto& stay : AllAssets<MissionSettings>()) {
        ids.push_back(stay->Briefing());
        for (const int satisfaction : {1, 2, 3, 4}) {
            std::ranges::copy(GuestWords::Variants(stay->GetDebriefingLocaId(satisfaction)), std::back_inserter(ids));
        }
    }

    for (const std::string& id : ids) {
        for (const char* language : {"English", "German"}) {
            EXPECT_TRUE(Kavo::Localization::Localizer::ContainsLocalizedString(id, language)) << id << ", " << language;
        }
    }
}

// A farewell is said to every species, whatever the child did: it names no pampering that only some guests get, and
// greets no one.
TEST_F(ShippedContent, FarewellsFitEveryGuest) {
    std::set<std::string> ids;
    for (const auto& stay : AllAssets<MissionSettings>()) {
        for (const int satisfaction : {1, 2, 3, 4}) {
            for (const std::string& id : GuestWords::Variants(stay->GetDebriefingLocaId(satisfaction))) {
                ids.insert({id, GuestWords::ForPen(id, false)});
            }
        }
    }
    for (const std::string& id : ids) {
        for (const char* language : {"English", "German"}) {
            const std::string words = Kavo::Localization::Localizer::Get(id, language);
            for (const char* unfit : {"bath", "Bad ", "Baden", "welcome", "Begrüßung"}) {
                EXPECT_EQ(words.find(unfit), std::string::npos) << id << ", " << language << ": " << words;
            }
        }
    }
}

std::set<AnimalType> ShippedSpecies() {
    std::set<AnimalType> species;
    for (const auto& animal : AllAssets<AnimalSettings>()) species.insert(animal->Type());
    return species;
}

// The names that a guest of that species and gender may be given, in order of their ids.
std::vector<std::string> GuestNames(AnimalType kind, Gender gender, const char* language) {
    using Kavo::Localization::Localizer;
    std::vector<std::string> names;
    for (int number = 1;; ++number) {
        const std::string id =
            fmt::format("Animal.Name.{}.{}.{}", Engine::NameOf(kind), Engine::NameOf(gender), number);
        if (!Localizer::ContainsLocaID(id)) return names;
        names.push_back(Localizer::Get(id, language));
    }
}

// Guests of one species that stay at the same time seldom share a name, and never share one that reads alike.
TEST_F(ShippedContent, HasManyNamesForEachSpeciesAndGender) {
    constexpr std::size_t NamesEach = 16;
    for (const AnimalType kind : ShippedSpecies()) {
        for (const char* language : {"English", "German"}) {
            std::multiset<std::string> names;
            for (const Gender gender : {Gender::Male, Gender::Female}) {
                const std::vector<std::string> ofGender = GuestNames(kind, gender, language);
                EXPECT_GE(ofGender.size(), NamesEach) << Engine::NameOf(kind) << ", " << Engine::NameOf(gender);
                names.insert(ofGender.begin(), ofGender.end());
            }
            for (const std::string& name : names) {
                EXPECT_EQ(names.count(name), 1u) << name << ", " << Engine::NameOf(kind) << ", " << language;
            }
        }
    }
}

// A name is drawn whatever coat the guest wears, so none may speak of a colour or a marking: a black cat is not called
// Marmalade.
TEST_F(ShippedContent, NamesGuestsInWordsThatFitEveryCoat) {
    // The beginnings of words for colours, markings and the looks of a coat, in the language of the names they are
    // looked for in: German names borrow a few English words.
    const std::vector<std::string_view> englishWords{
        "black",   "white",  "grey",      "snow",       "ginger",  "marmalade", "soot",     "gold",   "silver",
        "rust",    "copper", "amber",     "ruby",       "pearl",   "peach",     "cinnamon", "choc",   "fudge",
        "caramel", "toffee", "honey",     "vanilla",    "cocoa",   "mocha",     "chestnut", "hazel",  "nutmeg",
        "cotton",  "cloud",  "frost",     "smok",       "dust",    "sandy",     "patch",    "spot",   "dott",
        "freckle", "tiger",  "stripe",    "sock",       "mitten",  "smudge",    "shadow",   "domino", "marble",
        "pepper",  "lemon",  "mango",     "clementine", "pumpkin", "cherry",    "lavender", "opal",   "bianca",
        "blue",    "violet", "buttercup", "maple",      "olive",   "rose",      "lilac",    "pink",   "cream",
        "tabby",   "calico", "ebony",     "star",       "pebble",  "dove",      "misty",    "nimbus", "marshmallow"};
    const std::vector<std::string_view> germanWords{
        "schwarz",  "weiß",     "grau",   "schnee", "flocke", "black",  "silb",   "kupfer",   "rost",  "zimt",
        "schoko",   "karamell", "toffee", "honig",  "vanill", "kakao",  "mokka",  "maroni",   "watte", "wolke",
        "fleck",    "pünkt",    "tüpfel", "streif", "socke",  "tiger",  "domino", "pfirsich", "zitr",  "kirsch",
        "lavendel", "veilchen", "fuchs",  "perle",  "stern",  "kiesel", "täub",   "primel",   "opal",  "bianca"};
    const std::map<std::string, const std::vector<std::string_view>&> colourWords{{"English", englishWords},
                                                                                  {"German", germanWords}};
    const Engine::Culture english = Engine::Culture::Named("en");
    std::vector<std::string> unfit;
    for (const AnimalType kind : ShippedSpecies()) {
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            for (const char* language : {"English", "German"}) {
                for (const std::string& name : GuestNames(kind, gender, language)) {
                    const std::string lower = english.ToLower(name);
                    if (std::ranges::any_of(colourWords.at(language), [&](std::string_view colour) {
                            return lower.find(colour) != std::string::npos;
                        })) {
                        unfit.push_back(fmt::format("{} ({}, {})", name, Engine::NameOf(kind), language));
                    }
                }
            }
        }
    }
    EXPECT_THAT(unfit, IsEmpty());
}

// A new guest takes a coat that looks like no guest's of its house, nor like those of the last few offers, while one is
// left. Every coat names its colour, or two coats of one colour could stand side by side.
TEST_F(ShippedContent, HasEnoughCoatsForEachSpeciesThatGuestsOfAHouseSeldomLookAlike) {
    // Enough that the guests of nine days' offers rarely wear one twice.
    constexpr std::size_t CoatsEach = 12;
    // The three other guests of a house and the looks of the two offers before leave two looks or more.
    constexpr std::size_t LooksEach = 7;
    std::map<AnimalType, std::set<std::string>> models, looks;
    for (const auto& animal : AllAssets<AnimalSettings>()) {
        models[animal->Type()].insert(animal->Model()->Name());
        looks[animal->Type()].insert(animal->Look());
        EXPECT_FALSE(animal->Colour().empty()) << animal->Id();
    }
    EXPECT_EQ(models.size(), 8u);
    for (const auto& [kind, coats] : models) {
        EXPECT_GE(coats.size(), CoatsEach) << Engine::NameOf(kind);
        EXPECT_GE(looks[kind].size(), LooksEach) << Engine::NameOf(kind);
    }
}

// A player with an empty purse and a hungry guest gets going again with the smallest find, whoever the guest is.
TEST_F(ShippedContent, SellsEveryGuestsFoodForTheSmallestFind) {
    int smallestFind = std::numeric_limits<int>::max();
    for (const auto& item : AllAssets<ItemSettings>()) {
        if (item->GetComponent<CoinComponent>()) smallestFind = std::min(smallestFind, item->Count() * item->Price());
    }
    for (const auto& item : AllAssets<ItemSettings>()) {
        if (item->GetComponent<FoodComponent>()) {
            EXPECT_LE(item->Price(), smallestFind) << item->Id();
        }
    }
}

// A coat is a picture over its species' one mesh, so that each coat more costs a picture and not a model.
TEST_F(ShippedContent, DressesEveryCoatOfASpeciesInItsOwnPictureOverOneMesh) {
    std::map<AnimalType, std::set<Engine::Handle<Engine::Mesh>>> meshes;
    std::map<AnimalType, std::set<Engine::Handle<Engine::Texture>>> pictures;
    std::map<AnimalType, int> coats;
    for (const auto& animal : AllAssets<AnimalSettings>()) {
        const auto body = animal->Model()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
        ASSERT_TRUE(body) << animal->Model()->Name();
        meshes[animal->Type()].insert(body->SharedMesh());
        pictures[animal->Type()].insert(body->SharedMaterial()->MainTexture());
        ++coats[animal->Type()];
    }
    for (const auto& [kind, count] : coats) {
        EXPECT_EQ(meshes[kind].size(), 1u) << Engine::NameOf(kind);
        EXPECT_EQ(pictures[kind].size(), count) << Engine::NameOf(kind);
    }
}

// A foundling comes in sad and leaves with a new owner. Two of them in a row must read as two stories: each species has
// a few, and no two for one species share a sentence in either language.
TEST_F(ShippedContent, HasFoundlingStoriesEnoughForEachSpeciesInWordsOfTheirOwn) {
    constexpr std::size_t StoriesEach = 3;
    std::map<AnimalType, std::vector<std::string>> stories;
    for (const auto& animal : AllAssets<AnimalSettings>()) stories[animal->Type()];
    for (const auto& stay : AllAssets<MissionSettings>()) {
        if (stay->Unique() || stay->CandidateNewOwners().empty()) continue;
        for (auto& [kind, briefings] : stories) {
            if (Engine::HasAny(stay->AnimalType(), kind)) briefings.push_back(stay->Briefing());
        }
    }
    const auto sentences = [](const std::string& text) {
        std::vector<std::string> each;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find_first_of(".!?", start), text.size() - 1) + 1;
            each.push_back(text.substr(start, end - start));
            start = text.find_first_not_of(' ', end);
        }
        return each;
    };
    for (const auto& [kind, briefings] : stories) {
        EXPECT_GE(briefings.size(), StoriesEach) << Engine::NameOf(kind);
        for (const char* language : {"English", "German"}) {
            std::map<std::string, std::string> toldBy;
            for (const std::string& briefing : briefings) {
                for (const std::string& sentence : sentences(Kavo::Localization::Localizer::Get(briefing, language))) {
                    const auto [told, isNew] = toldBy.emplace(sentence, briefing);
                    EXPECT_TRUE(isNew) << Engine::NameOf(kind) << ": " << briefing << " and " << told->second
                                       << " both say " << sentence;
                }
            }
        }
    }
}

// A saved game finds its quests only among the database's assets.
TEST_F(ShippedContent, ChainsExactlyTheQuestsThatItLists) {
    std::vector<Engine::Handle<QuestSettings>> chained;
    for (int chain = 0; chain < QuestDatabase::GetNumberOfQuestChains(); ++chain) {
        for (int index = 0; const auto quest = QuestDatabase::GetQuestAt(chain, index); ++index)
            chained.push_back(quest);
    }
    EXPECT_THAT(chained, testing::UnorderedElementsAreArray(AllAssets<QuestSettings>()));
}

// A care quest calls the care it counts by the word on that care's button, as a German verb bends it too. A pampering
// that only some species get names the species that get it, or those that do not when they are fewer.
TEST_F(ShippedContent, CallsTheCareThatAQuestCountsByItsButton) {
    const std::map<std::string, std::string> buttonOfChore{
        {"food", "Care.Food"}, {"water", "Care.Water"}, {"clean", "Care.Clean"}, {"treat", "Care.Treat"}};
    const auto petting = Engine::Service<Engine::Content>().Load<MinigameSettings>("minigames/petting.yaml");
    std::map<Engine::Handle<MinigameSettings>, std::set<AnimalType>> pamperedSpecies;
    for (const auto& animal : AllAssets<AnimalSettings>())
        pamperedSpecies[animal->CustomMinigame()].insert(animal->Type());
    const std::set<AnimalType> everySpecies = ShippedSpecies();

    using Kavo::Localization::Localizer;
    const Engine::Culture english = Engine::Culture::Named("en");
    const auto says = [&](const std::string& words, const std::string& id, const char* language) {
        // The first five letters stand for the stem: "Putzen" is bent into "Putze", "Kuscheln" into "Kuschle".
        const std::string word = english.ToLower(Localizer::Get(id, language)).substr(0, 5);
        return english.ToLower(words).find(word) != std::string::npos;
    };
    int careQuests = 0;
    for (const auto& quest : AllAssets<QuestSettings>()) {
        std::string button;
        std::set<AnimalType> speciesToName;
        if (const auto chore = quest->GetGoal<EnclosureGoal>(); chore && buttonOfChore.contains(chore->Trigger())) {
            button = buttonOfChore.at(chore->Trigger());
        } else if (const auto closeUp = quest->GetGoal<MinigameGoal>(); closeUp && closeUp->Minigame() == petting) {
            button = "Care.Pet";
        } else if (closeUp && pamperedSpecies.contains(closeUp->Minigame())) {
            button = "Care.Groom";
            const std::set<AnimalType>& pampered = pamperedSpecies.at(closeUp->Minigame());
            std::set<AnimalType> others;
            std::ranges::set_difference(everySpecies, pampered, std::inserter(others, others.end()));
            if (!others.empty()) speciesToName = pampered.size() <= others.size() ? pampered : others;
        } else {
            continue;
        }
        ++careQuests;
        for (const char* language : {"English", "German"}) {
            const std::string words = Localizer::Get(quest->Description(), language);
            EXPECT_TRUE(says(words, button, language)) << quest->Id() << ", " << language << ": " << words;
            for (const AnimalType kind : speciesToName) {
                EXPECT_TRUE(says(words, AnimalSettings::GetAnimalTypeLocaId(kind), language))
                    << quest->Id() << ", " << language << ": " << words << " names no " << Engine::NameOf(kind);
            }
        }
    }
    EXPECT_GE(careQuests, 7);
}

// The files of a content folder, as paths within the content.
std::vector<std::string> FilesIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(fmt::format(NESTWELL_SOURCE_DIR "/content/{}", folder)))
        paths.push_back(fmt::format("{}/{}", folder, file.path().filename().string()));
    return paths;
}

// As fractions of full scale, with the channels interleaved.
std::vector<float> SamplesOf(Engine::AudioClip& clip) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(clip.Samples() * clip.Channels()));
    samples.resize(clip.Open()->Read(samples));
    std::vector<float> fractions;
    for (const std::int16_t sample : samples) fractions.push_back(sample / 32768.0f);
    return fractions;
}

TEST_F(ShippedContent, SoundsLeaveRoomInTheMixAndBeginAndEndInSilenceUnlessTheyLoop) {
    constexpr float Headroom = 0.9f;
    // Smaller steps are masked by the sounds around them.
    constexpr float Silence = 0.05f;
    Engine::Content& content = Engine::Service<Engine::Content>();
    std::set<Engine::Handle<Engine::AudioClip>> loops;
    for (const std::string& path : FilesIn("audio")) {
        const auto sound = content.Load<Kavo::Audio::AudioObject>(path);
        if (sound->Loop() == Kavo::Playback::LoopType::None) continue;
        for (const auto& entry : sound->Clips()) loops.insert(entry.clip);
    }

    for (const std::string& path : FilesIn("sounds")) {
        const auto clip = content.Load<Engine::AudioClip>(path);
        const std::vector<float> samples = SamplesOf(*clip);
        const auto channels = static_cast<std::size_t>(clip->Channels());
        ASSERT_GT(samples.size(), channels) << path;
        EXPECT_LT(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }), Headroom) << path;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const float first = samples[channel], last = samples[samples.size() - channels + channel];
            if (loops.contains(clip)) {
                EXPECT_NEAR(first, last, Silence) << path << " clicks where it loops";
            } else {
                EXPECT_NEAR(first, 0, Silence) << path << " clicks as it begins";
                EXPECT_NEAR(last, 0, Silence) << path << " clicks as it ends";
            }
        }
    }
}

// Does only the chores, finds nothing, wins nothing, and buys the cheapest thing on offer as soon as it can.
class ThriftyPlayer : public ShippedContent {
protected:
    // What it keeps back for food.
    static constexpr int Reserve = 60;

    void SetUp() override {
        for (const auto& [path, text] : Testing::Driver::WithoutTutorial()) app.AddFile(path, text);
        SetScreens(std::make_unique<Testing::FakeScreens>());
        ASSERT_TRUE(LoadFirstScene());
        app.RunFrames();
        player.Load();
        // A coin find, for the first bag of food.
        player.AddCredits(10, true);
    }

    Building BuildingOf(Engine::Handle<BuildingSettings> settings) const {
        return player.Record()->Buildings().LoadOrCreateRecord(settings->Id());
    }

    void DoChores(const Pen& pen, Engine::Handle<ItemSettings> food) {
        if (pen->IsEmpty()) return;
        if (player.GetNumberOfItems(food) == 0 && player.RemoveCredits(food->Price())) {
            player.AddItem(std::make_shared<ItemRecord>(food));
        }
        player.GiveFood(pen);
        player.GiveWater(pen);
        player.CleanEnclosure(pen);
    }

    // None when there is nothing left to buy there.
    static std::optional<int> NextPrice(const Building& building) {
        if (!building->IsUnlocked()) return building->Settings()->UnlockCosts();
        const auto upgrade = building->GetUpgradeState(building->GetCurrentLevel() + 1, true);
        return upgrade ? std::optional(upgrade->Costs()) : std::nullopt;
    }

    Building Cheapest() const {
        Building cheapest;
        for (const auto& settings : AllAssets<BuildingSettings>()) {
            const Building building = BuildingOf(settings);
            if (NextPrice(building) && (!cheapest || NextPrice(building) < NextPrice(cheapest))) cheapest = building;
        }
        return cheapest;
    }

    void Shop() {
        for (Building next; (next = Cheapest()) && player.CanAfford(*NextPrice(next) + Reserve); app.RunFrames(2)) {
            if (next->IsUnlocked()) {
                const auto upgrade = next->GetUpgradeState(next->GetCurrentLevel() + 1, true);
                ASSERT_EQ(player.UpgradeBuilding(next, upgrade), UpgradeError::None);
            } else {
                player.RemoveCredits(*NextPrice(next));
                player.UnlockBuildings(next->Settings()->GetAnimalType());
            }
        }
    }

    void PlayDay() {
        for (const auto& settings : AllAssets<BuildingSettings>()) {
            BuildingOf(settings)->ForEachEnclosure([&](const Pen& pen) { DoChores(pen, settings->FoodItem()); });
        }
        Shop();
        player.WatchedOrWaitedForInterstitial = true;  // Skips the night.
        ASSERT_EQ(player.TryCycleDay(), CycleDayError::None);
        CloseDialogs();
    }

    void CloseDialogs() {
        auto& screens = static_cast<Testing::FakeScreens&>(Screens());
        for (; !screens.dialogs.empty(); app.RunFrames(2)) screens.Close();
    }

    LocalPlayer& player = LocalPlayer::Instance();
};

TEST_F(ThriftyPlayer, SeesInAGuestsThoughtsWhatIsStillToDo) {
    const Pen pen = player.Record()->Buildings().LoadOrCreateRecord("dog")->FindFirst(&EnclosureRecord::IsUnlocked);
    MissionManager::StartMission(player, pen, FindAsset<MissionSettings>("first-guest"));
    CloseDialogs();
    Kavo::UI::Window::MenuManager::Instance()->ActivateMenu("HUD");
    const auto guest = pen->GetAnimal(0)->Agent().As<AbstractAnimalAgent>();
    const auto thoughts = [&] {
        std::set<std::string> seen;
        for (int look = 0; look < 8; ++look) {
            app.RunSeconds(1);
            for (const auto& bubble : guest->GetComponentsInChildren<Engine::ParticleSystem>()) {
                if (bubble->ParticleCount() > 0) seen.insert(bubble->GetSceneObject().Name());
            }
        }
        return seen;
    };

    player.GiveWater(pen);
    EXPECT_THAT(thoughts(), ElementsAre("Hunger"));
    pen->OnDayCycled();
    EXPECT_THAT(thoughts(), ElementsAre("Hunger", "Mess", "Thirst"));
}

TEST_F(ThriftyPlayer, SeesStarsOverTheEnclosureThatItBuys) {
    player.SetCredits(120);
    Shop();

    const auto stars = Engine::SceneObject::Find("World/Dog/Right/twinkles");
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->GetTransform().LocalPosition(), Engine::Vector3());
}

TEST_F(ThriftyPlayer, OwnsEverythingWithinEightyDays) {
    int days = 0;
    for (; days < 80 && Cheapest() && !HasFatalFailure(); ++days) PlayDay();
    RecordProperty("days", days);

    EXPECT_FALSE(Cheapest());
    for (const auto& settings : AllAssets<BuildingSettings>()) {
        EXPECT_FALSE(BuildingOf(settings)->FindFirst([](const Pen& pen) { return !pen->IsUnlocked(); }));
    }
    EXPECT_THAT(app.TakeWarnings(), IsEmpty());
}

// What on the grounds looks as if it does something answers a tap, so that a child who taps it sees that it was heard:
// it sways, with a sound of its own and an effect where the finger landed. The bathroom wears a badge on its roof, as a
// plot's house does, and the keeper's house, the windmill and the heart over the gate stand out over the grounds. A
// drag that sets off on one of them still moves the view.
class TheGrounds : public testing::TestWithParam<std::pair<int, int>> {
protected:
    TheGrounds() : game({}, GetParam().first, GetParam().second, Testing::Driver::WithoutTutorial()) {}

    void SetUp() override {
        game.Tap("MainMenu/Play");
        game.WaitFor("HUD/NextDay");
    }

    std::string Shape() const { return fmt::format("{}x{}", GetParam().first, GetParam().second); }

    Testing::Driver game;
};

TEST_P(TheGrounds, AnswerATapOnWhatLooksAlive) {
    struct Answering {
        const char* path;
        const char* sound;
    };
    constexpr Answering Answerings[] = {{"World/Bathroom", "splash"},
                                        {"Grounds/MainHouse", "doorbell"},
                                        {"Grounds/Windmill", "whoosh"},
                                        {"Grounds/Gate", "sparkle"}};
    for (const auto& [path, sound] : Answerings) {
        game.PanTo(path);
        const Engine::Transform& building = Testing::Thing(path).Find()->GetTransform();
        game.Tap(path);
        game.RunSeconds(0.1f);
        game.Photograph(fmt::format("tapped-{}-{}", building.GetSceneObject().Name(), Shape()));
        EXPECT_NE(building.LocalScale(), Engine::Vector3(1)) << path;
        EXPECT_TRUE(std::ranges::any_of(Testing::ActivePlayers(), [&](const auto& player) {
            return player->CurrentAudioObject() && player->CurrentAudioObject()->Name() == sound;
        })) << path;
        game.RunSeconds(1);
        EXPECT_EQ(building.LocalScale(), Engine::Vector3(1)) << path;

        const Engine::Vector3 view = Engine::Camera::Main()->GetTransform().Position();
        const Engine::Vector2 start = game.WaitFor(path);
        Testing::Drag(start, start + Engine::Vector2(150, 60), 12);
        game.RunFrames(2);
        EXPECT_GT(Engine::Distance(Engine::Camera::Main()->GetTransform().Position(), view), 0.5f) << path;
        game.RunSeconds(1);
    }
}

// The pink trees beside the keeper's house are trees like any other to a child: a tap sways them, and they rustle.
TEST_P(TheGrounds, SwayThePinkTreesBesideTheKeepersHouse) {
    for (const Engine::Vector3& place : {Engine::Vector3(-7.4f, 0, 12), Engine::Vector3(7.4f, 0, 12)}) {
        game.PanTo("Grounds/MainHouse");
        const auto swaying = Engine::FindComponents<GameLogic::World::Foliage>();
        const auto tree = std::ranges::find_if(
            swaying, [&](const auto& each) { return Engine::Distance(each->GetTransform().Position(), place) < 0.5f; });
        ASSERT_NE(tree, swaying.end()) << "nothing sways at " << place.x << ", " << place.z;
        const Engine::Transform& crown = (*tree)->GetTransform();
        const Engine::Vector3 resting = crown.LocalScale();
        game.Tap((*tree)->GetSceneObject());
        game.RunSeconds(0.1f);
        game.Photograph(fmt::format("tapped-pink-tree-{}-{}", place.x, Shape()));
        EXPECT_NE(crown.LocalScale(), resting);
        EXPECT_TRUE(std::ranges::any_of(Testing::ActivePlayers(), [](const auto& player) {
            return player->CurrentAudioObject() && player->CurrentAudioObject()->Name() == "brush";
        }));
        game.RunSeconds(1);
        EXPECT_EQ(crown.LocalScale(), resting);
    }
}

// Every part of the entrance gate that a child may tap answers: the heart sign, the rainbow arch and the posts.
TEST_P(TheGrounds, SwayTheGateWhereverItIsTapped) {
    struct Part {
        const char* name;
        Engine::Vector3 place;
    };
    constexpr Part Parts[] = {{"heart", {0, 3.9f, -0.35f}},
                              {"heart's rim", {0.8f, 3.5f, -0.35f}},
                              {"arch's top", {0, 4.55f, 0}},
                              {"arch's left", {-1.5f, 3.85f, 0}},
                              {"arch's right", {1.97f, 3.05f, 0}},
                              {"left post", {-2.1f, 1.3f, -0.4f}},
                              {"right post's cap", {2.1f, 2.3f, -0.5f}}};
    const Engine::Transform& gate = Testing::Thing("Grounds/Gate").Find()->GetTransform();
    for (const auto& [name, place] : Parts) {
        game.PanTo("Grounds/Gate");
        game.RunSeconds(1);
        Testing::Tap(Engine::Camera::Main()->WorldToScreenPoint(gate.Position() + place));
        game.RunSeconds(0.1f);
        EXPECT_NE(gate.LocalScale(), Engine::Vector3(1)) << "a tap on the gate's " << name;
        game.RunSeconds(1);
    }
}

// The trees inside the fence all sway at a tap, whatever their leaves, as the pink ones do. No finds lie out: the view
// would glide to bring one clear of a counter between the drags that bring each tree into view.
TEST_P(TheGrounds, SwayEveryTreeInsideTheFence) {
    auto& player = LocalPlayer::Instance();
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    game.RunFrames(2);
    constexpr Engine::Vector3 Trees[] = {{7.6f, 0, 19.5f}, {-32.5f, 0, -20}, {-9.5f, 0, -9.6f}, {20.5f, 0, 20.4f},
                                         {-7.6f, 0, 19},   {-5.5f, 0, 5.4f}, {26, 0, 4},        {-24, 0, 20.5f},
                                         {26, 0, 12},      {-20.5f, 0, 5.4f}};
    const auto swaying = Engine::FindComponents<GameLogic::World::Foliage>();
    for (const Engine::Vector3& place : Trees) {
        const auto tree = std::ranges::find_if(
            swaying, [&](const auto& each) { return Engine::Distance(each->GetTransform().Position(), place) < 0.5f; });
        if (tree == swaying.end()) {
            ADD_FAILURE() << "nothing sways at " << place.x << ", " << place.z;
            continue;
        }
        const Engine::Transform& crown = (*tree)->GetTransform();
        const Engine::Vector3 resting = crown.LocalScale();
        game.PanTo((*tree)->GetSceneObject());
        game.Tap((*tree)->GetSceneObject());
        game.RunSeconds(0.1f);
        EXPECT_NE(crown.LocalScale(), resting) << "a tap on the tree at " << place.x << ", " << place.z;
        game.RunSeconds(1);
    }
}

// The gate's answer leaves the find that may lie on the path beneath its arch to the finger.
TEST_P(TheGrounds, LeaveTheFindBeneathTheGateToTheFinger) {
    const auto manager = GameLogic::World::CollectiblesManager::Instance();
    const auto beneath = std::ranges::min_element(manager->Spawnpoints(), {}, [](const auto& spawnpoint) {
        return Engine::Distance(spawnpoint.Position(),
                                Testing::Thing("Grounds/Gate").Find()->GetTransform().Position());
    });
    ASSERT_NE(beneath, manager->Spawnpoints().end());
    auto& player = LocalPlayer::Instance();
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    game.RunFrames(2);
    GameLogic::World::CollectiblesManager::SpawnCollectible(player, beneath->Position(), beneath->Rotation(),
                                                            FindAsset<ItemSettings>("coins"), false);
    game.RunFrames(3);
    const auto find = Engine::FindComponents<GameLogic::World::Collectible>().front();
    game.PanTo(find->GetSceneObject());
    game.Tap(find->GetSceneObject());
    game.WaitUntil("the find is collected", [&] { return player.Record()->Collectibles().empty(); });
}

// A drag that leaves a find partly under the coin counter or the day's, or partly past an edge of the window, is eased
// on, so that the child sees the whole find and can tap it.
TEST_P(TheGrounds, EaseAFindThatADragLeavesUnderACounterOrPastAnEdgeIntoView) {
    auto& player = LocalPlayer::Instance();
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    game.RunFrames(2);
    const Engine::Vector3 place(-7.5f, 0, -2.5f);
    GameLogic::World::CollectiblesManager::SpawnCollectible(player, place, {}, FindAsset<ItemSettings>("coins"), false);
    game.RunFrames(3);
    const auto find = Engine::FindComponents<GameLogic::World::Collectible>().front();
    const Engine::Vector2 window = Engine::Screen::Size();
    // What would hide part of the find, where the drag leaves the find's middle, and the stroke that leaves it there:
    // at the middle of a counter's lower edge, or on an edge of the window, half beyond it, as the drag brings it in.
    const auto counter = [](const char* name) {
        return [name] {
            const Engine::Rect under = UI::Dialogs::OnScreen(*Engine::RectTransform::Of(&*Testing::Thing(name).Find()));
            const Engine::Vector2 aim(under.Center().x, under.YMin() + under.height / 4);
            return std::tuple(under, aim, Engine::Vector2(-60, 60));
        };
    };
    const auto edge = [window](float side) {
        return [window, side] {
            const Engine::Rect beyond = Engine::Rect::FromPositionSize({side * window.x, 0}, window);
            return std::tuple(beyond, Engine::Vector2((side + 1) / 2 * window.x, window.y / 2),
                              Engine::Vector2(-side * 60, 60));
        };
    };
    using Cover = std::tuple<Engine::Rect, Engine::Vector2, Engine::Vector2>;
    const std::vector<std::pair<std::string, std::function<Cover()>>> covers = {
        {"the coins", counter("HUD/Status/Coins")},
        {"the day", counter("HUD/Status/Day")},
        {"the left edge", edge(-1)},
        {"the right edge", edge(1)}};
    for (const auto& [name, cover] : covers) {
        game.PanTo(find->GetSceneObject());
        game.RunSeconds(1);
        const auto box = [&] { return OnScreen(ModelsOf(*find)); };
        const auto [under, aim, stroke] = cover();
        // A first stroke in the open measures how far a stroke takes the find, as the drag sets off past a threshold.
        auto& camera = *Camera::CameraController::Instance();
        const auto bringTo = [&](Engine::Vector2 spotAimedAt) {
            Engine::Vector2 spot = spotAimedAt;
            for (int step = 0; step < 2; ++step) {
                camera.FocusPosition(find->GetTransform().Position(), false, {}, spot / window);
                game.RunFrames(2);
                spot += spotAimedAt - box().Center();
            }
        };
        const Engine::Vector2 middle = window * 0.5f;
        const Engine::Vector2 start(middle.x, window.y * 0.3f);
        bringTo(middle);
        Testing::Drag(start, start + stroke, 10);
        game.RunSeconds(2);
        const Engine::Vector2 moved = box().Center() - middle;
        bringTo(aim - moved);
        Testing::Drag(start, start + stroke, 10);
        game.RunSeconds(2);
        game.Photograph(fmt::format("find dragged under {} {}", name, Shape()));
        EXPECT_FALSE(box().Overlaps(under)) << name;
        EXPECT_TRUE(Engine::Rect::FromPositionSize({}, window).Contains(box().Center())) << name;
    }
}

// A tap on a house, not on a pen, opens the pen where its guests are, wherever on the house it lands.
TEST_P(TheGrounds, OpenThePenWithGuestsAtATapOnItsHouse) {
    const Pen pen = TakeGuestsInto(game, "cat");
    const Testing::Thing model("World/Cat/cat_0/House");
    for (const float across : {0.3f, 0.5f, 0.7f}) {
        game.PanTo(model);
        game.RunSeconds(1);
        const Engine::Rect onScreen = OnScreen(ModelsOf(*model.Find()));
        const Engine::Vector2 point = onScreen.PointAt({across, 0.4f});
        Testing::Tap(point);
        game.WaitForMenu("Care");
        const auto current = GameLogic::Minigames::MinigameRuntimeManager::Current();
        const auto opened = current ? current->TargetAs<EnclosureController>() : nullptr;
        EXPECT_EQ(opened ? opened->Record()->EnclosureSettingId() : "", pen->EnclosureSettingId())
            << "at " << across << " across the house";
        game.Photograph(fmt::format("house tapped {} across {}", across, Shape()));
        game.Tap("Care/Back");
        game.WaitForMenu("HUD");
    }
}

INSTANTIATE_TEST_SUITE_P(, TheGrounds, testing::Values(std::pair(1024, 768), std::pair(720, 1280)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

}  // namespace
}  // namespace Nestwell
