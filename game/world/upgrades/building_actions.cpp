/*
 * Carries out what the graph of a building asks for: actions change a building, an enclosure or an
 * object as a state is entered, and conditions compare a saved unlocked flag with a configured
 * value. SetModel and the conditions go from the running machine to its BuildingRecord; the
 * enclosure actions search the local player's buildings instead. Where no record is found, actions
 * do nothing and conditions answer false. As upgrade states are entered again at each load, an
 * action here has to bear being repeated.
 */
#include "game/world/upgrades/building_actions.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/player_record.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_controller.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/upgrades/building_runtime.hpp"

namespace Nestwell::GameLogic::World::Buildings::Statemachine {
namespace {

using Template = Engine::Handle<Engine::SceneObject>;

// Null both without a runtime and after the runtime's Dispose, which drops the record, so callers
// need to test only this result.
std::shared_ptr<BuildingRecord> RecordOf(Engine::Handle<BuildingRuntime> runtime) {
    return runtime ? runtime->Record() : nullptr;
}

// Both handles may be empty: an action without a configured effect still does its main work.
void PlayEffect(Template effect, Engine::Handle<Engine::Component> under) {
    if (!effect || !under) return;
    Kavo::Pooling::SceneObjectPool::Instantiate(effect, under->GetSceneObject(), under->GetTransform().Position());
}

}  // namespace

namespace Actions {

void AbstractAction::Describe(Engine::Type<AbstractAction>& type) { type.Base<AbstractBlockingAction>(); }

// The cast gives an empty handle when the machine is of another kind, which RecordOf then turns
// into a null record.
Engine::Handle<BuildingRuntime> AbstractAction::Runtime() const {
    return SerializedAction::Runtime().As<BuildingRuntime>();
}

class SetModel final : public AbstractAction {
public:
    static void Describe(Engine::Type<SetModel>& type) {
        type.Base<AbstractAction>()
            .Field("model", &SetModel::model)
            .Field("result", &SetModel::result)
            .Field("effect", &SetModel::effect);
    }

    void OnStateEnter() override {
        const auto record = RecordOf(Runtime());
        const auto building = record ? record->Controller() : nullptr;
        // Without a controller there is nothing to put the model on, and `result` keeps the value
        // it had.
        if (!building) return;
        PlayEffect(effect, building->Building());
        result.SetValue(building->SetModel(model));
    }

private:
    Kavo::StateMachine::Parameters::SceneObjectParameter model;
    // Written, not read: it takes what the building's SetModel returns.
    Kavo::StateMachine::Parameters::SceneObjectParameter result;
    Template effect;
};

namespace Enclosure {

// Aims at one enclosure chosen by its settings, not at the building whose graph is running.
class AbstractEnclosureAction : public AbstractAction {
public:
    static void Describe(Engine::Type<AbstractEnclosureAction>& type) {
        type.Base<AbstractAction>().Field("enclosure", &AbstractEnclosureAction::enclosure);
    }

protected:
    // The enclosure may belong to any of the player's buildings.
    std::shared_ptr<EnclosureRecord> FindEnclosure() const {
        const auto& player = LocalPlayer::Instance().Record();
        // An unset `enclosure` must stop here, or it would match a record whose settings are empty
        // too.
        if (!enclosure || !player) return nullptr;
        return player->Buildings().FindFirstEnclosure(
            [this](const auto& record) { return record->Settings() == enclosure; });
    }

private:
    Engine::Handle<EnclosureSettings> enclosure;
};

class UnlockEnclosure final : public AbstractEnclosureAction {
public:
    static void Describe(Engine::Type<UnlockEnclosure>& type) {
        type.Base<AbstractEnclosureAction>().Field("effect", &UnlockEnclosure::effect);
    }

    void OnStateEnter() override {
        const auto record = FindEnclosure();
        if (!record) return;
        // Unlocking a building refreshes nothing, so an enclosure whose own flag was set all along shows only now.
        if (record->IsUnlocked() && record->Controller()) record->Controller()->UpdateUnlocked(true);
        // Set whether or not there is a controller, so the unlocking also holds for an enclosure
        // that has none at the moment.
        record->SetUnlocked(true);
        PlayEffect(effect, record->GetEnclosure());
    }

private:
    Template effect;
};

class UnlockInteractableObject final : public AbstractEnclosureAction {
public:
    static void Describe(Engine::Type<UnlockInteractableObject>& type) {
        type.Base<AbstractEnclosureAction>()
            .Field("interactableObject", &UnlockInteractableObject::interactableObject)
            .Field("effect", &UnlockInteractableObject::effect);
    }

    void OnStateEnter() override {
        const auto home = FindEnclosure();
        if (!home || !interactableObject) return;
        // The record is created on demand, so an object that has none yet can be unlocked too. The
        // result is used unchecked: the call is relied on to give a record.
        const auto record = home->LoadOrCreateInteractableObject(interactableObject);
        record->SetUnlocked(true);
        // Only the effect needs a controller; the flag set above stands without one.
        if (const auto controller = record->Controller()) PlayEffect(effect, controller->GetInteractableObject());
    }

private:
    Engine::Handle<InteractableObjectSettings> interactableObject;
    Template effect;
};

}  // namespace Enclosure
}  // namespace Actions

namespace Conditions {

void AbstractCondition::Describe(Engine::Type<AbstractCondition>& type) { type.Base<SerializedCondition>(); }

Engine::Handle<BuildingRuntime> AbstractCondition::Runtime() const {
    return SerializedCondition::Runtime().As<BuildingRuntime>();
}

class IsBuildingUnlocked final : public AbstractCondition {
public:
    static void Describe(Engine::Type<IsBuildingUnlocked>& type) {
        type.Base<AbstractCondition>().Field("unlocked", &IsBuildingUnlocked::unlocked);
    }

    bool Validate() override {
        const auto record = RecordOf(Runtime());
        // With `unlocked` false this holds for a locked building. A missing record fails either
        // setting, so the two settings are not strict opposites.
        return record && record->IsUnlocked() == unlocked;
    }

private:
    bool unlocked = true;
};

class IsUpgradeStateUnlocked final : public AbstractCondition {
public:
    static void Describe(Engine::Type<IsUpgradeStateUnlocked>& type) {
        type.Base<AbstractCondition>()
            .Field("stateName", &IsUpgradeStateUnlocked::stateName,
                   Kavo::StateMachine::Attributes::StateGuidAttribute())
            .Field("unlocked", &IsUpgradeStateUnlocked::unlocked);
    }

    bool Validate() override {
        const auto record = RecordOf(Runtime());
        const auto level = record ? record->TryGetUpgradeStateRecord(nameHash) : nullptr;
        // As with the building, a level without a record fails whether `unlocked` is true or
        // false.
        return level && level->Unlocked() == unlocked;
    }

private:
    // Hashes the text once, so that Validate looks up a plain number each time. A later change of
    // `stateName` has no effect until this runs again.
    void OnEnable() override {
        AbstractCondition::OnEnable();
        nameHash = Kavo::Graphs::GraphUtilities::StringToHash(stateName);
    }

    // Holds a state's GUID, not a name to read: its hash is looked up among records that are keyed
    // by GUID hash.
    std::string stateName;
    bool unlocked = true;
    // Derived from `stateName` in OnEnable and therefore not described as a field; 0 until then.
    int nameHash = 0;
};

}  // namespace Conditions

// Lists the concrete types only; the abstract bases are reached through their Describe methods.
void RegisterBuildingActions(Engine::TypeRegistry& types) {
    types.Add<Actions::SetModel, Actions::Enclosure::UnlockEnclosure, Actions::Enclosure::UnlockInteractableObject>();
    types.Add<Conditions::IsBuildingUnlocked, Conditions::IsUpgradeStateUnlocked>();
}

}  // namespace Nestwell::GameLogic::World::Buildings::Statemachine
