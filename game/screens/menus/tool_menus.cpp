/*
 * Guides the player through a fixed row of drag tools, one usable at a time, in step with the
 * running minigame's state machine. The derived screens supply the row through GetCourse and tie
 * each tool's drag events to particle effects in Awake. From OnEnable on, each state that is
 * entered decides which tool is current, by the name of its parent machine. Update meanwhile
 * gathers flags while the finger is down and, on release, hands them on as one BarePress, which is
 * answered with sound, motion and the hint or dropped.
 */
#include "game/screens/menus/tool_menus.hpp"

#include "engine/core/time.hpp"
#include "engine/input/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/extensions/object_extension.hpp"
#include "framework/foundation/utilities/layer_utility.hpp"
#include "framework/interface/widgets/button_feedback.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/localize_label.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/model/game_settings.hpp"
#include "game/screens/extensions.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::UI::Menus::MinigameEnclosure {
namespace {

using Engine::Handle;
using Extensions::TransformExtension::Settle;
using Kavo::StateMachine::StateMachineController;
using Kavo::UI::Widgets::PointerEventListener;

// How long an answer takes to be seen: about the line's swell and the right tool's hops.
constexpr float AnswerTime = 0.6f;

// An effect may be missing, since the shower's two towel effects are not required fields, so a
// null handle is passed over here instead of at each call.
void Emit(Handle<Engine::ParticleSystem> effect, bool emit) {
    if (effect) Kavo::Extensions::ParticleSystemExtension::EnableEmission(*effect, emit);
}

// Called for each drag event, so emission follows the contact as it comes and goes. With no
// running minigame the emission stays as it was.
void EmitOnContact(Handle<Engine::ParticleSystem> effect) {
    const auto minigame = MinigameRuntimeManager::Current();
    if (minigame) Emit(effect, static_cast<bool>(minigame->Controller()->GetObject("ClosestCollider")));
}

// Only the usable tool sounds as if it were picked up.
void UpdateTool(const Handle<UIMinigameShowerDragDropItem>& tool, bool usable, bool finished) {
    // A tool still to come is neither usable nor finished. The current one is usable only, and
    // those before it are finished only.
    tool->UpdateData(usable, finished);
    if (const auto sound = tool->GetComponent<Kavo::UI::Widgets::ButtonSound>()) sound->SetEnabled(usable);
}

}  // namespace

// The hint has to be there, because each opening reaches through it to its pill without a check.
void ToolMenu::Describe(Engine::Type<ToolMenu>& type) {
    type.Base<CloseUpMenu>()
        .Field("hint", &ToolMenu::hint, Engine::Required)
        .Field("refusalSound", &ToolMenu::refusalSound);
}

// OnDisable does not remove these handlers. They are added here because in OnEnable each opening
// would add another set, and one press would be answered several times.
void ToolMenu::Awake() {
    CloseUpMenu::Awake();
    for (const Course::Step& step : GetCourse().steps) {
        PointerEventListener::Get(step.tool->GetSceneObject())
            ->onPointerDown.Add(this, &ToolMenu::HandleToolPressedEvent);
    }
}

// No tool can be used until the first matching state is entered. Without a running minigame it
// stays that way, and presses are merely kept waiting.
void ToolMenu::OnEnable() {
    for (const Course::Step& step : GetCourse().steps) UpdateTool(step.tool, false, false);
    currentTool = nullptr;
    // A finger already down as the screen opens counts as having carried something. Its release
    // then reaches Answer with carried set, and is dropped there instead of being refused as a
    // bare tap.
    wasPressed = Kavo::Input::InputHelper::IsInputAvailable();
    hasCarried = wasPressed;
    hasTouched = false;
    waitingPress.reset();
    HintPill().SetActive(true);
    minigame = MinigameRuntimeManager::Current();
    if (!minigame) return;
    PrepareMachine(*minigame->Controller());
    minigame->OnStateEnter.Add(this, &ToolMenu::HandleStateEnterEvent);
}

void ToolMenu::Update() {
    WatchBarePresses();
    CloseUpMenu::Update();
}

// Finds the one frame in which input ends by comparing it with the frame before. The flags are
// gathered with "or" over the whole press, so a tool that met the animal and then left it still
// counts as having touched it.
void ToolMenu::WatchBarePresses() {
    const bool isPressed = Kavo::Input::InputHelper::IsInputAvailable();
    const bool isReleased = wasPressed && !isPressed;
    wasPressed = isPressed;
    if (isPressed) {
        hasCarried |= Kavo::UI::Widgets::DragDropItem::IsAnyDrag();
        hasTouched |= IsToolOnAnimal();
    }
    if (!isReleased) return;
    // The exchanges read the flags and clear them for the next press in one go. The pointer's
    // pressHit tells what the press hit, which is what Answer compares with the tools.
    const auto pointer = Kavo::Input::AdvancedInputModule::PrimaryPointer();
    const BarePress press{.carried = std::exchange(hasCarried, false),
                          .touched = std::exchange(hasTouched, false),
                          .pressed = pointer ? pointer->pressHit : Engine::PointerHit{}};
    // While the screen still slides in, the first step has not begun: the press is answered as soon as it has.
    if (!currentTool) {
        // A later press replaces one that is still waiting, so only the last is answered.
        waitingPress = press;
        return;
    }
    Answer(press);
}

// Needs a current tool, which both callers check first. A tap on the current tool shows the way, a
// press on no graphic is refused without a shake, and a press on a graphic that is not a tool gets
// no answer.
void ToolMenu::Answer(const BarePress& press) {
    const auto& [carried, touched, pressed] = press;
    const bool isCurrentTool = pressed.sceneObject == Handle<Engine::SceneObject>(currentTool->GetSceneObject());
    // The right tool let go beside the animal, never having met it, is shown the way as if it had been tapped.
    if (carried) {
        if (isCurrentTool && !touched) ShowTheWay();
        return;
    }
    if (isCurrentTool) return ShowTheWay();
    // A tap on another tool has been answered at its press. One held or dragged for longer is answered again where it
    // is let go, so that the child sees why nothing happened there.
    if (!pressed.isGraphic) return AnswerWrongTool();
    // The press itself was answered by HandleToolPressedEvent, which started the clock that
    // IsAnswering reads. Let go 0.2 seconds later, the tool stays quiet; let go after 0.9 seconds,
    // past AnswerTime, it is refused again.
    if (IsTool(pressed.sceneObject) && !IsAnswering()) AnswerWrongTool(pressed.sceneObject);
}

bool ToolMenu::IsTool(Handle<Engine::SceneObject> object) const {
    return std::ranges::any_of(GetCourse().steps, [&](const Course::Step& step) {
        return object == Handle<Engine::SceneObject>(step.tool->GetSceneObject());
    });
}

// The object itself does not matter here, only whether the graph has one set. Once OnDisable has
// dropped the minigame this is false.
bool ToolMenu::IsToolOnAnimal() const { return minigame && minigame->Controller()->GetObject("ClosestCollider"); }

// Before the first answer answeredAt is minus infinity, so the difference is infinite and this is
// false.
bool ToolMenu::IsAnswering() const { return Engine::Time::UnscaledNow() - answeredAt < AnswerTime; }

// The handle is empty if OnEnable found no minigame.
void ToolMenu::OnDisable() {
    if (minigame) minigame->OnStateEnter.Remove(this, &ToolMenu::HandleStateEnterEvent);
    minigame = nullptr;
}

// The effects are dealt with before the base class begins to close the screen. Binding the loop to
// the steps or effects of a returned Course keeps that whole temporary alive until the loop ends.
void ToolMenu::Deactivate(Engine::Callback<> onComplete) {
    for (const Effect& effect : GetCourse().effects) {
        if (!effect) continue;
        effect->Stop();
        effect->Clear();
    }
    CloseUpMenu::Deactivate(std::move(onComplete));
}

// Several states of one sub-machine lead to the same step, so this may run again with the same
// outcome. A state that belongs to no step and is not the finishing one changes nothing, and the
// tool before it stays current.
void ToolMenu::HandleStateEnterEvent(Handle<Kavo::StateMachine::StateMachineRuntime>, State state, State) {
    // Kept in a local because the iterators below point into its steps.
    const Course course = GetCourse();
    const auto machine = state->ParentStateMachine();
    const auto isCurrent = [&](const Course::Step& step) { return machine && step.machine == machine->UniqueName(); };
    const auto current = std::ranges::find_if(course.steps, isCurrent);
    if (current == course.steps.end() && state->UniqueName() != course.finishingState) return;
    // Position in the row decides what is finished. On entering "Soap", at index 1, the first
    // shower at 0 is finished, the soap is usable, and the second shower and the towel are
    // neither. In the finishing state current is the end, so every tool is finished and none is
    // usable.
    for (auto step = course.steps.begin(); step != course.steps.end(); ++step) {
        UpdateTool(step->tool, step == current, step < current);
    }
    currentTool = current == course.steps.end() ? nullptr : current->tool;
    // Once the last step is done the line has nothing left to ask.
    HintPill().SetActive(currentTool != nullptr);
    if (!currentTool) return;
    hint->SetKey(std::string(current->hint));
    // Comes last, since Answer needs the current tool and shows the hint that was just set. The
    // exchange empties waitingPress, so that the press is answered once.
    if (waitingPress) Answer(*std::exchange(waitingPress, std::nullopt));
}

// Runs as the finger goes down. The current tool is left out because its press may yet become a
// drag; a mere tap on it is answered on release.
void ToolMenu::HandleToolPressedEvent(Handle<Engine::SceneObject> pressed) {
    if (currentTool && pressed != Handle<Engine::SceneObject>(currentTool->GetSceneObject())) AnswerWrongTool(pressed);
}

// Nothing is answered while something is being dragged, not even with the sound. The shake goes to
// the tool's parent, and has a handle of its own so that it can run beside the right tool's hop.
void ToolMenu::AnswerWrongTool(Handle<Engine::SceneObject> wrongTool) {
    if (!currentTool || Kavo::UI::Widgets::DragDropItem::IsAnyDrag()) return;
    Kavo::Audio::AudioManager::Play(refusalSound);
    if (wrongTool) {
        Settle(refusal);
        refusal = Extensions::TransformExtension::ShakeNo(wrongTool->GetTransform().Parent());
    }
    ShowTheWay();
}

// The tool sounds as it is pressed.
void ToolMenu::ShowTheWay() {
    // Checked here as well, because Answer also comes here directly, without passing through
    // AnswerWrongTool.
    if (Kavo::UI::Widgets::DragDropItem::IsAnyDrag()) return;
    const Handle<Engine::Transform> holder = currentTool->GetTransform().Parent();
    Settle(answer);
    answer = Extensions::TransformExtension::Hop(holder, TowardsAnimal(*holder));
    RepeatHint();
}

void ToolMenu::RepeatHint() {
    // Starts the time that IsAnswering measures, for every kind of answer.
    answeredAt = Engine::Time::UnscaledNow();
    HintPill().SetActive(true);
    // The whole pill, so that the words stay within it.
    Extensions::TransformExtension::Swell(hint->GetTransform().Parent());
}

Engine::SceneObject& ToolMenu::HintPill() const { return hint->GetTransform().Parent()->GetSceneObject(); }

// Up, unless the animal is to be seen elsewhere.
Engine::Vector3 ToolMenu::TowardsAnimal(const Engine::Transform& holder) const {
    // Also the answer when there is no minigame, animal or main camera to aim by.
    const Engine::Vector3 up{0, 1, 0};
    const auto animal = minigame ? minigame->TargetAs<AnimalController>() : nullptr;
    const auto camera = Engine::Camera::Main();
    if (!animal || !animal->AnimalAgent() || !camera) return up;

    const Engine::Vector3 place = animal->AnimalAgent()->GetTransform().Position();
    // The animal's place goes from the world to the screen, from there onto this menu's rectangle,
    // and then into the space of the holder's parent, in which the holder's local position is
    // given too. Only then can the two be subtracted.
    const Engine::Vector3 onScreen = Kavo::Extensions::RectTransformExtension::ScreenPointToWorldPoint(
        *GetRectTransform(), Engine::Vector2(camera->WorldToScreenPoint(place)));
    const Engine::Vector2 way = holder.Parent()->InverseTransformPoint(onScreen) - holder.LocalPosition();
    // A way of (30, 40) is 50 long and gives (0.6, 0.8, 0). One of (0.3, 0.4) is only 0.5 long,
    // too short to give a useful direction, and gives up; this also keeps a zero length from being
    // normalized.
    return glm::length(way) > 1 ? Engine::Vector3(glm::normalize(way), 0) : up;
}

// Emission is switched off at both ends of a drag, and in between EmitOnContact decides it anew
// each time. The lambdas hold copies of the handles, since they outlive this call.
void ToolMenu::ConnectContactTool(Tool tool, Effect follower, Effect emitter) {
    const auto stop = [follower, emitter] {
        Emit(follower, false);
        Emit(emitter, false);
    };
    tool->OnBeginDragging.Add(stop);
    tool->OnDragging.Add(this, &ToolMenu::PlaceOnScreen, follower);
    tool->OnDragging.Add([emitter] { EmitOnContact(emitter); });
    tool->OnEndDragging.Add(stop);
}

void ToolMenu::PlaceOnScreen(Effect effect) const {
    if (effect) effect->GetTransform().SetPosition(InputPoint());
}

void UIMinigameCatCare::Describe(Engine::Type<UIMinigameCatCare>& type) {
    using Engine::Required;
    using Self = UIMinigameCatCare;
    type.Base<ToolMenu>()
        .Field("glassEffect", &Self::glassEffect, Required)
        .Field("brushEffect", &Self::brushEffect, Required)
        .Field("powderEffect", &Self::powderEffect, Required)
        .Field("combEffect", &Self::combEffect, Required)
        .Field("glassDragAndDrop", &Self::glassDragAndDrop, Required)
        .Field("brushDragAndDrop", &Self::brushDragAndDrop, Required)
        .Field("powderDragAndDrop", &Self::powderDragAndDrop, Required)
        .Field("combDragAndDrop", &Self::combDragAndDrop, Required);
}

// Each tool has a single effect in both roles, so it moves with the finger and emits only on
// contact.
void UIMinigameCatCare::Awake() {
    ToolMenu::Awake();
    ConnectContactTool(glassDragAndDrop, glassEffect, glassEffect);
    ConnectContactTool(brushDragAndDrop, brushEffect, brushEffect);
    ConnectContactTool(powderDragAndDrop, powderEffect, powderEffect);
    ConnectContactTool(combDragAndDrop, combEffect, combEffect);
}

// The order is the order of play, because HandleStateEnterEvent takes every step before the
// current one as finished. The names must equal the unique names in the minigame's graph; a step
// whose name matches none would never become usable. The views point to literals, so they outlast
// the returned Course.
ToolMenu::Course UIMinigameCatCare::GetCourse() const {
    return {.steps = {{"Ears", glassDragAndDrop, "CatCare.Ears.Hint"},
                      {"Brush", brushDragAndDrop, "CatCare.Brush.Hint"},
                      {"Powder", powderDragAndDrop, "CatCare.Powder.Hint"},
                      {"Comb", combDragAndDrop, "CatCare.Comb.Hint"}},
            .finishingState = "Finished Comb",
            .effects = {glassEffect, powderEffect, brushEffect, combEffect}};
}

// OnEnable calls this at each opening, so the time is read from the settings afresh.
void UIMinigameCatCare::PrepareMachine(StateMachineController& machine) const {
    machine.SetFloat("CareTargetTime", GameSettings::MinigameCatCareSettings().Time());
    machine.SetObject("Glass", glassDragAndDrop->GetSceneObject());
}

void UIMinigameShower::Describe(Engine::Type<UIMinigameShower>& type) {
    using Engine::Required;
    using Self = UIMinigameShower;
    type.Base<ToolMenu>()
        .Field("showerEffect", &Self::showerEffect, Required)
        .Field("soapEffect", &Self::soapEffect, Required)
        .Field("towelEffect", &Self::towelEffect)
        .Field("towelDryEffect", &Self::towelDryEffect)
        .Field("firstShowerDragAndDrop", &Self::firstShowerDragAndDrop, Required)
        .Field("soapDragAndDrop", &Self::soapDragAndDrop, Required)
        .Field("secondShowerDragAndDrop", &Self::secondShowerDragAndDrop, Required)
        .Field("towelDragAndDrop", &Self::towelDragAndDrop, Required);
}

// Both showers share one effect and one way of placing it. Water and soap flow during the whole
// drag, whatever they are over, while the towel depends on contact.
void UIMinigameShower::Awake() {
    ToolMenu::Awake();
    for (const Tool& tool : {firstShowerDragAndDrop, secondShowerDragAndDrop}) {
        ConnectFlowingTool(tool, showerEffect, Engine::Bind(this, &UIMinigameShower::PlaceShower));
    }
    ConnectFlowingTool(soapDragAndDrop, soapEffect, Engine::Bind(this, &UIMinigameShower::PlaceOnScreen, soapEffect));
    ConnectContactTool(towelDragAndDrop, towelEffect, towelDryEffect);
}

// The effect is silenced at once, so that it does not emit before the first drag.
void UIMinigameShower::ConnectFlowingTool(Tool tool, Effect effect, Engine::Callback<> place) {
    Emit(effect, false);
    tool->OnBeginDragging.Add([effect] { Emit(effect, true); });
    tool->OnDragging.Add(std::move(place));
    tool->OnEndDragging.Add([effect] { Emit(effect, false); });
}

// Asks the manager for the minigame because the one ToolMenu holds is private to it. If the
// minigame, animal or camera is missing, the effect stays where it was.
void UIMinigameShower::PlaceShower() const {
    const auto running = MinigameRuntimeManager::Current();
    const auto animal = running ? running->TargetAs<AnimalController>() : nullptr;
    const auto camera = Kavo::Utilities::CameraUtility::FindCameraForLayer(showerEffect->GetSceneObject().Layer());
    if (!animal || !animal->AnimalAgent() || !camera) return;

    const Engine::Vector2 input = Kavo::Input::InputHelper::GetInputScreenPosition();
    const float distance =
        glm::distance(camera->GetTransform().Position(), animal->AnimalAgent()->GetTransform().Position());
    // The gap grows with the finger's height: 0.25 at the bottom of the screen, 0.5 halfway and
    // 0.75 at the top. With the animal 4 units from the camera, the depth used goes from 3.75 down
    // to 3.25.
    const float gap = 0.25f + 0.5f * input.y / Engine::Screen::Size().y;
    showerEffect->GetTransform().SetPosition(camera->ScreenToWorldPoint({input, distance - gap}));
}

// The two showers are separate tools, so the first can be shown as finished while the second is
// still to come.
ToolMenu::Course UIMinigameShower::GetCourse() const {
    return {.steps = {{"First Shower", firstShowerDragAndDrop, "Shower.Wet.Hint"},
                      {"Soap", soapDragAndDrop, "Shower.Soap.Hint"},
                      {"Second Shower", secondShowerDragAndDrop, "Shower.Rinse.Hint"},
                      {"Towel", towelDragAndDrop, "Shower.Dry.Hint"}},
            .finishingState = "Finished Towel",
            .effects = {showerEffect, soapEffect, towelEffect, towelDryEffect}};
}

void UIMinigameShower::PrepareMachine(StateMachineController& machine) const {
    machine.SetFloat("ShowerTargetTime", GameSettings::MinigameShowerSettings().Time());
}

}  // namespace Nestwell::UI::Menus::MinigameEnclosure
