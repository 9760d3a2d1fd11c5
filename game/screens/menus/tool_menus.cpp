#include "game/screens/menus/tool_menus.hpp"

#include "engine/input/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "framework/foundation/extensions/object_extension.hpp"
#include "framework/foundation/utilities/layer_utility.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/model/game_settings.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::UI::Menus::MinigameEnclosure {
namespace {

using Engine::Handle;
using Kavo::StateMachine::StateMachineController;

void Emit(Handle<Engine::ParticleSystem> effect, bool emit) {
    if (effect) Kavo::Extensions::ParticleSystemExtension::EnableEmission(*effect, emit);
}

void EmitOnContact(Handle<Engine::ParticleSystem> effect) {
    const auto minigame = MinigameRuntimeManager::Current();
    if (minigame) Emit(effect, static_cast<bool>(minigame->Controller()->GetObject("ClosestCollider")));
}

}  // namespace

void ToolMenu::OnEnable() {
    for (const Course::Step& step : GetCourse().steps) step.tool->UpdateData(false, false);
    minigame = MinigameRuntimeManager::Current();
    if (!minigame) return;
    PrepareMachine(*minigame->Controller());
    minigame->OnStateEnter.Add(this, &ToolMenu::HandleStateEnterEvent);
}

void ToolMenu::OnDisable() {
    if (minigame) minigame->OnStateEnter.Remove(this, &ToolMenu::HandleStateEnterEvent);
    minigame = nullptr;
}

void ToolMenu::Deactivate(Engine::Callback<> onComplete) {
    for (const Effect& effect : GetCourse().effects) {
        if (!effect) continue;
        effect->Stop();
        effect->Clear();
    }
    CloseUpMenu::Deactivate(std::move(onComplete));
}

void ToolMenu::HandleStateEnterEvent(Handle<Kavo::StateMachine::StateMachineRuntime>, State state, State) {
    const Course course = GetCourse();
    const auto machine = state->ParentStateMachine();
    const auto isCurrent = [&](const Course::Step& step) { return machine && step.machine == machine->UniqueName(); };
    const auto current = std::ranges::find_if(course.steps, isCurrent);
    if (current == course.steps.end() && state->UniqueName() != course.finishingState) return;
    for (auto step = course.steps.begin(); step != course.steps.end(); ++step) {
        step->tool->UpdateData(step == current, step < current);
    }
}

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
    type.Base<CloseUpMenu>()
        .Field("glassEffect", &Self::glassEffect, Required)
        .Field("brushEffect", &Self::brushEffect, Required)
        .Field("powderEffect", &Self::powderEffect, Required)
        .Field("combEffect", &Self::combEffect, Required)
        .Field("glassDragAndDrop", &Self::glassDragAndDrop, Required)
        .Field("brushDragAndDrop", &Self::brushDragAndDrop, Required)
        .Field("powderDragAndDrop", &Self::powderDragAndDrop, Required)
        .Field("combDragAndDrop", &Self::combDragAndDrop, Required);
}

void UIMinigameCatCare::Awake() {
    ToolMenu::Awake();
    ConnectContactTool(glassDragAndDrop, glassEffect, glassEffect);
    ConnectContactTool(brushDragAndDrop, brushEffect, brushEffect);
    ConnectContactTool(powderDragAndDrop, powderEffect, powderEffect);
    ConnectContactTool(combDragAndDrop, combEffect, combEffect);
}

ToolMenu::Course UIMinigameCatCare::GetCourse() const {
    return {.steps = {{"Ears", glassDragAndDrop},
                      {"Brush", brushDragAndDrop},
                      {"Powder", powderDragAndDrop},
                      {"Comb", combDragAndDrop}},
            .finishingState = "Finished Comb",
            .effects = {glassEffect, powderEffect, brushEffect, combEffect}};
}

void UIMinigameCatCare::PrepareMachine(StateMachineController& machine) const {
    machine.SetFloat("CareTargetTime", GameSettings::MinigameCatCareSettings().Time());
    machine.SetObject("Glass", glassDragAndDrop->GetSceneObject());
}

void UIMinigameShower::Describe(Engine::Type<UIMinigameShower>& type) {
    using Engine::Required;
    using Self = UIMinigameShower;
    type.Base<CloseUpMenu>()
        .Field("showerEffect", &Self::showerEffect, Required)
        .Field("soapEffect", &Self::soapEffect, Required)
        .Field("towelEffect", &Self::towelEffect)
        .Field("towelDryEffect", &Self::towelDryEffect)
        .Field("firstShowerDragAndDrop", &Self::firstShowerDragAndDrop, Required)
        .Field("soapDragAndDrop", &Self::soapDragAndDrop, Required)
        .Field("secondShowerDragAndDrop", &Self::secondShowerDragAndDrop, Required)
        .Field("towelDragAndDrop", &Self::towelDragAndDrop, Required);
}

void UIMinigameShower::Awake() {
    ToolMenu::Awake();
    for (const Tool& tool : {firstShowerDragAndDrop, secondShowerDragAndDrop}) {
        ConnectFlowingTool(tool, showerEffect, Engine::Bind(this, &UIMinigameShower::PlaceShower));
    }
    ConnectFlowingTool(soapDragAndDrop, soapEffect, Engine::Bind(this, &UIMinigameShower::PlaceOnScreen, soapEffect));
    ConnectContactTool(towelDragAndDrop, towelEffect, towelDryEffect);
}

void UIMinigameShower::ConnectFlowingTool(Tool tool, Effect effect, Engine::Callback<> place) {
    Emit(effect, false);
    tool->OnBeginDragging.Add([effect] { Emit(effect, true); });
    tool->OnDragging.Add(std::move(place));
    tool->OnEndDragging.Add([effect] { Emit(effect, false); });
}

void UIMinigameShower::PlaceShower() const {
    const auto running = MinigameRuntimeManager::Current();
    const auto animal = running ? running->TargetAs<AnimalController>() : nullptr;
    const auto camera = Kavo::Utilities::CameraUtility::FindCameraForLayer(showerEffect->GetSceneObject().Layer());
    if (!animal || !animal->AnimalAgent() || !camera) return;

    const Engine::Vector2 input = Kavo::Input::InputHelper::GetInputScreenPosition();
    const float distance =
        glm::distance(camera->GetTransform().Position(), animal->AnimalAgent()->GetTransform().Position());
    const float gap = 0.25f + 0.5f * input.y / Engine::Screen::Size().y;
    showerEffect->GetTransform().SetPosition(camera->ScreenToWorldPoint({input, distance - gap}));
}

ToolMenu::Course UIMinigameShower::GetCourse() const {
    return {.steps = {{"First Shower", firstShowerDragAndDrop},
                      {"Soap", soapDragAndDrop},
                      {"Second Shower", secondShowerDragAndDrop},
                      {"Towel", towelDragAndDrop}},
            .finishingState = "Finished Towel",
            .effects = {showerEffect, soapEffect, towelEffect, towelDryEffect}};
}

void UIMinigameShower::PrepareMachine(StateMachineController& machine) const {
    machine.SetFloat("ShowerTargetTime", GameSettings::MinigameShowerSettings().Time());
}

}  // namespace Nestwell::UI::Menus::MinigameEnclosure
