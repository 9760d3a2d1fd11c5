/*
 * Runs the whole game on fixture files, with the real player object, and gives menu tests short
 * steps for getting into play and reading the screen. Play comes first: Pen and MoveIn work on the
 * player's record. The remaining helpers look an object up by its path and read one component of
 * it. Each test gets a new Driver and so starts from the title screen.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "engine/particles/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {

// The shipped interface over the world of tests/fixtures/screens, at the title screen.
class MenuTest : public testing::Test {
protected:
    void Play() {
        game.Tap("MainMenu/Play");
        game.WaitForMenu("HUD");
        // The HUD can be current while the shutter still covers it, so both waits are needed
        // before the next tap.
        game.WaitUntilGone("Shutter");
    }

    // One dog, for three days.
    void MoveIn() {
        MissionManager::StartMission(player, Pen(), FindAsset<MissionSettings>("visit"));
        game.Tap("Offer/Accept");
        game.WaitUntilGone("Offer");
    }

    std::shared_ptr<EnclosureRecord> Pen() const {
        // The predicate accepts every record, so this is simply the first one in the kennel.
        return player.Record()->Buildings().LoadOrCreateRecord("kennel")->FindFirst([](const auto&) { return true; });
    }

    void Give(std::string itemId) {
        player.AddItem(std::make_shared<ItemRecord>(FindAsset<ItemSettings>(std::move(itemId))));
    }

    template <class T>
    static T& Get(const Testing::Thing& thing) {
        // Both steps are dereferenced unchecked: the object must exist and carry a T.
        return *thing.Find()->GetComponent<T>();
    }

    static std::string TextOf(const Testing::Thing& thing) { return Get<Engine::Text>(thing).GetText(); }
    static Engine::ParticleSystem& Effect(const Testing::Thing& thing) { return Get<Engine::ParticleSystem>(thing); }
    // Needs a minigame runtime to be current.
    static Kavo::StateMachine::StateMachineController& Machine() {
        return *MinigameRuntimeManager::Current()->Controller();
    }

    // Declared before player, and so built before it: the player is fetched from a game that
    // already runs.
    Testing::Driver game{{}, 1280, 720, World()};
    LocalPlayer& player = LocalPlayer::Instance();

private:
    static Testing::Driver::Files World() {
        namespace fs = std::filesystem;
        Testing::Driver::Files files;
        // The order matters: where both folders hold the same relative path, the file from
        // "screens" replaces the one from "small_world".
        for (const char* fixture : {"small_world", "screens"}) {
            const fs::path folder = fs::path(NESTWELL_SOURCE_DIR) / "tests/fixtures" / fixture;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file()) continue;
                std::ostringstream text;
                text << std::ifstream(entry.path()).rdbuf();
                files[entry.path().lexically_relative(folder)] = text.str();
            }
        }
        // Removed after the merge, so that neither folder can bring it in.
        files.erase("resources/Localizer.yaml");
        return files;
    }
};

}  // namespace Nestwell
