/*
 * Runs the game on a small content folder, with its screens replaced by a recorder that the test
 * drives. Construction registers the modules first, then installs the fake screens globally and
 * keeps a reference to them. Start loads the scene and the stored game, with a frame after each. A
 * dialog that the game asks for waits in a queue with its callback until the test calls Close,
 * while texts, buttons and the hint's callback are kept for the test to read or call.
 */
#pragma once

#include <deque>

#include "engine/scene/scenes.hpp"
#include "framework/foundation/module.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "framework/media/module.hpp"
#include "framework/platform/module.hpp"
#include "framework/statemachine/module.hpp"
#include "game/model/assets.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/screens.hpp"
#include "game/module.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

// Notes what it is asked to show. A dialog stays open until the test closes it.
class FakeScreens final : public Nestwell::IScreens {
public:
    using Mission = std::shared_ptr<Nestwell::MissionRecord>;

    struct Dialog {
        // "MissionStart", "MissionFinish", "UnlockBuilding", "NightFalls" or "NightLifts".
        std::string name;
        // Callbacks that take no answer are converted to this type too, so Close can treat every
        // dialog alike.
        Engine::Callback<void(bool)> onClosed;
        Mission mission = {};
    };

    // Of the oldest open dialog; empty when there is none.
    std::string OpenDialog() const { return dialogs.empty() ? "" : dialogs.front().name; }

    void Close(bool accept = true) {
        // Copied, because the entry is gone by the time its callback runs. With no dialog open,
        // at() throws.
        const Dialog dialog = dialogs.at(0);
        // Removed before the callback, which may show the next dialog: if closing "MissionFinish"
        // shows "UnlockBuilding" and nothing else waits, OpenDialog then gives "UnlockBuilding".
        dialogs.pop_front();
        dialog.onClosed(accept);
    }

    bool IsPendingTransition() const override { return isPendingTransition; }
    void ShowMissionStart(Mission mission, Engine::Callback<void(bool)> onHidden) override {
        dialogs.push_back({"MissionStart", onHidden, mission});
    }
    void ShowMissionFinish(Mission mission, Engine::Callback<> onHidden) override {
        dialogs.push_back({"MissionFinish", onHidden, mission});
    }
    // The building is not kept, and `mission` stays null.
    void ShowUnlockBuilding(std::shared_ptr<Nestwell::BuildingRecord>, Engine::Callback<> onHidden) override {
        dialogs.push_back({"UnlockBuilding", onHidden});
    }
    void ShowDayCycle(Engine::Callback<> onShown) override { dialogs.push_back({"NightFalls", onShown}); }
    void HideDayCycle(Engine::Callback<> onHidden) override { dialogs.push_back({"NightLifts", onHidden}); }
    void ShowMessageBox(std::string headline, std::string, std::vector<Nestwell::MessageBoxButton> given) override {
        // The headline alone is noted; the body of the box is dropped.
        messages.push_back(std::move(headline));
        buttons = std::move(given);
    }
    void ShowHint(std::string text, float, Engine::Callback<> onTapped, Engine::Handle<Engine::SceneObject>) override {
        messages.push_back(std::move(text));
        tapHint = std::move(onTapped);
    }
    void HideTutorialFinger() override {}
    void ShowItemCollected(Engine::Handle<Engine::SceneObject>, std::shared_ptr<Nestwell::ItemRecord> item) override {
        // Three of an item with the settings id "Apple" give "x3 Apple".
        messages.push_back(fmt::format("x{} {}", item->Count(), item->ItemSettingsId()));
    }
    void ShowSatisfaction(Engine::Handle<Engine::SceneObject>, Engine::Handle<Engine::Sprite>,
                          std::string text) override {
        messages.push_back(std::move(text));
    }

    std::deque<Dialog> dialogs;
    // Hints, floating messages and the headlines of message boxes.
    std::vector<std::string> messages;
    // Of the latest message box; the next one replaces them.
    std::vector<Nestwell::MessageBoxButton> buttons;
    // Of the latest hint. Showing it does not call this; the test does, to play the tap.
    Engine::Callback<> tapHint;
    // For the test to set; nothing here changes it.
    bool isPendingTransition = false;
};

// The content in tests/fixtures/small_world, with no screen. Files added before Start hide the fixture's own.
class SmallGame : public TestApplication {
public:
    explicit SmallGame(Engine::ApplicationSettings settings = {})
        : TestApplication({Kavo::RegisterFoundation, Kavo::RegisterPlatform, Kavo::RegisterMedia,
                           Kavo::RegisterStateMachine, Nestwell::RegisterGame},
                          InSmallWorld(std::move(settings))) {}

    // Loads the scene, then the stored game.
    void Start() {
        Service<Engine::Scenes>().Load("World");
        RunFrames();
        player.Load();
        RunFrames();
    }

    // Dereferenced without a check, so the player must have a record by now.
    Nestwell::PlayerRecord& Record() const { return *player.Record(); }

    std::shared_ptr<Nestwell::BuildingRecord> Building(const std::string& id) const {
        return Record().Buildings().LoadOrCreateRecord(id);
    }

    std::shared_ptr<Nestwell::EnclosureRecord> Enclosure(const std::string& buildingId, int index = 0) const {
        // Counts down by reference across the calls: for index 1 the first enclosure compares 1
        // and is passed over, the second compares 0 and is taken.
        return Building(buildingId)->FindFirst([&index](const auto&) { return index-- == 0; });
    }

    static std::shared_ptr<Nestwell::ItemRecord> NewItem(std::string id) {
        return std::make_shared<Nestwell::ItemRecord>(Nestwell::FindAsset<Nestwell::ItemSettings>(std::move(id)));
    }

    // Initialised after the base class, so the modules are registered before the screens are
    // installed.
    FakeScreens& screens = InstallScreens();
    Nestwell::LocalPlayer& player = Nestwell::LocalPlayer::Instance();

private:
    static Engine::ApplicationSettings InSmallWorld(Engine::ApplicationSettings settings) {
        // Replaces any content folder the caller has set; the other settings are kept. The macro
        // must be a string literal to join the path.
        settings.contentFolder = NESTWELL_SOURCE_DIR "/tests/fixtures/small_world";
        return settings;
    }

    static FakeScreens& InstallScreens() {
        Nestwell::SetScreens(std::make_unique<FakeScreens>());
        // Unchecked, and right because the object installed just above is a FakeScreens.
        return static_cast<FakeScreens&>(Nestwell::Screens());
    }
};

}  // namespace Testing
