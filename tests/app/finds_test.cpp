#include <ranges>
#include <set>
#include <tuple>

#include "engine/input/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/pointer/pointer_event_data.hpp"
#include "engine/pointer/raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "game/model/assets.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "game/screens/messages/ui_canvas.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/ground.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/spawnpoint.hpp"
#include "tests/app/finds_on_screen.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/temporary_folder.hpp"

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

// What a view shows of a find: all of it, part of it, nothing as it lies beyond the window, or nothing as it lies
// behind another model.
enum class Sight { Whole, Part, None, Hidden };

// Its middle and points halfway to the edges of its outline, each in the window and not behind another model.
Sight SightOf(const Collectible& find) {
    const auto camera = Engine::Camera::Main();
    const Vector3 eye = camera->GetTransform().Position();
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    const Engine::Bounds models = ModelsOf(find);
    if (models.extents == Vector3(0)) return Sight::None;
    int seen = 0, beyond = 0, points = 0;
    for (const Vector3& offset :
         {Vector3(0), Vector3(0.5f, 0, 0), Vector3(-0.5f, 0, 0), Vector3(0, 0.5f, 0), Vector3(0, -0.5f, 0)}) {
        const Vector3 point = models.center + offset * models.extents * 2.0f;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        const Engine::Ray sight(eye, glm::normalize(point - eye));
        const float distance = glm::length(point - eye);
        ++points;
        if (onScreen.z <= 0 || !window.Contains(Engine::Vector2(onScreen))) {
            ++beyond;
            continue;
        }
        const bool hidden = std::ranges::any_of(Engine::FindComponents<Engine::MeshRenderer>(), [&](const auto& other) {
            return other->IsActiveAndEnabled() && !other->GetSceneObject().IsChildOf(find.GetSceneObject()) &&
                   Blocks(*other, sight, distance);
        });
        if (!hidden) ++seen;
    }
    if (seen == points) return Sight::Whole;
    if (beyond == points) return Sight::None;
    return seen + beyond > 0 ? Sight::Part : Sight::Hidden;
}

using ScreenSize = std::pair<int, int>;

auto EveryShape() {
    return testing::Values(ScreenSize(1024, 768), ScreenSize(1280, 720), ScreenSize(1366, 768), ScreenSize(1920, 1080),
                           ScreenSize(2560, 1440), ScreenSize(720, 1280), ScreenSize(1080, 1920),
                           ScreenSize(768, 1024));
}

std::string ShapeName(const testing::TestParamInfo<ScreenSize>& test) {
    return fmt::format("{}x{}", test.param.first, test.param.second);
}

// The parameter is the screen's size.
class FindsInTheFirstView : public testing::TestWithParam<ScreenSize> {
protected:
    FindsInTheFirstView() : game({}, GetParam().first, GetParam().second, Testing::Driver::WithoutTutorial()) {}

    void SetUp() override {
        StartWithNoFinds();
        UI::Dialogs::UITutorialMessage::Instance()->Show("Tutorial.Hello", true, 1e6f, false, false);
        game.WaitFor("TutorialMessage/Bubble");
    }

    void StartWithNoFinds() {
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

// A find half behind a house or at the window's edge is easily missed, and one under a button or Pip's words cannot be
// tapped; so that a player who never looks round finds some, fewer lie out of this view than can be out at once. Pip
// speaks throughout, as on the first day.
TEST_P(FindsInTheFirstView, ShowWholeAndClearOfTheControlsOrNotAtAll) {
    const auto shape = fmt::format("{}x{}", GetParam().first, GetParam().second);
    std::vector<std::string> halfSeen, covered;
    int unseen = 0;
    LayFindsInBatches(game, [&](size_t first) {
        game.Photograph(fmt::format("finds-from-{}-{}", first, shape));
        for (const auto& find : Engine::FindComponents<Collectible>()) {
            const Vector3 place = find->GetTransform().Position();
            const Sight sight = SightOf(*find);
            if (sight == Sight::Part || sight == Sight::Hidden)
                halfSeen.push_back(fmt::format("the find at {}, {}", place.x, place.z));
            if (sight != Sight::Whole) ++unseen;
        }
        std::ranges::copy(FindsUnderControls(), std::back_inserter(covered));
    });
    EXPECT_THAT(halfSeen, testing::IsEmpty());
    EXPECT_THAT(covered, testing::IsEmpty());
    EXPECT_LT(unseen, GameSettings::MaxCollectiblesSpawn());
}

// The views of the first day's lessons on the grounds, each with the lesson's words and finger, as in the first view.
class FindsInTheLessonViews : public testing::TestWithParam<ScreenSize> {
protected:
    FindsInTheLessonViews() : game({}, GetParam().first, GetParam().second) {}

    Testing::Driver game;
};

TEST_P(FindsInTheLessonViews, LieClearOfTheControls) {
    const auto shape = fmt::format("{}x{}", GetParam().first, GetParam().second);
    LocalPlayer& player = LocalPlayer::Instance();
    game.Tap("MainMenu/Play");
    std::set<std::string> covered;
    while (game.WaitForLesson() && player.Record()->Days() == 1) {
        if (Testing::Driver::Shows("HUD/NextDay") &&
            !Kavo::UI::Window::MenuManager::Instance()->IsAnyBlockingDialogActive()) {
            player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
            for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
            game.RunFrames(2);
            const std::string lesson = Testing::Driver::TutorialState();
            LayFindsInBatches(game, [&](size_t first) {
                game.Photograph(fmt::format("finds-from-{} in {} {}", first, lesson, shape));
                for (const std::string& fault : FindsUnderControls()) covered.insert(fault + " in " + lesson);
            });
        }
        game.DoLesson();
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FindsInTheLessonViews,
                         testing::Values(ScreenSize(1022, 574), ScreenSize(1024, 768), ScreenSize(1366, 768),
                                         ScreenSize(720, 1280), ScreenSize(718, 1255)),
                         ShapeName);

// No control hides a plot's house in the first view, and neither does Pip, wherever finds send its words, hide the sign
// of a plot for sale. A house whose middle lies beyond the window's edge is for dragging into view. Nor does a button
// hide a sign where the view comes to rest against the bounds, at either end of the zoom: a sign under a button in the
// corner there cannot be dragged any farther from it. Pip is seldom heard there.
TEST_P(FindsInTheFirstView, ShowEachHouseAndEachSignClearOfTheControls) {
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    std::set<std::string> faults;
    const auto isPip = [](const std::string& control) { return control.find("TutorialMessage") != std::string::npos; };
    const auto look = [&](std::string_view view, bool withHouses) {
        for (const char* plot : Plots) {
            const Engine::SceneObject& house = HouseOf(plot);
            const Engine::Bounds models = ModelsOf(house);
            if (withHouses && window.Contains(OnScreen(models).Center())) {
                for (const std::string& control : ControlsOver(models)) {
                    if (!isPip(control)) faults.insert(fmt::format("{} in {}: under {}", plot, view, control));
                }
            }
            const Engine::Bounds sign = SignOf(house);
            if (!house.Parent()->Name().ends_with("_locked") || !window.Contains(OnScreen(sign).Center())) continue;
            for (const std::string& over : ControlsOver(sign)) {
                if (withHouses || !isPip(over))
                    faults.insert(fmt::format("{}'s sign in {}: under {}", plot, view, over));
            }
        }
    };
    look("the first view", true);
    LayFindsInBatches(game, [&](size_t) { look("the first view", true); });

    auto& camera = *Camera::CameraController::Instance();
    camera.SetZoom(1, false);
    game.RunSeconds(2);
    game.Photograph(fmt::format("the first view zoomed out {}x{}", GetParam().first, GetParam().second));
    look("the first view zoomed out", false);
    for (const float zoom : {0.0f, 1.0f}) {
        for (const int across : {-1, 0, 1}) {
            for (const int along : {-1, 0, 1}) {
                camera.FocusPosition({across * 200.0f, 0, along * 200.0f}, false, zoom);
                game.RunSeconds(2);
                const auto view = fmt::format("the view at zoom {} pushed {} across, {} along", zoom, across, along);
                game.Photograph(fmt::format("{} {}x{}", view, GetParam().first, GetParam().second));
                look(view, false);
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FindsInTheFirstView, EveryShape(), ShapeName);

// With every house built up to its last level, the first view that a day gives, which on an upright screen it lifts
// clear of the controls at its foot, shows the bowls and the mess of each pen that it shows whole clear of the
// controls; a pen cut by the window's edge is for dragging into view. Pip's words are left out: they step aside for
// finds and for what they name.
class PensInTheFirstView : public FindsInTheFirstView {};

TEST_P(PensInTheFirstView, ShowEachPensBowlsAndMessClearOfTheControls) {
    player.AddCredits(100000, true);
    for (const char* plot : {"dog", "cat", "hamster", "duck", "rat", "chinchilla", "pony", "alpaca"}) {
        const auto house = player.Record()->Buildings().LoadOrCreateRecord(plot);
        house->SetUnlocked(true);
        game.RunFrames(3);
        for (int level = 1; level <= house->GetMaxLevel(); ++level) {
            ASSERT_EQ(player.UpgradeBuilding(house, house->GetUpgradeState(level, true)), UpgradeError::None);
            game.RunFrames(2);
        }
    }
    game.RunFrames(3);
    Camera::CameraController::Initialize(player);
    game.RunSeconds(1);
    game.Photograph(fmt::format("every house built {}x{}", GetParam().first, GetParam().second));
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    std::set<std::string> faults;
    for (const auto& enclosure : Engine::FindComponents<GameLogic::World::Buildings::Enclosure>()) {
        Engine::Bounds floor = enclosure->GetComponent<Engine::Collider>()->GetBounds();
        floor.center.y -= std::exchange(floor.extents.y, 0.0f);
        const Engine::Rect pen = OnScreen(floor);
        if (!window.Contains(pen.Min()) || !window.Contains(pen.Max())) continue;
        for (const Engine::SceneObject* part : {&enclosure->FoodBowl()->GetSceneObject(),
                                                &enclosure->WaterBowl()->GetSceneObject(), &*enclosure->Dirt()}) {
            for (const std::string& control : ControlsOver(ModelsOf(*part))) {
                if (control.find("TutorialMessage") == std::string::npos)
                    faults.insert(part->Path() + " under " + control);
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PensInTheFirstView, EveryShape(), ShapeName);

// The parameter is the screen's size.
class FindsOnTheGrounds : public FindsInTheFirstView {
protected:
    void SetUp() override { StartWithNoFinds(); }
};

// A find that lies just below a counter or Home, as on the path before the reception, sends its words up where they
// hide neither these nor any other of them, and stay in the window, all the way up.
TEST_P(FindsOnTheGrounds, RaiseTheirWordsClearOfTheCountersAndHome) {
    constexpr const char* Controls[] = {"HUD/Status/Coins", "HUD/Status/Day", "HUD/Home"};
    const auto drawn = [](const char* control) {
        return UI::Dialogs::DrawnOnScreen(*Engine::RectTransform::Of(&*Testing::Thing(control).Find()));
    };
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    std::set<std::string> faults;
    for (const char* below : Controls) {
        for (const char* kind : {"coins", "treat-cat"}) {
            const Engine::Rect control = drawn(below);
            const auto groundAt = [&](Engine::Vector2 spot) {
                return Camera::GroundPoint(camera.ScreenPointToRay(spot));
            };
            const Engine::Vector2 spot(control.Center().x, control.YMin() - 0.05f * window.height);
            CollectiblesManager::SpawnCollectible(player, groundAt(spot), {}, FindAsset<ItemSettings>(kind), false);
            game.RunFrames(3);
            const auto find = Engine::FindComponents<Collectible>().front();
            // Its top just below the control, in the middle below it.
            const Engine::Rect box = OnScreen(ModelsOf(*find));
            const Engine::Vector2 aim(control.Center().x, control.YMin() - 12 - box.height / 2);
            Engine::Transform& place = find->GetTransform();
            place.SetPosition(place.Position() + groundAt(aim) - groundAt(box.Center()));
            game.RunFrames(2);
            // What matters here is where the words go, not the tap, which a pen takes at that spot on a wide screen.
            Engine::PointerEventData click;
            find->OnPointerClick(click);
            game.RunFrames(1);
            game.Photograph(fmt::format("{} collected below {} {}x{}", kind, Testing::Thing(below).Find()->Name(),
                                        GetParam().first, GetParam().second));
            bool risen = false;
            for (int frame = 0; frame < 90; ++frame) {
                for (const auto& message : Engine::FindComponents<UI::Shared::UIItemCollectMessage>()) {
                    for (const auto& label : message->GetComponentsInChildren<Engine::Text>()) {
                        if (!label->IsActiveAndEnabled() || label->GetText().empty()) continue;
                        const Engine::RectTransform& rect = *Engine::RectTransform::Of(&label->GetSceneObject());
                        const Engine::Rect around = UI::Dialogs::OnScreen(rect);
                        const float words = label->Measure(Engine::Horizontal).preferred * around.width / rect.Size().x;
                        const Engine::Rect shown = Engine::Rect::FromPositionSize(
                            {around.Center().x - words / 2, around.y}, {words, around.height});
                        risen = true;
                        for (const char* control : Controls) {
                            if (shown.Overlaps(drawn(control)))
                                faults.insert(fmt::format("the words of {} below {} hide {}", kind, below, control));
                        }
                        if (!window.Contains(shown.Min()) || !window.Contains(shown.Max() - 1.0f))
                            faults.insert(fmt::format("the words of {} below {} leave the window", kind, below));
                    }
                }
                game.RunFrames(1);
            }
            if (!risen) faults.insert(fmt::format("no words rose for {} below {}", kind, below));
            CollectAll();
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// No house, at any of its levels, hides a find from the first view or from a view zoomed in on it, wholly or in part:
// one behind a house's arch can still be tapped, but a child does not see it there. The houses are built up together,
// a level at a time, from their plots for sale to their last level.
TEST_P(FindsOnTheGrounds, LieWhereNoHouseAtAnyLevelHidesThem) {
    player.AddCredits(1000000, true);
    auto& camera = *Camera::CameraController::Instance();
    std::set<std::string> faults;
    const auto look = [&](const std::string& houses) {
        Camera::CameraController::Initialize(player);
        game.RunSeconds(1);
        LayFindsInBatches(game, [&](size_t) {
            const auto finds = Engine::FindComponents<Collectible>();
            const auto check = [&](const Collectible& find, std::string_view view, bool mayLieBeyond) {
                const Sight sight = SightOf(find);
                if (sight == Sight::Whole || (sight == Sight::None && mayLieBeyond)) return;
                const Vector3 place = find.GetTransform().Position();
                faults.insert(fmt::format("with {}, the find at {}, {} is {} in {}", houses, place.x, place.z,
                                          sight == Sight::Part ? "half seen" : "hidden", view));
            };
            for (const auto& find : finds) check(*find, "the first view", true);
            for (const auto& find : finds) {
                camera.FocusPosition(find->GetTransform().Position(), false, 0.0f);
                game.RunFrames(2);
                check(*find, "a view zoomed in on it", false);
            }
            Camera::CameraController::Initialize(player);
            game.RunSeconds(1);
        });
    };
    look("every plot as at the start");
    std::vector<std::shared_ptr<BuildingRecord>> houses;
    for (const char* plot : {"dog", "cat", "hamster", "duck", "rat", "chinchilla", "pony", "alpaca"}) {
        houses.push_back(player.Record()->Buildings().LoadOrCreateRecord(plot));
        houses.back()->SetUnlocked(true);
    }
    game.RunFrames(3);
    look("every house newly built");
    for (int level = 1;; ++level) {
        bool built = false;
        for (const auto& house : houses) {
            if (level > house->GetMaxLevel()) continue;
            ASSERT_EQ(player.UpgradeBuilding(house, house->GetUpgradeState(level, true)), UpgradeError::None);
            built = true;
        }
        if (!built) break;
        game.RunFrames(3);
        game.Photograph(fmt::format("every house at level {} {}x{}", level, GetParam().first, GetParam().second));
        look(fmt::format("every house at level {}", level));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FindsOnTheGrounds, EveryShape(), ShapeName);

// Each piece of a collect message ends its flight where the item went and is seen: on a display that counts it, or, for
// stock that nothing on view counts, just above where the find lay. A piece that lands on a hidden menu shows nothing.
TEST(FindsCollected, EveryKindLandsWhereItIsSeen) {
    Testing::Driver game({}, 1280, 720, Testing::Driver::WithoutTutorial());
    game.Tap("MainMenu/Play");
    game.WaitFor("HUD/NextDay");
    LocalPlayer& player = LocalPlayer::Instance();
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    Keeper keeper(game);
    keeper.Open(player.Record()->Buildings().LoadOrCreateRecord("dog")->FindFirst([](const auto&) { return true; }));
    keeper.ReturnToDisplay();

    const Engine::Transform& canvas = UI::UICanvas::Instance()->GetTransform();
    const auto onCanvas = [&](Vector3 world) { return Engine::Vector2(canvas.InverseTransformPoint(world)); };
    const auto& spawnpoint = CollectiblesManager::Instance()->Spawnpoints()[1];
    std::vector<std::string> lost;
    for (const char* kind : {"coins", "gift", "food-dog", "food-cat", "treat-dog", "treat-cat"}) {
        const auto item = FindAsset<ItemSettings>(kind);
        CollectiblesManager::SpawnCollectible(player, spawnpoint.Position(), spawnpoint.Rotation(), item, false);
        game.RunFrames(3);
        const auto find = Engine::FindComponents<Collectible>().front();
        const Engine::Vector2 lay = onCanvas(UI::UICanvas::GetPositionOver(find->GetSceneObject()));
        game.Tap(find->GetSceneObject());

        std::map<const Engine::SceneObject*, Engine::Vector2> lastSeen, landed;
        for (int frame = 0; frame < 180; ++frame) {
            std::map<const Engine::SceneObject*, Engine::Vector2> seen;
            for (const auto& message : Engine::FindComponents<UI::Shared::UIItemCollectMessage>()) {
                for (const auto& picture : message->GetComponentsInChildren<Engine::Image>()) {
                    if (picture->IsActiveAndEnabled() && picture->GetSprite())
                        seen[&message->GetSceneObject()] = onCanvas(picture->GetTransform().Position());
                }
            }
            for (const auto& [message, place] : lastSeen) {
                if (!seen.contains(message)) landed.insert_or_assign(message, place);
            }
            lastSeen = seen;
            game.RunFrames(1);
        }
        const auto display = UI::UICanvas::GetTargetDisplay(item);
        const bool countedOnView = display && display->IsActiveInHierarchy();
        const Engine::Vector2 shown = countedOnView ? onCanvas(display->GetTransform().Position()) : lay;
        const float near = countedOnView ? 60 : 200;
        for (const auto& [message, place] : landed) {
            if (glm::distance(place, shown) > near) {
                lost.push_back(fmt::format("a piece of {} landed at {:.0f}, {:.0f}", kind, place.x, place.y));
            }
        }
        if (landed.empty()) lost.push_back(fmt::format("nothing of {} flew", kind));
    }
    EXPECT_THAT(lost, testing::IsEmpty());
}

// Finds lie in a saved game, dropped by their pose on spawn points, and the game is quit in the middle of the first
// day's lessons and loaded again; more come while those lie. No two lie on one place, where one tap would pay for the
// first and leave the second to pay again.
TEST(FindsAfterARestart, NeverLieTwoToAPlace) {
    constexpr int Dropped = 4;
    Testing::TemporaryFolder store;
    const auto play = [&](const auto& whilePlaying) {
        Testing::Driver game({.dataFolder = store.Path(), .printedLevel = std::nullopt}, 1280, 720);
        game.Tap("MainMenu/Play");
        game.WaitUntilGone("MainMenu");
        whilePlaying(game, *LocalPlayer::Instance().Record());
    };
    const auto spawnpoints = []() -> const std::vector<Spawnpoint>& {
        return CollectiblesManager::Instance()->Spawnpoints();
    };
    const auto expectNoPickOfADroppedPlace = [&](std::string_view when) {
        for (int pick = 0; pick < 50; ++pick) {
            const Spawnpoint* free = CollectiblesManager::Instance()->GetRandomFreeSpawnpoint(LocalPlayer::Instance());
            ASSERT_NE(free, nullptr) << when;
            for (int taken = 0; taken < Dropped; ++taken) {
                ASSERT_NE(free->Guid(), spawnpoints()[taken].Guid()) << "a dropped find's place " << when;
            }
        }
    };
    const auto expectOnePerPlace = [] {
        std::set<std::tuple<float, float, float>> places;
        for (const auto& find : Engine::FindComponents<Collectible>()) {
            const Vector3 at = find->GetTransform().Position();
            EXPECT_TRUE(places.emplace(at.x, at.y, at.z).second) << "two finds at one place";
        }
    };
    play([&](Testing::Driver& game, PlayerRecord& record) {
        while (game.WaitForLesson() && game.TutorialState() != "Show how to leave the pen") game.DoLesson();
        record.SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
        for (const auto& find : std::vector(record.Collectibles())) LocalPlayer::Instance().Collect(find);
        for (int place = 0; place < Dropped; ++place) {
            const Spawnpoint& spawnpoint = spawnpoints()[place];
            CollectiblesManager::SpawnCollectible(LocalPlayer::Instance(), spawnpoint.Position(), spawnpoint.Rotation(),
                                                  FindAsset<ItemSettings>("gift"), false);
        }
        game.RunFrames(2);
        ASSERT_EQ(record.Collectibles().size(), Dropped);
        expectNoPickOfADroppedPlace("as they are dropped");
    });
    play([&](Testing::Driver& game, PlayerRecord& record) {
        expectNoPickOfADroppedPlace("once loaded");
        record.SetNextCollectibleSpawn(Engine::DateTime::Now());
        game.RunFrames(2);
        EXPECT_EQ(record.Collectibles().size(), Dropped + 1);
        expectOnePerPlace();
    });
}

}  // namespace
}  // namespace Nestwell
