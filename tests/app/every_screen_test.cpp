#include <fmt/format.h>

#include <set>

#include "engine/input/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/quests/quest_manager.hpp"
#include "game/model/quests/quest_record.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/daily_spin_dialogs.hpp"
#include "game/screens/dialogs/message_boxes.hpp"
#include "game/screens/dialogs/mission_dialogs.hpp"
#include "game/screens/dialogs/options_dialog.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/dialogs/quests_dialog.hpp"
#include "game/screens/dialogs/shop_dialog.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/drag_target.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/collectibles/collectible_record.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/app/finds_on_screen.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/legible_words.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Kavo::UI::Window::MenuManager;

struct Shape {
    int width;
    int height;
};

constexpr Shape Shapes[] = {{1024, 768},  {1280, 720}, {1366, 768},  {1920, 1080},
                            {2560, 1440}, {720, 1280}, {1080, 1920}, {768, 1024}};

// The open dialog that lies on top, or else the current menu. The tutorial's finger is no screen: it points at one.
Handle<SceneObject> OpenScreen() {
    const Handle<SceneObject> finger = UI::Dialogs::UITutorialFinger::Instance()->GetSceneObject();
    Handle<SceneObject> top;
    MenuManager::Instance()->FindFirstModalDialog([&](auto dialog) {
        if (!dialog || !dialog->IsActive() || dialog->IsHiding()) return false;
        if (const Handle<SceneObject> object = dynamic_cast<Engine::Component&>(*dialog).GetSceneObject();
            object != finger) {
            top = object;
        }
        return false;
    });
    return top ? top : MenuManager::Instance()->CurrentMenu()->GetSceneObject();
}

// Every button and drag item below it that a player may use now.
std::vector<Handle<SceneObject>> ThingsToTap(const SceneObject& screen) {
    std::set<Handle<SceneObject>> things;
    for (const auto& listener : screen.GetComponentsInChildren<Kavo::UI::Widgets::PointerEventListener>()) {
        if (listener->IsInteractable()) things.insert(listener->GetSceneObject());
    }
    for (const auto& item : screen.GetComponentsInChildren<Kavo::UI::Widgets::DragDropItem>()) {
        if (item->IsDraggable()) {
            things.insert(item->GetSceneObject());
        } else {
            things.erase(item->GetSceneObject());
        }
    }
    return {things.begin(), things.end()};
}

// What the care screen's items are dropped on.
std::vector<Handle<SceneObject>> DropTargets() {
    std::vector<Handle<SceneObject>> targets;
    const auto runtime = MinigameRuntimeManager::Current();
    const auto pen = runtime ? std::dynamic_pointer_cast<EnclosureController>(runtime->Target()) : nullptr;
    if (!pen) return targets;
    for (const auto& target : pen->GetEnclosure()->DragTargets()) {
        targets.push_back(dynamic_cast<Engine::Component&>(*target).GetSceneObject());
    }
    return targets;
}

std::vector<Vector2> ScreenCorners(const Engine::RectTransform& rect) {
    const Handle<Engine::Camera> camera = rect.GetComponentInParent<Engine::Canvas>()->WorldCamera();
    std::vector<Vector2> corners;
    for (const Vector2 corner : rect.WorldCorners()) {
        corners.push_back(camera ? Vector2(camera->WorldToScreenPoint({corner, 0})) : corner);
    }
    return corners;
}

bool IsOnScreen(Vector2 point, float slack = 0) {
    return glm::all(glm::greaterThan(point, Vector2(-slack))) &&
           glm::all(glm::lessThan(point, Engine::Screen::Size() + slack));
}

bool LiesOnScreen(const Engine::RectTransform& rect) {
    return std::ranges::all_of(ScreenCorners(rect), [](Vector2 corner) { return IsOnScreen(corner, 1); });
}

// A backdrop that takes a tap beside its dialog's panel.
bool FillsTheScreen(const Engine::RectTransform& rect) {
    return rect.GetComponentInParent<Engine::Canvas>()->GetRectTransform().GetRect().Size() == rect.GetRect().Size();
}

Vector2 MiddleOnScreen(const CollectibleRecord& find) {
    for (const auto& collectible : Engine::FindComponents<Collectible>()) {
        if (collectible->GetCollectibleRecord().get() != &find) continue;
        const Engine::Bounds bounds = collectible->GetComponent<Engine::Collider>()->GetBounds();
        return Engine::Camera::Main()->WorldToScreenPoint(bounds.center);
    }
    return Vector2(-1);
}

// What passes over the screen for a moment, as the coins of a reward that fly to the counter, hides nothing for long.
// The tutorial's finger turns to cover as little as it can around what it points at, and may cover that thing's own
// words when every other way covers more: only the finger itself can weigh that.
bool HidesNoWords(const Engine::Graphic& graphic) {
    return graphic.GetComponentInParent<UI::Shared::FloatingMessage>() ||
           graphic.GetSceneObject().IsChildOf(UI::Dialogs::UITutorialFinger::Instance()->GetSceneObject());
}

// Where the models of a find lie on the screen.
Engine::Rect OutlineOnScreen(const CollectibleRecord& find) {
    for (const auto& collectible : Engine::FindComponents<Collectible>()) {
        if (collectible->GetCollectibleRecord().get() == &find) return OnScreen(ModelsOf(*collectible));
    }
    return {};
}

// Why a player cannot tap it, or nothing.
std::string Obstacle(Handle<SceneObject> thing) {
    const Engine::RectTransform* rect = Engine::RectTransform::Of(&*thing);
    if (rect && FillsTheScreen(*rect)) return "";
    if (rect && !LiesOnScreen(*rect)) return "it reaches out of the window";
    return Testing::Driver::WhatKeepsFrom(thing);
}

// The corners of a box in the world, seen by the main camera, on the screen.
std::vector<Engine::Vector3> ScreenCorners(const Engine::Bounds& box) {
    std::vector<Engine::Vector3> corners;
    const auto camera = Engine::Camera::Main();
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.push_back(camera->WorldToScreenPoint(box.center + side * box.extents));
    }
    return corners;
}

// The box around the models below it, seen by the main camera: its corners on the screen.
std::vector<Engine::Vector3> ScreenCorners(const SceneObject& object) {
    std::optional<Engine::Bounds> box;
    for (const auto& renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        const Engine::Bounds bounds = renderer->GetBounds();
        if (box) {
            box->Encapsulate(bounds);
        } else {
            box = bounds;
        }
    }
    return box ? ScreenCorners(*box) : std::vector<Engine::Vector3>{};
}

// The rectangle on the screen that holds these points.
Engine::Rect ScreenRect(const std::vector<Engine::Vector3>& corners) {
    const Engine::Bounds box = Engine::Bounds::Around(corners);
    return Engine::Rect::FromMinMax(Vector2(box.Min()), Vector2(box.Max()));
}

Engine::Rect ScreenRect(const Engine::RectTransform& rect) {
    const std::vector<Vector2> corners = ScreenCorners(rect);
    return Engine::Rect::FromMinMax(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
}

// What the screen draws over a part of the window, backdrops aside.
std::vector<std::string> GraphicsOver(const SceneObject& screen, const Engine::Rect& area) {
    std::vector<std::string> over;
    for (const auto& graphic : screen.GetComponentsInChildren<Engine::Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a == 0) continue;
        if (ScreenRect(graphic->GetRectTransform()).Overlaps(area) && !FillsTheScreen(graphic->GetRectTransform())) {
            over.push_back(graphic->GetSceneObject().Path());
        }
    }
    return over;
}

// The fences of an enclosure are part of its building's model, beside it.
Handle<SceneObject> FenceOf(const EnclosureRecord& pen) {
    const SceneObject& enclosure = pen.GetEnclosure()->GetSceneObject();
    return Testing::Thing(fmt::format("{}/{}Pen", enclosure.Parent()->Path(), enclosure.Name())).Find();
}

class LongEveryScreen : public testing::TestWithParam<std::tuple<Shape, const char*>> {
protected:
    static Shape ScreenShape() { return std::get<0>(GetParam()); }
    static const char* Language() { return std::get<1>(GetParam()); }

    void Start(const Testing::Driver::Files& files) { Start(files, ScreenShape(), store.Path()); }

    void Start(const Testing::Driver::Files& files, Shape shape, const std::filesystem::path& folder) {
        game.emplace(Engine::ApplicationSettings{.dataFolder = folder, .systemLanguage = Language()}, shape.width,
                     shape.height, files);
    }

    void TearDown() override {
        if (game) {
            EXPECT_THAT(game->TakeWarnings(), testing::IsEmpty());
        }
    }

    // Fails for every thing on the open screen that a player could not tap, and for all words on it that a player could
    // not read.
    void Expect(std::string_view name) {
        game->RunSeconds(1);
        game->Photograph(
            fmt::format("{}-{}x{}-{}", name, Engine::Screen::Width(), Engine::Screen::Height(), Language()));
        const Handle<SceneObject> screen = OpenScreen();
        std::vector<Handle<SceneObject>> things = ThingsToTap(*screen);
        if (screen->Name() == "Care") std::ranges::copy(DropTargets(), std::back_inserter(things));
        std::vector<std::string> faults;
        for (const auto& thing : things) {
            if (const std::string obstacle = Obstacle(thing); !obstacle.empty()) {
                faults.push_back(fmt::format("{}: {}", thing->Path(), obstacle));
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << name << " on " << screen->Path();
        EXPECT_THAT(Testing::IllegibleWords(*screen, HidesNoWords), testing::IsEmpty())
            << name << " on " << screen->Path();
    }

    // Some dialogs go of themselves.
    template <class Dialog>
    void ExpectDialog(std::string_view name, bool goesByItself = false) {
        const auto dialog = Dialog::Instance();
        game->WaitUntil(name, [&] { return !dialog->IsPending() && dialog->IsActive(); });
        Expect(name);
        if (!goesByItself) dialog->Hide();
        game->WaitUntilGone(dialog->GetSceneObject());
    }

    std::shared_ptr<EnclosureRecord> Host(const std::string& house) {
        const auto building = Keeper::Record().Buildings().LoadOrCreateRecord(house);
        building->SetUnlocked(true);
        game->RunFrames(3);
        const auto pen = building->FindFirst([](const auto&) { return true; });
        MissionManager::StartRandomMission(LocalPlayer::Instance(), pen, {});
        game->WaitFor("Offer/Accept");
        Expect("offer");
        game->Tap("Offer/Accept");
        game->WaitUntil("the guest arrives", [&] { return !pen->IsEmpty(); });
        return pen;
    }

    void ExpectTheTitle() {
        Expect("title");
        game->Tap("MainMenu/Options");
        ExpectDialog<UI::Dialogs::UIOptionsDialog>("options-on-the-title");
        game->Tap("MainMenu/Play");
        game->WaitForMenu("HUD");
        game->WaitUntilGone("Shutter");
    }

    // Three quests, the first done: the list shows a reward to collect, and the quests' badges show.
    static void StartQuests() {
        QuestManager::StartAllQuestChains(LocalPlayer::Instance());
        Keeper::Record().Quests().GetQuest(0)->Succeed();
    }

    // A find that turns up in view of the camera is seen whole, with nothing drawn over it, and taken by a tap on its
    // middle.
    void ExpectFindsInViewCanBeTaken() {
        LocalPlayer& player = LocalPlayer::Instance();
        PlayerRecord& record = *player.Record();
        record.SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
        for (const auto& find : std::vector(record.Collectibles())) player.Collect(find);
        game->WaitForTheView();
        std::vector<std::string> faults;
        for (const auto& spawnpoint : CollectiblesManager::Instance()->Spawnpoints()) {
            const std::string place = fmt::format("the find at spawn point {}", spawnpoint.Guid());
            CollectiblesManager::SpawnCollectible(player, spawnpoint.Position(), spawnpoint.Rotation(),
                                                  FindAsset<ItemSettings>("coins"), false);
            const auto find = record.Collectibles().back();
            game->RunFrames(2);
            const Vector2 middle = MiddleOnScreen(*find);
            const std::vector<std::string> over =
                IsOnScreen(middle) ? GraphicsOver(*OpenScreen(), OutlineOnScreen(*find)) : std::vector<std::string>{};
            for (const auto& graphic : over) faults.push_back(fmt::format("{} lies under {}", place, graphic));
            if (IsOnScreen(middle) && over.empty()) {
                Testing::Tap(middle);
                game->RunFrames(3);
                if (std::ranges::count(record.Collectibles(), find) > 0)
                    faults.push_back(place + " is not taken by a tap");
            }
            if (std::ranges::count(record.Collectibles(), find) > 0) player.Collect(find);
        }
        EXPECT_THAT(faults, testing::IsEmpty());
    }

    // However the camera frames a close-up, no find is drawn under its screen.
    void ExpectNoFindUnderTheControls() {
        std::vector<std::string> faults;
        LayFindsInBatches(*game, [&](size_t first) {
            for (const auto& find : Engine::FindComponents<Collectible>()) {
                const bool drawn = std::ranges::any_of(find->GetComponentsInChildren<Engine::MeshRenderer>(),
                                                       [](const auto& model) { return model->IsActiveAndEnabled(); });
                const Engine::Rect outline = OnScreen(ModelsOf(*find));
                if (!drawn || !outline.Overlaps(Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size())))
                    continue;
                for (const auto& graphic : GraphicsOver(*OpenScreen(), outline)) {
                    faults.push_back(fmt::format("a find of the batch from {} lies under {}", first, graphic));
                }
            }
        });
        EXPECT_THAT(faults, testing::IsEmpty());
    }

    void ExpectEveryDialog() {
        using namespace UI::Dialogs;
        StartQuests();
        Expect("grounds");
        ExpectFindsInViewCanBeTaken();
        game->Tap("HUD/Quests");
        ExpectDialog<UIQuestsDialog>("quests");
        game->Tap("HUD/Wheel");
        ExpectDialog<UIDailySpinDialog>("prize-wheel");
        // The wait for the next spin is told while there is one.
        Keeper::Record().SetNextSpinTime(Engine::DateTime::Now() + Engine::TimeSpan::FromMinutes(2));
        UIDailySpinBoostDialog::Instance()->Show();
        ExpectDialog<UIDailySpinBoostDialog>("prize-wheel-wait");
        const auto house = Keeper::Record().Buildings().LoadOrCreateRecord("cat");
        UIUnlockBuildingDialog::Instance()->Show(house);
        ExpectDialog<UIUnlockBuildingDialog>("unlock");
        UIUpgradeDialog::Instance()->Show(Keeper::Record().Buildings().LoadOrCreateRecord("dog"));
        ExpectDialog<UIUpgradeDialog>("upgrade");
        const auto item = FindAsset<ItemSettings>("food-dog");
        UIShopDialog::Instance()->Show(item);
        ExpectDialog<UIShopDialog>("shop");
        UIRewardDialog::Instance()->Show(item);
        ExpectDialog<UIRewardDialog>("reward");
        const auto dog = Keeper::Record().Buildings().LoadOrCreateRecord("dog");
        UILevelUpDialog::Instance()->Show(dog, dog->GetUpgradeState(1, true));
        ExpectDialog<UILevelUpDialog>("level-up", true);
        LocalPlayer::ReviewRequest();
        ExpectDialog<UIMessageBoxDialog>("message");
        UIMessageBoxYesNoDialog::Instance()->Show("Menu.Quests", "Menu.Quests",
                                                  MessageBoxButtons::Yes | MessageBoxButtons::No);
        ExpectDialog<UIMessageBoxYesNoDialog>("question");
        UIDayCycleDialog::Instance()->Show();
        ExpectDialog<UIDayCycleDialog>("night");
    }

    // A whole enclosure, fences and all, on every shape.
    static void ExpectWholeInTheWindow(const EnclosureRecord& pen) {
        const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
        for (const Engine::Vector3& corner : ScreenCorners(*FenceOf(pen))) {
            EXPECT_TRUE(window.Contains(Vector2(corner))) << corner.x << ", " << corner.y;
        }
    }

    // The guest of a close-up fills the middle of the screen, between the heading and the step's line.
    static void ExpectInTheMiddle(const SceneObject& guest) {
        const Engine::Bounds box = Engine::Bounds::Around(ScreenCorners(*guest.FindChild("Figure")));
        const Vector2 offCentre = Vector2(box.center) / Engine::Screen::Size() - 0.5f;
        EXPECT_LT(glm::length(offCentre), 0.1f) << offCentre.x << ", " << offCentre.y;
        EXPECT_GT(box.Size().y / Engine::Screen::Height(), 0.5f);
    }

    // The line that names the step lies over none of the patches of fur on the front of the guest that the tools go
    // over, where the foam goes: the squares around the circles that their spheres show. The back's patch lies behind
    // the head in the close-up, and the line may lie over the tips of the ears above it.
    static void ExpectTheLineBesideTheFur(const SceneObject& guest) {
        const Handle<SceneObject> line = MenuManager::Instance()->CurrentMenu()->GetSceneObject().FindChild("Hint");
        const Engine::Rect drawn = ScreenRect(*Engine::RectTransform::Of(&*line));
        const auto camera = Engine::Camera::Main();
        for (const SceneObject* patch : guest.FindChild("Foam")->Children()) {
            if (patch->Name() == "Back") continue;
            const Engine::Transform& place = patch->GetTransform();
            const float radius = patch->GetComponent<Engine::SphereCollider>()->radius * place.LossyScale().x;
            const Vector2 middle(camera->WorldToScreenPoint(place.Position()));
            const Vector2 edge(camera->WorldToScreenPoint(place.Position() + camera->GetTransform().Up() * radius));
            const float reach = glm::distance(middle, edge);
            EXPECT_FALSE(drawn.Overlaps(Engine::Rect::FromMinMax(middle - reach, middle + reach)))
                << "the line over " << patch->Name();
        }
    }

    void ExpectCare(const std::shared_ptr<EnclosureRecord>& pen, std::string_view species) {
        Keeper(*game).Open(pen);
        Expect(fmt::format("care-{}", species));
        ExpectWholeInTheWindow(*pen);
        ExpectNoFindUnderTheControls();
        // The longest answer to a tap on the tray.
        Testing::Press(Testing::Driver::PointOf("Care/Groom/Item"));
        game->RunFrames(2);
        Testing::Release();
        Expect(fmt::format("care-hint-{}", species));
        const Testing::Thing guest = pen->GetAnimal(0)->GetAnimalController()->AnimalAgent()->GetSceneObject();
        game->Drag("Care/Pet/Item", guest);
        Expect(fmt::format("petting-{}", species));
        ExpectInTheMiddle(*guest.Find());
        game->Tap("Progress/Back");
        game->WaitForMenu("Care");
        ExpectEveryStep(pen, species);
        ExpectTheToy(*pen, species);
    }

    static bool HalfFull() {
        return Testing::Thing("Progress/Fill").Find()->GetComponent<Engine::Image>()->FillAmount() >= 0.5f;
    }

    // The wash or the grooming, each step with its bar half full.
    void ExpectEveryStep(const std::shared_ptr<EnclosureRecord>& pen, std::string_view species) {
        const Testing::Thing guest = pen->GetAnimal(0)->GetAnimalController()->AnimalAgent()->GetSceneObject();
        int step = 0;
        Keeper(*game).Groom(pen, [&](const Testing::Thing& tool) {
            game->WaitFor("Progress/Back");
            game->Rub(tool, guest, HalfFull);
            Expect(fmt::format("grooming-{}-{}", species, ++step));
            ExpectInTheMiddle(*guest.Find());
            ExpectTheLineBesideTheFur(*guest.Find());
        });
    }

    // While the guest plays, its Back stops the play.
    void ExpectTheToy(const EnclosureRecord& pen, std::string_view species) {
        game->Tap(pen.GetEnclosure()->InteractableObjects().front()->GetSceneObject());
        game->WaitFor("Progress/Back");
        Expect(fmt::format("toy-{}", species));
        game->Tap("Progress/Back");
        game->WaitForMenu("Care");
    }

    // From the care screen, and back to it.
    void ExpectGrooming(const Testing::Thing& guest, std::string_view name) {
        game->Drag("Care/Groom/Item", guest);
        Expect(name);
        ExpectInTheMiddle(*guest.Find());
        game->Tap("Progress/Back");
        game->WaitForMenu("Care");
    }

    // Pip, on a banner that springs up larger than it rests, stays whole in the window all the while. A banner comes
    // within a second or two, and springs for a fraction of one.
    void ExpectPipInTheWindowAsItComes(const Testing::Thing& pip, std::string_view banner) {
        constexpr float Coming = 2, Springing = 0.5f;
        for (float waited = 0; waited < Coming && !pip.Find(); waited += Testing::Driver::FrameTime) game->RunFrames(1);
        int outside = 0;
        for (float waited = 0; waited < Springing; waited += Testing::Driver::FrameTime) {
            const auto shown = pip.Find();
            if (shown && !LiesOnScreen(*Engine::RectTransform::Of(&*shown))) ++outside;
            game->RunFrames(1);
        }
        EXPECT_EQ(outside, 0) << "frames with Pip partly out of the window, on " << banner;
    }

    // Next day with a hungry guest says so in a message that leads to its pen.
    void ExpectTheChoreMessage() {
        game->Tap("HUD/NextDay");
        ExpectPipInTheWindowAsItComes("TutorialMessage/Guide", "the reminder");
        game->WaitFor("TutorialMessage/Bubble");
        Expect("chore");
        EXPECT_THAT(Testing::Thing("TutorialMessage/Message").Find()->GetComponent<Engine::Text>()->GetText(),
                    testing::AllOf(testing::HasSubstr(Language() == std::string("German") ? "Futter für" : "Food for"),
                                   testing::Not(testing::HasSubstr("{"))));
        game->Tap("TutorialMessage/Bubble");
        game->WaitForMenu("Care");
        game->Tap("Care/Back");
        game->WaitForMenu("HUD");
    }

    // The guide's dialog closes by its button alone, which bounces when a tap lands beside the panel.
    void ExpectATapBesideThePanelShowsOk(const Engine::RectTransform& ok) {
        game->WaitFor("TutorialDialog/Ok");
        Testing::Tap(Vector2(4, 4));
        float largest = 0;
        for (int frame = 0; frame < 20; ++frame) {
            game->RunFrames(1);
            largest = std::max(largest, ok.LocalScale().x);
        }
        EXPECT_GT(largest, 1.05f);
        EXPECT_TRUE(Testing::Driver::Shows("TutorialDialog/Ok"));
    }

    // A dialog that is open while the screen turns ends as large as one opened on the turned screen.
    void ExpectATurnKeepsTheShopsSize(Shape turned) {
        const auto shop = UI::Dialogs::UIShopDialog::Instance();
        const auto panelWidth = [&] {
            game->WaitUntil("the shop", [&] { return !shop->IsPending() && shop->IsActive(); });
            game->RunSeconds(1);
            const auto& panel = *Engine::RectTransform::Of(shop->GetSceneObject().FindChild("Fit")->Children().front());
            const std::vector<Vector2> corners = ScreenCorners(panel);
            return glm::distance(corners[0], corners[3]);
        };
        shop->Show(FindAsset<ItemSettings>("food-dog"));
        panelWidth();
        Engine::Screen::SetSize(turned.width, turned.height);
        const float turning = panelWidth();
        Expect("shop-turning");
        shop->Hide();
        game->WaitUntilGone(shop->GetSceneObject());
        shop->Show(FindAsset<ItemSettings>("food-dog"));
        EXPECT_NEAR(turning, panelWidth(), 1);
        shop->Hide();
        game->WaitUntilGone(shop->GetSceneObject());
    }

    // Zooms out as far as the wheel goes.
    void ZoomAllTheWayOut() {
        Testing::MoveTo(Engine::Screen::Size() / 2.0f);
        Testing::Scroll(-30);
        game->RunSeconds(1);
    }

    // Drags the grounds to bring the middle of its models to the middle of the window, or as near as the camera goes.
    // Says what then still hides it, or nothing.
    std::string BringClearOfTheControls(const Testing::Thing& thing) {
        constexpr int MostDrags = 12, DragFrames = 15;
        const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
        const auto drawn = [&] { return ScreenRect(ScreenCorners(*thing.Find())); };
        for (int drag = 0; drag < MostDrags; ++drag) {
            const Vector2 wanted =
                glm::clamp(window.Center() - drawn().Center(), -window.Size() / 4.0f, window.Size() / 4.0f);
            if (glm::all(glm::lessThan(glm::abs(wanted), window.Size() / 16.0f))) break;
            Testing::Drag(window.Center(), window.Center() + wanted, DragFrames);
            game->RunSeconds(0.5f);
        }
        if (Engine::Intersection(drawn(), window) != drawn()) return "it reaches out of the window";
        const std::vector<std::string> over = GraphicsOver(*OpenScreen(), drawn());
        if (!over.empty()) return fmt::format("it lies under {}", fmt::join(over, ", "));
        return "";
    }

    Testing::TemporaryFolder store;
    std::optional<Testing::Driver> game;
};

TEST_P(LongEveryScreen, EverythingToTapLiesInTheWindowAndOnTop) {
    Start(Testing::Driver::WithoutTutorial());
    ExpectTheTitle();
    ExpectEveryDialog();
    const auto dog = Host("dog");
    ExpectCare(dog, "dog");
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    game->RunSeconds(1);
    ExpectFindsInViewCanBeTaken();
    ExpectTheChoreMessage();
    const auto cat = Host("cat");
    ExpectCare(cat, "cat");
    // The camera stays on the pen for a while, with the finds near it in view.
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    ExpectFindsInViewCanBeTaken();
    Keeper(*game).Open(cat);

    Engine::Screen::SetSize(ScreenShape().height, ScreenShape().width);
    Expect("care-turned");
    ExpectWholeInTheWindow(*cat);
    ExpectGrooming(cat->GetAnimal(0)->GetAnimalController()->AnimalAgent()->GetSceneObject(), "grooming-turned");
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    Expect("grounds-turned");
    const auto house = cat->GetBuildingRecord();
    UI::Dialogs::UILevelUpDialog::Instance()->Show(house, house->GetUpgradeState(1, true));
    ExpectDialog<UI::Dialogs::UILevelUpDialog>("level-up-turned", true);
    game->Tap("HUD/Quests");
    ExpectDialog<UI::Dialogs::UIQuestsDialog>("quests-turned");
    ExpectATurnKeepsTheShopsSize(ScreenShape());
    UI::Dialogs::UIMissionFinishDialog::Instance()->Show(cat->GetAnimal(0)->Mission(), {});
    ExpectDialog<UI::Dialogs::UIMissionFinishDialog>("payout");
}

// Zoomed out, every house and pen can be dragged to where the window shows it whole and no control covers it.
TEST_P(LongEveryScreen, EveryHouseAndPenCanBeBroughtClearOfTheControls) {
    Start(Testing::Driver::WithoutTutorial());
    game->Tap("MainMenu/Play");
    game->WaitForMenu("HUD");
    game->WaitUntilGone("Shutter");
    std::vector<std::string> faults;
    ZoomAllTheWayOut();
    for (const char* plot : {"Dog", "Cat", "Hamster", "Duck", "Rat", "Chinchilla", "Pony", "Alpaca"}) {
        for (const char* part : {"House", "LeftPen", "RightPen"}) {
            const std::string path = fmt::format("World/{}/{}", plot, part);
            if (const std::string hidden = BringClearOfTheControls(path); !hidden.empty()) {
                faults.push_back(fmt::format("{}: {}", path, hidden));
                game->Photograph(fmt::format("hidden-{}-{}-{}x{}-{}", plot, part, Engine::Screen::Width(),
                                             Engine::Screen::Height(), Language()));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The lessons are what the tutorial lets a player tap, so following them finds what lies out of reach.
TEST_P(LongEveryScreen, TheTutorialCanBeFollowed) {
    Start({});
    game->Tap("MainMenu/Play");
    game->WaitUntilGone("MainMenu");
    bool shadeTapped = false;
    while (game->WaitForLesson()) {
        EXPECT_THAT(Testing::IllegibleWords(*OpenScreen(), HidesNoWords), testing::IsEmpty())
            << Testing::Driver::TutorialState();
        if (Testing::Driver::Shows("TutorialDialog/Ok")) {
            const Engine::RectTransform& ok = *Engine::RectTransform::Of(&*Testing::Thing("TutorialDialog/Ok").Find());
            EXPECT_TRUE(LiesOnScreen(ok)) << Testing::Driver::TutorialState();
            if (!shadeTapped) ExpectATapBesideThePanelShowsOk(ok);
            shadeTapped = true;
        }
        game->DoLesson();
        ExpectPipInTheWindowAsItComes("Canvas/Hints/Guide", Testing::Driver::TutorialState());
    }
    EXPECT_EQ(Keeper::Record().Days(), 2);
}

// Where the panels that slide in come to rest, as a turn of the screen must leave them.
class LongTurnedScreen : public LongEveryScreen {
protected:
    using Places = std::map<std::string, std::array<long, 4>>;

    static Shape Turned() { return {ScreenShape().height, ScreenShape().width}; }

    // From the grounds to a fresh guest's pen, and back.
    std::shared_ptr<EnclosureRecord> Begin() {
        game->Tap("MainMenu/Play");
        game->WaitForMenu("HUD");
        game->WaitUntilGone("Shutter");
        return Host("dog");
    }

    // The progress meter and its Back button during a grooming, and the guide that cheers a new level.
    Places PlacesOfSlidingPanels(const std::shared_ptr<EnclosureRecord>& pen) {
        Places places;
        Keeper(*game).Open(pen);
        const Testing::Thing guest = pen->GetAnimal(0)->GetAnimalController()->AnimalAgent()->GetSceneObject();
        game->Drag("Care/Groom/Item", guest);
        game->WaitFor("Progress/Back");
        game->RunSeconds(1);
        places["meter"] = ScreenBox("Progress/Meter");
        places["back"] = ScreenBox("Progress/Back");
        game->Tap("Progress/Back");
        game->WaitForMenu("Care");
        game->Tap("Care/Back");
        game->WaitForMenu("HUD");

        const auto levelUp = UI::Dialogs::UILevelUpDialog::Instance();
        const auto house = pen->GetBuildingRecord();
        levelUp->Show(house, house->GetUpgradeState(1, true));
        game->WaitUntil("the new level", [&] { return !levelUp->IsPending() && levelUp->IsActive(); });
        places["guide"] = ScreenBox("LevelUp/Guide");
        game->WaitUntilGone(levelUp->GetSceneObject());
        return places;
    }

    static std::array<long, 4> ScreenBox(const Testing::Thing& thing) {
        const std::vector<Vector2> corners = ScreenCorners(*Engine::RectTransform::Of(&*thing.Find()));
        return {std::lround(corners[0].x), std::lround(corners[0].y), std::lround(corners[2].x),
                std::lround(corners[2].y)};
    }
};

TEST_P(LongTurnedScreen, SlidingPanelsRestWhereTheyRestOnAScreenOfThatShapeFromTheStart) {
    Start(Testing::Driver::WithoutTutorial());
    const auto pen = Begin();
    PlacesOfSlidingPanels(pen);
    Engine::Screen::SetSize(Turned().width, Turned().height);
    const Places turned = PlacesOfSlidingPanels(pen);
    EXPECT_THAT(game->TakeWarnings(), testing::IsEmpty());
    game.reset();

    const Testing::TemporaryFolder freshStore;
    Start(Testing::Driver::WithoutTutorial(), Turned(), freshStore.Path());
    EXPECT_EQ(turned, PlacesOfSlidingPanels(Begin()));
}

INSTANTIATE_TEST_SUITE_P(, LongTurnedScreen,
                         testing::Combine(testing::Values(Shape{1280, 720}, Shape{720, 1280}),
                                          testing::Values("English")),
                         [](const auto& info) {
                             const Shape shape = std::get<0>(info.param);
                             return fmt::format("From{}x{}", shape.width, shape.height);
                         });

INSTANTIATE_TEST_SUITE_P(, LongEveryScreen,
                         testing::Combine(testing::ValuesIn(Shapes), testing::Values("English", "German")),
                         [](const auto& info) {
                             const Shape shape = std::get<0>(info.param);
                             return fmt::format("{}x{}{}", shape.width, shape.height, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Nestwell
