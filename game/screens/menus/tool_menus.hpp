#pragma once

#include "engine/pointer/pointer_event_data.hpp"
#include "game/screens/menus/care_drag_items.hpp"
#include "game/screens/menus/close_up_menu.hpp"

namespace Kavo::Audio {
class AudioObject;
}

namespace Kavo::UI::Localization {
class LocalizeLabel;
}

namespace Kavo::StateMachine {
class SerializedState;
class StateMachineController;
class StateMachineRuntime;
}  // namespace Kavo::StateMachine

namespace Nestwell::UI::Menus::MinigameEnclosure {

// Walks the player through a row of tools. Each belongs to a sub-machine of the running minigame: it is usable while
// the minigame is in there, and done once that has moved on. The hint says what the current one is for. A tap on the
// current tool, which carries nothing, or the current tool let go beside the animal, is answered by its hopping towards
// the animal and the hint once more. A bare press elsewhere, or the wrong tool, is answered with a soft refusal, the
// wrong tool's shake, the right tool's hops and the hint again.
class ToolMenu : public CloseUpMenu {
public:
    static void Describe(Engine::Type<ToolMenu>& type);

    // Also stops and clears the effects.
    void Deactivate(Engine::Callback<> onComplete = {}) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    using Tool = Engine::Handle<UIMinigameShowerDragDropItem>;
    using Effect = Engine::Handle<Engine::ParticleSystem>;

    struct Course {
        struct Step {
            std::string_view machine;
            Tool tool;
            // The text that says what to do with the tool.
            std::string_view hint;
        };

        std::vector<Step> steps;
        // The state in which all are done.
        std::string_view finishingState;
        std::vector<Effect> effects;
    };

    virtual Course GetCourse() const = 0;
    // Hands the minigame what it needs, when the screen opens.
    virtual void PrepareMachine(Kavo::StateMachine::StateMachineController& machine) const = 0;

    // `emitter` runs only while the tool touches the animal. `follower` goes with the finger.
    void ConnectContactTool(Tool tool, Effect follower, Effect emitter);
    void PlaceOnScreen(Effect effect) const;

private:
    using State = Engine::Handle<Kavo::StateMachine::SerializedState>;

    // A press that has ended without a tool having been carried, or with the current tool let go.
    struct BarePress {
        bool carried = false;
        bool touched = false;
        Engine::PointerHit pressed;
    };

    void HandleStateEnterEvent(Engine::Handle<Kavo::StateMachine::StateMachineRuntime>, State state, State previous);
    void HandleToolPressedEvent(Engine::Handle<Engine::SceneObject> pressed);
    void WatchBarePresses();
    // Answers a press that ends without a tool having been carried: on the animal, beside it, a tap on the tool, or
    // another tool let go; and the current tool let go where it has not met the animal.
    void Answer(const BarePress& press);
    Engine::SceneObject& HintPill() const;
    bool IsTool(Engine::Handle<Engine::SceneObject> object) const;
    // The minigame's graph tells what the carried tool is over.
    bool IsToolOnAnimal() const;
    bool IsAnswering() const;
    // `wrongTool` is the one that was pressed, if any.
    void AnswerWrongTool(Engine::Handle<Engine::SceneObject> wrongTool = {});
    void ShowTheWay();
    void RepeatHint();
    // A unit vector in the holder's parent's space.
    Engine::Vector3 TowardsAnimal(const Engine::Transform& holder) const;

    Engine::Handle<Kavo::UI::Localization::LocalizeLabel> hint;
    Engine::Handle<Kavo::Audio::AudioObject> refusalSound;

    // The one that it listens to, which need not be the current one any more when the screen closes.
    Engine::Handle<MinigameRuntime> minigame;
    // None between two steps and after the last.
    Tool currentTool;
    bool wasPressed = false;
    // Whether a tool has been carried since the last press began, or the press began before the screen opened.
    bool hasCarried = false;
    // Whether a carried tool has met the animal since the last press began.
    bool hasTouched = false;
    // One that ended before the first step began.
    std::optional<BarePress> waitingPress;
    // When the last answer began, on the unscaled clock.
    float answeredAt = -Engine::Math::Infinity;
    // The current tool's hop or shake, on its holder, which stays when the tool is carried off.
    Engine::Handle<Engine::Tween> answer;
    // The pressed wrong tool's shake, on its holder.
    Engine::Handle<Engine::Tween> refusal;
};

class UIMinigameCatCare final : public AbstractMenuSingleton<UIMinigameCatCare, ToolMenu> {
public:
    static void Describe(Engine::Type<UIMinigameCatCare>& type);

    void Awake() override;

private:
    Course GetCourse() const override;
    void PrepareMachine(Kavo::StateMachine::StateMachineController& machine) const override;

    Effect glassEffect;
    Effect brushEffect;
    Effect powderEffect;
    Effect combEffect;
    Tool glassDragAndDrop;
    Tool brushDragAndDrop;
    Tool powderDragAndDrop;
    Tool combDragAndDrop;
};

class UIMinigameShower final : public AbstractMenuSingleton<UIMinigameShower, ToolMenu> {
public:
    static void Describe(Engine::Type<UIMinigameShower>& type);

    void Awake() override;

private:
    Course GetCourse() const override;
    void PrepareMachine(Kavo::StateMachine::StateMachineController& machine) const override;

    // The effect runs for as long as the tool is dragged.
    static void ConnectFlowingTool(Tool tool, Effect effect, Engine::Callback<> place);
    // The water falls in the world, just in front of the animal.
    void PlaceShower() const;

    Effect showerEffect;
    Effect soapEffect;
    Effect towelEffect;
    Effect towelDryEffect;
    Tool firstShowerDragAndDrop;
    Tool soapDragAndDrop;
    Tool secondShowerDragAndDrop;
    Tool towelDragAndDrop;
};

}  // namespace Nestwell::UI::Menus::MinigameEnclosure

namespace Nestwell::UI {
using Menus::MinigameEnclosure::UIMinigameCatCare;
using Menus::MinigameEnclosure::UIMinigameShower;
}  // namespace Nestwell::UI
