/*
 * Runs the shipped game and measures its start, its frames without and with drawing, and its
 * memory over many days. ShippedGame brings the application up to the title screen, and FullHouse
 * goes on from there to a player who has upgraded the buildings and filled their enclosures. Both
 * move time on only through Step and Skip, so the game advances by fixed frames however long they
 * take. The player is a singleton that FullHouse merely refers to, and its record has to be loaded
 * before buildings and guests can be added.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/modules.hpp"
#include "engine/assets/content.hpp"
#include "engine/input/screen.hpp"
#include "engine/module.hpp"
#include "engine/render/graphics_device.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/rendering.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/missions/mission_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/screens.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace {

using namespace Nestwell;
using Engine::GraphicsDevice;

constexpr float FrameTime = 1.0f / 60;
constexpr const char* ContentFolder = NESTWELL_SOURCE_DIR "/content";

enum class Drawing { Off, On };

// The shipped game at its title screen, in a screen of 1280x720.
struct ShippedGame {
    explicit ShippedGame(Drawing drawing) {
        // With Off the pointer stays null, and Step then leaves out the device's part.
        if (drawing == Drawing::On) device = std::make_unique<GraphicsDevice>(GraphicsDevice::Surface::Offscreen);
        application.emplace(Engine::ApplicationSettings{.contentFolder = ContentFolder});
        Engine::Register(*application);
        RegisterModules(*application);
        Engine::Screen::SetSize(1280, 720);
        // Added before the scene is loaded, so that the tutorial's controller under this path has
        // just the one state, Over, from the start.
        application->Service<Engine::Content>().AddFile(
            "tutorial/first_day.yaml", "{type: TutorialStatemachineController, id: none, states: [Over]}");
        LoadFirstScene();
        Step();
    }

    void Step() {
        application->Step(FrameTime);
        if (device) device->Finish();
    }

    // Draws only the last frame.
    void Skip(float seconds) {
        Engine::Rendering::SetSuspended(true);
        // Skip(1) takes about sixty steps here, give or take one for the rounding of the float
        // sum, and one more below with rendering back on.
        for (float time = 0; time < seconds; time += FrameTime) Step();
        Engine::Rendering::SetSuspended(false);
        Step();
    }

    // Declared before the application, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<GraphicsDevice> device;
    std::optional<Engine::Application> application;
};

// Every building at its last level and two guests in every enclosure, under the heads-up display. No dialog ever opens.
struct FullHouse : ShippedGame {
    explicit FullHouse(Drawing drawing) : ShippedGame(drawing) {
        SetScreens(std::make_unique<NoScreens>());
        Skip(1);
        Kavo::UI::Window::MenuManager::Instance()->DeactivateMenuImmediately("MainMenu", false);
        Kavo::UI::Window::MenuManager::Instance()->ActivateMenu("HUD");
        // Has to come before Record() is used in the loop below.
        player.Load();
        for (const auto& settings : FindAssets<BuildingSettings>([](const auto&) { return true; })) {
            buildings.push_back(player.Record()->Buildings().LoadOrCreateRecord(settings));
            UpgradeFully(buildings.back());
        }
        // Only after the loop, since it walks the finished list of buildings.
        FillEnclosures();
        Skip(10);
    }

    // Asks for the state one level above the current one until there is none. A building at level
    // 1 with states up to 3 is asked for 2, 3 and 4, and the missing 4 ends the loop. Each round
    // adds just what the upgrade costs.
    void UpgradeFully(const std::shared_ptr<BuildingRecord>& building) {
        player.UnlockBuildings(building->Settings()->GetAnimalType());
        while (const auto upgrade = building->GetUpgradeState(building->GetCurrentLevel() + 1, true)) {
            application->Step(FrameTime);
            player.AddCredits(upgrade->Costs(), true);
            // A refused upgrade would leave the level as it is, and the loop would ask for the
            // same state forever.
            if (player.UpgradeBuilding(building, upgrade) != UpgradeError::None)
                throw std::runtime_error("An upgrade was refused.");
        }
        // The loop steps before each upgrade, so the last one still needs its frame.
        application->Step(FrameTime);
    }

    void FillEnclosures() {
        const auto pair = FindAsset<MissionSettings>("best-friends");
        for (const auto& building : buildings) {
            building->ForEachEnclosure([&](const auto& enclosure) {
                // Occupied enclosures are passed over, so the method can run again after each day
                // and fill just those that have become empty.
                if (enclosure->IsEmpty()) MissionManager::StartMission(player, enclosure, pair);
            });
        }
    }

    // Each screen that a day of play may open, shown for a second.
    void VisitScreens() {
        // The HUD comes last, so that the day goes on under it.
        for (const char* menu : {"Shop", "Quests", "Options", "PrizeWheel", "Upgrade", "Care", "CatCare", "Shower",
                                 "Petting", "Night", "HUD"}) {
            Kavo::UI::Window::MenuManager::Instance()->ActivateMenu(menu);
            Skip(1);
        }
    }

    void PlayDay() {
        for (const auto& building : buildings) {
            building->ForEachEnclosure([&](const auto& enclosure) {
                // The building's own food goes into the inventory first, so that GiveFood has
                // something to give.
                player.AddItem(std::make_shared<ItemRecord>(building->Settings()->FoodItem()));
                player.GiveFood(enclosure);
                player.GiveWater(enclosure);
                player.CleanEnclosure(enclosure);
            });
        }
        // Set before the day is cycled, so that the interstitial does not hold the change of day
        // up.
        player.WatchedOrWaitedForInterstitial = true;
        player.TryCycleDay();
        // Two seconds for the change of day, before the enclosures it has emptied get new guests.
        Skip(2);
        FillEnclosures();
    }

    // Initialized after the base class is built, so the application already exists when the
    // instance is first asked for here.
    LocalPlayer& player = LocalPlayer::Instance();
    std::vector<std::shared_ptr<BuildingRecord>> buildings;
};

// The first two numbers in statm are the total and the resident size, both in pages. With pages of
// 4,096 bytes, 50,000 resident ones give 204.8. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    double mapped = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * getpagesize() / 1e6;
}

void StartToTitle(benchmark::State& state) {
    // Outside the loop, so that with the single iteration the start is timed and the tearing down
    // is not.
    std::optional<ShippedGame> game;
    for (auto _ : state) game.emplace(Drawing::On);
}
BENCHMARK(StartToTitle)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void LateGameFrame(benchmark::State& state) {
    FullHouse game(Drawing::Off);
    for (auto _ : state) game.Step();
    state.counters["guests"] = game.player.Record()->Animals().Count();
}
// At 60 frames a second, 3,600 frames are a minute of play.
BENCHMARK(LateGameFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

// The argument is the camera's zoom in hundredths: as the game starts, and as far out as it goes.
void LateGameDraw(benchmark::State& state) {
    FullHouse game(Drawing::On);
    // The argument is whole, so 60 becomes a zoom of 0.6 and 100 becomes 1.
    Camera::CameraController::Instance()->SetZoom(static_cast<float>(state.range(0)) / 100, false);
    game.Skip(1);

    // Keeps the highest value of each count over the frames, so the two may come from different
    // frames.
    Engine::FrameStatistics most;
    for (auto _ : state) {
        game.Step();
        most.drawCalls = std::max(most.drawCalls, Engine::Rendering::Statistics().drawCalls);
        most.triangles = std::max(most.triangles, Engine::Rendering::Statistics().triangles);
    }
    state.counters["calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
    state.counters["quality"] = Engine::QualitySettings::Level();
    // A picture is saved only when the variable names a folder, as late-game-60.png for the
    // argument 60.
    if (const char* folder = std::getenv("NESTWELL_SCREENSHOTS"))
        Engine::Rendering::SaveScreenshot(fmt::format("{}/late-game-{}.png", folder, state.range(0)));
}
BENCHMARK(LateGameDraw)
    ->ArgName("zoom")
    ->Arg(60)
    ->Arg(100)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The counters are the whole process's, so they mean something only when one argument runs alone. With the argument
// 1, every screen is opened on each day.
void LongGameMemory(benchmark::State& state) {
    FullHouse game(Drawing::On);
    for (auto _ : state) {
        for (const int day : {20, 200}) {
            // The days left are worked out once and counted down, so the loop ends even if a day
            // fails to change. The second target goes on from the first: from day 20 to 200 there
            // are 180 left.
            for (int left = day - game.player.Record()->Days(); left > 0; --left) {
                if (state.range(0)) game.VisitScreens();
                game.PlayDay();
            }
            // Named after the day that was really reached, not the one aimed for.
            state.counters[fmt::format("day{}MB", game.player.Record()->Days())] = ResidentMegabytes();
        }
    }
}
BENCHMARK(LongGameMemory)->ArgName("screens")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
