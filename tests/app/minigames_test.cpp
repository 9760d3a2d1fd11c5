#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/media/audio/audio_object_component.hpp"
#include "game/model/assets.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/guest_words.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/camerapoint.hpp"
#include "game/world/camera/ground.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "tests/app/finds_on_screen.hpp"
#include "tests/app/guests_in_view.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/near.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

using Engine::Vector3;
using Testing::Thing;

class Visit : public testing::Test {
protected:
    explicit Visit(int width = 1280, int height = 720, std::string language = "English")
        : game({.systemLanguage = std::move(language)}, width, height, Testing::Driver::WithoutTutorial()) {}

    void SetUp() override {
        game.Tap("MainMenu/Play");
        game.WaitFor("HUD/NextDay");
    }

    void TearDown() override { EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty()); }

    std::shared_ptr<BuildingRecord> Unlock(const std::string& id) {
        const auto building = player.Record()->Buildings().LoadOrCreateRecord(id);
        building->SetUnlocked(true);
        game.RunFrames(3);
        return building;
    }

    std::shared_ptr<BuildingRecord> UnlockEveryLevel(const std::string& id) {
        const auto building = Unlock(id);
        for (int level = 1; level <= building->GetMaxLevel(); ++level) {
            player.UpgradeBuilding(building, building->GetUpgradeState(level, true));
            game.RunFrames(2);
        }
        return building;
    }

    // Two sad guests move in, with every chore to be done, and the player taps their enclosure.
    void Open(std::shared_ptr<EnclosureRecord> record) {
        enclosure = std::move(record);
        pen = enclosure->GetEnclosure();
        WelcomeGuests(game, enclosure);
        enclosure->OnDayCycled();
        for (const auto& guest : enclosure->Guests()) guest->AddRemoveSatisfaction(1 - guest->Satisfaction());

        game.PanTo(pen->GetSceneObject());
        game.Tap(pen->GetSceneObject());
        overview = CameraPosition();
        game.WaitForMenu("Care");
        game.WaitUntil("the camera is at the enclosure",
                       [&] { return Near(CameraPosition(), pen->Camera()->GetTransform().Position(), 0.01f); });
    }

    Thing Guest(int index = 1) const {
        return enclosure->GetAnimal(index)->GetAnimalController()->AnimalAgent()->GetSceneObject();
    }
    Thing Toy(int index = 0) const { return pen->InteractableObjects().at(index)->GetSceneObject(); }
    static Vector3 CameraPosition() { return Engine::Camera::Main()->GetTransform().Position(); }

    Testing::Driver game;
    LocalPlayer& player = LocalPlayer::Instance();
    std::shared_ptr<EnclosureRecord> enclosure;
    Engine::Handle<Enclosure> pen;
    Vector3 overview;
};

// The box that a widget takes on the screen, seen by its canvas's camera.
Engine::Bounds WidgetOnScreen(const Thing& widget) {
    const Engine::Handle<Engine::SceneObject> object = widget.Find();
    const auto camera = object->GetComponentInParent<Engine::Canvas>()->WorldCamera();
    std::vector<Vector3> corners;
    for (const Vector3& corner : Engine::RectTransform::Of(&*object)->WorldCorners()) {
        corners.push_back(camera ? camera->WorldToScreenPoint(corner) : corner);
    }
    return Engine::Bounds::Around(corners);
}

// Where the care screen leaves the world in view: between the guests' names at the top and the tray at the bottom.
Engine::Rect OpenView() {
    const Engine::Bounds names = WidgetOnScreen("Care/Guests"), tray = WidgetOnScreen("Care/Tray");
    return Engine::Rect::FromMinMax({0, tray.Max().y}, {Engine::Screen::Width(), names.Min().y});
}

// The box around its models, without a guest's thoughts; none when it has no models.
std::optional<Engine::Bounds> ModelBoundsOf(const Thing& thing) {
    std::vector<Vector3> ends;
    const Engine::Handle<Engine::SceneObject> object = thing.Find();
    const Engine::Handle<Engine::SceneObject> thoughts = object->FindChild("Thoughts");
    const auto add = [&](const Engine::Renderer& renderer) {
        if (thoughts && renderer.GetSceneObject().IsChildOf(*thoughts)) return;
        ends.push_back(renderer.GetBounds().Min());
        ends.push_back(renderer.GetBounds().Max());
    };
    for (const auto& renderer : object->GetComponentsInChildren<Engine::MeshRenderer>()) add(*renderer);
    for (const auto& renderer : object->GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) add(*renderer);
    if (ends.empty()) return std::nullopt;
    return Engine::Bounds::Around(ends);
}

// Where the box around its models lies on the screen.
std::optional<Engine::Rect> ScreenRectOf(const Thing& thing) {
    const std::optional<Engine::Bounds> box = ModelBoundsOf(thing);
    if (!box) return std::nullopt;
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.push_back(Engine::Camera::Main()->WorldToScreenPoint(box->center + side * box->extents));
    }
    const Engine::Bounds onScreen = Engine::Bounds::Around(corners);
    return Engine::Rect::FromMinMax(onScreen.Min(), onScreen.Max());
}

// Whether its models, and not just a part that a finger could reach, lie in the open view: the middle of each face of
// their box, which is near the outline of a body. A guest's thoughts may rise behind the names.
bool WhollyIn(const Thing& thing, const Engine::Rect& area) {
    const std::optional<Engine::Bounds> models = ModelBoundsOf(thing);
    if (!models) return false;
    const auto camera = Engine::Camera::Main();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 faceCentre = models->center;
            faceCentre[axis] += side * models->extents[axis];
            if (!area.Contains(Engine::Vector2(camera->WorldToScreenPoint(faceCentre)))) return false;
        }
    }
    return true;
}

bool WhollyInView(const Thing& thing) { return WhollyIn(thing, OpenView()); }

// What of the other plots is drawn that speaks of buying: the sign of a plot still to be bought and a closed pen's.
std::vector<std::string> SignsOfOtherPlotsDrawn(const std::shared_ptr<BuildingRecord>& visited) {
    std::vector<std::string> drawn;
    for (const auto& plot : Engine::FindComponents<GameLogic::World::Buildings::AbstractBuilding>()) {
        const auto record = plot->Record();
        if (!record || record == visited) continue;
        std::vector<std::string> signs;
        if (!record->IsUnlocked()) signs.emplace_back("/House/");
        for (const auto& [side, part] : {std::pair{"-left", "/LeftPen/"}, std::pair{"-right", "/RightPen/"}}) {
            const auto pen =
                record->FindFirst([side](const auto& each) { return each->EnclosureSettingId().ends_with(side); });
            if (pen && !pen->IsUnlocked()) signs.emplace_back(part);
        }
        for (const auto& renderer : plot->GetComponentsInChildren<Engine::Renderer>()) {
            const std::string path = renderer->GetSceneObject().Path() + "/";
            const auto isSign = [&](const std::string& sign) { return path.find(sign) != std::string::npos; };
            if (renderer->IsActiveAndEnabled() && std::ranges::any_of(signs, isSign)) drawn.push_back(path);
        }
    }
    return drawn;
}

// A find beside or before an enclosure is drawn large in its close-up, so none may show there, not even in part. One
// that lies beyond the fence's far side stands small behind the enclosure.
std::vector<std::string> FindsInViewBefore(float depth) {
    const auto camera = Engine::Camera::Main();
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    std::vector<std::string> seen;
    for (const auto& spawnpoint : CollectiblesManager::Instance()->Spawnpoints()) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 side(corner & 1 ? 1.1f : -1.1f, corner & 2 ? 1.9f : -0.3f, corner & 4 ? 1.1f : -1.1f);
            const Vector3 point = camera->WorldToScreenPoint(spawnpoint.Position() + side);
            if (point.z > 0 && point.z < depth && window.Contains(Engine::Vector2(point))) {
                seen.push_back(
                    fmt::format("the spawn point at {}, {}", spawnpoint.Position().x, spawnpoint.Position().z));
                break;
            }
        }
    }
    return seen;
}

// The fences of an enclosure are part of its building's model, beside it.
std::optional<Engine::Bounds> FenceOf(const Enclosure& pen) {
    const Engine::SceneObject& object = pen.GetSceneObject();
    return ModelBoundsOf(Thing(fmt::format("{}/{}Pen", object.Parent()->Path(), object.Name())));
}

std::vector<Vector3> CornersOnScreen(const std::optional<Engine::Bounds>& box) {
    std::vector<Vector3> corners;
    if (!box) return corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.push_back(Engine::Camera::Main()->WorldToScreenPoint(box->center + side * box->extents));
    }
    return corners;
}

// The corners of the box around the fences.
std::vector<Vector3> FenceOnScreen(const Enclosure& pen) { return CornersOnScreen(FenceOf(pen)); }

using ScreenSize = std::pair<int, int>;

// The parameter is the screen's size.
class VisitOnEveryShape : public Visit, public testing::WithParamInterface<ScreenSize> {
protected:
    VisitOnEveryShape() : Visit(GetParam().first, GetParam().second) {}
};

TEST_P(VisitOnEveryShape, EverythingInEveryEnclosureIsWithinReachAndInView) {
    const auto shape = fmt::format("{}x{}", GetParam().first, GetParam().second);
    game.Photograph("grounds-" + shape);
    player.AddCredits(100000, true);
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    for (const auto& settings : FindAssets<BuildingSettings>([](auto) { return true; })) {
        const auto building = UnlockEveryLevel(settings->Id());
        building->ForEachEnclosure([&](const auto& record) {
            Open(record);
            const Thing food = pen->FoodBowl()->GetSceneObject(), water = pen->WaterBowl()->GetSceneObject();
            game.WaitFor(food);
            for (const Thing& thing : {water, Thing(pen->Dirt()), Guest(0), Guest(1), Toy(0), Toy(1)}) {
                EXPECT_TRUE(game.CanReach(thing)) << thing.Path();
            }
            for (const Thing& thing : {food, water, Thing(pen->Dirt()), Guest(0), Guest(1)}) {
                EXPECT_TRUE(WhollyInView(thing)) << thing.Path();
            }
            const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
            const std::vector<Vector3> fence = FenceOnScreen(*pen);
            ASSERT_FALSE(fence.empty());
            float farSide = 0;
            for (const Vector3& corner : fence) {
                EXPECT_TRUE(window.Contains(Engine::Vector2(corner))) << enclosure->EnclosureSettingId();
                farSide = std::max(farSide, corner.z);
            }
            EXPECT_THAT(FindsInViewBefore(farSide), testing::IsEmpty()) << enclosure->EnclosureSettingId();
            LayFindsInBatches(game, [&](size_t) {
                EXPECT_THAT(FindsUnderControls(), testing::IsEmpty()) << enclosure->EnclosureSettingId();
            });
            game.Photograph(record->EnclosureSettingId() + "-" + shape);
            game.Tap("Care/Back");
            game.WaitForMenu("HUD");
        });
    }
}

// The guest that plays stands beside its toy, and the close-up looks past it to the other guest of the pen, whom a
// child wants to see too: each toy's close-up shows the middles of both guests' faces of their boxes within the window.
// Every toy's close-up shows the toy and both guests whole, a little clear of the screen's edges, whether its player
// stands beside it or rides it. The signs of the other plots that are still to be bought or have a closed pen, which
// would stand beside the close-up's header as if they were part of it, are not drawn there.
TEST_P(VisitOnEveryShape, AToysCloseUpFramesTheToyAndBothGuests) {
    player.AddCredits(100000, true);
    EXPECT_THAT(SignsOfOtherPlotsDrawn(nullptr), testing::Not(testing::IsEmpty())) << "on the grounds";
    const Engine::Rect window =
        Engine::Rect::FromMinMax({12, 12}, Engine::Vector2(Engine::Screen::Size()) - Engine::Vector2(12, 12));
    const auto whollyInWindow = [&](const Thing& thing) { return WhollyIn(thing, window); };
    for (const auto& settings : FindAssets<BuildingSettings>([](auto) { return true; })) {
        const auto building = UnlockEveryLevel(settings->Id());
        Open(building->FindFirst([](const auto&) { return true; }));
        for (const int toy : {0, 1}) {
            game.Tap(Toy(toy));
            game.WaitFor("Progress/Back");
            game.RunSeconds(1);
            game.Photograph(fmt::format("toy-{}-{}-{}x{}", settings->Id(), toy, GetParam().first, GetParam().second));
            EXPECT_TRUE(whollyInWindow(Toy(toy))) << settings->Id() << " toy " << toy;
            EXPECT_THAT(SignsOfOtherPlotsDrawn(building), testing::IsEmpty()) << settings->Id() << " toy " << toy;
            for (const int guest : {0, 1}) {
                EXPECT_TRUE(whollyInWindow(Guest(guest))) << settings->Id() << " guest " << guest << " at toy " << toy;
            }
            game.Tap("Progress/Back");
            game.WaitForMenu("Care");
        }
        game.Tap("Care/Back");
        game.WaitForMenu("HUD");
    }
}

INSTANTIATE_TEST_SUITE_P(, VisitOnEveryShape,
                         testing::Values(ScreenSize(1280, 720), ScreenSize(1366, 768), ScreenSize(1920, 1080),
                                         ScreenSize(1024, 768), ScreenSize(720, 1280)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

// The parameter is the screen's size.
class SatisfactionMessages : public VisitOnEveryShape {
protected:
    using Message = Engine::Handle<UI::Shared::UISatisfactionMessage>;

    static std::vector<Message> ShownMessages() {
        std::vector<Message> shown;
        std::ranges::copy_if(Engine::FindComponents<UI::Shared::UISatisfactionMessage>(), std::back_inserter(shown),
                             [](const auto& message) { return message->IsActiveAndEnabled(); });
        return shown;
    }

    // Where its pictures and words lie on the screen.
    static Engine::Rect OnScreen(const UI::Shared::UISatisfactionMessage& message) {
        const auto camera = message.GetComponentInParent<Engine::Canvas>()->WorldCamera();
        std::vector<Vector3> corners;
        for (const auto& part : message.GetComponentsInChildren<Engine::RectTransform>()) {
            for (const Vector3& corner : part->WorldCorners()) {
                corners.push_back(camera ? camera->WorldToScreenPoint(corner) : corner);
            }
        }
        const Engine::Bounds box = Engine::Bounds::Around(corners);
        return Engine::Rect::FromMinMax(box.Min(), box.Max());
    }

    // The guest's mood changes where it stands: the message appears clear of the box around its models on the screen,
    // and rises within the window. A guest that hops as it plays may reach it afterwards.
    void ExpectMessageAbove(int guest, std::string_view where) {
        const std::string shown = fmt::format("{} guest {} in {} at {}x{}", enclosure->EnclosureSettingId(), guest,
                                              where, GetParam().first, GetParam().second);
        const auto record = enclosure->GetAnimal(guest);
        const std::vector<Message> earlier = ShownMessages();
        record->AddRemoveSatisfaction(record->Satisfaction() > 1 ? -1 : 1);
        game.RunFrames(2);
        std::vector<Message> added = ShownMessages();
        std::erase_if(added,
                      [&](const Message& message) { return std::ranges::find(earlier, message) != earlier.end(); });
        ASSERT_EQ(added.size(), 1u) << shown;
        const UI::Shared::UISatisfactionMessage& message = *added[0];
        const std::optional<Engine::Rect> body = ScreenRectOf(Guest(guest));
        ASSERT_TRUE(body) << shown;
        EXPECT_FALSE(OnScreen(message).Overlaps(*body)) << shown << ": the message covers the guest.";
        const Engine::Rect window = Engine::Rect::FromPositionSize({-1, -1}, Engine::Screen::Size() + 2.0f);
        for (const float rise : {0.0f, 0.7f}) {
            game.RunSeconds(rise);
            const Engine::Rect now = OnScreen(message);
            EXPECT_TRUE(window.Contains(now.Min()) && window.Contains(now.Max())) << shown << " after " << rise << " s";
        }
        game.Photograph(fmt::format("mood-{}-{}-{}-{}x{}", enclosure->EnclosureSettingId(), where, guest,
                                    GetParam().first, GetParam().second));
    }

    // The cuddle's close-up comes so near that the guest fills most of the window, and the guest leaps for joy as the
    // bar fills: the messages, one for each guest of the pen, rise clear of its eyes, nose and mouth all the while.
    void ExpectCuddleMessagesClearOfTheFace() {
        const std::string shown = fmt::format("{} in the cuddle at {}x{}", enclosure->EnclosureSettingId(),
                                              GetParam().first, GetParam().second);
        game.Drag("Care/Pet/Item", Guest());
        game.WaitFor("Progress/Back");
        game.Stroke(Guest(), [&] { return !ShownMessages().empty(); });
        const Engine::Rect window = Engine::Rect::FromPositionSize({-1, -1}, Engine::Screen::Size() + 2.0f);
        for (float watched = 0; watched < 1; watched += Testing::Driver::FrameTime) {
            for (const Message& message : ShownMessages()) {
                const Engine::Rect now = OnScreen(*message);
                EXPECT_TRUE(window.Contains(now.Min()) && window.Contains(now.Max())) << shown << " after " << watched;
                for (const auto& [part, at] : FaceOnScreen(1)) {
                    EXPECT_FALSE(now.Overlaps(at))
                        << shown << " after " << watched << " s: a message covers the " << part;
                }
            }
            game.RunFrames(1);
        }
        game.Photograph(
            fmt::format("mood-{}-cuddle-{}x{}", enclosure->EnclosureSettingId(), GetParam().first, GetParam().second));
        game.WaitForMenu("Care");
        game.WaitFor("Care/Back");
    }

    // Where the guest's eyes, nose and mouth lie on the screen, each with the room that it takes in a close-up.
    std::map<std::string, Engine::Rect> FaceOnScreen(int guest) const {
        const float reach = Engine::Screen::Height() / 20.0f;
        const Engine::Transform& model = Guest(guest).Find()->GetTransform();
        std::map<std::string, Engine::Rect> face;
        for (const char* part : {"EyeL", "EyeR", "Nose", "Mouth"}) {
            const auto found = Kavo::Extensions::TransformExtension::FindDeepChild(model, part);
            if (!found) continue;
            const Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(found->Position());
            if (at.z > 0)
                face[part] = Engine::Rect::FromPositionSize(Engine::Vector2(at) - reach, Engine::Vector2(2 * reach));
        }
        return face;
    }
};

TEST_P(SatisfactionMessages, RiseAboveTheGuestInEveryCloseUp) {
    player.AddCredits(100000, true);
    for (const auto& settings : FindAssets<BuildingSettings>([](auto) { return true; })) {
        const auto building = UnlockEveryLevel(settings->Id());
        Open(building->FindFirst([](const auto&) { return true; }));
        for (const int guest : {0, 1}) ExpectMessageAbove(guest, "care");

        game.Drag("Care/Groom/Item", Guest());
        game.WaitFor("Progress/Back");
        game.RunSeconds(1);
        ExpectMessageAbove(1, "bath");
        game.PressBackKey();
        game.WaitForMenu("Care");
        game.WaitFor("Care/Back");

        ExpectCuddleMessagesClearOfTheFace();

        game.Tap(Toy());
        game.WaitFor("Progress/Back");
        game.RunSeconds(0.5f);
        for (const int guest : {0, 1}) ExpectMessageAbove(guest, "toy");
        game.WaitForMenu("Care");
        game.WaitFor("Care/Back");
        game.Tap("Care/Back");
        game.WaitForMenu("HUD");
    }
}

INSTANTIATE_TEST_SUITE_P(, SatisfactionMessages, testing::Values(ScreenSize(1024, 768), ScreenSize(720, 1280)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

bool IsWhollyOnScreen(const std::vector<Vector3>& corners) {
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    return !corners.empty() && std::ranges::all_of(corners, [&](const Vector3& corner) {
        return corner.z > 0 && window.Contains(Engine::Vector2(corner));
    });
}

bool IsWhollyOnScreen(const Enclosure& pen) { return IsWhollyOnScreen(FenceOnScreen(pen)); }

// The names of the pen's guests that the picture cuts or leaves out.
std::vector<std::string> GuestsNotWhollyOnScreen(const EnclosureRecord& pen) {
    std::vector<std::string> cut;
    for (const auto& guest : pen.Guests()) {
        const Thing figure = guest->GetAnimalController()->AnimalAgent()->GetSceneObject();
        if (!IsWhollyOnScreen(CornersOnScreen(ModelBoundsOf(figure)))) cut.push_back(guest->GetLocalizedName());
    }
    return cut;
}

// The view that shows what a build-up bought in the building's other pen: it has left the visit's close-up and come
// to rest.
void WaitForTheViewOfBothPens(Testing::Driver& game) {
    const Vector3 closeUp = Engine::Camera::Main()->GetTransform().Position();
    Vector3 last = closeUp;
    game.WaitUntil("the view has come to rest over both pens", [&] {
        const Vector3 now = Engine::Camera::Main()->GetTransform().Position();
        return !Near(now, closeUp, 0.5f) && Near(now, std::exchange(last, now), 1e-5f);
    });
}

std::string LevelTag() {
    const auto label = Thing("Care/Upgrade/Tag/Label").Find();
    return label ? label->GetComponent<Engine::Text>()->GetText() : "";
}

// Sparkles within the enclosure's fences.
bool SparklesShowOver(const Enclosure& pen) {
    const std::optional<Engine::Bounds> box = FenceOf(pen);
    return box && std::ranges::any_of(Engine::FindComponents<Engine::ParticleSystem>(), [&](const auto& effect) {
               const Vector3 at = effect->GetTransform().Position();
               return effect->GetSceneObject().Name() == "WorldSparkles" && effect->ParticleCount() > 0 &&
                      box->Min().x <= at.x && at.x <= box->Max().x && box->Min().z <= at.z && at.z <= box->Max().z;
           });
}

class UpgradeOnShape : public VisitOnEveryShape {
protected:
    std::string Shape() const { return fmt::format("{}x{}", GetParam().first, GetParam().second); }

    // Buys the next level during a visit to the building's first pen, which brings something to its other pen.
    std::shared_ptr<BuildingRecord> VisitAndBuy(int level, const std::string& house = "dog", bool rightPen = false) {
        player.AddCredits(100000, true);
        const auto building = Unlock(house);
        for (int earlier = 1; earlier < level; ++earlier) {
            player.UpgradeBuilding(building, building->GetUpgradeState(earlier, true));
        }
        game.RunSeconds(1);
        Open(rightPen ? building->GetNextEnclosure(building->FindFirst([](const auto&) { return true; }), false)
                      : building->FindFirst([](const auto&) { return true; }));
        game.Tap("Care/Upgrade");
        game.Tap("Dialogs/Upgrade/Buy");
        game.WaitUntil("the banner shows", [] { return !UI::Dialogs::UILevelUpDialog::Instance()->IsHiding(); });
        return building;
    }

    // The view glides to the other pen and marks it, and then the visit goes on at its own pen. While it shows the
    // other pen it keeps the visit's guests whole, rather than cut at the picture's edge.
    void ExpectTheOtherPenShown(const Enclosure& otherPen, std::string_view photograph) {
        WaitForTheViewOfBothPens(game);
        const auto expectBothPensWhole = [&](std::string_view when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(IsWhollyOnScreen(otherPen));
            EXPECT_TRUE(IsWhollyOnScreen(*pen));
            EXPECT_THAT(GuestsNotWhollyOnScreen(*enclosure), testing::IsEmpty());
        };
        game.Photograph(fmt::format("{}-arrived-{}", photograph, Shape()));
        expectBothPensWhole("as the view arrives");
        game.WaitUntil("sparkles mark the other pen", [&] { return SparklesShowOver(otherPen); });
        EXPECT_TRUE(UI::Dialogs::UILevelUpDialog::Instance()->IsHiding()) << "The banner hides the sparkles.";
        game.RunSeconds(0.6f);
        game.Photograph(fmt::format("{}-{}", photograph, Shape()));
        expectBothPensWhole("while the sparkles mark the other pen");

        game.WaitForMenu("Care");
        game.WaitUntil("the visit's pen is in view again",
                       [&] { return Near(CameraPosition(), pen->Camera()->GetTransform().Position(), 0.01f); });
        game.RunSeconds(0.5f);
        game.Photograph(fmt::format("{}-back-{}", photograph, Shape()));
        EXPECT_EQ(pen, enclosure->GetEnclosure()) << "the visit's pen was built anew";
        EXPECT_TRUE(IsWhollyOnScreen(*enclosure->GetEnclosure())) << "the visit's pen after the build-up";
        game.Tap("Care/Back");
        game.WaitForMenu("HUD");
        game.RunSeconds(1);
        EXPECT_TRUE(Near(CameraPosition(), overview, 0.1f));
    }
};

TEST_P(UpgradeOnShape, APenThatAnUpgradeOpensComesIntoViewBeforeTheVisitGoesOn) {
    const auto building = VisitAndBuy(1);
    const Engine::Handle<Enclosure> newPen = building->GetNextEnclosure(enclosure, false)->GetEnclosure();
    EXPECT_EQ(LevelTag(), "Built up: 1 of 3") << "The tag disagrees with the banner.";
    EXPECT_EQ(building->GetCurrentLevel(), 0);
    ASSERT_FALSE(IsWhollyOnScreen(*newPen));
    ExpectTheOtherPenShown(*newPen, "new-pen");
}

TEST_P(UpgradeOnShape, AToyThatAnUpgradeGivesTheOtherPenComesIntoView) {
    const auto building = VisitAndBuy(2);
    const auto otherPen = building->GetNextEnclosure(enclosure, false);
    ExpectTheOtherPenShown(*otherPen->GetEnclosure(), "new-toy");
    EXPECT_EQ(otherPen->UnlockedInteractableObjectCount(), 1);
    EXPECT_EQ(enclosure->UnlockedInteractableObjectCount(), 1);
}

// The close-up that the visit returns to frames its own pen, in a house whose model the build-up has changed.
TEST_P(UpgradeOnShape, TheVisitReturnsToItsOwnPenInACatHouse) {
    const auto building = VisitAndBuy(1, "cat");
    ExpectTheOtherPenShown(*building->GetNextEnclosure(enclosure, false)->GetEnclosure(), "cat-new-pen");
}

TEST_P(UpgradeOnShape, TheVisitReturnsToItsOwnPenAfterTheToyForTheOtherPen) {
    const auto building = VisitAndBuy(2, "cat");
    ExpectTheOtherPenShown(*building->GetNextEnclosure(enclosure, false)->GetEnclosure(), "cat-new-toy");
}

// A toy that the build-up gives the visit's own pen leaves the view on it.
TEST_P(UpgradeOnShape, AToyForTheVisitsOwnPenLeavesTheViewOnIt) {
    VisitAndBuy(2, "cat", true);
    game.WaitUntil("the banner has gone", [] { return !UI::Dialogs::UILevelUpDialog::Instance()->IsActive(); });
    game.RunSeconds(3);
    game.Photograph(fmt::format("own-toy-{}", Shape()));
    EXPECT_TRUE(Near(CameraPosition(), pen->Camera()->GetTransform().Position(), 0.01f));
    EXPECT_TRUE(IsWhollyOnScreen(*pen));
}

// The close-up of a closed pen says that it is open once the build-up bought there has opened it; and after it, each
// way back to the guests' close-up frames their own pen whole. A tap on a guest in the world lands on its pen's box, as
// on the pen.
TEST_P(UpgradeOnShape, ABuildUpFromTheClosedPenOpensItAndLeavesTheGuestsCloseUpOnTheirPen) {
    player.AddCredits(100000, true);
    const auto building = Unlock("dog");
    game.RunSeconds(1);
    Open(building->FindFirst([](const auto&) { return true; }));
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");
    game.RunSeconds(1);
    game.Tap(building->GetNextEnclosure(enclosure, false)->GetEnclosure()->GetSceneObject());
    game.WaitFor("Care/Upgrade");
    game.RunSeconds(1);
    game.Tap("Care/Upgrade");
    game.Tap("Dialogs/Upgrade/Buy");
    game.WaitUntil("the banner has gone", [] { return !UI::Dialogs::UILevelUpDialog::Instance()->IsActive(); });
    const auto newPen = building->GetNextEnclosure(enclosure, false);
    game.WaitUntil("the pen has opened", [&] { return newPen->IsUnlocked(); });
    game.RunFrames(2);
    game.Photograph(fmt::format("closed-pen-built-up-{}", Shape()));
    EXPECT_EQ(Thing("Care/Empty/Label").Find()->GetComponent<Engine::Text>()->GetText(),
              Kavo::Localization::Localizer::Get("Care.Empty"));
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");
    game.RunSeconds(1);
    for (const auto& [way, thing] : {std::pair{"house", Thing("World/Dog/House")},
                                     std::pair{"pen", Thing(enclosure->GetEnclosure()->GetSceneObject())}}) {
        SCOPED_TRACE(way);
        game.Tap(thing);
        game.WaitForMenu("Care");
        game.RunSeconds(2);
        game.Photograph(fmt::format("guests-again-by-the-{}-{}", way, Shape()));
        const auto minigame = MinigameRuntimeManager::Current();
        const auto shown = minigame ? minigame->TargetAs<EnclosureController>() : nullptr;
        EXPECT_EQ(shown ? shown->Record() : nullptr, enclosure);
        EXPECT_TRUE(Near(CameraPosition(), enclosure->GetEnclosure()->Camera()->GetTransform().Position(), 0.01f));
        EXPECT_TRUE(IsWhollyOnScreen(*enclosure->GetEnclosure()));
        game.Tap("Care/Back");
        game.WaitForMenu("HUD");
        game.RunSeconds(1);
    }
}

INSTANTIATE_TEST_SUITE_P(, UpgradeOnShape,
                         testing::Values(ScreenSize(1024, 768), ScreenSize(1366, 768), ScreenSize(720, 1280)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

struct ShapeAndLanguage {
    int width;
    int height;
    const char* language;
};

class PlateInView : public Visit, public testing::WithParamInterface<ShapeAndLanguage> {
protected:
    PlateInView() : Visit(GetParam().width, GetParam().height, GetParam().language) {}

    std::string Shape() const {
        return fmt::format("{}x{}-{}", GetParam().width, GetParam().height, GetParam().language);
    }

    static bool IsAt(const Enclosure& pen) {
        return Near(CameraPosition(), pen.Camera()->GetTransform().Position(), 0.01f);
    }
};

INSTANTIATE_TEST_SUITE_P(, PlateInView,
                         testing::Values(ShapeAndLanguage{1024, 768, "English"}, ShapeAndLanguage{720, 1280, "German"}),
                         [](const auto& test) {
                             return fmt::format("{}x{}{}", test.param.width, test.param.height, test.param.language);
                         });

// A build-up bought in the close-up shows the pen that it opens, and the guest's names come back with their own pen.
TEST_P(PlateInView, ABuildUpNamesTheGuestsOnlyWhileTheirPenIsInView) {
    player.AddCredits(100000, true);
    const auto building = Unlock("cat");
    game.RunSeconds(1);
    Open(building->FindFirst([](const auto&) { return true; }));
    const Engine::Handle<Enclosure> newPen = building->GetNextEnclosure(enclosure, false)->GetEnclosure();
    game.Tap("Care/Upgrade");
    game.Tap("Dialogs/Upgrade/Buy");
    const std::string photograph = fmt::format("plate-out-of-view-after-build-up-{}", Shape());
    WatchThePlateUntil(
        game, "the view has arrived at the new pen", [&] { return IsWhollyOnScreen(*newPen); }, photograph);
    WatchThePlateUntil(
        game, "the view is back at the guests' pen", [&] { return IsAt(*pen); }, photograph);
    game.RunFrames(2);
    WatchThePlateUntil(
        game, "the close-up names the guests", [] { return Testing::Driver::CanReach("Care/Food/Plate/Holder/Item"); },
        photograph);
    EXPECT_TRUE(GuestsNamedOutOfView().empty());
    EXPECT_TRUE(Testing::Driver::Shows("Care/Guests"));
}

class TrayLine : public Visit, public testing::WithParamInterface<ScreenSize> {
protected:
    TrayLine() : Visit(GetParam().first, GetParam().second) {}

    static bool LineShows() {
        const auto line = Thing("Care/Say").Find();
        return line && line->GetTransform().LocalScale().x > 0.1f;
    }
};

INSTANTIATE_TEST_SUITE_P(, TrayLine,
                         testing::Values(ScreenSize(1280, 720), ScreenSize(1022, 574), ScreenSize(720, 1280)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

// The line above the tray answers a tap on an item, in words as large as on the counters even in a short window, and
// says nothing of a chore once it is done.
TEST_P(TrayLine, ShowsOnlyAfterATapUntilItsChoreIsDone) {
    constexpr float ReadableWords = 24;
    player.AddItem(std::make_shared<ItemRecord>(FindAsset<ItemSettings>("food-dog")));
    Open(Unlock("dog")->FindFirst([](const auto&) { return true; }));
    game.RunSeconds(1);
    EXPECT_FALSE(LineShows()) << "The line is there before a tap.";
    game.Tap("Care/Food/Item");
    game.RunSeconds(0.5f);
    EXPECT_TRUE(LineShows());
    const Thing label("Care/Say/Label");
    const auto words = label.Find()->GetComponent<Engine::Text>();
    EXPECT_EQ(words->GetText(), Kavo::Localization::Localizer::Get("Care.Food.Hint"));
    const float pixelsPerUnit = WidgetOnScreen(label).Size().y / Engine::RectTransform::Of(&*label.Find())->Size().y;
    EXPECT_GE(words->FontSizeUsed() * pixelsPerUnit, ReadableWords);
    game.Drag("Care/Food/Item", pen->FoodBowl()->GetSceneObject());
    game.RunFrames(3);
    EXPECT_FALSE(LineShows()) << "The line still asks for the food.";
}

// The longest line, which comes as the last chore leaves the guests sad, stands clear of the guests, the bowls, the
// names, the tray and the stock's "+" badges, on every shape of screen and window.
class LineOverThePen : public Visit, public testing::WithParamInterface<ShapeAndLanguage> {
protected:
    LineOverThePen() : Visit(GetParam().width, GetParam().height, GetParam().language) {}
};

INSTANTIATE_TEST_SUITE_P(, LineOverThePen,
                         testing::Values(ShapeAndLanguage{1024, 768, "English"}, ShapeAndLanguage{1366, 768, "German"},
                                         ShapeAndLanguage{1920, 1080, "English"}, ShapeAndLanguage{1022, 574, "German"},
                                         ShapeAndLanguage{720, 1280, "German"}, ShapeAndLanguage{718, 1255, "German"},
                                         ShapeAndLanguage{720, 1280, "English"}),
                         [](const auto& test) {
                             return fmt::format("{}x{}{}", test.param.width, test.param.height, test.param.language);
                         });

TEST_P(LineOverThePen, HidesNoGuestNorBowl) {
    Open(Unlock("dog")->FindFirst([](const auto&) { return true; }));
    enclosure->SetFoodBowlState(BowlState::Filled);
    enclosure->SetWaterBowlState(BowlState::Filled);
    game.Drag("Care/Clean/Item", pen->Dirt());
    game.RunSeconds(0.5f);
    game.Photograph(
        fmt::format("line-over-the-pen-{}x{}-{}", GetParam().width, GetParam().height, GetParam().language));
    ASSERT_EQ(Thing("Care/Say/Label").Find()->GetComponent<Engine::Text>()->GetText(),
              Kavo::Localization::Localizer::Get("Care.Well.Hint2"));
    const auto onScreen = [](const Thing& widget) {
        const Engine::Bounds box = WidgetOnScreen(widget);
        return Engine::Rect::FromMinMax(Engine::Vector2(box.Min()), Engine::Vector2(box.Max()));
    };
    const Engine::Rect line = onScreen("Care/Say");
    for (const Thing& thing :
         {Guest(0), Guest(1), Thing(pen->FoodBowl()->GetSceneObject()), Thing(pen->WaterBowl()->GetSceneObject())}) {
        const Engine::Rect model = *ScreenRectOf(thing);
        EXPECT_FALSE(line.Overlaps(model)) << thing.Find()->Name() << " at " << model.YMin() << "-" << model.YMax()
                                           << ", the line at " << line.YMin() << "-" << line.YMax();
    }
    for (const Thing& control : {Thing("Care/Guests"), Thing("Care/Tray"), Thing("Care/Coins"), Thing("Care/Day"),
                                 Thing("Care/Food/Buy/Plus"), Thing("Care/Treat/Buy/Plus")}) {
        EXPECT_FALSE(line.Overlaps(onScreen(control))) << control.Path();
    }
    EXPECT_TRUE(Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size()).Contains(line.Center()));
}

// Food or a treat that has run out is not there to drag: a tap on it opens the shop, as its drop would.
TEST_P(TrayLine, ATapOnWhatHasRunOutOpensTheShop) {
    Open(Unlock("dog")->FindFirst([](const auto&) { return true; }));
    for (const auto& [item, stock] :
         {std::pair("Care/Food/Item", "food-dog"), std::pair("Care/Treat/Item", "treat-dog")}) {
        SCOPED_TRACE(item);
        ASSERT_EQ(player.GetNumberOfItems(FindAsset<ItemSettings>(stock)), 0);
        game.Tap(item);
        game.WaitFor("Shop/Close");
        EXPECT_FALSE(LineShows());
        game.Tap("Shop/Close");
        game.WaitUntilGone("Dialogs/Shop");
    }
}

TEST_F(Visit, AClosedEnclosureCanBeLookedAtAndLeft) {
    game.Tap("World/Dog/Right");
    game.WaitFor("Care/Upgrade");
    EXPECT_FALSE(game.Shows("Care/Tray"));
    EXPECT_EQ(Thing("Care/Empty/Label").Find()->GetComponent<Engine::Text>()->GetText(), "Build up to open this pen.");
    game.PressBackKey();
    game.WaitForMenu("HUD");
    EXPECT_FALSE(MinigameRuntimeManager::Current());
}

// They would fly between the close-up's camera and the guest, over its face.
TEST_F(Visit, TheGroundsButterfliesShowOnlyOnTheGrounds) {
    const auto butterflies = Thing("Grounds/Butterflies").Find()->GetComponent<Engine::ParticleSystem>();
    game.RunFrames(2);
    EXPECT_TRUE(butterflies->visible);
    Open(Unlock("dog")->FindFirst([](const auto&) { return true; }));
    game.Drag("Care/Pet/Item", Guest());
    game.WaitFor("Progress/Back");
    EXPECT_FALSE(butterflies->visible);
    EXPECT_GT(butterflies->ParticleCount(), 0);
    game.Tap("Progress/Back");
    game.WaitForMenu("Care");
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");
    game.RunFrames(2);
    EXPECT_TRUE(butterflies->visible);
}

// The parameter is the screen's size and its language.
class EmptyPen : public Visit, public testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    EmptyPen() : Visit(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())) {}
};

// A pen with no guest says so where the guests' names stand, and says nothing of it once guests have moved in.
TEST_P(EmptyPen, SaysItHasNoGuestYet) {
    const auto record = Unlock("dog")->FindFirst([](const auto&) { return true; });
    const Thing pen = record->GetEnclosure()->GetSceneObject();
    game.PanTo(pen);
    game.Tap(pen);
    game.WaitForMenu("Care");
    game.RunSeconds(0.5f);
    game.Photograph(
        fmt::format("empty-pen-{}x{}-{}", Engine::Screen::Width(), Engine::Screen::Height(), std::get<2>(GetParam())));
    ASSERT_TRUE(game.Shows("Care/Empty"));
    EXPECT_EQ(Thing("Care/Empty/Label").Find()->GetComponent<Engine::Text>()->GetText(),
              Kavo::Localization::Localizer::Get("Care.Empty"));
    EXPECT_FALSE(game.Shows("Care/Guests"));
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    const auto note = Engine::RectTransform::Of(&*Thing("Care/Empty").Find());
    const auto camera = note->GetComponentInParent<Engine::Canvas>()->WorldCamera();
    for (const Vector3& corner : note->WorldCorners()) {
        const Engine::Vector2 point = camera ? camera->WorldToScreenPoint(corner) : corner;
        EXPECT_TRUE(window.Contains(point)) << point.x << ", " << point.y;
    }
    game.Tap("Care/Back");
    game.WaitForMenu("HUD");

    Open(record);
    EXPECT_FALSE(game.Shows("Care/Empty"));
    EXPECT_TRUE(game.Shows("Care/Guests"));
}

INSTANTIATE_TEST_SUITE_P(, EmptyPen, testing::Values(std::tuple{1280, 720, "English"}, std::tuple{720, 1280, "German"}),
                         [](const auto& test) {
                             return fmt::format("{}x{}_{}", std::get<0>(test.param), std::get<1>(test.param),
                                                std::get<2>(test.param));
                         });

// A building's id, and the shape and language of the screen. Dogs go into the shower, and cats get their own care.
struct Stay {
    std::string building;
    int width = 1280;
    int height = 720;
    std::string language = "English";
};

std::string NameOf(const testing::TestParamInfo<Stay>& info) {
    const Stay& stay = info.param;
    if (stay.width == 1280 && stay.height == 720 && stay.language == "English") return stay.building;
    return fmt::format("{}_{}x{}_{}", stay.building, stay.width, stay.height, stay.language);
}

void PrintTo(const Stay& stay, std::ostream* out) { *out << NameOf({stay, 0}); }

class Minigames : public Visit, public testing::WithParamInterface<Stay> {
protected:
    Minigames() : Visit(GetParam().width, GetParam().height, GetParam().language) {}

    void SetUp() override {
        Visit::SetUp();
        for (const char* kind : {"food-", "treat-"}) {
            player.AddItem(std::make_shared<ItemRecord>(FindAsset<ItemSettings>(kind + GetParam().building)));
        }
        Open(Unlock(GetParam().building)->FindFirst([](const auto&) { return true; }));
        home = Guest().Find()->GetTransform().Position();
    }

    static std::string State() { return MinigameRuntimeManager::Current()->State()->Name(); }
    static float Progress() { return Thing("Progress/Fill").Find()->GetComponent<Engine::Image>()->FillAmount(); }
    void Photograph(std::string_view moment) const {
        game.Photograph(fmt::format("{}-{}", NameOf({GetParam(), 0}), moment));
    }

    // The other guest of the pen would stand huge before the camera in the close-ups of the cuddle, wash and grooming.
    bool OtherGuestShows() const { return Guest(0).Find() != nullptr; }

    bool IsCat() const { return GetParam().building == "cat"; }
    std::string ToolMenu() const { return IsCat() ? "CatCare" : "Shower"; }
    Thing Tool(int step) const {
        constexpr const char* Slots[2][4] = {{"Wet", "Soap", "Rinse", "Dry"}, {"Ears", "Brush", "Powder", "Comb"}};
        return fmt::format("{}/{}/Item", ToolMenu(), Slots[IsCat()][step]);
    }
    // The wash or the grooming, up to its first tool's screen.
    void BeginTheCare() {
        game.Drag("Care/Groom/Item", Guest());
        game.WaitForMenu(ToolMenu());
    }
    void AwaitStep(int step) {
        game.WaitFor(Tool(step));
        game.WaitFor("Progress/Back");
    }

    // Holds once the bar, which is on the screen, has been filled. It takes a picture on the way.
    Testing::Driver::Predicate BarFilled(std::string moment) {
        game.WaitFor("Progress/Back");
        return [this, moment, frames = 0]() mutable {
            if (++frames == 100) Photograph(moment);
            return frames > 1 && !Testing::Driver::CanReach("Progress/Back");
        };
    }

    // The care screen is back, the guests in their places, and nothing of the last minigame is left over.
    void ExpectBackAtTheEnclosure(int satisfaction) {
        game.WaitForMenu("Care");
        game.WaitFor("Care/Back");
        game.RunSeconds(1);
        EXPECT_EQ(State(), "Wait");
        EXPECT_TRUE(OtherGuestShows()) << "The other guest stayed away.";
        EXPECT_EQ(enclosure->GetAverageSatisfaction(), satisfaction);
        EXPECT_TRUE(Near(Guest().Find()->GetTransform().Position(), home));
        EXPECT_TRUE(Near(CameraPosition(), pen->Camera()->GetTransform().Position()));
        for (const auto& sound : Engine::FindComponents<Kavo::Audio::AudioObjectComponent>()) {
            const auto playing = sound->CurrentAudioObject();
            EXPECT_THAT(playing ? playing->Name() : "", testing::Not(testing::AnyOf("shower_loop", "purr_loop")));
        }
    }

    void ExpectBackOnTheGrounds() {
        game.WaitForMenu("HUD");
        game.RunSeconds(1);
        EXPECT_FALSE(MinigameRuntimeManager::Current());
        EXPECT_TRUE(Near(CameraPosition(), overview, 0.1f));
        EXPECT_TRUE(Engine::HasAny(CameraController::Instance()->Flag(), Camera::CameraStateFlag::UseInput));
        EXPECT_TRUE(game.CanReach(pen->GetSceneObject()));
    }

    Vector3 home;
};

INSTANTIATE_TEST_SUITE_P(, Minigames, testing::Values(Stay{"dog"}, Stay{"cat"}), NameOf);

// Each step of the wash and of the grooming, and the cuddle, on screens of every shape and in both languages.
class CareSteps : public Minigames {
protected:
    struct Step {
        const char* hint;
        const char* name;
    };

    const Step& StepAt(int step) const {
        static constexpr Step Steps[2][4] = {{{"Shower.Wet.Hint", "Shower.Wet"},
                                              {"Shower.Soap.Hint", "Shower.Soap"},
                                              {"Shower.Rinse.Hint", "Shower.Rinse"},
                                              {"Shower.Dry.Hint", "Shower.Dry"}},
                                             {{"CatCare.Ears.Hint", "CatCare.Ears"},
                                              {"CatCare.Brush.Hint", "CatCare.Brush"},
                                              {"CatCare.Powder.Hint", "CatCare.Powder"},
                                              {"CatCare.Comb.Hint", "CatCare.Comb"}}};
        return Steps[IsCat()][step];
    }

    static std::string TextOf(const Thing& label) { return label.Find()->GetComponent<Engine::Text>()->GetText(); }

    // How tall its letters stand, once it has settled.
    float LetterHeightOf(const Thing& label) {
        game.RunSeconds(0.6f);
        const Engine::Handle<Engine::SceneObject> object = label.Find();
        return object->GetComponent<Engine::Text>()->FontSizeUsed() * object->GetTransform().LossyScale().y;
    }

    // Its rectangle on the screen.
    static Engine::Rect OnScreen(const Thing& thing) {
        const auto rectangle = Engine::RectTransform::Of(&*thing.Find());
        const auto camera = rectangle->GetComponentInParent<Engine::Canvas>()->WorldCamera();
        const auto toScreen = [&](Engine::Vector2 corner) {
            const Engine::Vector3 world = rectangle->TransformPoint({corner, 0});
            return camera ? Engine::Vector2(camera->WorldToScreenPoint(world)) : Engine::Vector2(world);
        };
        const Engine::Vector2 low = toScreen(rectangle->GetRect().Min()), high = toScreen(rectangle->GetRect().Max());
        return Engine::Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
    }

    // The whole rectangle lies in the window.
    static void ExpectInView(const Thing& thing) {
        const auto rectangle = Engine::RectTransform::Of(&*thing.Find());
        ASSERT_TRUE(rectangle) << thing.Path();
        const auto camera = rectangle->GetComponentInParent<Engine::Canvas>()->WorldCamera();
        const Engine::Rect window = Engine::Rect::FromPositionSize({-1, -1}, Engine::Screen::Size() + 2.0f);
        for (const Engine::Vector2& corner : {rectangle->GetRect().Min(), rectangle->GetRect().Max()}) {
            const Engine::Vector3 world = rectangle->TransformPoint({corner, 0});
            const Engine::Vector2 point = camera ? camera->WorldToScreenPoint(world) : world;
            EXPECT_TRUE(window.Contains(point)) << thing.Path() << " reaches " << point.x << ", " << point.y;
        }
    }

    static bool PlaysRefusal() {
        return std::ranges::any_of(Testing::ActivePlayers(), [](const auto& player) {
            const auto sound = player->CurrentAudioObject();
            return sound && sound->Name() == "refuse";
        });
    }

    // Whether a tool there is on the guest.
    bool MeetsGuest(Engine::Vector2 point) const {
        const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(point);
        return std::ranges::any_of(Guest().Find()->GetComponentsInChildren<Engine::Collider>(),
                                   [&](const auto& collider) { return collider->Raycast(ray).has_value(); });
    }

    // Carries the tool from its place to a little beside the guest and lets it go, going round the guest: along the
    // tray, and up a lane past the guest's side. On a tall screen the guest's reach fills the width.
    void CarryBesideGuest(int step) const {
        const std::optional<Engine::Rect> body = ScreenRectOf(Guest());
        ASSERT_TRUE(body);
        const Engine::Vector2 start = Testing::Driver::PointOf(Tool(step));
        const float middle = body->PointAt({0.5f, 0.5f}).y;
        constexpr float Gap = 24;
        using Way = std::array<Engine::Vector2, 3>;
        const std::array ways{Way{start, {body->x - Gap, start.y}, {body->x - Gap, middle}},
                              Way{start, {body->XMax() + Gap, start.y}, {body->XMax() + Gap, middle}}};
        const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
        const auto isClear = [&](const Way& way) {
            for (int leg = 1; leg < 3; ++leg) {
                for (float share = 0; share <= 1; share += 0.02f) {
                    const Engine::Vector2 point = glm::mix(way[leg - 1], way[leg], share);
                    if (!window.Contains(point) || MeetsGuest(point)) return false;
                }
            }
            return true;
        };
        const auto way = std::ranges::find_if(ways, isClear);
        ASSERT_NE(way, ways.end()) << "There is no way round the guest.";
        Testing::Press(start);
        for (int leg = 1; leg < 3; ++leg) Testing::MoveTo((*way)[leg], 20);
        Testing::Release();
    }

    Vector3 PlaceOf(int step) const { return Tool(step).Find()->GetTransform().Parent()->LocalPosition(); }

    // The pill that holds the line rests larger on an upright screen.
    float HintRestScale() const { return GetParam().width < GetParam().height ? 1.4f : 1.0f; }
    float HintScale() const { return Thing(ToolMenu() + "/Hint").Find()->GetTransform().LocalScale().x; }

    // Whether the line has grown enough to be seen.
    bool HintGrew() const { return HintScale() > 1.12f * HintRestScale(); }

    // The line's words lie within its pill.
    static void ExpectLineWithinPill(const Thing& pill) {
        const Engine::Rect bubble = OnScreen(pill), words = OnScreen(pill.Path() + "/Label");
        constexpr float Slack = 1;
        EXPECT_TRUE(words.x >= bubble.x - Slack && words.XMax() <= bubble.XMax() + Slack &&
                    words.y >= bubble.y - Slack && words.YMax() <= bubble.YMax() + Slack)
            << "The line spills out of its pill.";
    }

    // How far the tool's holder is turned from rest, in degrees.
    float TiltOf(int step) const {
        return Engine::Angle(Tool(step).Find()->GetTransform().Parent()->LocalRotation(), Engine::Quaternion());
    }

    // Softly refused, with the pressed wrong tool, if any, shaking, the right tool hopping towards the guest and the
    // line growing for a moment; and the step goes on as it was.
    void ExpectAnswered(int step, Vector3 place, std::optional<int> wrongStep = {}) {
        ExpectTheToolHops(step, place, true, wrongStep);
    }

    // Not refused: the tool hops up towards the guest from its place and back, and the line grows, so that the child
    // sees where it is to be dragged.
    void ExpectShownTheWay(int step, Vector3 place) { ExpectTheToolHops(step, place, false); }

    // Each part of the answer stays long enough to be caught in a still frame or two.
    void ExpectTheToolHops(int step, Vector3 place, bool isRefused, std::optional<int> wrongStep = {}) {
        constexpr float FarHop = 40;
        constexpr float SeenTime = 0.25f;
        const std::string state = State();
        bool refused = false;
        float hopTime = 0, growthTime = 0, tilt = 0;
        // How far the tool's icon reaches into the line above it, whose letters begin a little above its edge.
        const Thing hint = ToolMenu() + "/Hint/Label";
        float reach = -Engine::Math::Infinity;
        for (int frame = 0; frame < 50; ++frame) {
            refused |= PlaysRefusal();
            if (HintGrew()) {
                growthTime += Testing::TestApplication::FrameTime;
                ExpectLineWithinPill(ToolMenu() + "/Hint");
            }
            const Vector3 way = PlaceOf(step) - place;
            if (way.y > 0 && glm::length(way) > FarHop) hopTime += Testing::TestApplication::FrameTime;
            if (wrongStep) tilt = std::max(tilt, TiltOf(*wrongStep));
            reach = std::max(reach, OnScreen(Tool(step).Path() + "/Icon").YMax() - OnScreen(hint).y);
            game.RunFrames(1);
        }
        EXPECT_EQ(refused, isRefused) << step;
        EXPECT_LT(reach, 12) << step << ": the hopping tool covers the line.";
        EXPECT_GT(hopTime, SeenTime) << step << ": the hop is too small or too short to be seen.";
        EXPECT_GT(growthTime, SeenTime) << step << ": the line's swell is too small or too short to be seen.";
        if (wrongStep) {
            EXPECT_GT(tilt, 6) << step << ": the wrong tool did not shake.";
        }
        EXPECT_EQ(State(), state);
        game.RunSeconds(0.6f);
        EXPECT_TRUE(Near(PlaceOf(step), place));
        EXPECT_NEAR(HintScale(), HintRestScale(), 0.001f) << step << ": the line's pill is not back at rest.";
        if (wrongStep) {
            EXPECT_LT(TiltOf(*wrongStep), 0.1f);
        }
    }
};

// Wide, nearly square, and upright at two sizes.
constexpr std::pair<int, int> CareScreens[] = {{1280, 720}, {720, 1280}, {1024, 768}, {1080, 1920}};

INSTANTIATE_TEST_SUITE_P(, CareSteps, testing::ValuesIn([] {
                             std::vector<Stay> stays;
                             for (const char* building : {"dog", "cat"}) {
                                 for (const auto [width, height] : CareScreens) {
                                     for (const char* language : {"English", "German"}) {
                                         stays.push_back({building, width, height, language});
                                     }
                                 }
                             }
                             return stays;
                         }()),
                         NameOf);

TEST_P(CareSteps, SayWhatToDoAndHowFarTheyHaveGot) {
    using Kavo::Localization::Localizer;
    game.Drag("Care/Pet/Item", Guest());
    game.WaitFor("Progress/Back");
    EXPECT_GT(Testing::Driver::OpacityOfStack({"Progress/Back", "Petting/Back"}), 0.99f) << "Back, with no lesson";
    EXPECT_EQ(TextOf("Petting/Hint/Label"), Localizer::Get("Pet.Hint"));
    ExpectInView("Petting/Hint");
    const float cuddleLetters = LetterHeightOf("Petting/Hint/Label");
    game.Stroke(Guest(), BarFilled("cuddle"));
    ExpectBackAtTheEnclosure(2);
    EXPECT_FALSE(game.Shows("Care/Groom/Plate/Done"));

    BeginTheCare();
    const Thing hint = ToolMenu() + "/Hint";
    for (int step = 0; step < 4; ++step) {
        AwaitStep(step);
        EXPECT_EQ(TextOf(hint.Path() + "/Label"), Localizer::Get(StepAt(step).hint)) << step;
        EXPECT_EQ(TextOf(fmt::format("{}/Name", Tool(step).Path().substr(0, Tool(step).Path().rfind("/Item")))),
                  Localizer::Get(StepAt(step).name));
        for (int tool = 0; tool < 4; ++tool) ExpectInView(Tool(tool));
        ExpectInView(hint);
        if (step == 0) {
            EXPECT_NEAR(LetterHeightOf(hint.Path() + "/Label"), cuddleLetters, 0.02f * cuddleLetters)
                << "The cuddle's line reads as well as the others.";
        }
        ExpectInView("Progress/Meter");
        EXPECT_EQ(Progress(), 0);

        // The wrong tool, a tap on the right one, quick or held a moment, and a bare finger on the guest.
        const Vector3 place = PlaceOf(step);
        const int wrongStep = (step + 1) % 4;
        Testing::Tap(Testing::Driver::PointOf(Tool(wrongStep)));
        if (step == 0) {
            // Answered again while the first answer still swells the line.
            game.RunFrames(6);
            Testing::Tap(Testing::Driver::PointOf(Tool(wrongStep)));
        }
        ExpectAnswered(step, place, wrongStep);
        Testing::Tap(Testing::Driver::PointOf(Tool(step)));
        ExpectShownTheWay(step, place);
        Testing::Press(Testing::Driver::PointOf(Tool(step)));
        game.RunFrames(3);
        Testing::Release();
        ExpectShownTheWay(step, place);
        if (step == 0) {
            Testing::Tap(Testing::Driver::PointOf(Guest()));
            ExpectAnswered(step, place);
        }
        // The wrong tool carried to the guest is answered again where it is let go, once the press's answer is over.
        Testing::Press(Testing::Driver::PointOf(Tool(wrongStep)));
        Testing::MoveTo(Testing::Driver::PointOf(Guest()), 45);
        Testing::Release();
        ExpectAnswered(step, place, wrongStep);
        // The right tool let go beside the guest, where it has done nothing, is shown the way too.
        if (GetParam().width > GetParam().height) {
            CarryBesideGuest(step);
            ExpectShownTheWay(step, place);
            EXPECT_EQ(Progress(), 0) << "The tool met the guest on its way.";
        }

        float halfway = 0;
        game.Rub(Tool(step), Guest(), [this, &halfway, filled = BarFilled(fmt::format("step{}", step + 1))]() mutable {
            if (halfway == 0 && Progress() > 0.5f) halfway = Progress();
            return filled();
        });
        EXPECT_GT(halfway, 0.5f) << "The bar did not fill on the way.";
        for (int frame = 0; frame < 20; ++frame) {
            game.RunFrames(1);
            EXPECT_FALSE(PlaysRefusal()) << "The right tool was answered as wrong in step " << step;
        }
    }
    ExpectBackAtTheEnclosure(3);

    game.Tap(Toy());
    game.WaitFor("Progress/Back");
    EXPECT_EQ(TextOf("Toy/Hint/Label"), Localizer::Get(GuestWords::Id("Toy.Hint", std::ssize(enclosure->Animals()))));
    ExpectInView("Toy/Hint");
    game.WaitUntil("the play is over", BarFilled("toy"));
    ExpectBackAtTheEnclosure(4);
    game.Tap("Care/Back");
    ExpectBackOnTheGrounds();
}

// A child rubs the guest to and fro along its body, a little past its sides, at a steady speed of a hand. Each step,
// and the cuddle, is done in a few seconds of that, on every screen.
TEST_P(CareSteps, FinishUnderANormalRubInAFewSeconds) {
    constexpr int Fewest = 110, Most = 250;
    const auto framesToFinish = [this](std::optional<int> step) {
        const std::optional<Engine::Rect> body = ScreenRectOf(Guest());
        const float hand = 750 * std::min(Engine::Screen::Width(), Engine::Screen::Height()) / 720.0f;
        const Engine::Vector2 left = body->PointAt({0, 0.4f}), right = body->PointAt({1, 0.4f});
        const float length = glm::length(right - left);
        if (step) {
            Testing::Press(Testing::Driver::PointOf(Tool(*step)));
            Testing::MoveTo(left, 12);
        } else {
            Testing::Press(left);
        }
        int frames = 0;
        for (float way = 0; game.CanReach("Progress/Back") && frames <= Most; ++frames) {
            way += hand * Testing::TestApplication::FrameTime;
            const float along = std::fmod(way, 2 * length) / length;
            Testing::MoveTo(glm::mix(left, right, along < 1 ? along : 2 - along));
        }
        Testing::Release();
        return frames;
    };
    game.Drag("Care/Pet/Item", Guest());
    game.WaitFor("Progress/Back");
    game.RunSeconds(0.5f);
    EXPECT_THAT(framesToFinish(std::nullopt), testing::AllOf(testing::Ge(Fewest), testing::Le(Most))) << "cuddle";
    ExpectBackAtTheEnclosure(2);
    EXPECT_FALSE(game.Shows("Care/Groom/Plate/Done"));

    BeginTheCare();
    for (int step = 0; step < 4; ++step) {
        AwaitStep(step);
        game.RunSeconds(0.3f);
        EXPECT_THAT(framesToFinish(step), testing::AllOf(testing::Ge(Fewest), testing::Le(Most))) << step;
    }
    // With the last step done, its line asks for nothing more while the guest cheers.
    game.RunSeconds(0.3f);
    EXPECT_FALSE(Testing::Driver::Shows(ToolMenu() + "/Hint"));
    ExpectBackAtTheEnclosure(3);
}

// A stroke that ends with the bar nearly full finishes the step; one that ends halfway leaves it waiting for more.
TEST_P(Minigames, FinishAStepWhenAStrokeEndsNearlyFull) {
    const auto upTo = [](float share) { return [share] { return Progress() >= share; }; };
    game.Drag("Care/Pet/Item", Guest());
    game.WaitFor("Progress/Back");
    game.Stroke(Guest(), upTo(0.5f));
    game.RunSeconds(0.5f);
    EXPECT_EQ(State(), "Wait");
    EXPECT_TRUE(game.CanReach("Progress/Back"));
    game.Stroke(Guest(), upTo(0.88f));
    game.RunFrames(3);
    EXPECT_FALSE(game.CanReach("Progress/Back")) << "The cuddle waits for one more stroke.";
    ExpectBackAtTheEnclosure(2);
    EXPECT_FALSE(game.Shows("Care/Groom/Plate/Done"));

    BeginTheCare();
    for (int step = 0; step < 4; ++step) {
        AwaitStep(step);
        game.Rub(Tool(step), Guest(), upTo(0.5f));
        game.RunSeconds(0.5f);
        EXPECT_TRUE(game.CanReach("Progress/Back")) << step;
        game.Rub(Tool(step), Guest(), upTo(0.88f));
        game.RunFrames(3);
        EXPECT_FALSE(game.CanReach("Progress/Back")) << "Step " << step << " waits for one more stroke.";
    }
    ExpectBackAtTheEnclosure(3);
}

TEST_P(Minigames, ArePlayedToTheirEnds) {
    game.WaitFor(Guest());
    Photograph("care");
    game.Drag("Care/Food/Item", pen->FoodBowl()->GetSceneObject());
    game.Drag("Care/Water/Item", pen->WaterBowl()->GetSceneObject());
    game.Drag("Care/Clean/Item", pen->Dirt());
    game.RunSeconds(0.3f);
    Photograph("chores");
    EXPECT_EQ(player.CanCycleDay(), CycleDayError::None);

    game.Drag("Care/Pet/Item", Guest());
    game.WaitFor("Progress/Back");
    EXPECT_FALSE(OtherGuestShows()) << "cuddle";
    game.Stroke(Guest(), BarFilled("petting"));
    game.RunSeconds(0.5f);
    Photograph("petted");
    ExpectBackAtTheEnclosure(2);
    EXPECT_FALSE(game.Shows("Care/Groom/Plate/Done"));

    BeginTheCare();
    for (int step = 0; step < 4; ++step) {
        game.WaitFor(Tool(step));
        EXPECT_FALSE(OtherGuestShows()) << step;
        game.Rub(Tool(step), Guest(), BarFilled(fmt::format("step{}", step + 1)));
    }
    game.RunSeconds(1.6f);
    Photograph("groomed");
    ExpectBackAtTheEnclosure(3);
    EXPECT_TRUE(game.Shows("Care/Groom/Plate/Done")) << "The Pamper button shows no tick, as the others do.";

    game.Tap(Toy());
    game.WaitUntil("the play is over", BarFilled("toy"));
    ExpectBackAtTheEnclosure(4);

    game.Tap("Care/Back");
    ExpectBackOnTheGrounds();
}

// A close-up's screen lies over the grounds, so a find that it showed could not be tapped: it shows none, as no
// butterfly and no dirt, and the finds are there again on return. The care screen's counters lie over the grounds
// beyond the pen, so it shows none either.
class FindsInCloseUps : public Minigames {
protected:
    static std::vector<std::string> Drawn() {
        std::vector<std::string> drawn;
        for (const auto& find : Engine::FindComponents<GameLogic::World::Collectible>()) {
            for (const auto& renderer : find->GetComponentsInChildren<Engine::Renderer>()) {
                const auto particles = dynamic_cast<const Engine::ParticleSystem*>(&*renderer);
                if (renderer->IsActiveAndEnabled() && (!particles || particles->visible)) {
                    drawn.push_back(renderer->GetSceneObject().Path());
                }
            }
        }
        return drawn;
    }
};

TEST_P(FindsInCloseUps, AreNotDrawnThere) {
    player.Record()->SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(player.Record()->Collectibles())) player.Collect(find);
    const auto coins = FindAsset<ItemSettings>("coins");
    const auto& spawnpoint = CollectiblesManager::Instance()->Spawnpoints().front();
    CollectiblesManager::SpawnCollectible(player, spawnpoint.Position(), spawnpoint.Rotation(), coins, false);
    game.RunFrames(3);
    EXPECT_THAT(Drawn(), testing::IsEmpty()) << "at the pen";

    // One that comes meanwhile, beside the guest, and is taken before the close-up ends, since the care screen's tools
    // would lie behind it.
    const auto expectNoneDrawnIn = [&](const std::string& closeUp) {
        game.WaitFor("Progress/Back");
        const Engine::Ray sight = Engine::Camera::Main()->ViewportPointToRay({0.75f, 0.3f});
        CollectiblesManager::SpawnCollectible(player, Camera::GroundPoint(sight), {}, coins, false);
        game.RunFrames(3);
        Photograph(closeUp + "-finds");
        EXPECT_THAT(Drawn(), testing::IsEmpty()) << "in the " << closeUp;
        player.Collect(player.Record()->Collectibles().back());
    };
    game.Drag("Care/Pet/Item", Guest());
    expectNoneDrawnIn("cuddle");
    game.Tap("Progress/Back");
    ExpectBackAtTheEnclosure(1);

    BeginTheCare();
    expectNoneDrawnIn(IsCat() ? "grooming" : "wash");
    game.PressBackKey();
    ExpectBackAtTheEnclosure(1);
    EXPECT_THAT(Drawn(), testing::IsEmpty()) << "back at the pen";
    game.Tap("Care/Back");
    ExpectBackOnTheGrounds();
    EXPECT_THAT(Drawn(), testing::Not(testing::IsEmpty())) << "on the grounds";
}

INSTANTIATE_TEST_SUITE_P(, FindsInCloseUps,
                         testing::Values(Stay{"dog"}, Stay{"cat", 1024, 768}, Stay{"cat", 720, 1280, "German"}),
                         NameOf);

TEST_P(Minigames, CanBeLeftHalfway) {
    const auto forASecond = [] { return [frames = 0]() mutable { return ++frames > 60; }; };
    game.Drag("Care/Pet/Item", Guest());
    game.WaitFor("Progress/Back");
    game.Stroke(Guest(), forASecond());
    game.Tap("Progress/Back");
    ExpectBackAtTheEnclosure(1);

    game.Drag("Care/Groom/Item", Guest());
    game.WaitFor("Progress/Back");
    EXPECT_FALSE(OtherGuestShows());
    game.Rub(Tool(0), Guest(), [this, done = forASecond()]() mutable {
        if (!done()) return false;
        game.PressBackKey();
        return true;
    });
    ExpectBackAtTheEnclosure(1);
    EXPECT_FALSE(game.Shows("Care/Groom/Plate/Done")) << "A wash left halfway is not done.";

    game.Tap(Toy());
    game.Tap("Progress/Back");
    ExpectBackAtTheEnclosure(1);

    game.Drag("Care/Treat/Item", Guest());
    ExpectBackAtTheEnclosure(2);
    EXPECT_TRUE(enclosure->UsedTreat());

    game.PressBackKey();
    ExpectBackOnTheGrounds();
}

// The pen's dirt would stand huge before the guest in the close-ups of an upright screen. It is there again, as dirty
// as it was, once they are over.
TEST_P(Minigames, KeepThePensDirtOutOfTheCloseUps) {
    const auto dirtDrawn = [this] {
        const auto renderers = pen->Dirt()->GetComponentsInChildren<Engine::Renderer>();
        return std::ranges::count_if(renderers, [](const auto& renderer) { return renderer->IsActiveAndEnabled(); });
    };
    ASSERT_TRUE(enclosure->IsDirty());
    const auto drawnInCare = dirtDrawn();
    ASSERT_GT(drawnInCare, 0);
    for (const char* tool : {"Care/Pet/Item", "Care/Groom/Item"}) {
        game.Drag(tool, Guest());
        game.WaitFor("Progress/Back");
        EXPECT_EQ(dirtDrawn(), 0) << tool;
        game.Tap("Progress/Back");
        game.WaitForMenu("Care");
        game.WaitFor("Care/Back");
        EXPECT_EQ(dirtDrawn(), drawnInCare) << tool;
    }
    EXPECT_TRUE(enclosure->IsDirty());
    game.Drag("Care/Clean/Item", pen->Dirt());
    EXPECT_FALSE(enclosure->IsDirty());
}

// The soap lathers the guest where it goes, and the water takes the lather off where it falls; what is left when the
// rinse's time is full goes with its end.
class Wash : public Minigames {
protected:
    int LatheredPatches() const {
        const auto patches = Guest().Find()->FindChild("Foam")->GetComponentsInChildren<Engine::ParticleSystem>();
        return static_cast<int>(std::ranges::count_if(patches, [](const auto& patch) { return patch->emit; }));
    }

    // Sweeps the tool to and fro over the guest's body, row by row, until it is done.
    void RubAllOver(int step, const Testing::Driver::Predicate& isDone) {
        const std::optional<Engine::Rect> body = ScreenRectOf(Guest());
        ASSERT_TRUE(body);
        Testing::Press(Testing::Driver::PointOf(Tool(step)));
        constexpr int Rows = 6, Columns = 8;
        for (int sweep = 0; !isDone(); ++sweep) {
            ASSERT_LT(sweep, 20) << "Rubbing all over leads nowhere.";
            for (int row = 0; row < Rows && !isDone(); ++row) {
                for (int column = 0; column < Columns; ++column) {
                    const float across = (row % 2 ? Columns - 1 - column : column) / float(Columns - 1);
                    Testing::MoveTo(body->PointAt({0.15f + 0.7f * across, 0.15f + 0.7f * row / float(Rows - 1)}), 2);
                }
            }
        }
        Testing::Release();
    }
};

INSTANTIATE_TEST_SUITE_P(, Wash, testing::Values(Stay{"dog"}, Stay{"dog", 720, 1280}), NameOf);

TEST_P(Wash, TheRinseTakesTheLatherWhereTheWaterFalls) {
    BeginTheCare();
    game.WaitFor(Tool(0));
    game.Rub(Tool(0), Guest(), BarFilled("wet"));
    game.WaitFor(Tool(1));
    RubAllOver(1, BarFilled("lathered"));
    const int lathered = LatheredPatches();
    EXPECT_GE(lathered, 4) << "The soap went all over the guest.";

    game.WaitFor(Tool(2));
    game.WaitFor("Progress/Back");
    game.Drag(Tool(2), Guest());
    game.RunSeconds(0.5f);
    EXPECT_EQ(State(), "Wait for Second Shower");
    const int leftAfterATouch = LatheredPatches();
    EXPECT_LT(leftAfterATouch, lathered) << "The water took no lather where it fell.";
    EXPECT_GT(leftAfterATouch, lathered / 2) << "The first touch took most of the lather.";

    RubAllOver(2, BarFilled("rinsed"));
    game.WaitFor(Tool(3));
    EXPECT_EQ(LatheredPatches(), 0);
}

// Stroking fills the bar by how long the finger moves over the guest, whatever the screen's shape.
class Cuddle : public Minigames {};

INSTANTIATE_TEST_SUITE_P(, Cuddle,
                         testing::Values(Stay{"dog"}, Stay{"dog", 720, 1280}, Stay{"dog", 1024, 768},
                                         Stay{"cat", 720, 1280}),
                         NameOf);

TEST_P(Cuddle, FillsAsFastOnEveryShape) {
    constexpr int Frames = 90;
    game.Drag("Care/Pet/Item", Guest());
    game.WaitFor("Progress/Back");
    game.RunSeconds(0.5f);
    game.Stroke(Guest(), [frames = 0]() mutable { return ++frames > Frames; });
    const float stroked = Frames * Testing::Driver::FrameTime;
    const float target = GameSettings::MinigamePetSettings().Time();
    EXPECT_NEAR(Progress(), stroked / target, 0.03f);
}

// On the size of screen where a tap on the first tool as the screen slid in was once not answered.
class OpeningCare : public CareSteps {};

INSTANTIATE_TEST_SUITE_P(, OpeningCare, testing::Values(Stay{"dog", 1366, 768}, Stay{"cat", 1366, 768}), NameOf);

// The screen is on its way in before the first step begins; a tap on the first tool then is answered all the same.
TEST_P(OpeningCare, AnswersATapOnTheFirstToolAsItComes) {
    game.Drag("Care/Groom/Item", Guest());
    game.WaitUntil("the first tool shows",
                   [this] { return Testing::Driver::Shows(Tool(0)) && !Testing::Driver::Shows("Shutter/Cover"); });
    const Vector3 place = PlaceOf(0);
    Testing::Tap(Testing::Driver::PointOf(Tool(0)));
    bool hopped = false, grew = false;
    for (int frame = 0; frame < 40; ++frame) {
        hopped |= glm::length(PlaceOf(0) - place) > 40;
        grew |= HintGrew();
        game.RunFrames(1);
    }
    EXPECT_TRUE(hopped && grew) << "The tap on the first tool went unanswered.";
    EXPECT_FALSE(PlaysRefusal());
}
// A guest that plays with a toy stands where that toy says, on either side of the pen and whichever species it is.
class ToyPlay : public Visit, public testing::WithParamInterface<const char*> {};

TEST_P(ToyPlay, TheGuestStandsAtTheToysStandpoint) {
    const std::string species = GetParam();
    const auto pen = Unlock(species)->FindFirst([](const auto&) { return true; });
    Open(pen);
    for (const auto& toy : pen->GetEnclosure()->InteractableObjects()) {
        pen->LoadOrCreateInteractableObject(toy->Settings())->SetUnlocked(true);
        toy->Controller()->UpdateUnlocked(true);
    }
    game.RunFrames(3);
    for (int index = 0; index < 2; ++index) {
        const auto toy = pen->GetEnclosure()->InteractableObjects().at(index);
        ASSERT_TRUE(toy->Settings()->Standpoint()) << toy->Settings()->Id();
        game.Tap(Toy(index));
        game.WaitFor("Progress/Back");
        game.RunSeconds(0.6f);
        game.Photograph(fmt::format("toy-{}-{}", species, index));
        const Vector3 standpoint = toy->GetSpawnpoint().WorldPosition(toy->SpawnpointHolder());
        float nearest = Engine::Math::Infinity;
        for (int guest = 0; guest < 2; ++guest) {
            nearest = std::min(nearest, glm::distance(Guest(guest).Find()->GetTransform().Position(), standpoint));
        }
        EXPECT_LT(nearest, 0.05f) << toy->Settings()->Id();
        game.WaitUntil("the play is over", [] { return !Testing::Driver::Shows("Progress/Back"); });
        game.WaitForMenu("Care");
        game.RunSeconds(1);
        game.Photograph(fmt::format("toy-{}-{}-after", species, index));
    }
}

// The rat rides its swing's seat while it plays, rather than standing on the floor before it.
TEST_F(Visit, TheRatSwingsOnItsSwing) {
    const auto pen = Unlock("rat")->FindFirst([](const auto&) { return true; });
    Open(pen);
    const auto swing = pen->GetEnclosure()->InteractableObjects().at(0);
    ASSERT_EQ(swing->Settings()->Model()->Name(), "rat_swing");
    game.Tap(Toy(0));
    game.WaitFor("Progress/Back");
    // Where the higher of the two guests is, from the foot of the swing.
    const auto rider = [&] {
        const Vector3 first = Guest(0).Find()->GetTransform().Position(),
                      second = Guest(1).Find()->GetTransform().Position();
        return (first.y > second.y ? first : second) - swing->GetTransform().Position();
    };
    std::vector<Vector3> ride;
    for (int moment = 0; moment < 6; ++moment) {
        game.RunSeconds(0.3f);
        ride.push_back(rider());
        EXPECT_GT(ride.back().y, 0.25f) << moment;
    }
    float swung = 0;
    for (const Vector3& at : ride) swung = std::max(swung, glm::distance(at, ride.front()));
    EXPECT_GT(swung, 0.3f) << "The rider keeps still while the seat swings.";
    game.WaitUntil("the play is over", [] { return !Testing::Driver::Shows("Progress/Back"); });
}

INSTANTIATE_TEST_SUITE_P(, ToyPlay,
                         testing::Values("dog", "cat", "hamster", "duck", "rat", "chinchilla", "pony", "alpaca"));

}  // namespace
}  // namespace Nestwell
