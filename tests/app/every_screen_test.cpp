#include <set>

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "game/model/assets.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/daily_spin_dialogs.hpp"
#include "game/screens/dialogs/message_boxes.hpp"
#include "game/screens/dialogs/mission_dialogs.hpp"
#include "game/screens/dialogs/options_dialog.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/dialogs/quests_dialog.hpp"
#include "game/screens/dialogs/shop_dialog.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/drag_target.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/app/keeper.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Nestwell {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector2;
using Kavo::UI::Window::MenuManager;

struct Shape {
    int width;
    int height;
};

constexpr Shape Shapes[] = {{1024, 768},  {1280, 720}, {1366, 768},  {1920, 1080},
                            {2560, 1440}, {720, 1280}, {1080, 1920}, {768, 1024}};

// The open dialog that lies on top, or else the current menu.
Handle<SceneObject> OpenScreen() {
    Handle<SceneObject> top;
    MenuManager::Instance()->FindFirstModalDialog([&top](auto dialog) {
        if (dialog && dialog->IsActive() && !dialog->IsHiding())
            top = dynamic_cast<Engine::Component&>(*dialog).GetSceneObject();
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

bool LiesOnScreen(const Engine::RectTransform& rect) {
    constexpr float Slack = 1;
    const Handle<Engine::Camera> camera = rect.GetComponentInParent<Engine::Canvas>()->WorldCamera();
    return std::ranges::all_of(rect.WorldCorners(), [&](Vector2 corner) {
        const Vector2 point = camera ? Vector2(camera->WorldToScreenPoint({corner, 0})) : corner;
        return glm::all(glm::greaterThan(point, Vector2(-Slack))) &&
               glm::all(glm::lessThan(point, Engine::Screen::Size() + Slack));
    });
}

// A backdrop that takes a tap beside its dialog's panel.
bool FillsTheScreen(const Engine::RectTransform& rect) {
    return rect.GetComponentInParent<Engine::Canvas>()->GetRectTransform().GetRect().Size() == rect.GetRect().Size();
}

// Why a player cannot tap it, or nothing.
std::string Obstacle(Handle<SceneObject> thing) {
    const Engine::RectTransform* rect = Engine::RectTransform::Of(&*thing);
    if (rect && FillsTheScreen(*rect)) return "";
    if (rect && !LiesOnScreen(*rect)) return "it reaches out of the window";
    return Testing::Driver::WhatKeepsFrom(thing);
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
    std::vector<Engine::Vector3> corners;
    if (!box) return corners;
    const auto camera = Engine::Camera::Main();
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.push_back(camera->WorldToScreenPoint(box->center + side * box->extents));
    }
    return corners;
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

    void Start(const Testing::Driver::Files& files) {
        game.emplace(Engine::ApplicationSettings{.dataFolder = store.Path(), .systemLanguage = Language()},
                     ScreenShape().width, ScreenShape().height, files);
    }

    void TearDown() override {
        if (game) {
            EXPECT_THAT(game->TakeWarnings(), testing::IsEmpty());
        }
    }

    // Fails for every thing on the open screen that a player could not tap.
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

    void ExpectEveryDialog() {
        using namespace UI::Dialogs;
        Expect("grounds");
        game->Tap("HUD/Quests");
        ExpectDialog<UIQuestsDialog>("quests");
        game->Tap("HUD/Wheel");
        ExpectDialog<UIDailySpinDialog>("prize-wheel");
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

    void ExpectCare(const std::shared_ptr<EnclosureRecord>& pen, std::string_view species) {
        Keeper(*game).Open(pen);
        Expect(fmt::format("care-{}", species));
        ExpectWholeInTheWindow(*pen);
        const Testing::Thing guest = pen->GetAnimal(0)->GetAnimalController()->AnimalAgent()->GetSceneObject();
        game->Drag("Care/Pet/Item", guest);
        Expect(fmt::format("petting-{}", species));
        ExpectInTheMiddle(*guest.Find());
        game->Tap("Progress/Back");
        game->WaitForMenu("Care");
        game->Drag("Care/Groom/Item", guest);
        Expect(fmt::format("grooming-{}", species));
        ExpectInTheMiddle(*guest.Find());
        game->Tap("Progress/Back");
        game->WaitForMenu("Care");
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
    const auto cat = Host("cat");
    ExpectCare(cat, "cat");

    Engine::Screen::SetSize(ScreenShape().height, ScreenShape().width);
    Expect("care-turned");
    ExpectWholeInTheWindow(*cat);
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    Expect("grounds-turned");
    game->Tap("HUD/Quests");
    ExpectDialog<UI::Dialogs::UIQuestsDialog>("quests-turned");
}

// The lessons are what the tutorial lets a player tap, so following them finds what lies out of reach.
TEST_P(LongEveryScreen, TheTutorialCanBeFollowed) {
    Start({});
    game->Tap("MainMenu/Play");
    game->WaitUntilGone("MainMenu");
    while (game->WaitForLesson()) {
        if (Testing::Driver::Shows("TutorialDialog/Ok")) {
            const Engine::RectTransform& ok = *Engine::RectTransform::Of(&*Testing::Thing("TutorialDialog/Ok").Find());
            EXPECT_TRUE(LiesOnScreen(ok)) << Testing::Driver::TutorialState();
        }
        game->DoLesson();
    }
    EXPECT_EQ(Keeper::Record().Days(), 2);
}

INSTANTIATE_TEST_SUITE_P(, LongEveryScreen,
                         testing::Combine(testing::ValuesIn(Shapes), testing::Values("English", "German")),
                         [](const auto& info) {
                             const Shape shape = std::get<0>(info.param);
                             return fmt::format("{}x{}{}", shape.width, shape.height, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Nestwell
