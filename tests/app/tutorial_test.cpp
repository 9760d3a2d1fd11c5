#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "engine/animation/animator.hpp"
#include "engine/input/screen.hpp"
#include "engine/math/scalar.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/pointer/raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/screen_fit.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/geometry_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/interface/widgets/button_feedback.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/interface/window/modal_dialog.hpp"
#include "game/model/assets.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/save_batch.hpp"
#include "game/model/tutorial/tutorial_behaviour.hpp"
#include "game/model/tutorial/tutorial_manager.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/menus/locked_look.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/camera/ground.hpp"
#include "game/world/collectibles/collectibles_manager.hpp"
#include "game/world/upgrades/building_statemachine.hpp"
#include "tests/app/finds_on_screen.hpp"
#include "tests/app/keeper.hpp"
#include "tests/app/moving_in.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_input.hpp"

namespace Nestwell {
namespace {

using Engine::Vector2;
using testing::IsEmpty;

// Around all four corners, since a turned rectangle, such as the finger's hand, reaches past the line between two.
Engine::Rect OnScreen(const Engine::RectTransform& rect) {
    const Engine::Handle<Engine::Camera> camera = rect.GetComponentInParent<Engine::Canvas>()->WorldCamera();
    Vector2 min(INFINITY), max(-INFINITY);
    for (const Engine::Vector3& corner : rect.WorldCorners()) {
        const Vector2 point = camera->WorldToScreenPoint(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Engine::Rect::FromMinMax(min, max);
}

Engine::Rect OnScreen(const Testing::Thing& thing) { return OnScreen(*Engine::RectTransform::Of(&*thing.Find())); }

// Pip's words, while there are any: in their usual place, or at the foot of the grounds.
Engine::Handle<Engine::SceneObject> HintShown() {
    for (const char* place : {"Canvas/Hints", "Canvas/HintsAtTheFoot"}) {
        const auto hints = Testing::Thing(place).Find();
        if (!hints->Children().empty()) return hints->Children().front();
    }
    return nullptr;
}

std::optional<Engine::Rect> HintOnScreen() {
    const auto hint = HintShown();
    if (!hint) return std::nullopt;
    return OnScreen(*Engine::RectTransform::Of(&*hint->FindChild("Bubble")));
}

// Where the main camera shows the models below it.
Engine::Rect ModelOnScreen(const Testing::Thing& thing) {
    std::vector<Engine::Vector3> corners;
    for (const auto& renderer : thing.Find()->GetComponentsInChildren<Engine::Renderer>()) {
        const Engine::Bounds box = renderer->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            corners.push_back(Engine::Camera::Main()->WorldToScreenPoint(box.center + side * box.extents));
        }
    }
    const Engine::Bounds box = Engine::Bounds::Around(corners);
    return Engine::Rect::FromMinMax(Vector2(box.Min()), Vector2(box.Max()));
}

// On the grounds, Pip's words leave in view the house into which the finger points, with its pens.
void ExpectTheHintLeavesTheHouseInView(std::string_view state) {
    const std::optional<Engine::Rect> words = HintOnScreen();
    const auto finger = UI::Dialogs::UITutorialFinger::Instance();
    const auto target = finger && finger->IsActive() ? finger->Target() : nullptr;
    const auto house = target ? target->GetComponentInParent<GameLogic::World::Buildings::AbstractBuilding>() : nullptr;
    const auto menu = Kavo::UI::Window::MenuManager::Instance()->CurrentMenu();
    if (!words || !house || !menu || menu->Name() != "HUD") return;
    EXPECT_FALSE(words->Overlaps(ModelOnScreen(house->GetSceneObject()))) << state;
}

// At bedtime Pip's words point at Next day, and on the next morning at the first reward, and leave in view the houses
// that are open, where guests sleep or are soon to come.
void ExpectTheHintLeavesTheGuestsHousesInView(std::string_view state) {
    const std::optional<Engine::Rect> words = HintOnScreen();
    if (!words || (state != "Show how to end the day" && state != "Show how to open the quests")) return;
    for (const auto& house : Engine::FindComponents<GameLogic::World::Buildings::AbstractBuilding>()) {
        if (!house->Record()->IsUnlocked()) continue;
        EXPECT_FALSE(words->Overlaps(ModelOnScreen(house->GetSceneObject()))) << house->GetSceneObject().Path();
    }
}

// Pip's words at the top of the care screen leave the guests' names and faces in view.
void ExpectTheHintLeavesTheGuestsInView(std::string_view state) {
    const std::optional<Engine::Rect> words = HintOnScreen();
    if (!words || !Testing::Driver::Shows("Care/Guests")) return;
    EXPECT_FALSE(words->Overlaps(OnScreen("Care/Guests"))) << state;
}

struct Screen {
    const char* language;
    int width;
    int height;
};

class FirstDay : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game->TakeWarnings(), IsEmpty()); }

    // Ends the running game without a word, if there is one, and starts it again from what is on the disk.
    void Start(std::string language = "English", int width = 1280, int height = 720) {
        if (game) TearDown();
        game.reset();
        game.emplace(
            Engine::ApplicationSettings{
                .dataFolder = store.Path(), .systemLanguage = language, .printedLevel = std::nullopt},
            width, height);
        game->Tap("MainMenu/Play");
        game->WaitUntilGone("MainMenu");
    }

    // A new game, from an empty disk.
    void StartAfresh(std::string language, int width, int height) {
        if (game) TearDown();
        game.reset();
        for (const auto& saved : std::filesystem::directory_iterator(store.Path())) std::filesystem::remove_all(saved);
        Start(std::move(language), width, height);
    }

    // Through the first day's lessons, to the grounds of the second day.
    Keeper PastTheFirstDay(std::string language = "English", int width = 1280, int height = 720) {
        Start(std::move(language), width, height);
        game->FollowTutorial();
        Keeper keeper(*game);
        keeper.ReturnToDisplay();
        return keeper;
    }

    // The first sad guest's chores done, and its treat taught: with none in stock, first how to buy one.
    // With the coins for a new house, which the lesson then shows.
    void ShowTheNewHouse() {
        LocalPlayer::Instance().AddCredits(Record().Buildings().LoadOrCreateRecord("cat")->Settings()->UnlockCosts(),
                                           true);
        game->WaitUntil("the new house is shown",
                        [&] { return game->TutorialState() == "Show how to show a new house"; });
    }

    void ShowTheTreat(Keeper& keeper) {
        keeper.Open(FirstPen());
        keeper.DoChores(FirstPen());
        ASSERT_EQ(LocalPlayer::Instance().GetNumberOfItems(FirstPen()->Settings()->TreatItem()), 0);
        Learn("buy a treat");
        game->WaitFor("Shop/Buy");
        game->Tap("Shop/Buy");
        game->Tap("Shop/Close");
        game->WaitUntil("the treat is shown", [&] { return game->TutorialState() == "Show how to give a treat"; });
    }

    static PlayerRecord& Record() { return *LocalPlayer::Instance().Record(); }
    static int Food() { return LocalPlayer::Instance().GetNumberOfItems(FindAsset<ItemSettings>("food-dog")); }

    void ExpectAllLessonsLearnt() {
        EXPECT_EQ(Record().Days(), 2);
        EXPECT_EQ(Record().Buildings().LoadOrCreateRecord("dog")->GetCurrentLevel(), 1);
        EXPECT_EQ(Record().Quests().GetQuest(0)->Settings()->Id(), "open-door");
        EXPECT_TRUE(Record().Quests().GetQuest(1) && Record().Quests().GetQuest(2));
    }

    // The present, less a bag of food, with the pay and the quest's reward, less the upgrade.
    static void ExpectEverythingPaidOnce() {
        EXPECT_EQ(Record().Credits(), 30 - 10 + 75 + 20 - 60);
        EXPECT_EQ(Food(), 3 - 1 + 3);
    }

    void ExpectNothingLocked() {
        game->WaitForMenu("HUD");
        for (const char* button : {"HUD/Home", "HUD/Quests", "HUD/Wheel", "HUD/NextDay"}) game->WaitFor(button);
        game->PanTo("World/Cat");
        game->Tap("World/Cat/Left");
        game->Tap("Unlock/Close");
        game->PanTo("World/Dog");
        game->Tap("World/Dog/Right");
        game->WaitFor("Care/Back");
    }

    // Waits for the finger of that lesson, and does what it shows. A lesson may begin where the one before ended.
    void Learn(std::string_view lesson) {
        const std::string state = fmt::format("Show how to {}", lesson);
        game->WaitUntil(fmt::format("{} (at {})", state, game->TutorialState()),
                        [&] { return game->TutorialState() == state; });
        ASSERT_TRUE(game->WaitForLesson()) << "instead of " << lesson;
        ASSERT_EQ(game->TutorialState(), state);
        ExpectTheHintLeavesTheGuestsInView(state);
        game->Photograph(lesson);
        game->DoLesson();
    }

    // Waits for the guide's dialog of that state, and closes it.
    void Hear(std::string_view state) {
        ASSERT_TRUE(game->WaitForLesson()) << "instead of " << state;
        ASSERT_EQ(game->TutorialState(), state);
        game->Photograph(state);
        game->DoLesson();
    }

    void HearWords(std::string_view lesson);

    void ExpectTheFingerOnTheNewHouse();

    void ExpectNoLesson() { EXPECT_FALSE(game->WaitForLesson()) << game->TutorialState(); }

    static Keeper::Pen FirstPen() {
        return Record().Buildings().LoadOrCreateRecord("dog")->FindFirst([](const auto&) { return true; });
    }

    Testing::TemporaryFolder store;
    std::optional<Testing::Driver> game;
};

TEST_F(FirstDay, TheFingerLeadsThroughAWholeDay) {
    Start();
    for (int lesson = 1; lesson < 60 && game->WaitForLesson(); ++lesson) {
        game->Photograph(fmt::format("{:02} {}", lesson, game->TutorialState()));
        game->DoLesson();
    }
    ExpectAllLessonsLearnt();
    ExpectEverythingPaidOnce();

    game->Tap("Offer/Accept");
    game->WaitUntilGone("Offer");
    game->Tap("World/Dog/Left");
    for (const char* item : {"Care/Treat/Item", "Care/Pet/Item", "Care/Groom/Item"}) game->WaitFor(item);
    game->Tap("Care/Back");
    ExpectNothingLocked();
}

// Once the pen is clean the guest is healthy but still sad, and Pip's cuddle lesson says what makes it happy: the care
// screen's own line about it does not flash first.
TEST_F(FirstDay, TheCareScreenLeavesTheSadFaceToPip) {
    Start();
    while (game->WaitForLesson() && game->TutorialState() != "Show how to sweep") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to sweep");
    game->DoLesson();
    bool lineShown = false;
    game->WaitUntil("the cuddle is shown", [&] {
        lineShown |= Testing::Driver::Shows("Care/Say/Label");
        return game->TutorialState() == "Show how to cuddle";
    });
    game->Photograph("after the broom");
    EXPECT_FALSE(lineShown);
}

// The pay and the hearts count up while Collect stays grey, and Pip's hand comes to it only once it can be tapped. A
// child who taps it at once, before the hand has come, sees no hand on it while the coins fly.
TEST_F(FirstDay, TheHandComesToThePayOnlyOnceItCanBeCollected) {
    for (const bool tapsAtOnce : {false, true}) {
        StartAfresh("English", 1280, 720);
        while (game->WaitForLesson() && game->TutorialState() != "Show how to end the day") game->DoLesson();
        ASSERT_EQ(game->TutorialState(), "Show how to end the day");
        game->DoLesson();
        const Testing::Thing collect("Payout/Fit/visit/Collect");
        game->WaitFor(collect);
        const auto isGrey = [&] { return collect.Find()->GetComponent<Engine::CanvasGroup>()->Alpha() < 1; };
        bool hasTapped = false;
        bool handOnGrey = false;
        game->WaitUntil("the pay is collected", [&] {
            if (!Testing::Driver::Shows("Payout")) return true;
            const bool isHandShown = Testing::Driver::Shows("TutorialFinger/Finger");
            // The hand that Collect's tap sends away may take a moment to go.
            handOnGrey |= isHandShown && isGrey() && !(hasTapped && !tapsAtOnce);
            if (!hasTapped && !isGrey() && (tapsAtOnce || Testing::Driver::Shows("TutorialFinger/Ripple"))) {
                Testing::Tap(Testing::Driver::PointOf(collect));
                hasTapped = true;
            }
            return false;
        });
        EXPECT_TRUE(hasTapped);
        EXPECT_FALSE(handOnGrey) << (tapsAtOnce ? "tapped at once" : "tapped where the hand showed");
    }
}

// While the lesson shows the first level to build, a tap on a later one is answered as it is after the lessons, and
// the lesson goes on once the answer is read.
TEST_F(FirstDay, ALaterLevelAnswersATapWhileTheFirstIsTaught) {
    Start();
    while (game->WaitForLesson() && game->TutorialState() != "Show how to build") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to build");
    game->Tap("Dialogs/Upgrade/Locked");
    game->RunSeconds(0.5f);
    game->Photograph("a later level tapped");
    ASSERT_TRUE(Testing::Driver::Shows("TutorialMessage/Message"));
    EXPECT_EQ(Testing::Thing("TutorialMessage/Message").Find()->GetComponent<Engine::Text>()->GetText(),
              "Build the level before this one first!");
    EXPECT_FALSE(Testing::Driver::Shows("TutorialFinger/Finger")) << "the finger lies over the answer";
    game->WaitUntilGone("TutorialMessage/Bubble");
    Learn("build");
}

// A badge invites a tap: on a button that the lesson has locked it would invite one that does nothing.
TEST_F(FirstDay, NoBadgeInvitesATapThatTheLessonLocks) {
    struct Badge {
        Testing::Thing mark;
        Testing::Thing button;
    };
    const std::vector<Badge> badges = {{"HUD/Quests/New", "HUD/Quests"},
                                       {"HUD/Quests/Succeeded", "HUD/Quests"},
                                       {"HUD/Wheel/Ready/Badge", "HUD/Wheel"},
                                       {"Care/Upgrade/Badge", "Care/Upgrade"}};
    const auto invites = [](const Testing::Thing& mark) {
        const auto object = mark.Find();
        return object && object->GetComponent<Engine::Image>()->IsActiveAndEnabled();
    };
    const auto takesTaps = [](const Testing::Thing& button) {
        const auto listener = button.Find()->GetComponent<Kavo::UI::Widgets::PointerEventListener>();
        return listener->IsActiveAndEnabled() && listener->IsInteractable();
    };
    for (const auto& [language, width, height] : {Screen{"English", 1024, 768}, Screen{"German", 720, 1280}}) {
        StartAfresh(language, width, height);
        for (int lesson = 1; lesson < 60 && game->WaitForLesson(); ++lesson) {
            game->RunFrames(2);
            for (const auto& [mark, button] : badges) {
                EXPECT_FALSE(invites(mark) && !takesTaps(button)) << mark.Path() << " at " << game->TutorialState();
            }
            if (game->TutorialState() == "Show how to end the day") {
                game->Photograph(fmt::format("badges-{}x{}-{}", width, height, language));
            }
            game->DoLesson();
        }
        game->Tap("Offer/Accept");
        game->WaitUntilGone("Offer");
        game->WaitFor("HUD/Wheel");
        game->RunFrames(2);
        EXPECT_TRUE(invites("HUD/Wheel/Ready/Badge")) << "once the lessons are over";
    }
}

// A control that the lesson locks is greyed, as a locked level is, so that it does not invite a tap that does nothing:
// on the grounds as at the pen, whether the lesson locks it or switches it off.
TEST_F(FirstDay, WhatTheLessonLocksLooksLocked) {
    const Testing::Thing controls[] = {"Care/Food/Buy", "Care/Treat/Buy",  "Care/Treat/Item",
                                       "Care/Pet/Item", "Care/Groom/Item", "HUD/Home",
                                       "HUD/Quests",    "HUD/Wheel",       "HUD/NextDay"};
    const auto isLocked = [](const Testing::Thing& control) {
        const auto object = control.Find();
        if (const auto item = object->GetComponent<Kavo::UI::Widgets::DragDropItem>()) return !item->IsDraggable();
        const auto button = object->GetComponent<Kavo::UI::Widgets::PointerEventListener>();
        return !button->Interactable() || !button->IsEnabled();
    };
    const auto looksLocked = [](const Testing::Thing& control) {
        return control.Find()->GetComponentInChildren<Engine::Graphic>()->Fade() < 0.6f;
    };
    const auto sparkles = [](const Testing::Thing& control) {
        return std::ranges::any_of(control.Find()->GetComponentsInChildren<Engine::ParticleSystem>(),
                                   [](const auto& each) { return each->IsPlaying() && each->loop && each->rate > 0; });
    };
    std::set<std::string> lockedSeen;
    Start();
    while (game->WaitForLesson()) {
        game->RunSeconds(0.3f);
        for (const Testing::Thing& control : controls) {
            if (!Testing::Driver::Shows(control)) continue;
            if (isLocked(control)) lockedSeen.insert(control.Path());
            EXPECT_EQ(looksLocked(control), isLocked(control)) << control.Path() << " at " << game->TutorialState();
            EXPECT_FALSE(isLocked(control) && sparkles(control)) << control.Path() << " at " << game->TutorialState();
        }
        game->DoLesson();
    }
    EXPECT_EQ(lockedSeen.size(), std::size(controls));
    game->Tap("Offer/Accept");
    game->WaitUntilGone("Offer");
    game->RunSeconds(0.5f);
    for (const char* button : {"HUD/Home", "HUD/Quests", "HUD/Wheel", "HUD/NextDay"}) {
        EXPECT_FALSE(looksLocked(button)) << button << " once the lessons are over";
    }
    EXPECT_TRUE(sparkles("HUD/Wheel")) << "once the lessons are over";
}

// What a child sees of a control: a tool on the tray is its plate, with its name; a button is itself.
const Engine::SceneObject& FaceOf(const Engine::SceneObject& control) {
    return control.GetComponent<Kavo::UI::Widgets::DragDropItem>() ? *control.Parent()->Parent() : control;
}

// What the control tells, as a stock's count, stays as it is.
bool LooksGreyed(const Engine::SceneObject& control, const Engine::SceneObject& face) {
    const auto look = control.GetComponent<UI::LockedLook>();
    return std::ranges::all_of(face.GetComponentsInChildren<Engine::Graphic>(), [&](const auto& graphic) {
        if (look && look->IsKept(graphic->GetSceneObject())) return true;
        return graphic->Fade() * Engine::GroupState::Of(&graphic->GetSceneObject()).alpha < 0.6f;
    });
}

// A tool whose chore is done shows its tick instead.
bool ShowsItsTick(const Engine::SceneObject& control) {
    const auto tick = FaceOf(control).FindChild("Done");
    return &FaceOf(control) != &control && tick && tick->IsActiveInHierarchy();
}

struct Reachable {
    Engine::Handle<Engine::SceneObject> control;
    bool isLocked;
};

// The buttons and tools of the screen and of the dialogs over it that lie on top, locked or not.
std::vector<Reachable> ControlsInReach() {
    std::vector<Reachable> controls;
    const auto menu = Kavo::UI::Window::MenuManager::Instance()->CurrentMenu();
    using Object = Engine::Handle<Engine::SceneObject>;
    for (const Object& root :
         {menu ? Object(menu->GetSceneObject()) : Object(), Testing::Thing("Canvas/Dialogs").Find()}) {
        if (!root) continue;
        for (const auto& feel : root->GetComponentsInChildren<Kavo::UI::Widgets::ButtonSound>()) {
            const std::string obstacle = Testing::Driver::WhatKeepsFrom(feel->GetSceneObject());
            const bool isLocked = obstacle == "it is not interactable" || obstacle == "it cannot be dragged";
            if (obstacle.empty() || isLocked) controls.push_back({Object(feel->GetSceneObject()), isLocked});
        }
    }
    return controls;
}

struct Answer {
    bool soon = false;
    bool later = false;
    bool shook = false;
    bool wordsBounced = false;
};

struct LockedTap {
    Vector2 point;
    // The button there, which shakes itself too; none for a pen, or a tool, which its screen answers.
    Engine::Handle<Engine::SceneObject> button;
};

using Buttons = std::vector<Engine::Handle<Engine::SceneObject>>;

// Whether Pip's words or his finger swell soon after what the hand did, and are still at it a second later: not the end
// of the answer to a tap before; whether the buttons given shake soon, each: by a quarter of its width to a side, so
// that a still picture shows it off its place, as a round button that only turns or barely moves would not be; and
// whether the words that the lesson shows, Pip's or the screen's own, bounce soon.
Answer AnswerTo(Testing::Driver& game, const std::function<void()>& act, const Buttons& buttons = {}) {
    const auto onScreen = [](const Engine::Handle<Engine::SceneObject>& button) {
        return OnScreen(*Engine::RectTransform::Of(&*button));
    };
    std::vector<Engine::Rect> rest;
    for (const auto& button : buttons) rest.push_back(onScreen(button));
    std::vector<bool> shaken(buttons.size(), false);
    const auto shake = [&] {
        for (std::size_t each = 0; each < buttons.size(); ++each) {
            const float reach = std::min(rest[each].width, rest[each].height) / 4;
            shaken[each] = shaken[each] || std::abs(onScreen(buttons[each]).Center().x - rest[each].Center().x) > reach;
        }
    };
    const auto swells = [](const Engine::Handle<Engine::SceneObject>& object, float scale) {
        return object && std::max(object->GetTransform().LocalScale().x, object->GetTransform().LocalScale().y) > scale;
    };
    // The close-up's own line is larger on a tall screen.
    const Engine::Handle<Engine::SceneObject> ownWords =
        Testing::Driver::Shows("Petting/Hint") ? Testing::Thing("Petting/Hint").Find() : nullptr;
    const float ownWordsSize = ownWords ? ownWords->GetTransform().LocalScale().y : 1;
    const auto wordsBounce = [&] {
        const auto hints = Testing::Thing("Canvas/Hints").Find();
        const auto words = hints->Children().empty() ? nullptr : hints->Children().front();
        return swells(words, 1.04f) || swells(ownWords, ownWordsSize * 1.04f);
    };
    const auto answers = [&] { return wordsBounce() || swells(Testing::Thing("TutorialFinger/Finger").Find(), 1.08f); };
    act();
    Answer answer;
    for (float waited = 0; waited < 1.4f; waited += Testing::TestApplication::FrameTime) {
        if (waited < 0.7f) answer.soon |= answers();
        if (waited < 0.7f) answer.wordsBounced |= wordsBounce();
        if (waited > 0.9f) answer.later |= answers();
        if (waited < 0.5f) shake();
        game.RunFrames(1);
    }
    answer.shook = std::ranges::all_of(shaken, std::identity());
    return answer;
}

bool AnswersATap(Testing::Driver& game, const LockedTap& tap) {
    const Answer answer = AnswerTo(
        game, [&tap] { Testing::Tap(tap.point); }, tap.button ? Buttons{tap.button} : Buttons{});
    return answer.soon && answer.later && answer.shook;
}

// The middle of a pen that is not open yet, where the camera shows one.
std::optional<Vector2> AClosedPenOnScreen() {
    const Engine::Rect screen = Engine::Rect::FromPositionSize({}, Engine::Screen::Size());
    for (const char* pen : {"World/Dog/Right", "World/Rat/Left", "World/Cat/Left"}) {
        const auto ground = Testing::Thing(pen).Find()->GetComponentInChildren<Engine::Collider>();
        const Vector2 middle = Engine::Camera::Main()->WorldToScreenPoint(ground->GetBounds().center);
        if (screen.Contains(middle)) return middle;
    }
    return std::nullopt;
}

// At every step of the first day, on a wide screen and on a tall one, each control in reach either takes its tap, or
// looks locked and a tap on it is answered by the lesson: also one that comes while the answer to the one before plays.
// So is a tap on a pen that is not open yet.
TEST_F(FirstDay, EveryControlInReachTakesItsTapOrLooksLockedAndIsAnswered) {
    for (const auto& [language, width, height] : {Screen{"German", 720, 1280}, Screen{"English", 1024, 768}}) {
        StartAfresh(language, width, height);
        std::set<std::string> answered;
        while (game->WaitForLesson()) {
            game->RunSeconds(0.3f);
            const std::string state = game->TutorialState();
            const std::string where = fmt::format("{} at {}x{}", state, width, height);
            std::vector<LockedTap> lockedTaps;
            for (const auto& [control, isLocked] : ControlsInReach()) {
                if (!isLocked || ShowsItsTick(*control)) continue;
                EXPECT_TRUE(LooksGreyed(*control, FaceOf(*control))) << control->Path() << " at " << where;
                const bool isTool = &FaceOf(*control) != &*control;
                lockedTaps.push_back({Testing::Driver::PointOf(control), isTool ? nullptr : control});
            }
            const std::optional<Vector2> closedPen = AClosedPenOnScreen();
            const bool showsTheGrounds =
                Testing::Driver::Shows("HUD") && !Testing::Driver::Shows("Canvas/Dialogs/Blocker");
            if (showsTheGrounds && closedPen) lockedTaps.push_back({*closedPen, nullptr});
            if (state.starts_with("Show how to")) {
                game->Photograph(fmt::format("locked {}x{} {} {}", width, height, language, state));
                for (const LockedTap& tap : lockedTaps) {
                    EXPECT_TRUE(AnswersATap(*game, tap))
                        << "a tap at " << tap.point.x << "," << tap.point.y << " on "
                        << (tap.button ? tap.button->Path() : "no button") << " at " << where;
                    answered.insert(state);
                }
                game->WaitUntil("the finger shows again", [&] { return game->TutorialState() == state; });
                game->RunSeconds(0.3f);
            }
            game->DoLesson();
        }
        EXPECT_GE(answered.size(), 10u) << width << "x" << height;
    }
}

// A stroke ends in a lift as a tap does. The stroke lesson answers a tap that hardly moved, as one on its locked Back,
// and leaves alone a stroke that fell short and a drag that moved only a little more than a tap.
TEST_F(FirstDay, TheStrokeLessonAnswersATapOnItsLockedBackButNoStroke) {
    Start("German", 720, 1280);
    while (game->WaitForLesson() && game->TutorialState() != "Show how to stroke") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to stroke");
    game->RunSeconds(0.3f);
    const Vector2 back = Testing::Driver::PointOf("Progress/Back");
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    // The close-up's own Back lies under the dialog's: each shakes, or the still one would stand in the other's place.
    Buttons backs;
    for (const char* each : {"Progress/Back", "Petting/Back"}) {
        if (Testing::Driver::Shows(each)) backs.push_back(Testing::Thing(each).Find());
    }
    const Answer toTap = AnswerTo(
        *game, [&] { Testing::Tap(back); }, backs);
    EXPECT_TRUE(toTap.soon && toTap.later) << "a tap on the locked Back";
    EXPECT_TRUE(toTap.shook) << "every Back there shakes";
    EXPECT_TRUE(toTap.wordsBounced) << "the words of the lesson bounce";
    EXPECT_TRUE(Testing::Driver::Shows("Progress"));
    game->WaitUntil("the finger shows again", [&] { return game->TutorialState() == "Show how to stroke"; });
    const std::map<std::string, std::function<void()>> strokes = {
        {"a short stroke", [&] { Testing::Drag(middle, middle + Vector2(60, 20), 6); }},
        {"a drag off Back", [&] { Testing::Drag(back, back + Vector2(0, -16), 3); }},
    };
    for (const auto& [what, stroke] : strokes) {
        EXPECT_FALSE(AnswerTo(*game, stroke).soon) << what;
        ASSERT_EQ(game->TutorialState(), "Show how to stroke") << what;
    }
}

// While the stroke lesson holds Back, the close-up's own Back and the dialog's over it look as one locked button: two
// half-faded copies would add up to one that looks free.
TEST_F(FirstDay, TheStrokeLessonsBackLooksLockedWhileItIsHeld) {
    Start("German", 720, 1280);
    while (game->WaitForLesson() && game->TutorialState() != "Show how to stroke") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to stroke");
    game->RunSeconds(0.3f);
    EXPECT_LT(Testing::Driver::OpacityOfStack({"Progress/Back", "Petting/Back"}), 0.6f)
        << "while the lesson holds Back";
}

TEST_F(FirstDay, TheFingerFindsItsTargetsOnANarrowScreen) {
    Start("German", 1024, 768);
    game->FollowTutorial();
    ExpectAllLessonsLearnt();
}

TEST_F(FirstDay, QuittingAtEveryStepNeitherSticksNorPaysTwice) {
    Start();
    std::set<std::string> interrupted;
    for (int lesson = 0; lesson < 200 && game->WaitForLesson(); ++lesson) {
        // The credits tell the guide's dialogs apart.
        const bool isNew = interrupted.insert(fmt::format("{} {}", game->TutorialState(), Record().Credits())).second;
        isNew ? Start() : game->DoLesson();
    }
    Start();
    EXPECT_FALSE(game->WaitForLesson());
    ExpectAllLessonsLearnt();
    ExpectEverythingPaidOnce();
    ExpectNothingLocked();
}

TEST_F(FirstDay, StrayTapsDragsAndTheBackKeyDoNotDerailIt) {
    std::mt19937 random(4);
    const auto anywhere = [&random] {
        const float x = random() % 1280;
        return Vector2(x, random() % 720);
    };
    constexpr Vector2 Buttons[] = {{70, 650}, {88, 96}, {240, 96}, {1180, 100}, {700, 170}};

    Start();
    for (int lesson = 0; lesson < 60 && game->WaitForLesson(); ++lesson) {
        game->DoLesson();
        for (int stray = 0; stray < 40 && game->TutorialState() != "Say goodbye"; ++stray) {
            switch (random() % 5) {
                case 0: game->PressBackKey(); break;
                case 1: Testing::Drag(Buttons[random() % 5], anywhere(), 3); break;
                case 2: Testing::Tap(Buttons[random() % 5]); break;
                default: Testing::Tap(anywhere());
            }
            ASSERT_TRUE(LocalPlayer::Instance().IsInitialized());
        }
    }
    ExpectAllLessonsLearnt();
}

// A bowl lies on top of its pen, and a tap on it as the grounds first show would open the pen before the guest comes.
TEST_F(FirstDay, ALockedPenTakesNoTapOnItsBowls) {
    Start();
    game->WaitUntil("the grounds are locked", [] { return Testing::Driver::TutorialState() == "On the grounds"; });
    for (const char* bowl : {"World/Dog/Left/Food", "World/Dog/Left/Water"}) {
        ASSERT_TRUE(Testing::Driver::Shows(bowl));
        Testing::Tap(Testing::Driver::PointOf(bowl));
    }
    ASSERT_TRUE(game->WaitForLesson());
    EXPECT_FALSE(Testing::Driver::Shows("Care/Back"));
    EXPECT_TRUE(Testing::Driver::CanReach("TutorialDialog/Ok"));
    game->FollowTutorial();
    ExpectAllLessonsLearnt();
}

TEST_F(FirstDay, SkippingToTheEndUnlocksEverything) {
    Start();
    for (int lesson = 0; game->WaitForLesson() && lesson < 5; ++lesson) game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to pour");
    Engine::FindComponents<GameLogic::Tutorial::TutorialBehaviour>().at(0)->Runtime()->Play("Save at End");
    game->WaitUntilGone("TutorialFinger");
    game->Tap("Care/Back");
    ExpectNothingLocked();
}

TEST_F(FirstDay, ATapOnWhatIsLockedMakesTheFingerShowAgainWhatToDo) {
    // Each while the finger waits for something else.
    const std::map<std::string, std::string> lockedTaps = {
        {"feed", "Care/Back"},
        {"end the day", "World/Dog/Left"},
        {"open the quests", "HUD/Home"},
        {"collect the reward", "Chain1/Collect"},
    };
    std::set<std::string_view> answered;
    Start();
    while (game->WaitForLesson()) {
        const std::string state = game->TutorialState();
        const auto locked = std::ranges::find_if(lockedTaps, [&](const auto& entry) {
            return state == fmt::format("Show how to {}", entry.first) && !answered.contains(entry.first);
        });
        if (locked == lockedTaps.end()) {
            game->DoLesson();
            continue;
        }
        answered.insert(locked->first);
        Testing::Tap(game->PointOf(locked->second));
        const std::string reminder = fmt::format("Remind how to {}", locked->first);
        game->WaitUntil(reminder, [&] { return game->TutorialState() == reminder; });
        game->WaitUntil("the finger shows it again", [&] { return game->TutorialState() == state; });
    }
    EXPECT_EQ(answered.size(), lockedTaps.size());
    ExpectAllLessonsLearnt();
}

// Another quest finished by the second day: its Collect is led to as well, and the quests close with nothing left.
TEST_F(FirstDay, EveryRewardThatWaitsIsCollectedBeforeTheQuestsClose) {
    Start();
    while (game->WaitForLesson() && game->TutorialState() != "Show how to open the quests") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to open the quests");
    Record().Quests().GetQuest(2)->Succeed();
    const int credits = Record().Credits();
    const int rewards = Record().Quests().GetQuest(0)->Settings()->RewardCredits() +
                        Record().Quests().GetQuest(2)->Settings()->RewardCredits();

    std::vector<std::string> lessons;
    while (game->WaitForLesson() && !game->TutorialState().ends_with("close the quests")) {
        lessons.push_back(game->TutorialState());
        game->DoLesson();
    }
    EXPECT_THAT(lessons, testing::ElementsAre("Show how to open the quests", "Show how to collect the reward",
                                              "Show how to collect the next reward"));
    EXPECT_FALSE(Record().HasSucceededQuests());
    game->DoLesson();
    game->WaitUntil("the rewards are paid", [&] { return Record().Credits() == credits + rewards; });
}

// The game ended between paying the first quest's reward and saving its lesson, with another reward waiting or none:
// the lesson asks for no reward that has gone, and nothing is paid twice.
class FirstDayEndedAsTheRewardWasPaid : public FirstDay, public testing::WithParamInterface<bool> {};

TEST_P(FirstDayEndedAsTheRewardWasPaid, AsksForNoRewardThatHasGone) {
    const bool anotherWaits = GetParam();
    Start();
    while (game->WaitForLesson() && game->TutorialState() != "Show how to collect the reward") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to collect the reward");
    if (anotherWaits) Record().Quests().GetQuest(2)->Succeed();
    const int otherReward = anotherWaits ? Record().Quests().GetQuest(2)->Settings()->RewardCredits() : 0;
    ASSERT_TRUE(LocalPlayer::Instance().FinishQuest(Record().Quests().GetQuest(0)));

    Start();
    game->FollowTutorial();
    ExpectAllLessonsLearnt();
    EXPECT_FALSE(Record().HasSucceededQuests());
    EXPECT_EQ(Record().Credits(), 30 - 10 + 75 + 20 - 60 + otherReward);
}

INSTANTIATE_TEST_SUITE_P(OtherRewards, FirstDayEndedAsTheRewardWasPaid, testing::Bool());

// The game ended between buying the first day's food and saving its lesson: Pip does not ask for it again, and it is
// paid for once.
TEST_F(FirstDay, FoodBoughtJustBeforeTheGameEndedIsNotAskedForAgain) {
    Start();
    while (game->WaitForLesson() && game->TutorialState() != "Show how to buy food") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to buy food");
    const auto food = FindAsset<ItemSettings>("food-dog");
    {
        const SaveBatch purchase;
        ASSERT_TRUE(LocalPlayer::Instance().RemoveCredits(food->Price()));
        LocalPlayer::Instance().AddItem(std::make_shared<ItemRecord>(food));
    }

    Start();
    game->FollowTutorial();
    ExpectAllLessonsLearnt();
    ExpectEverythingPaidOnce();
}

// The finger answers a tap on the locked level beyond the next by showing again how to build. The next level bought
// as the finger goes away to show it anew is built once: the lesson ends, and the day's lessons go on.
TEST_F(FirstDay, BuildingAsTheFingerShowsItAgainEndsTheLesson) {
    Start();
    while (game->WaitForLesson() && game->TutorialState() != "Show how to build") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to build");
    Testing::Tap(game->PointOf("Dialogs/Upgrade/Locked"));
    // Pip answers the tap on the locked level, and the finger hides while he speaks or before it shows the move again.
    game->WaitUntil("the finger hides", [&] {
        return game->TutorialState() == "Replay how to build" || game->TutorialState() == "Pause to build";
    });
    Testing::Tap(game->PointOf("Dialogs/Upgrade/Buy"));

    game->FollowTutorial();
    ExpectAllLessonsLearnt();
    ExpectEverythingPaidOnce();
}

// A lesson whose button has gone holds no way out of its dialog: the level that the finger shows built behind its
// back, or its button hidden, and the upgrade dialog still closes, after which the lessons go on.
class FirstDayWithTheButtonGone : public FirstDay, public testing::WithParamInterface<bool> {};

TEST_P(FirstDayWithTheButtonGone, TheUpgradeDialogStillCloses) {
    const bool built = GetParam();
    Start();
    while (game->WaitForLesson() && game->TutorialState() != "Show how to build") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to build");
    const auto house = Record().Buildings().LoadOrCreateRecord("dog");
    if (built) {
        const auto states = house->GetRuntimeStatemachine()->UpgradeStates();
        const auto next = std::ranges::find_if(states, [](const auto& state) { return state->Level() == 1; });
        ASSERT_NE(next, states.end());
        ASSERT_EQ(LocalPlayer::Instance().UpgradeBuilding(house, *next), UpgradeError::None);
    } else {
        Testing::Thing("Dialogs/Upgrade/Buy").Find()->SetActive(false);
    }

    game->WaitUntil("the dialog can be closed", [] { return Testing::Driver::CanReach("Dialogs/Upgrade/Close"); });
    game->Tap("Dialogs/Upgrade/Close");
    game->WaitUntilGone("Dialogs/Upgrade/Close");
    game->FollowTutorial();
    EXPECT_EQ(house->GetCurrentLevel(), 1);
    EXPECT_EQ(Record().Days(), 2);
}

INSTANTIATE_TEST_SUITE_P(BuiltOrHidden, FirstDayWithTheButtonGone, testing::Bool());

// Where a text's letters are set, which may be far less than its rectangle.
Engine::Rect InkOnScreen(const Engine::Text& words) {
    const auto pens = words.PenPositions();
    const Engine::Transform& transform = words.GetTransform();
    const Engine::Handle<Engine::Camera> camera = words.GetComponentInParent<Engine::Canvas>()->WorldCamera();
    Vector2 min(INFINITY), max(-INFINITY);
    for (const Vector2& pen : pens) {
        for (const float rise : {0.0f, 0.7f * words.FontSizeUsed()}) {
            const Vector2 point = camera->WorldToScreenPoint(transform.TransformPoint({pen.x, pen.y + rise, 0}));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Engine::Rect::FromMinMax(min, max);
}

Engine::Rect InkOnScreen(const Testing::Thing& thing) {
    return InkOnScreen(*thing.Find()->GetComponent<Engine::Text>());
}

// Wherever the camera was, it has brought the house into view for the finger, which taps about where its pen is. It
// shows once the pen takes a tap, so that a child who copies it at once opens the house.
void FirstDay::ExpectTheFingerOnTheNewHouse() {
    game->WaitUntil("the finger is seen", &Testing::Driver::FingerIsSeen);
    EXPECT_TRUE(Testing::Driver::CanReach("World/Cat/Left")) << "as soon as the finger is seen";
    game->WaitUntil("the finger touches down", [] { return Testing::Driver::Shows("TutorialFinger/Ripple"); });
    const float penSize = 0.28f * std::min(Engine::Screen::Width(), Engine::Screen::Height());
    EXPECT_LT(glm::distance(OnScreen("TutorialFinger/Ripple").Center(), Testing::Driver::PointOf("World/Cat/Left")),
              penSize);
}

// Whether the words show: nothing about them is clear.
bool IsSeen(const Engine::Text& words) {
    float alpha = words.GetColor().a;
    for (const Engine::SceneObject* part = &words.GetSceneObject(); part; part = part->Parent()) {
        for (const auto& group : part->GetComponents<Engine::CanvasGroup>()) alpha *= group->Alpha();
    }
    return words.IsActiveAndEnabled() && alpha > 0 && !words.GetText().empty();
}

// Where the finger's ring shines brightly as it spreads from the touch, while half or more of it shows.
std::optional<Engine::Rect> BrightRingOnScreen() {
    constexpr float Bright = 0.5f;
    const Testing::Thing ripple("TutorialFinger/Ripple");
    if (!Testing::Driver::Shows(ripple)) return std::nullopt;
    const auto group = ripple.Find()->GetComponent<Engine::CanvasGroup>();
    if (group && group->Alpha() < Bright) return std::nullopt;
    return OnScreen(ripple);
}

bool HidesSomeOf(const Engine::Rect& covering, const Engine::Rect& what) {
    const Engine::Rect covered = Engine::Intersection(covering, what);
    return covered.width > 4 && covered.height > 4;
}

// The words that the ring lies on, of the button that the finger taps, or of the dialog that holds it.
std::set<std::string> WordsUnderTheRing(const Engine::SceneObject& button, const Engine::Rect& ring) {
    std::set<std::string> hidden;
    for (const auto& words : button.GetComponentsInChildren<Engine::Text>()) {
        if (IsSeen(*words) && HidesSomeOf(ring, InkOnScreen(*words))) hidden.insert(words->GetText());
    }
    return hidden;
}

// Where the finger's ripple spreads, on the button, and where its ring shines brightly through one tap, beside the
// button's words and price.
void ExpectTouchesBesideTheWords(Testing::Driver& game, const Engine::SceneObject& button, std::string_view state) {
    constexpr float OneTap = 1.1f;
    const Testing::Thing ripple("TutorialFinger/Ripple");
    EXPECT_TRUE(OnScreen(*Engine::RectTransform::Of(&button)).Contains(OnScreen(ripple).Center())) << state;
    std::set<std::string> hidden;
    for (float watched = 0; watched < OneTap; watched += Testing::Driver::FrameTime) {
        if (const auto ring = BrightRingOnScreen()) hidden.merge(WordsUnderTheRing(button, *ring));
        game.RunFrames();
    }
    EXPECT_THAT(hidden, IsEmpty()) << state;
}

// The hand, at rest or as it taps, lies over none of these words.
void ExpectHandLeavesInView(const Engine::Rect& ink, std::string_view state, std::string_view words) {
    const Engine::Rect covered = Engine::Intersection(OnScreen("TutorialFinger/Finger/Hand"), ink);
    EXPECT_FALSE(covered.width > 4 && covered.height > 4) << state << ": " << words;
}

void ExpectHandLeavesInView(const std::vector<std::string>& paths, std::string_view state) {
    for (const std::string& path : paths) ExpectHandLeavesInView(InkOnScreen(path), state, path);
}

void ExpectHandLeavesInView(const std::vector<const Engine::Text*>& words, std::string_view state) {
    for (const Engine::Text* each : words) ExpectHandLeavesInView(InkOnScreen(*each), state, each->GetText());
}

// The names of the house's levels in the upgrade dialog.
std::vector<const Engine::Text*> LevelNames() {
    std::vector<const Engine::Text*> names;
    for (const auto& words : Testing::Thing("Upgrade/Fit").Find()->GetComponentsInChildren<Engine::Text>()) {
        if (words->Name() == "Name" && words->IsActiveAndEnabled()) names.push_back(&*words);
    }
    return names;
}

class FirstDayOnEachShape : public FirstDay, public testing::WithParamInterface<std::tuple<Vector2, const char*>> {
protected:
    static Vector2 Shape() { return std::get<0>(GetParam()); }
    static const char* Language() { return std::get<1>(GetParam()); }
};

// Whether a dialog, rather than the grounds or a menu, takes a tap there first.
bool IsUnderADialog(Vector2 point) {
    const auto hits = Engine::Raycaster::HitsAt(point);
    return !hits.empty() && hits.front().sceneObject &&
           hits.front().sceneObject->GetComponentInParent<Kavo::UI::Window::ModalDialogBase>();
}

// Where the guests in view show their faces: the upper part of what their figures cover on the screen, without the
// thoughts and drips around them. A guest under a dialog counts while the finger points beside the dialog, as in a
// close-up, whose screen takes the strokes.
constexpr float FaceShare = 0.4f;

// What the guest's model covers on the screen; empty when it stands behind the camera.
Engine::Rect FigureOnScreen(const GameLogic::Animals::AbstractAnimalAgent& guest) {
    std::vector<Engine::Vector3> corners;
    const auto figure = guest.GetSceneObject().FindChild("Figure");
    for (const auto& renderer : figure->GetComponentsInChildren<Engine::Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Engine::Bounds box = renderer->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            corners.push_back(Kavo::Extensions::Vector3Extension::WorldToScreenPoint(
                box.center + side * box.extents, renderer->GetSceneObject().Layer()));
        }
    }
    if (corners.empty()) return {};
    const Engine::Bounds around = Engine::Bounds::Around(corners);
    if (around.Min().z <= 0) return {};
    return Engine::Rect::FromMinMax(Vector2(around.Min()), Vector2(around.Max()));
}

std::vector<Engine::Rect> FacesOnScreen() {
    const auto target = UI::Dialogs::UITutorialFinger::Instance()->Target();
    const bool isBesideDialogs = target && !target->GetComponentInParent<Kavo::UI::Window::ModalDialogBase>();
    const Engine::Rect screen =
        Engine::Rect::FromPositionSize({}, Vector2(Engine::Screen::Width(), Engine::Screen::Height()));
    std::vector<Engine::Rect> faces;
    for (const auto& guest : Engine::FindComponents<GameLogic::Animals::AbstractAnimalAgent>()) {
        if (!guest->IsActiveAndEnabled()) continue;
        const Engine::Rect drawn = FigureOnScreen(*guest);
        if (drawn.width <= 0 || !drawn.Overlaps(screen)) continue;
        if (!isBesideDialogs && IsUnderADialog(drawn.Center())) continue;
        faces.push_back(Engine::Rect::FromMinMax({drawn.x, drawn.YMax() - FaceShare * drawn.height}, drawn.Max()));
    }
    return faces;
}

bool IsOneLine(const Engine::Text& words) {
    const auto pens = words.PenPositions();
    return std::ranges::all_of(pens, [&](const Vector2& pen) { return std::abs(pen.y - pens.front().y) < 1; });
}

// The names, prices and levels of the dialog that the finger points into, and all the words beside what it taps, as a
// quest's own words, other than the words on what it taps. Where every side of a button has words close by, as a
// quest's, the hand may lie over a few letters of another row's paragraph.
std::vector<const Engine::Text*> WordsOfTheDialogPointedInto() {
    const auto target = UI::Dialogs::UITutorialFinger::Instance()->Target();
    const auto dialog = target ? target->GetComponentInParent<Kavo::UI::Window::ModalDialogBase>() : nullptr;
    if (!dialog) return {};
    const Engine::SceneObject& holder = target->Parent() ? *target->Parent() : *target;
    std::vector<const Engine::Text*> words;
    for (const auto& each : dialog->GetComponentsInChildren<Engine::Text>()) {
        const Engine::SceneObject& object = each->GetSceneObject();
        const bool isBeside = object.IsChildOf(holder) && !object.IsChildOf(*target);
        if (IsSeen(*each) && !object.IsChildOf(*target) && (isBeside || IsOneLine(*each))) words.push_back(&*each);
    }
    return words;
}

// The names of the care screen's tools in view, other than that of the tool that the finger starts from: a child reads
// them to find the one it is shown.
std::vector<const Engine::Text*> NamesOfTheOtherTools() {
    const auto resting = UI::Dialogs::UITutorialFinger::Instance()->RestingOn();
    std::vector<const Engine::Text*> names;
    if (!Testing::Driver::Shows("Care")) return names;
    for (const auto& words : Testing::Thing("Care").Find()->GetComponentsInChildren<Engine::Text>()) {
        const Engine::SceneObject* tool = words->GetSceneObject().Parent();
        if (words->Name() != "Name" || !IsSeen(*words) || !tool || IsUnderADialog(InkOnScreen(*words).Center()))
            continue;
        if (resting && resting->IsChildOf(*tool)) continue;
        names.push_back(&*words);
    }
    return names;
}

// Where the hand's finger and its palm lie on the screen, as the picture has them: the rectangle around a turned hand
// is far wider than its finger.
std::vector<Engine::Rect> HandOnScreen() {
    const auto hand = Engine::RectTransform::Of(&*Testing::Thing("TutorialFinger/Finger/Hand").Find());
    const Engine::Handle<Engine::Camera> camera = hand->GetComponentInParent<Engine::Canvas>()->WorldCamera();
    const Engine::Rect whole = hand->GetRect();
    std::vector<Engine::Rect> parts;
    for (const Engine::Rect& share : {Engine::Rect{0.26f, 0.58f, 0.26f, 0.42f}, Engine::Rect{0.05f, 0, 0.9f, 0.6f}}) {
        const Vector2 min = whole.Min() + share.Min() * whole.Size();
        const Vector2 max = min + share.Size() * whole.Size();
        Vector2 low(INFINITY), high(-INFINITY);
        for (const Vector2& corner : {min, max, Vector2(min.x, max.y), Vector2(max.x, min.y)}) {
            const Vector2 point = camera->WorldToScreenPoint(hand->GetTransform().TransformPoint({corner, 0}));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        parts.push_back(Engine::Rect::FromMinMax(low, high));
    }
    return parts;
}

// Once the finger shows what to do, its hand lies neither over Pip's words, nor over the care screen's line, nor over
// the words of the dialog that it points into, nor over a guest's face: each time a tap's tip touches down for a while
// and lifts again, also as the view brings its target in, and where a swipe's press begins and where it lingers after
// its stroke; or in every frame, as while it swells after a tap that did not do what it shows.
void ExpectTheHandHidesNeitherWordsNorFaces(Testing::Driver& game, const std::string& state,
                                            bool inEveryFrame = false) {
    constexpr float Watch = 2.5f;
    const auto finger = UI::Dialogs::UITutorialFinger::Instance();
    const auto hand = [] { return OnScreen("TutorialFinger/Finger/Hand"); };
    const auto hides = [&](const Engine::Rect& what) {
        const Engine::Rect covered = Engine::Intersection(hand(), what);
        return covered.width > 4 && covered.height > 4;
    };
    // The hand's rectangle is wider than its fingers: a face that it touches at a corner is still seen.
    const auto hidesAFace = [&](const Engine::Rect& face) {
        constexpr float HiddenShare = 0.2f;
        const Engine::Rect covered = Engine::Intersection(hand(), face);
        return covered.width > 0 && covered.height > 0 &&
               covered.width * covered.height > HiddenShare * face.width * face.height;
    };
    std::set<std::string> hidden;
    bool isPhotographed = false;
    bool hasPressed = false;
    std::optional<Vector2> pressedAt;
    for (float watched = 0; watched < Watch && !finger->IsHiding(); watched += Testing::Driver::FrameTime) {
        const bool isPressing = finger->FingerAnimator().GetCurrentStateInfo().IsName("Pressing");
        const bool isLingering = hasPressed && finger->FingerAnimator().GetCurrentStateInfo().IsName("Hovering");
        const bool isStroking = hasPressed && !isLingering;
        // The ring shines where the press begins, before the stroke carries it on.
        const Vector2 touch = OnScreen("TutorialFinger/Ripple").Center();
        if (isPressing && !pressedAt) pressedAt = touch;
        const bool isAtThePress = isPressing && glm::distance(*pressedAt, touch) < 2;
        if (const auto ring = BrightRingOnScreen(); ring && (!isStroking || isAtThePress)) {
            if (const auto target = finger->Target()) {
                for (const std::string& words : WordsUnderTheRing(*target, *ring))
                    hidden.insert("the ring on " + words);
            }
            for (const Engine::Rect& face : FacesOnScreen()) {
                if (HidesSomeOf(*ring, face)) hidden.insert("the ring on a guest's face");
            }
        }
        if (inEveryFrame || isLingering ||
            (!isStroking && (isPressing || Testing::Driver::Shows("TutorialFinger/Ripple")))) {
            const std::size_t before = hidden.size();
            for (const char* words : {"Canvas/Hints/Bubble/Words", "Care/Say/Label"}) {
                if (Testing::Driver::Shows(words) && hides(InkOnScreen(words))) hidden.insert(words);
            }
            // At the foot the words lie beside the buttons that the hand points at, so what counts there, and for
            // Pip's picture, is where its finger and its palm lie.
            std::vector<std::tuple<std::string, Engine::Rect>> guide;
            if (const Testing::Thing atTheFoot("Canvas/HintsAtTheFoot/Bubble/Words");
                Testing::Driver::Shows(atTheFoot)) {
                guide.emplace_back(atTheFoot.Path(), InkOnScreen(atTheFoot));
            }
            for (const char* pip : {"Canvas/Hints/Guide", "Canvas/HintsAtTheFoot/Guide"}) {
                if (Testing::Driver::Shows(pip)) guide.emplace_back(pip, OnScreen(pip));
            }
            for (const auto& [name, shown] : guide) {
                for (const Engine::Rect& part : HandOnScreen()) {
                    const Engine::Rect covered = Engine::Intersection(part, shown);
                    if (covered.width > 4 && covered.height > 4) hidden.insert(name);
                }
            }
            for (const Engine::Text* words : WordsOfTheDialogPointedInto()) {
                for (const Engine::Rect& part : HandOnScreen()) {
                    const Engine::Rect covered = Engine::Intersection(part, InkOnScreen(*words));
                    if (covered.width > 4 && covered.height > 4) hidden.insert(words->GetText());
                }
            }
            for (const Engine::Rect& face : FacesOnScreen()) {
                if (hidesAFace(face)) hidden.insert("a guest's face");
            }
            for (const Engine::Text* name : NamesOfTheOtherTools()) {
                for (const Engine::Rect& part : HandOnScreen()) {
                    const Engine::Rect covered = Engine::Intersection(part, InkOnScreen(*name));
                    if (covered.width > 4 && covered.height > 4) hidden.insert(name->GetText());
                }
            }
            if (!isPhotographed || hidden.size() > before) {
                game.Photograph(fmt::format("{}x{} {} {}", Engine::Screen::Width(), Engine::Screen::Height(),
                                            Kavo::Localization::Localizer::CurrentLanguage(), state));
                isPhotographed = true;
            }
            if (isLingering) break;
        }
        hasPressed |= isPressing;
        game.RunFrames();
    }
    EXPECT_THAT(hidden, IsEmpty()) << state;
}

TEST_P(FirstDayOnEachShape, TheGuideLeavesInViewWhatItIsAbout) {
    const std::map<std::string, std::string> buttons = {
        {"accept the guest", "Offer/Fit/visit/Buttons/Accept"},
        {"buy food", "Shop/Fit/sale/Buy"},
        {"collect the pay", "Payout/Fit/visit/Collect"},
        {"collect the reward", "Chain0/Row/Card/Collect"},
    };
    Start(Language(), Shape().x, Shape().y);
    while (game->WaitForLesson()) {
        const std::string state = game->TutorialState();
        ExpectTheHintLeavesTheGuestsInView(state);
        ExpectTheHintLeavesTheHouseInView(state);
        ExpectTheHintLeavesTheGuestsHousesInView(state);
        game->Photograph(fmt::format("{}x{} {} {}", Shape().x, Shape().y, Language(), state));
        // The guide's dialog has a form for each shape, so that its words are as large on both.
        if (Testing::Driver::Shows("TutorialDialog/Ok")) {
            for (const auto& fit :
                 Testing::Thing("TutorialDialog").Find()->GetComponentsInChildren<Engine::ShrinkToFit>()) {
                EXPECT_GE(fit->GetRectTransform().LocalScale().x, 0.95f) << state;
            }
        }
        for (const auto& [lesson, button] : buttons) {
            if (state != fmt::format("Show how to {}", lesson)) continue;
            game->WaitUntil("the finger touches down", [] { return Testing::Driver::Shows("TutorialFinger/Ripple"); });
            ExpectTouchesBesideTheWords(*game, *Testing::Thing(button).Find(), state);
        }
        if (state == "Show how to collect the reward") {
            ExpectHandLeavesInView(std::vector<std::string>{"Chain1/Name", "Chain1/Progress/Label", "Chain0/Name"},
                                   state);
        }
        // The hand rests where the food's stroke starts, beside the tool's name and the stock that it draws on.
        if (state == "Show how to feed") {
            ExpectHandLeavesInView(
                std::vector<std::string>{"Care/Food/Name", "Care/Food/Buy/Count", "Care/Treat/Buy/Count"}, state);
            ExpectHandLeavesInView(OnScreen("Care/Food/Buy/Plus"), state, "the food's plus");
        }
        if (state == "Show how to build") {
            game->WaitUntil("the finger touches down", [] { return Testing::Driver::Shows("TutorialFinger/Ripple"); });
            ExpectHandLeavesInView(LevelNames(), state);
            ExpectTouchesBesideTheWords(*game, *UI::Dialogs::UITutorialFinger::Instance()->Target(), state);
        }
        // How much food there is, and how much a purchase brings, are what the shop's lessons are about.
        if (state == "Show how to open the shop") {
            game->WaitUntil("the finger touches down", [] { return Testing::Driver::Shows("TutorialFinger/Ripple"); });
            ExpectHandLeavesInView(std::vector<std::string>{"Care/Food/Name", "Care/Food/Buy/Count"}, state);
        }
        if (state == "Show how to buy food") {
            ExpectHandLeavesInView(std::vector<std::string>{"Shop/Fit/sale/Description"}, state);
        }
        // A tap beside the bedtime words makes them bounce past their size while the finger swells and then taps anew.
        if (state == "Show how to end the day") {
            Testing::Tap(Vector2(Engine::Screen::Width() * 0.85f, Engine::Screen::Height() * 0.5f));
            ExpectTheHandHidesNeitherWordsNorFaces(*game, state + " after a tap beside it", true);
            game->WaitUntil("the finger shows anew",
                            [] { return Testing::Driver::TutorialState().starts_with("Replay"); });
            ASSERT_TRUE(game->WaitForLesson());
            ExpectTheHandHidesNeitherWordsNorFaces(*game, state + " anew");
        }
        game->DoLesson();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstDayOnEachShape,
                         testing::Combine(testing::Values(Vector2(1280, 720), Vector2(1024, 768), Vector2(720, 1280),
                                                          Vector2(768, 1024), Vector2(1080, 1920)),
                                          testing::Values("English", "German")));
INSTANTIATE_TEST_SUITE_P(Windows, FirstDayOnEachShape,
                         testing::Values(std::tuple(Vector2(1022, 574), "English"),
                                         std::tuple(Vector2(718, 1255), "German")));

// A guest may step aside while it is stroked: the hand strokes its chest where it stands now, below its face.
TEST_F(FirstDay, TheStrokeFollowsTheChestOfAGuestThatSteps) {
    Start("German", 718, 1255);
    while (game->WaitForLesson() && game->TutorialState() != "Show how to stroke") game->DoLesson();
    ASSERT_EQ(game->TutorialState(), "Show how to stroke");
    const auto finger = UI::Dialogs::UITutorialFinger::Instance();
    const auto isIn = [&](std::string_view pose) {
        return finger->FingerAnimator().GetCurrentStateInfo().IsName(pose);
    };
    game->WaitUntil("the hand presses", [&] { return isIn("Pressing"); });
    const auto guest = finger->Target()->GetComponentInParent<GameLogic::Animals::AbstractAnimalAgent>();
    ASSERT_TRUE(guest);
    // Half its width to the left over the stroke, a step in each frame.
    Engine::Transform& place = guest->GetTransform();
    const Engine::Vector3 aside = -Engine::Camera::Main()->GetTransform().Right();
    const auto onScreen = [&](Engine::Vector3 point) {
        return Vector2(Engine::Camera::Main()->WorldToScreenPoint(point));
    };
    const float pixelsPerUnit = glm::distance(onScreen(place.Position()), onScreen(place.Position() + aside));
    const float stepPerFrame = FigureOnScreen(*guest).width / 2 / pixelsPerUnit / (1.4f / Testing::Driver::FrameTime);
    int stroked = 0;
    while (!isIn("Hovering") && stroked < 200) {
        place.SetPosition(place.Position() + aside * stepPerFrame);
        game->RunFrames(1);
        const Engine::Rect figure = FigureOnScreen(*guest);
        const Vector2 touch = OnScreen("TutorialFinger/Ripple").Center();
        const Vector2 share = (touch - figure.Min()) / figure.Size();
        EXPECT_TRUE(share.x > 0.2f && share.x < 0.8f && share.y > 0.2f && share.y < 1 - FaceShare)
            << "the hand at " << share.x << "," << share.y << " of the guest, frame " << stroked;
        ++stroked;
    }
    EXPECT_GT(stroked, 30);
}

// Every lesson that shows a finger, on the first day and the later ones, at the shapes where the hand was seen over
// Pip's words or a guest's face.
class HandOnEachShape : public FirstDayOnEachShape {};

TEST_P(HandOnEachShape, TheHandHidesNeitherPipsWordsNorAFace) {
    Start(Language(), Shape().x, Shape().y);
    while (game->WaitForLesson()) {
        const std::string state = game->TutorialState();
        if (Testing::Driver::Shows("TutorialFinger/Finger")) ExpectTheHandHidesNeitherWordsNorFaces(*game, state);
        game->DoLesson();
    }
    Keeper keeper(*game);
    keeper.ReturnToDisplay();
    // A child often taps the tool before dragging it, and the screen answers the tap.
    const auto learn = [&](std::string_view lesson, std::string_view tappedFirst = {}) {
        const std::string state = fmt::format("Show how to {}", lesson);
        game->WaitUntil(state, [&] { return game->TutorialState() == state; });
        ASSERT_TRUE(game->WaitForLesson());
        if (!tappedFirst.empty()) game->Tap(std::string(tappedFirst));
        ExpectTheHandHidesNeitherWordsNorFaces(*game, state);
        game->DoLesson();
    };
    keeper.Open(FirstPen());
    keeper.DoChores(FirstPen());
    learn("buy a treat");
    game->WaitFor("Shop/Buy");
    game->Tap("Shop/Buy");
    game->Tap("Shop/Close");
    learn("give a treat");
    learn("give a wash");
    game->Tap("Progress/Back");
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    ShowTheNewHouse();
    ExpectTheHandHidesNeitherWordsNorFaces(*game, "Show how to show a new house");
    game->Tap("World/Cat/Left");
    learn("open the house");
    keeper.ReturnToDisplay();
    // The new house's first guest is a cat, whose grooming ends on it.
    const Keeper::Pen catPen =
        Record().Buildings().LoadOrCreateRecord("cat")->FindFirst([](const auto& pen) { return !pen->IsEmpty(); });
    ASSERT_TRUE(catPen);
    keeper.Open(catPen);
    keeper.DoChores(catPen);
    learn("groom", "Care/Groom/Item");
    game->Tap("Progress/Back");
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    keeper.ReturnToDisplay();
    keeper.DoAllChores();
    keeper.EndDay();
    learn("spin the wheel");
    learn("flick the wheel");
    game->WaitUntil(
        "the wheel spins", [] { return Testing::Driver::Shows("Dialogs/Reward"); }, 20);
    keeper.ReturnToDisplay();
    // A drag of the grounds on an earlier day may have taught it already.
    if (game->WaitForLesson()) {
        ExpectTheHandHidesNeitherWordsNorFaces(*game, game->TutorialState());
        game->DoLesson();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HandOnEachShape,
                         testing::Combine(testing::Values(Vector2(1024, 768), Vector2(720, 1280), Vector2(1366, 768)),
                                          testing::Values("English", "German")));
// A window under a window manager loses its title bar and borders to it: the inner shapes of a 1024x768 screen in
// English, and of a 720x1280 screen in German.
INSTANTIATE_TEST_SUITE_P(Windows, HandOnEachShape,
                         testing::Values(std::tuple(Vector2(1022, 574), "English"),
                                         std::tuple(Vector2(718, 1255), "German")));

TEST_F(FirstDay, LaterLessonsComeOnceEachWhenTheyFirstMakeSense) {
    Keeper keeper = PastTheFirstDay();

    keeper.Open(FirstPen());
    keeper.DoChores(FirstPen());
    keeper.Buy("Treat");
    // The first day taught the cuddle, so the wash follows the treat.
    Learn("give a treat");
    Learn("give a wash");
    game->Tap("Progress/Back");
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    ExpectNoLesson();

    // Once learnt, a lesson stays learnt after a restart.
    Start();
    keeper.Open(FirstPen());
    ExpectNoLesson();
}

// Two guests of one pen are spoken to as two, in both languages, and the care screen's line leaves Pip to speak.
TEST_F(FirstDay, PipSpeaksToBothGuestsOfAPen) {
    Keeper keeper = PastTheFirstDay("German", 720, 1280);
    const Keeper::Pen pen = FirstPen();
    LocalPlayer& player = LocalPlayer::Instance();
    for (const auto& stay : Record().Missions().ToArray()) {
        if (stay->Enclosure() != pen) continue;
        stay->SetCurrentDay(stay->Duration());
        player.FinishMission(stay);
    }
    WelcomeGuests(*game, pen);
    ASSERT_EQ(pen->Animals().size(), 2u);
    keeper.Open(pen);
    bool lineShown = false;
    keeper.DoChores(pen);
    game->WaitUntil("the treat's price is shown", [&] {
        lineShown |= Testing::Driver::Shows("Care/Say/Label");
        return game->TutorialState() == "Show how to buy a treat";
    });
    EXPECT_FALSE(lineShown) << "the care screen's line came with Pip's words";
    EXPECT_EQ(Testing::Thing("Canvas/Hints/Bubble/Words").Find()->GetComponent<Engine::Text>()->GetText(),
              "Satt und sauber bleiben deine Gäste gesund, doch ein Leckerli macht sie froh: kaufen wir eins!");
    Learn("buy a treat");
    game->WaitFor("Shop/Buy");
    game->Tap("Shop/Buy");
    game->Tap("Shop/Close");
    keeper.Buy("Treat");
    ASSERT_TRUE(game->WaitForLesson());
    game->Photograph("give two guests a treat");
    EXPECT_EQ(Testing::Thing("Canvas/Hints/Bubble/Words").Find()->GetComponent<Engine::Text>()->GetText(),
              "Satt und sauber bleiben deine Gäste gesund, doch ein Leckerli macht sie froh!");
}

// The care lessons of the later days, on every shape: every lesson checks that its words leave the guests in view.
TEST_P(FirstDayOnEachShape, TheLaterCareLessonsLeaveInViewWhatTheyAreAbout) {
    Keeper keeper = PastTheFirstDay(Language(), Shape().x, Shape().y);
    ShowTheTreat(keeper);
    keeper.Buy("Treat");
    // The hand rests on the treat beside its name, which it leaves in view.
    game->WaitUntil("the treat is shown", [&] { return game->TutorialState() == "Show how to give a treat"; });
    ASSERT_TRUE(game->WaitForLesson());
    ExpectHandLeavesInView(std::vector<std::string>{"Care/Treat/Name"}, game->TutorialState());
    Learn("give a treat");
    Learn("give a wash");
}

// The house that the coins open shows clear of Pip's words, with the finger on its pen, and its pens above the buttons
// at the bottom. It comes as near as that lets it, on a tall screen as on a wide one: the plot fills most of the width
// or of the height between the words and the buttons.
TEST_P(FirstDayOnEachShape, TheNewHouseShowsClearOfPipsWords) {
    Keeper keeper = PastTheFirstDay(Language(), Shape().x, Shape().y);
    LocalPlayer::Instance().AddCredits(Record().Buildings().LoadOrCreateRecord("cat")->Settings()->UnlockCosts(), true);
    game->WaitUntil("the new house is shown", [&] { return game->TutorialState() == "Show how to show a new house"; });
    ExpectTheFingerOnTheNewHouse();
    game->Photograph(fmt::format("{}x{} {} new house", Shape().x, Shape().y, Language()));
    const Engine::Rect house = ModelOnScreen(HouseOf("Cat"));
    EXPECT_TRUE(Engine::Rect::FromPositionSize({}, Shape()).Contains(house.Center()));
    EXPECT_FALSE(house.Overlaps(HintOnScreen().value()));
    for (const char* pen : {"World/Cat/LeftPen", "World/Cat/RightPen"}) {
        const Engine::Rect drawn = ModelOnScreen(pen);
        for (const char* button : {"HUD/Quests", "HUD/Wheel", "HUD/NextDay"})
            EXPECT_FALSE(drawn.Overlaps(OnScreen(button)))
                << pen << " lies under " << button << " by " << OnScreen(button).Max().y - drawn.Min().y << " px";
    }
    const Vector2 plot = ModelOnScreen("World/Cat").Size() / Shape();
    EXPECT_TRUE(plot.x > 0.75f || plot.y > 0.38f) << "the plot spans " << plot.x << " by " << plot.y;
    // What else the view shows stays clear of the controls too: finds, wherever they lie, and the other plots' signs.
    std::vector<std::string> covered = SignsUnderControls();
    Record().SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(Record().Collectibles())) LocalPlayer::Instance().Collect(find);
    LayFindsInBatches(*game, [&](size_t first) {
        game->Photograph(fmt::format("{}x{} {} new house finds from {}", Shape().x, Shape().y, Language(), first));
        std::ranges::copy(FindsUnderControls(), std::back_inserter(covered));
    });
    EXPECT_THAT(covered, IsEmpty());
}

// Treats bought while the treat is taught are for the lesson: it goes on once the shop has closed.
TEST_F(FirstDay, TheTreatLessonWaitsForTheShop) {
    Keeper keeper = PastTheFirstDay();

    ShowTheTreat(keeper);
    keeper.Buy("Treat");
    Learn("give a treat");
}

// A house that the coins open is shown as soon as it is, on the second day as on any later one.
TEST_F(FirstDay, TheNewHouseIsShownOnceTheCoinsOpenIt) {
    Keeper keeper = PastTheFirstDay();
    ASSERT_EQ(Record().Days(), 2);
    const int price = Record().Buildings().LoadOrCreateRecord("cat")->Settings()->UnlockCosts();
    ASSERT_FALSE(Record().CanAfford(price));
    game->PanTo("World/Pony");

    LocalPlayer::Instance().AddCredits(price, true);
    game->WaitUntil("the new house is shown", [&] { return game->TutorialState() == "Show how to show a new house"; });
    game->WaitUntil("the finger is seen", &Testing::Driver::FingerIsSeen);
    Testing::Tap(Testing::Driver::PointOf("World/Cat/Left"));
    Learn("open the house");
    EXPECT_TRUE(Record().Buildings().LoadOrCreateRecord("cat")->IsUnlocked());
}

// Pip tells of the house before the view glides to it, and no house takes a tap while the view moves, as one would
// open another than meant. A game shut down mid-glide leaves the houses free.
TEST_F(FirstDay, TheNewHouseIsToldOfBeforeTheViewGlidesToIt) {
    Keeper keeper = PastTheFirstDay();
    const auto waitForState = [&](std::string_view state) {
        game->WaitUntil(state, [&] { return game->TutorialState() == state; });
    };
    LocalPlayer::Instance().AddCredits(Record().Buildings().LoadOrCreateRecord("cat")->Settings()->UnlockCosts(), true);
    waitForState("Aim to show a new house");
    Start();
    game->PanTo("World/Cat");
    game->Tap("World/Cat/Left");
    game->Tap("Unlock/Close");
    game->WaitUntilGone("Unlock");
    keeper.DoAllChores();
    keeper.EndDay();

    waitForState("Say how to show a new house");
    EXPECT_TRUE(HintShown());
    waitForState("Aim to show a new house");
    Testing::Tap(Testing::Driver::PointOf("World/Dog/Left"));
    waitForState("Show how to show a new house");
    EXPECT_FALSE(Testing::Driver::Shows("Care/Back"));
    ExpectTheFingerOnTheNewHouse();
    game->Tap("World/Cat/Left");
    Learn("open the house");
}

// A keeper that finds it all out alone on the second day is taught none of it on the third. The second day's coins do
// not open a house, so the new house may still be shown.
TEST_F(FirstDay, NoLessonTeachesWhatWasDoneAlone) {
    const std::set<std::string> doneAlone = {"Show how to buy a treat",     "Show how to give a treat",
                                             "Show how to give a wash",     "Show how to spin the wheel",
                                             "Show how to flick the wheel", "Show how to look round the grounds"};
    const auto expectNoneOf = [&](std::string_view where) {
        if (!game->WaitForLesson()) return;
        EXPECT_FALSE(doneAlone.contains(game->TutorialState())) << game->TutorialState() << " " << where;
    };
    Keeper keeper = PastTheFirstDay();
    keeper.LookAfterGuests();
    keeper.SeeToTheHouse();
    game->PanTo("World/Cat");
    keeper.EndDay();
    ASSERT_EQ(Record().Days(), 3);

    expectNoneOf("on the grounds");
    keeper.ReturnToDisplay();
    keeper.Open(FirstPen());
    expectNoneOf("at the pen");
}

// The message that names a chore left takes the taps on its place until it is gone, also for a moment after its card
// has shrunk away: none reaches the locked pen beneath, whether it is lifted then or only once the message is gone.
TEST_F(FirstDay, TheChoreMessageKeepsItsPlaceUntilItIsGone) {
    Start();
    game->FollowTutorial();
    Keeper(*game).ReturnToDisplay();
    // The words go to the foot of the grounds while a find or the house that they name lies under their usual place,
    // so no find comes by chance.
    Record().SetNextCollectibleSpawn(Engine::DateTime::Now() + Engine::TimeSpan::FromDays(1));
    for (const auto& find : std::vector(Record().Collectibles())) LocalPlayer::Instance().Collect(find);
    // As Next day does, without the tap on it.
    const auto showMessage = [&] {
        ASSERT_NE(LocalPlayer::Instance().TryCycleDay(), CycleDayError::None);
        game->WaitFor("TutorialMessage/Bubble");
    };
    showMessage();
    const Engine::Rect bubble = OnScreen("TutorialMessage/Bubble");
    const Vector2 usualPlace = OnScreen("TutorialMessage/Place").Center();
    game->WaitUntilGone("TutorialMessage/Bubble");

    // Near the end of the message, which its card has left late in the hide.
    const Vector2 rim(bubble.Max().x - 20, bubble.Center().y);
    const Testing::Thing pen = "World/Cat/Left";
    game->PanTo("World/Cat");
    for (int drag = 0; drag < 10 && glm::distance(Testing::Driver::PointOf(pen), rim) > 6; ++drag) {
        const Vector2 middle = Engine::Screen::Size() / 2.0f;
        Testing::Drag(middle, middle + rim - Testing::Driver::PointOf(pen), 10);
        game->RunSeconds(1.5f);
    }
    // Where nothing but the pen lies while there is no message.
    const Vector2 point = Testing::Driver::PointOf(pen);
    ASSERT_LT(glm::distance(point, rim), 10);
    // The named house lay under the words' usual place at the first show; a find there keeps them where they were.
    const Engine::Ray underTheWords = Engine::Camera::Main()->ScreenPointToRay(usualPlace);
    GameLogic::World::CollectiblesManager::SpawnCollectible(LocalPlayer::Instance(), Camera::GroundPoint(underTheWords),
                                                            {}, FindAsset<ItemSettings>("coins"), false);

    for (const bool isLiftedOnceGone : {false, true}) {
        showMessage();
        game->WaitUntil("the message has gone from sight",
                        [] { return Testing::Driver::OpacityOfStack({"TutorialMessage/Card"}) == 0; });
        ASSERT_TRUE(Testing::Driver::Shows("TutorialMessage/Bubble"));
        Testing::Press(point);
        if (isLiftedOnceGone) game->WaitUntilGone("TutorialMessage/Bubble");
        Testing::Release();
        game->RunSeconds(1);
        EXPECT_FALSE(Testing::Driver::Shows("Unlock")) << isLiftedOnceGone;
        EXPECT_TRUE(Testing::Driver::Shows("HUD/NextDay")) << isLiftedOnceGone;
        if (Testing::Driver::Shows("Unlock")) game->Tap("Unlock/Close");
    }
}

// Where a guest of a pen may stand: at its spots, and at its toys.
std::vector<Engine::Vector3> SpotsOf(const GameLogic::World::Buildings::Enclosure& pen) {
    std::vector<Engine::Vector3> spots;
    for (const auto& spot : pen.Spawnpoints()) spots.push_back(spot.WorldPosition(pen.GetTransform()));
    for (const auto& toy : pen.InteractableObjects()) {
        if (toy && toy->IsActiveAndEnabled() && toy->UseSpawnpoint()) {
            spots.push_back(toy->GetSpawnpoint().WorldPosition(toy->SpawnpointHolder()));
        }
    }
    return spots;
}

// The guests may step anywhere in their pens while the hand shows how to drag the grounds: it rests, presses and
// lingers off their faces whichever spot each pass finds them at.
TEST_F(FirstDay, TheGroundsSwipeKeepsOffGuestsWhereverTheyStep) {
    Keeper keeper = PastTheFirstDay("English", 1366, 768);
    keeper.DoAllChores();
    keeper.EndDay();
    ASSERT_TRUE(game->WaitForLesson());
    ASSERT_EQ(game->TutorialState(), "Show how to show a new house");
    keeper.Open(FirstPen());
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    // Back from a restart, the view is on the dog house, its pens and their guests in the middle of the screen.
    Start("English", 1366, 768);
    Learn("spin the wheel");
    Learn("flick the wheel");
    game->WaitUntil(
        "the wheel spins", [] { return Testing::Driver::Shows("Dialogs/Reward"); }, 20);
    keeper.ReturnToDisplay();
    const std::string lesson = "Show how to look round the grounds";
    ASSERT_TRUE(game->WaitForLesson());
    ASSERT_EQ(game->TutorialState(), lesson);
    int placed = 0;
    for (int spot = 0; spot < 3 && game->TutorialState() == lesson; ++spot) {
        for (const auto& pen : Engine::FindComponents<GameLogic::World::Buildings::Enclosure>()) {
            const std::vector<Engine::Vector3> spots = SpotsOf(*pen);
            for (const auto& guest : pen->GetComponentsInChildren<GameLogic::Animals::AbstractAnimalAgent>()) {
                guest->GetTransform().SetPosition(spots.at((spot + placed++) % spots.size()));
            }
        }
        ExpectTheHandHidesNeitherWordsNorFaces(*game, fmt::format("{} with the guests at spot {}", lesson, spot));
    }
    EXPECT_GT(placed, 0);
}

// Words alone: they come, and go by themselves.
void FirstDay::HearWords(std::string_view lesson) {
    const std::string state = fmt::format("Show how to {}", lesson);
    game->WaitUntil(state, [&] { return game->TutorialState() == state; });
    EXPECT_TRUE(Testing::Driver::Shows("Canvas/Hints/Bubble/Words")) << lesson;
    game->Photograph(lesson);
    game->WaitUntil(
        "the words go", [&] { return game->TutorialState() != state; }, 10);
}

TEST_F(FirstDay, TheGroundsAreTaughtFromTheThirdDay) {
    Keeper keeper = PastTheFirstDay();
    keeper.DoAllChores();
    keeper.EndDay();
    ASSERT_EQ(Record().Days(), 3);

    // A lesson that is not followed waits for another day.
    ASSERT_TRUE(game->WaitForLesson());
    ASSERT_EQ(game->TutorialState(), "Show how to show a new house");
    ExpectTheFingerOnTheNewHouse();
    game->Photograph("show a new house");
    keeper.Open(FirstPen());
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    // Nor after a restart on the same day: the next lesson comes first.
    Start();

    // The second day taught the quests' reward, so a finished quest asks no lesson.
    ASSERT_TRUE(Record().HasSucceededQuests());
    // The flick that the finger shows, copied, spins the wheel.
    Learn("spin the wheel");
    Learn("flick the wheel");
    game->WaitUntil(
        "the wheel spins", [] { return Testing::Driver::Shows("Dialogs/Reward"); }, 20);
    keeper.ReturnToDisplay();
    // The swipe, copied, moves the view and opens nothing.
    Learn("look round the grounds");
    game->WaitUntil("the lesson is over", [&] { return game->TutorialState() == "Over"; });
    ASSERT_TRUE(Testing::Driver::Shows("HUD/NextDay"));

    // The new house comes back on the next day.
    keeper.DoAllChores();
    keeper.EndDay();
    ASSERT_EQ(Record().Days(), 4);
    game->WaitUntil("the new house is shown again",
                    [&] { return game->TutorialState() == "Show how to show a new house"; });
    game->PanTo("World/Cat");
    game->Tap("World/Cat/Left");
    Learn("open the house");
    keeper.ReturnToDisplay();

    // The new house's first guest is a cat, whose own care is taught once the treat and the cuddle are.
    const Keeper::Pen catPen =
        Record().Buildings().LoadOrCreateRecord("cat")->FindFirst([](const auto& pen) { return !pen->IsEmpty(); });
    ASSERT_TRUE(catPen);
    keeper.Open(catPen);
    keeper.DoChores(catPen);
    keeper.Buy("Treat");
    Learn("give a treat");
    Learn("groom");
    game->Tap("Progress/Back");
    game->Tap("Care/Back");

    keeper.SpendEverything();
    ExpectNoLesson();
}

// Pip's words bounce after a tap that did not do what the finger shows: all of them, Pip too, stay on the screen as
// they do, at every shape and in both languages.
TEST_F(FirstDay, PipsWordsStayOnTheScreenAsTheyBounce) {
    for (const auto& [language, width, height] :
         {Screen{"English", 1024, 768}, Screen{"German", 1366, 768}, Screen{"German", 720, 1280}}) {
        StartAfresh(language, width, height);
        const Engine::Rect screen = Engine::Rect::FromPositionSize({}, Engine::Screen::Size());
        int bounces = 0;
        while (game->WaitForLesson()) {
            const std::string state = game->TutorialState();
            const std::optional<Engine::Rect> words = HintOnScreen();
            if (!words || !state.starts_with("Show how to")) {
                game->DoLesson();
                continue;
            }
            // The words let the tap through, to what the lesson has locked.
            Testing::Tap(words->Center());
            bounces += state.ends_with("to feed") || state.ends_with("to end the day");
            for (int frame = 0; frame < 100 && HintOnScreen(); ++frame) {
                for (const auto& part : HintShown()->GetComponentsInChildren<Engine::Image>()) {
                    const Engine::Rect drawn = OnScreen(part->GetRectTransform());
                    ASSERT_TRUE(screen.Contains(drawn.Min()) && screen.Contains(drawn.Max()))
                        << part->GetSceneObject().Path() << " at " << state << ", " << width << "x" << height;
                }
                if (frame == 20) game->Photograph(fmt::format("bounce {}x{} {} {}", width, height, language, state));
                game->RunFrames(1);
            }
            if (game->WaitForLesson() && game->TutorialState() == state) game->DoLesson();
        }
        EXPECT_EQ(bounces, 2) << width << "x" << height;
    }
}

// A dialog opened over what a lesson points at hides the finger, which points again once the dialog has closed.
TEST_F(FirstDay, TheFingerDoesNotPointThroughADialog) {
    const auto handIsSeen = [] {
        const auto hand = Testing::Thing("TutorialFinger/Finger/Hand").Find();
        return hand && Engine::GroupState::Of(&*hand).alpha > 0.01f;
    };
    Keeper keeper = PastTheFirstDay();
    ShowTheTreat(keeper);
    ASSERT_TRUE(handIsSeen());
    game->Tap("Care/Upgrade");
    game->WaitFor("Dialogs/Upgrade/Close");
    game->RunSeconds(0.5f);
    game->Photograph("finger under the upgrades");
    EXPECT_FALSE(handIsSeen());
    game->Tap("Dialogs/Upgrade/Close");
    game->WaitUntilGone("Dialogs/Upgrade/Close");
    game->RunSeconds(0.5f);
    EXPECT_EQ(game->TutorialState(), "Show how to give a treat");
    EXPECT_TRUE(handIsSeen());
}

// A lesson that the player turns down for something else ends with a word from Pip, on the grounds as at the pen.
TEST_F(FirstDay, ALessonThatIsLeftEndsWithAWord) {
    const auto expectTheWord = [&](std::string_view left) {
        game->WaitFor("TutorialMessage/Bubble");
        EXPECT_EQ(Testing::Thing("TutorialMessage/Bubble/Card/Message").Find()->GetComponent<Engine::Text>()->GetText(),
                  "Okay, another time!")
            << left;
        game->Photograph(left);
    };
    Keeper keeper = PastTheFirstDay();
    ShowTheNewHouse();
    game->Tap("HUD/Wheel");
    expectTheWord("the new house, for the wheel");
    game->WaitUntil(
        "the message goes", [] { return !Testing::Driver::Shows("TutorialMessage/Bubble"); }, 6);
    keeper.ReturnToDisplay();

    ShowTheTreat(keeper);
    game->Tap("Care/Back");
    expectTheWord("the treat, for the grounds");
}

// A pen visited in the middle of a lesson on the grounds turns nothing down, so nothing answers it on the care screen.
TEST_F(FirstDay, ALessonOnTheGroundsLeftForAPenEndsWithoutAWord) {
    Keeper keeper = PastTheFirstDay();
    ShowTheNewHouse();
    keeper.Open(FirstPen());
    bool said = false;
    for (float waited = 0; waited < 4; waited += Testing::Driver::FrameTime, game->RunFrames(1)) {
        said |= Testing::Driver::Shows("TutorialMessage/Bubble");
    }
    game->Photograph("the new house, for a pen");
    EXPECT_TRUE(Testing::Driver::Shows("Care"));
    EXPECT_FALSE(said);
}

// Opening any house's purchase, not only the one that the finger shows, is what the new house asks for: the lesson
// ends as done, and Pip says no word over the next one.
TEST_F(FirstDay, OpeningAnotherHouseEndsTheNewHouseWithoutAWord) {
    Keeper keeper = PastTheFirstDay();
    ShowTheNewHouse();
    game->PanTo("World/Rat");
    game->Tap("World/Rat/Left");
    bool managed = false;
    bool said = false;
    for (float waited = 0; waited < 4; waited += Testing::Driver::FrameTime, game->RunFrames(1)) {
        managed |= game->TutorialState() == "Managed to show a new house";
        said |= Testing::Driver::Shows("TutorialMessage/Bubble");
    }
    game->Photograph("another house opened");
    EXPECT_TRUE(Testing::Driver::Shows("Unlock"));
    EXPECT_TRUE(managed);
    EXPECT_FALSE(said);
}

// Over the prize wheel, the word of a lesson that is left lies clear of the wheel and its hint, in the window.
TEST_P(FirstDayOnEachShape, ALessonLeftForTheWheelSaysItsWordClearOfTheWheel) {
    const auto shape = fmt::format("{}x{} {}", Shape().x, Shape().y, Language());
    Keeper keeper = PastTheFirstDay(Language(), Shape().x, Shape().y);
    ShowTheNewHouse();
    game->Tap("HUD/Wheel");
    game->WaitFor("TutorialMessage/Bubble");
    game->RunSeconds(0.5f);
    game->Photograph(fmt::format("the word over the wheel {}", shape));
    const Engine::Rect words = OnScreen("TutorialMessage/Bubble/Card");
    for (const char* shown : {"PrizeWheel/Wheel", "PrizeWheel/Hint", "PrizeWheel/Close"}) {
        EXPECT_FALSE(words.Overlaps(OnScreen(shown))) << shown << " at " << shape;
    }
    const Engine::Rect screen = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    EXPECT_TRUE(screen.Contains(words.Min()) && screen.Contains(words.Max())) << shape;
}

// Home leaves the game for its title, where a word about the lesson just left would speak of nothing on view.
TEST_F(FirstDay, ALessonLeftForTheTitleSaysNothing) {
    Keeper keeper = PastTheFirstDay();
    ShowTheNewHouse();
    game->Tap("HUD/Home");
    game->WaitForMenu("MainMenu");
    bool said = false;
    for (int frame = 0; frame < 240; ++frame, game->RunFrames(1))
        said |= Testing::Driver::Shows("TutorialMessage/Bubble");
    game->Photograph("the title after a lesson");
    EXPECT_FALSE(said);
}

// Where coins come from is told once, when the guest waits for food that is gone and the coins do not buy more.
TEST_F(FirstDay, TheCoinsAreToldOfWhenTheyDoNotBuyTheFood) {
    Keeper keeper = PastTheFirstDay();
    Record().ClearInventory();
    Record().SetCredits(5);
    keeper.Open(FirstPen());
    HearWords("tell where coins come from");
    game->Tap("Care/Back");
    game->WaitForMenu("HUD");
    keeper.Open(FirstPen());
    ExpectNoLesson();
}

// A lesson that comes as the last chore leaves the face sad says first why it stays sad, as the care screen's line
// would: whichever lesson it is, the child hears that food and a clean pen keep the guest well, not happy.
class SadFaceAfterTheChores : public FirstDay, public testing::WithParamInterface<const char*> {};

TEST_P(SadFaceAfterTheChores, IsExplainedByTheLessonThatComes) {
    const std::string lesson = GetParam();
    Keeper keeper = PastTheFirstDay("German", 720, 1280);
    const Keeper::Pen pen = FirstPen();
    if (lesson == "give a treat") {
        LocalPlayer::Instance().AddItem(std::make_shared<ItemRecord>(pen->Settings()->TreatItem()));
    }
    if (lesson == "give a wash") {
        ShowTheTreat(keeper);
        keeper.Buy("Treat");
        Learn("give a treat");
        game->WaitUntil("the wash is shown", [&] { return game->TutorialState() == "Show how to give a wash"; });
        game->Tap("Care/Back");
        game->WaitForMenu("HUD");
        keeper.ReturnToDisplay();
        keeper.EndDay();
    }
    keeper.Open(pen);
    keeper.DoChores(pen);
    ASSERT_LT(pen->GetAverageSatisfaction(), 3);
    std::string said;
    game->WaitUntil("something is said", [&] {
        for (const char* words : {"Care/Say/Label", "Canvas/Hints/Bubble/Words"}) {
            if (Testing::Driver::Shows(words))
                said = Testing::Thing(words).Find()->GetComponent<Engine::Text>()->GetText();
        }
        return !said.empty();
    });
    EXPECT_THAT(said, testing::StartsWith("Satt und sauber bleibt dein Gast gesund, doch ")) << game->TutorialState();
    EXPECT_THAT(game->TutorialState(), testing::EndsWith("how to " + lesson));
    game->Photograph(lesson + " after the chores");
}

INSTANTIATE_TEST_SUITE_P(, SadFaceAfterTheChores, testing::Values("buy a treat", "give a treat", "give a wash"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace Nestwell
