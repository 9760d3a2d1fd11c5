/*
 * Finds which on-screen graphics cover collectibles and the signs of locked plots and pens. A
 * world-space box is projected to a screen rectangle, points inside that rectangle are raycast,
 * and the paths of the graphics hit first are gathered. The two report functions turn those paths
 * into readable lines, so an empty result means no covering was found. Measurements use the main
 * camera and the scene as it stands at the call, so objects must be in place beforehand; the batch
 * helper runs frames between spawning and its callback for this.
 */
#include "tests/app/finds_on_screen.hpp"

#include <algorithm>
#include <ranges>

#include "engine/input/screen.hpp"
#include "engine/pointer/raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "game/model/assets.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"

namespace Nestwell {

using Engine::Vector3;
using GameLogic::World::Collectible;
using GameLogic::World::CollectiblesManager;
using GameLogic::World::Buildings::AbstractBuilding;
using GameLogic::World::Buildings::Enclosure;

Engine::Bounds ModelsOf(const Engine::SceneObject& object) {
    std::vector<Vector3> ends;
    for (const auto& renderer : object.GetComponentsInChildren<Engine::MeshRenderer>()) {
        ends.push_back(renderer->GetBounds().Min());
        ends.push_back(renderer->GetBounds().Max());
    }
    // An object with no mesh renderers below it gets default bounds, so Around is never given an
    // empty list.
    return ends.empty() ? Engine::Bounds() : Engine::Bounds::Around(ends);
}

Engine::Bounds ModelsOf(const Collectible& find) { return ModelsOf(find.GetSceneObject()); }

Engine::Rect OnScreen(const Engine::Bounds& box) {
    const auto camera = Engine::Camera::Main();
    std::vector<Engine::Vector2> corners;
    // The three low bits of the index pick the sign on x, y and z: corner 5 (binary 101) gives (1,
    // -1, 1). All eight are projected because any of them may be outermost once the camera turns.
    for (const int corner : std::views::iota(0, 8)) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.emplace_back(camera->WorldToScreenPoint(box.center + side * box.extents));
    }
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Engine::Vector2::x));
    const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&Engine::Vector2::y));
    return Engine::Rect::FromMinMax({left, bottom}, {right, top});
}

std::set<std::string> ControlsOver(const Engine::Bounds& models) {
    constexpr int Steps = 4;
    const Engine::Rect outline = OnScreen(models);
    const Engine::Vector2 middle = outline.Center(), half = outline.Size() / 2.0f;

    std::set<std::string> controls;
    for (int x = -Steps; x <= Steps; ++x) {
        for (int y = -Steps; y <= Steps; ++y) {
            const Engine::Vector2 offset = Engine::Vector2(x, y) / float(Steps);
            // Keeps the samples to the ellipse inscribed in the outline, since the corners of the
            // rectangle are often empty. Offsets run from -1 to 1 in quarters: (3, 3) gives 1.125
            // and is skipped, while (4, 0) gives exactly 1 and is kept.
            if (glm::dot(offset, offset) > 1) continue;
            const std::vector<Engine::PointerHit> hits = Engine::Raycaster::HitsAt(middle + offset * half);
            // Just the first hit counts, so a graphic behind another hit goes unreported. The set
            // keeps one entry per path, however many samples land on it.
            if (!hits.empty() && hits.front().isGraphic) controls.insert(hits.front().sceneObject->Path());
        }
    }
    return controls;
}

std::set<std::string> ControlsOver(const Collectible& find) { return ControlsOver(ModelsOf(find)); }

std::vector<std::string> FindsUnderControls() {
    std::vector<std::string> covered;
    for (const auto& find : Engine::FindComponents<Collectible>()) {
        const Vector3 place = find->GetTransform().Position();
        for (const std::string& control : ControlsOver(*find)) {
            covered.push_back(fmt::format("the find at {}, {} lies under {}", place.x, place.z, control));
        }
    }
    return covered;
}

// The plot must exist under World and carry a building whose model has a child called House.
Engine::SceneObject& HouseOf(std::string_view plot) {
    const auto building = Testing::Thing(fmt::format("World/{}", plot)).Find()->GetComponent<AbstractBuilding>();
    return *building->GetModel()->FindChild("House");
}

// The corners are in the site's local space, so the box follows the site when it is moved or
// turned.
Engine::Bounds SignOf(const Engine::SceneObject& site) {
    const Engine::Transform& place = site.GetTransform();
    const std::vector<Vector3> ends{place.TransformPoint({-1.05f, 0, -1.3f}),
                                    place.TransformPoint({1.2f, 2.7f, -0.4f})};
    return Engine::Bounds::Around(ends);
}

Engine::Bounds SignOf(const Enclosure& closedPen) {
    const Engine::Transform& place = closedPen.GetTransform();
    const std::vector<Vector3> ends{place.TransformPoint({-0.6f, 0.5f, -0.4f}),
                                    place.TransformPoint({0.6f, 1.3f, 0.2f})};
    return Engine::Bounds::Around(ends);
}

std::vector<std::string> SignsUnderControls() {
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    std::vector<std::string> covered;
    const auto look = [&](const Engine::Bounds& sign, std::string_view whose) {
        // A sign wholly outside the window is skipped; one that is partly visible is still sampled
        // over its full outline.
        if (!window.Overlaps(OnScreen(sign))) return;
        for (const std::string& control : ControlsOver(sign))
            covered.push_back(fmt::format("the sign of {} lies under {}", whose, control));
    };
    for (const char* plot : Plots) {
        const Engine::SceneObject& house = HouseOf(plot);
        if (house.Parent()->Name().ends_with("_locked")) look(SignOf(house), plot);
    }
    for (const auto& pen : Engine::FindComponents<Enclosure>()) {
        // A pen without a record is passed over before its lock state is read.
        if (pen->Record() && !pen->Record()->IsUnlocked()) look(SignOf(*pen), pen->GetSceneObject().Path());
    }
    return covered;
}

// The batch size must be above zero, as it advances the loop. With 25 spawnpoints and a batch of
// 10, the callback receives 0, 10 and 20, and the last batch holds five finds.
void LayFindsInBatches(Testing::Driver& game, const std::function<void(size_t firstSpawnpoint)>& look) {
    LocalPlayer& player = LocalPlayer::Instance();
    const auto& spawnpoints = CollectiblesManager::Instance()->Spawnpoints();
    const size_t batch = GameSettings::MaxCollectiblesSpawn();
    for (size_t first = 0; first < spawnpoints.size(); first += batch) {
        for (size_t index = first; index < std::min(first + batch, spawnpoints.size()); ++index) {
            CollectiblesManager::SpawnCollectible(player, spawnpoints[index].Position(), spawnpoints[index].Rotation(),
                                                  FindAsset<ItemSettings>("coins"), false);
        }
        game.RunFrames(3);
        look(first);
        // Iterates over a copy, so collecting can change the player's own list without disturbing
        // the loop. Clearing each batch makes room for the next under the spawn limit.
        for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
        game.RunFrames(2);
    }
}

}  // namespace Nestwell
