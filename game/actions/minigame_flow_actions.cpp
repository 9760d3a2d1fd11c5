/*
 * Lets a minigame's graph end its own run, read or change its target, load scenes and move the
 * shutter. The target may be an animal or an enclosure, and the lookups take either, going from an
 * animal to its enclosure and on to the building. Loading and the shutter can outlast the call, so
 * they take the action itself and pass on the callback that its BeginWork returns. The other
 * functions do their work before they return.
 */
#include "engine/math/random.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/actions/menu_actions.hpp"
#include "framework/foundation/utilities/scene_utility.hpp"
#include "game/actions/groups.hpp"
#include "game/actions/lookups.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::GameActions {

namespace {

// Empty for a target that is neither an animal nor an enclosure; it holds null for an animal that lives nowhere.
std::optional<std::shared_ptr<EnclosureRecord>> GetEnclosure(const MinigameRuntime& minigame) {
    // An animal target leads to the enclosure it lives in, which may be null; an enclosure target
    // is its own answer.
    if (const auto animal = minigame.TargetAs<AnimalController>()) return animal->GetAnimalRecord()->Enclosure();
    if (const auto enclosure = minigame.TargetAs<EnclosureController>()) return enclosure->Record();
    return {};
}

std::optional<AnyInstance> GetBuilding(const MinigameRuntime& minigame) {
    // value_or folds a target of another kind and an animal without a home into the same null, so
    // one test covers both.
    if (const auto enclosure = GetEnclosure(minigame).value_or(nullptr)) return enclosure->GetBuildingRecord();
    return {};
}

std::optional<AnyInstance> GetAnimal(const MinigameRuntime& minigame, bool random, int index) {
    // An animal target is returned as it is; random and index matter only for an enclosure.
    if (const auto animal = minigame.TargetAs<AnimalController>()) return animal->GetAnimalRecord();
    const auto enclosure = minigame.TargetAs<EnclosureController>();
    if (!enclosure) return {};
    const EnclosureRecord& record = *enclosure->Record();
    // The size is cast to int so that both bounds have the same signed type. The index is read
    // only when random is off.
    return record.GetAnimal(random ? Engine::Random::Range(0, static_cast<int>(record.Animals().size())) : index);
}

// The direction is a member function pointer fixed at compile time, so next and previous share
// this body, and each instantiation is a plain function that can be registered.
template <auto GetNeighbour>
std::optional<AnyInstance> GetNeighbouringEnclosure(const AnyInstance& value, bool unlockedOnly) {
    const auto enclosure = value.Exactly<EnclosureRecord>();
    const auto building = enclosure ? enclosure->GetBuildingRecord() : nullptr;
    if (!building) return {};
    // The inner parentheses are required, as a call binds more tightly than the member pointer
    // operator.
    return ((*building).*GetNeighbour)(enclosure, unlockedOnly);
}

// Switches the one animal that is the target, or else the guests of the target enclosure; a guest
// that has no controller at the moment is passed over.
void SetAnimalsInteractable(const MinigameRuntime& minigame, bool enable) {
    if (const auto animal = minigame.TargetAs<AnimalController>()) {
        animal->SetInteractable(enable);
    } else if (const auto enclosure = minigame.TargetAs<EnclosureController>()) {
        for (const auto& guest : enclosure->Record()->Guests()) {
            if (const auto controller = guest->GetAnimalController()) controller->SetInteractable(enable);
        }
    }
}

// TargetOf gets the first try, and a value for which it finds nothing is then taken as a target in
// its own right.
void SetTarget(MinigameRuntime& minigame, const AnyInstance& value) {
    const auto controller = TargetOf(value);
    minigame.SetTarget(controller ? controller : value.As<IMinigameTarget>());
}

void LoadScene(AbstractAction& action, const std::string& sceneName, Engine::LoadSceneMode mode, bool wait) {
    // Begun before the load, because the loader needs the callback from the outset.
    const Engine::Callback<> finish = action.BeginWork(wait);
    // The mode shrinks to a flag here: Additive becomes true, any other mode false.
    Kavo::Utilities::SceneUtility::LoadScene(sceneName, finish, 1, mode == Engine::LoadSceneMode::Additive);
}

void ShowShutter(AbstractAction& action, bool show, bool wait) {
    const auto shutter = UI::Dialogs::UIShutterMask::Instance();
    // Leaves before BeginWork, so no work is begun that no shutter would ever report as done.
    if (!shutter) return;
    if (show) {
        shutter->Show({}, action.BeginWork(wait));
    } else {
        shutter->Hide(action.BeginWork(wait));
    }
}

}  // namespace

void RegisterMinigameFlowActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Minigames = "Nestwell.GameLogic.Minigames.Statemachine.Actions.Minigames";
    const Out<AnyInstance> result("result");
    // Shared by LoadScene and ShowShutter, so changing this default changes both.
    const Plain<bool> waitForFinish("waitForFinish", true);

    const Family<Targeting<AbstractAction, &AbstractAction::Runtime>> minigame(types, Minigames);
    minigame.Function("CancelMinigame", &MinigameRuntime::CancelMinigame);
    minigame.Function("FinishMinigame", &MinigameRuntime::FinishMinigame);
    // StopMinigame is a static function that takes a handle, so the runtime's reference is wrapped
    // first.
    minigame.Function("ExitMinigame", [](MinigameRuntime& runtime) {
        MinigameRuntimeManager::StopMinigame(Handle<MinigameRuntime>(runtime));
    });
    minigame.Function("GetTarget", result, &MinigameRuntime::Target);
    minigame.Function("SetTarget", In<AnyInstance>("result"), &SetTarget);
    minigame.Function("GetAnimal", Plain<bool>("random", true), In<int>("index"), result, &GetAnimal);
    minigame.Function("GetEnclosure", result, &GetEnclosure);
    minigame.Function("GetBuilding", result, &GetBuilding);
    minigame.Function("SetAnimalsInteractable", In<bool>("enable"), &SetAnimalsInteractable);

    // Same group as above but without targeting: the enclosure comes in as a parameter, and no
    // runtime is passed.
    const Family<AbstractAction> neighbours(types, Minigames);
    neighbours.Function("GetNextEnclosure", In<AnyInstance>("enclosure"), Plain<bool>("unlockedOnly", true), result,
                        &GetNeighbouringEnclosure<&BuildingRecord::GetNextEnclosure>);
    neighbours.Function("GetPreviousEnclosure", In<AnyInstance>("enclosure"), Plain<bool>("unlockedOnly", true), result,
                        &GetNeighbouringEnclosure<&BuildingRecord::GetPreviousEnclosure>);

    const Family<AbstractAction> scenes(types, "Nestwell.GameLogic.Minigames.Statemachine.Actions.SceneManagment");
    // The lambda puts off the lookup of the player until the action runs; registration doesn't
    // touch it.
    scenes.Function("InitializeWorld", [] { LocalPlayer::Instance().InitializeWorld(); });
    // Self passes the action as first argument, which LoadScene needs for BeginWork.
    scenes.Function("LoadScene", Self, In<std::string>("sceneName"), Plain<Engine::LoadSceneMode>("mode"),
                    waitForFinish, &LoadScene);

    const Family<AbstractAction> ui(types, "Nestwell.GameLogic.Minigames.Statemachine.Actions.UI");
    ui.Function("GetWindow", Plain<std::string>("windowName"), Out<SceneObject>("result"),
                &Kavo::StateMachine::Actions::GetWindow);
    ui.Function("ShowShutter", Self, Plain<bool>("show", true), waitForFinish, &ShowShutter);
}

}  // namespace Nestwell::GameActions
