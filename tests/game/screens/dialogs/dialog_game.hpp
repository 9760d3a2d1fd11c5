/*
 * Starts a full game for the dialog tests and gives them shortcuts to read the interface. The
 * constructor hands its replacement files to Driver, goes through the main menu and returns once
 * the HUD is open and the shutter is gone, so a test can tap at once. Lookups by Thing follow the
 * found pointer straight away, so the object has to exist by then.
 */
#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/model/assets.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/buildings/building_record.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/test_input.hpp"

namespace Testing {

struct Shape {
    int width;
    int height;
};

// A new game of the shipped content, past the title, with no tutorial and by default with quests of its own.
class DialogGame : public Driver {
public:
    explicit DialogGame(Engine::ApplicationSettings settings = {}, bool hasShippedQuests = false,
                        Shape shape = {1280, 720})
        : Driver(std::move(settings), shape.width, shape.height, Replacements(hasShippedQuests)) {
        Tap("MainMenu/Play");
        WaitForMenu("HUD");
        WaitUntilGone("Shutter");
    }

    Nestwell::PlayerRecord& Record() const { return *player.Record(); }

    std::shared_ptr<Nestwell::BuildingRecord> Building(const std::string& id) const {
        return Record().Buildings().LoadOrCreateRecord(id);
    }

    template <class T>
    Engine::Handle<T> Asset(const std::string& path) const {
        return Engine::Service<Engine::Content>().Load<T>(path);
    }

    template <class T>
    static T& The(const Thing& thing) {
        // Searches the children too, so the path of a button is enough to reach the label inside
        // it.
        return *thing.Find()->GetComponentInChildren<T>();
    }

    static std::string TextOf(const Thing& thing) { return The<Engine::Text>(thing).GetText(); }

    // Where the rectangle of an interface object lies on the screen.
    static Engine::Rect ScreenRect(const Thing& thing) {
        const auto& rect = The<Engine::RectTransform>(thing);
        const Engine::Handle<Engine::Camera> camera = rect.GetComponentInParent<Engine::Canvas>()->WorldCamera();
        const std::array<Engine::Vector3, 4> corners = rect.WorldCorners();
        // Corners 0 and 2 are taken as opposite ones, so the result fits a rectangle that is not
        // turned on the screen.
        return Engine::Rect::FromMinMax(Engine::Vector2(camera->WorldToScreenPoint(corners[0])),
                                        Engine::Vector2(camera->WorldToScreenPoint(corners[2])));
    }

    bool Hears(const std::string& path) const {
        const auto sound = Asset<Kavo::Audio::AudioObject>(path);
        // Only players that are active at this moment count; a sound that has ended is not heard.
        return std::ranges::any_of(ActivePlayers(), [&](auto each) { return each->CurrentAudioObject() == sound; });
    }

    // Beside every panel, and over the home button.
    static void TapOutside() { Testing::Tap({50, 670}); }

    // Set after the Driver base is built, so the instance is asked for once the game exists, and
    // before the constructor's body taps the menu.
    Nestwell::LocalPlayer& player = Nestwell::LocalPlayer::Instance();

private:
    // Static because it runs for the base class's arguments, before there is a DialogGame to use.
    static Files Replacements(bool hasShippedQuests) {
        Files files = WithoutTutorial();
        if (!hasShippedQuests) files["databases/quests.yaml"] = Quests;
        return files;
    }

    // The first chain ends after two quests, and there is no third chain.
    static constexpr char Quests[] = R"(
type: QuestDatabase
questChains:
  - cycle: false
    quests:
      - {id: earn, questName: Care.Food, rewardCredits: 40, goals: [PlayerGoal: {id: earn-5, value: 5}]}
      - {id: hoard, questName: Care.Water, rewardCredits: 1, goals: [PlayerGoal: {id: hoard-100, value: 100}]}
  - quests:
      - {id: spin, questName: Menu.Spin, goals: [PlayerGoal: {id: spin-2, value: 2, trigger: DailySpin}]}
)";
};

}  // namespace Testing
