#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/model/assets.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "tests/support/driver.hpp"

namespace Nestwell {
namespace {

using Engine::Vector3;

// How far along the ray it meets the triangle, front or back.
std::optional<float> RaycastTriangle(const Engine::Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 across = glm::cross(ray.direction, ac);
    const float determinant = glm::dot(ab, across);
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const Vector3 fromA = ray.origin - a;
    const float u = glm::dot(fromA, across) / determinant;
    const Vector3 up = glm::cross(fromA, ab);
    const float v = glm::dot(ray.direction, up) / determinant;
    const float along = glm::dot(ac, up) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || along <= 0) return std::nullopt;
    return along;
}

// Whether the triangles of a model lie on the line of sight nearer than the distance.
bool Blocks(const Engine::MeshRenderer& renderer, const Engine::Ray& sight, float distance) {
    const Engine::Mesh* mesh = renderer.GetMesh();
    const std::optional<float> box = renderer.GetBounds().Raycast(sight);
    if (!mesh || (!box && !renderer.GetBounds().Contains(sight.origin)) || (box && *box > distance)) return false;
    const Engine::Transform& transform = renderer.GetTransform();
    std::vector<Vector3> corners;
    for (const Vector3& vertex : mesh->Vertices()) corners.push_back(transform.TransformPoint(vertex));
    const std::vector<int> triangles = mesh->Triangles();
    for (size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        const auto hit = RaycastTriangle(sight, corners[triangles[corner]], corners[triangles[corner + 1]],
                                         corners[triangles[corner + 2]]);
        if (hit && *hit < distance) return true;
    }
    return false;
}

// What the first view shows of a find: all of it, part of it, or none.
enum class Sight { Whole, Part, None };

// Its middle and points halfway to the edges of its outline, each in the window and not behind another model.
Sight SightOf(const Collectible& find) {
    const auto camera = Engine::Camera::Main();
    const Vector3 eye = camera->GetTransform().Position();
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    std::vector<Vector3> ends;
    for (const auto& renderer : find.GetComponentsInChildren<Engine::MeshRenderer>()) {
        ends.push_back(renderer->GetBounds().Min());
        ends.push_back(renderer->GetBounds().Max());
    }
    if (ends.empty()) return Sight::None;
    const Engine::Bounds models = Engine::Bounds::Around(ends);
    int seen = 0, points = 0;
    for (const Vector3& offset :
         {Vector3(0), Vector3(0.5f, 0, 0), Vector3(-0.5f, 0, 0), Vector3(0, 0.5f, 0), Vector3(0, -0.5f, 0)}) {
        const Vector3 point = models.center + offset * models.extents * 2.0f;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        const Engine::Ray sight(eye, glm::normalize(point - eye));
        const float distance = glm::length(point - eye);
        ++points;
        if (onScreen.z <= 0 || !window.Contains(Engine::Vector2(onScreen))) continue;
        const bool hidden = std::ranges::any_of(Engine::FindComponents<Engine::MeshRenderer>(), [&](const auto& other) {
            return other->IsActiveAndEnabled() && !other->GetSceneObject().IsChildOf(find.GetSceneObject()) &&
                   Blocks(*other, sight, distance);
        });
        if (!hidden) ++seen;
    }
    return seen == points ? Sight::Whole : seen > 0 ? Sight::Part : Sight::None;
}

using ScreenSize = std::pair<int, int>;

// The parameter is the screen's size.
class FindsInTheFirstView : public testing::TestWithParam<ScreenSize> {
protected:
    FindsInTheFirstView() : game({}, GetParam().first, GetParam().second, Testing::Driver::WithoutTutorial()) {}

    void SetUp() override {
        game.Tap("MainMenu/Play");
        game.WaitFor("HUD/NextDay");
        player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
        CollectAll();
    }

    void CollectAll() {
        for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
        game.RunFrames(2);
    }

    Testing::Driver game;
    LocalPlayer& player = LocalPlayer::Instance();
};

// A find half behind a house or at the window's edge is easily missed; so that a player who never looks round finds
// some, fewer lie out of this view than can be out at once.
TEST_P(FindsInTheFirstView, ShowWholeOrNotAtAllAndMostShow) {
    const auto shape = fmt::format("{}x{}", GetParam().first, GetParam().second);
    const auto& spawnpoints = CollectiblesManager::Instance()->Spawnpoints();
    const size_t batch = GameSettings::MaxCollectiblesSpawn();
    std::vector<std::string> halfSeen;
    int unseen = 0;
    for (size_t first = 0; first < spawnpoints.size(); first += batch) {
        for (size_t index = first; index < std::min(first + batch, spawnpoints.size()); ++index) {
            CollectiblesManager::SpawnCollectible(player, spawnpoints[index].Position(), spawnpoints[index].Rotation(),
                                                  FindAsset<ItemSettings>("coins"), false);
        }
        game.RunFrames(3);
        game.Photograph(fmt::format("finds-from-{}-{}", first, shape));
        for (const auto& find : Engine::FindComponents<Collectible>()) {
            const Vector3 place = find->GetTransform().Position();
            const Sight sight = SightOf(*find);
            if (sight == Sight::Part) halfSeen.push_back(fmt::format("the find at {}, {}", place.x, place.z));
            if (sight == Sight::None) ++unseen;
        }
        CollectAll();
    }
    EXPECT_THAT(halfSeen, testing::IsEmpty());
    EXPECT_LT(unseen, GameSettings::MaxCollectiblesSpawn());
}

INSTANTIATE_TEST_SUITE_P(, FindsInTheFirstView,
                         testing::Values(ScreenSize(1280, 720), ScreenSize(1024, 768), ScreenSize(720, 1280)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

}  // namespace
}  // namespace Nestwell
