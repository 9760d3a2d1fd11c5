/*
 * Runs the actions that lock windows and show the shutter, finger, progress and message dialogs,
 * and then one that loads a scene. SetUp adds a canvas with one window of each kind to the shared
 * game world. Most tests look at the widgets or parameters right after an action. Those about
 * waiting use ActAndWait and follow the machine from "Acting" to "Done" while game time runs.
 */
#include "engine/ui/image.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "tests/game/actions/game_actions_test.hpp"

namespace Nestwell {
namespace {

// The centre of the 1280 by 720 screen.
constexpr Vector2 Middle{640, 360};

class InterfaceActions : public GameActionsTest {
protected:
    void SetUp() override {
        // Has to run first, since it registers the modules whose components the YAML below names.
        GameActionsTest::SetUp();
        // Shutter and Pointer both have a transition of 0.5 seconds, the time that
        // WaitsForTransition is built around. Home is the menu shown at the start and holds the
        // buttons to be locked.
        windows = game.Spawn(R"(
            Canvas: {}
            MenuManager: {startMenu: Home, modalDialogs: [Shutter, Progress, Hint, Pointer]}
            children:
              - name: Home
                Menu: {}
                CanvasGroup: {}
                children:
                  - {name: Play, PointerEventListener: {}}
                  - {name: Quit, PointerEventListener: {}}
                  - {name: Bone, DragDropItem: {}}
              - {name: Shutter, UIShutterMask: {}, CanvasGroupAlphaTransition: {time: 0.5}}
              - name: Progress
                UIProgressDialog: {image: Icon, progressBar: Bar, closeButton: Close}
                children: [{name: Icon, Image: {}}, {name: Bar, Image: {}}, {name: Close, Image: {}}]
              - name: Hint
                UITutorialMessage: {messageText: Words, background: Paper}
                children: [{name: Words, Text: {}}, {name: Paper, Image: {}}]
              - name: Pointer
                rect: stretch
                UITutorialFinger: {finger: Finger}
                CanvasGroupAlphaTransition: {time: 0.5}
                children:
                  - name: Finger
                    rect: {size: 10}
                    Animator:
                      controller:
                        parameters: {Tap: trigger, SwipeStart: trigger, SwipeRelease: trigger}
                        states: [{name: Still}])");
        game.RunFrames(2);
    }

    // Takes the name of a child of Home. The listener must exist on it, as there is no check for
    // null.
    bool TakesTaps(const std::string& button) const {
        return windows->FindChild("Home/" + button)
            ->GetComponent<Kavo::UI::Widgets::PointerEventListener>()
            ->IsInteractable();
    }

    // Whether the action holds its state for the half second of a transition, and no longer.
    bool WaitsForTransition(std::string_view action) {
        const auto machine = ActAndWait(action);
        // After 0.3 seconds a transition of 0.5 is still running, and after 0.7 it is over. An
        // action that doesn't wait is already at "Done" at the first look and gives false.
        game.RunSeconds(0.3f);
        const bool waited = machine.State() == "Acting";
        game.RunSeconds(0.4f);
        return waited && machine.State() == "Done";
    }

    Handle<SceneObject> windows;
};

TEST_F(InterfaceActions, LockAWindowButForOneButton) {
    // Every machine made below gets Play as its parameter Found.
    given = windows->FindChild("Home/Play");
    Act("SetWindowInteractableExcluding: {windowName: Home, excluding: $Found, interactable: false}");
    EXPECT_TRUE(TakesTaps("Play"));
    EXPECT_FALSE(TakesTaps("Quit"));

    // Without a value for interactable this locks the menu, and now Play is locked as well.
    Act("SetMenuInteractable: {menuName: Home}");
    EXPECT_FALSE(TakesTaps("Play"));
    // The window is locked at this point, so the button alone would not be enough. The force flag
    // lets it take taps all the same.
    Act("SetButtonInteractable: {button: $Found, forceWindowInteractable: true}");
    EXPECT_TRUE(TakesTaps("Play"));
}

TEST_F(InterfaceActions, LockTheDragItemsThatAreGiven) {
    given = windows->FindChild("Home/Bone");
    // Only the third slot is filled. The empty ones are skipped.
    Act("SetMultipleDragDropInteractable: {dragDropItem3: $Found, interactable: false}");
    EXPECT_FALSE(given->GetComponent<Kavo::UI::Widgets::DragDropItem>()->IsDraggable());
}

TEST_F(InterfaceActions, WaitForTheShutterByDefaultAndForTheFingerOnRequest) {
    given = BodyOf(dog);
    // These calls build on each other: the shutter must be shown before it can be hidden, and the
    // finger likewise.
    EXPECT_TRUE(WaitsForTransition("ShowShutter"));
    EXPECT_TRUE(WaitsForTransition("ShowShutter: {show: false}"));
    // Still starts the finger's transition but does not hold the state for it.
    EXPECT_FALSE(WaitsForTransition("ShowFinger: {target: $Found}"));
    EXPECT_TRUE(WaitsForTransition("HideFinger: {waitForFinish: true}"));
    EXPECT_TRUE(WaitsForTransition("ShowSwipeFinger: {start: $Found, target: $Found, waitForFinish: true}"));
}

TEST_F(InterfaceActions, ShowProgressAsItChangesAndReportTheBackButton) {
    // The parameters are passed by reference to the dialog, which has to follow them after the
    // action has started.
    const auto machine = Act("ShowProgressDialog: {progress: $Time, target: $Goal, backButtonTrigger: $Back}");
    const auto bar = windows->FindChild("Progress/Bar")->GetComponent<Engine::Image>();
    game.RunFrames();
    // Progress and target are both 0 here, and the bar shows empty instead of the result of 0
    // divided by 0.
    EXPECT_EQ(bar->FillAmount(), 0);
    machine->SetFloat("Time", 1);
    machine->SetFloat("Goal", 4);
    game.RunFrames();
    // 1 of 4 fills a quarter of the bar.
    EXPECT_EQ(bar->FillAmount(), 0.25f);
    // Close lies in the middle of the screen. Tapping it raises the trigger that was given to the
    // action.
    Testing::Tap(Middle);
    EXPECT_TRUE(machine->GetBool("Back"));
}

TEST_F(InterfaceActions, FinishAMessageAtATapButNotWhenItsTimeIsUp) {
    const char* message = "ShowTutorialMessage: {message: PetType.Name.Dog, waitForFinish: true}";
    const auto ignored = ActAndWait(message);
    // Longer than the message stays up, yet the first machine must not take that for a finish.
    game.RunSeconds(2);
    const auto tapped = ActAndWait(message);
    game.RunSeconds(0.2f);
    Testing::Tap(Middle);
    game.RunFrames();
    // The tap went to the second message only, so the first machine is still waiting.
    EXPECT_EQ(ignored.State(), "Acting");
    EXPECT_EQ(tapped.State(), "Done");
}

TEST_F(InterfaceActions, WaitForAScene) {
    game.AddFile("scenes/Extra.yaml", "objects: [{name: Shed}]");
    const auto machine = ActAndWait("SceneManagment.LoadScene: {sceneName: Extra, mode: Additive}");
    // Loading is not done within the call, so the transition out of "Acting" does not hold yet.
    EXPECT_FALSE(machine.Holds());
    game.RunSeconds(1);
    EXPECT_EQ(machine.State(), "Done");
    // Additive mode keeps the scene that was there, so objects of both are found.
    EXPECT_TRUE(SceneObject::Find("Shed") && SceneObject::Find("Kennel"));
}

}  // namespace
}  // namespace Nestwell
