/*
 * Feeds the game random touches, back key presses and window sizes, then checks that an ordinary
 * day can still be played. Each frame, RestlessHands moves two fingers through their gestures,
 * posts the events and lets the game run one step. PlayRestlessly repeats this in bouts, looks for
 * errors after each and has the keeper finish the day. The random numbers follow from the seed, so
 * a failing bout can be played again.
 */
#include <random>

#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "tests/app/keeper.hpp"

namespace Nestwell {
namespace {

// Two fingers that come down, wander and lift as they please, and a third hand on the back key and the window's edge.
class RestlessHands {
public:
    RestlessHands(Testing::Driver& game, unsigned seed) : game(game), random(seed) {}

    // The events are posted before the frame runs, so the game meets them in that frame. The first
    // finger rests about 6 frames between gestures, the second about 60.
    void PlayFrame() {
        Move(fingers[0], 6);
        Move(fingers[1], 60);
        // The key is pressed about once in 400 frames and, with a chance of one in three per
        // frame, soon let go.
        if (isKeyDown ? OneIn(3) : OneIn(400)) ToggleBackKey();
        if (OneIn(700)) Engine::Screen::SetSize(Between(480, 2560), Between(270, 1440));
        game.RunFrames();
    }

    // The fingers and the key keep their state in this object, so this should be the last call on
    // it; the next bout makes new hands.
    void LetGo() {
        Engine::Input::Post(Engine::InputEvents::FocusLost{});
        game.RunFrames();
    }

private:
    struct Finger {
        int id;
        bool isDown = false;
        int framesLeft = 0;
        Engine::Vector2 position;
        Engine::Vector2 goal;
    };

    bool OneIn(unsigned chances) { return random() % chances == 0; }
    // Both ends are included: Between(0, 3) takes the remainder by 4 and gives 0 to 3.
    int Between(int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); }

    Engine::Vector2 Anywhere() {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // unspecified and x and y could swap their draws.
        const int x = Between(0, Engine::Screen::Width());
        return Engine::Vector2(x, Between(0, Engine::Screen::Height()));
    }

    // Blind gestures would seldom get past the first screen, so most are aimed at something.
    template <class Target>
    Engine::Vector2 AtAny() {
        const auto targets = Engine::FindComponents<Target>();
        // Also keeps the remainder below from dividing by zero.
        if (targets.empty()) return Anywhere();
        const Testing::Thing target = targets[random() % targets.size()]->GetSceneObject();
        return game.CanReach(target) ? game.PointOf(target) : Anywhere();
    }

    void Move(Finger& finger, unsigned usualRest) {
        using Engine::TouchPhase;
        if (!finger.isDown) {
            if (!OneIn(usualRest)) return;
            BeginGesture(finger);
            Post(finger, TouchPhase::Began);
        } else if (finger.framesLeft > 0) {
            // Divides what is left of the way by the frames left, which makes equal steps: from 0
            // to 100 in 4 frames the finger passes 25, 50 and 75 and arrives at 100.
            finger.position += (finger.goal - finger.position) / static_cast<float>(finger.framesLeft--);
            Post(finger, TouchPhase::Moved);
        } else {
            // The lift has a frame to itself, so even a gesture with no frames left is down in one
            // frame and up in the next.
            finger.isDown = false;
            Post(finger, OneIn(30) ? TouchPhase::Canceled : TouchPhase::Ended);
        }
    }

    void BeginGesture(Finger& finger) {
        finger.isDown = true;
        // Half the gestures are taps or short holds, whose goal is where they start; the others
        // are drags.
        if (OneIn(2)) {
            finger.position = OneIn(2) ? Anywhere() : AtAny<Kavo::UI::Widgets::PointerEventListener>();
            finger.goal = finger.position;
            finger.framesLeft = Between(0, 3);
        } else {
            finger.position = OneIn(4) ? Anywhere() : AtAny<Kavo::UI::Widgets::DragDropItem>();
            finger.goal = OneIn(2) ? Anywhere() : AtAnyInThePen();
            // At least one frame, or the finger would lift without having moved.
            finger.framesLeft = Between(1, 25);
        }
    }

    Engine::Vector2 AtAnyInThePen() {
        const auto minigame = MinigameRuntimeManager::Current();
        const auto pen = minigame ? minigame->TargetAs<EnclosureController>() : nullptr;
        // Reached when no minigame runs or when its target is not a pen.
        if (!pen) return Anywhere();
        const auto colliders = pen->GetEnclosure()->GetComponentsInChildren<Engine::Collider>();
        return game.PointOf(colliders[random() % colliders.size()]->GetSceneObject());
    }

    static void Post(const Finger& finger, Engine::TouchPhase phase) {
        Engine::Input::Post(Engine::InputEvents::Finger{finger.id, phase, finger.position});
    }

    void ToggleBackKey() {
        using namespace Engine::InputEvents;
        constexpr auto Key = Engine::KeyCode::Escape;
        isKeyDown = !isKeyDown;
        // KeyDown and KeyUp are different types, so one is converted to InputEvent to give both
        // branches a common type.
        Engine::Input::Post(isKeyDown ? Engine::InputEvent(KeyDown{Key}) : KeyUp{Key});
    }

    Testing::Driver& game;
    std::mt19937 random;
    Finger fingers[2] = {{.id = 0}, {.id = 1}};
    bool isKeyDown = false;
};

// After each bout of random input the game must still be playable, and the next bout meets a later day.
void PlayRestlessly(int bouts, unsigned seed) {
    constexpr int FramesInABout = 5000;
    Testing::Driver game({.seed = seed});
    Keeper keeper(game);
    game.Tap("MainMenu/Play");
    game.WaitUntilGone("MainMenu");
    game.FollowTutorial();
    Engine::Input::SetTouchSupported(true);

    for (int bout = 0; bout < bouts; ++bout) {
        SCOPED_TRACE(fmt::format("bout {}", bout));
        // Gives each bout its own sequence: bout 3 of seed 2 plays with 2003.
        RestlessHands hands(game, seed * 1000 + bout);
        for (int frame = 0; frame < FramesInABout; ++frame) hands.PlayFrame();
        hands.LetGo();
        // A failure returns from this function, so no further bouts are played.
        ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());

        // The bout may have left any window size and any screen; the keeper starts from a known
        // size and from the display.
        Engine::Screen::SetSize(1280, 720);
        game.RunSeconds(1);
        keeper.ReturnToDisplay();
        keeper.SeeToTheHouse();
        keeper.DoAllChores();
        keeper.EndDay();
    }
}

TEST(RandomInput, LeavesTheGamePlayable) { PlayRestlessly(1, 1); }

// 20 bouts of 5000 frames each.
TEST(LongRandomInput, AHundredThousandFramesLeaveTheGamePlayable) { PlayRestlessly(20, 2); }

}  // namespace
}  // namespace Nestwell
