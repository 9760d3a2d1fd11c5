/*
 * Defines the goals that a quest can be built from. Each goal describes its stored fields and the
 * properties that a quest's texts can show, and it acts as a factory for the controller that
 * judges progress reports. The goal also makes the record that holds its progress: the base
 * supplies a plain one, and goals that must remember what they have counted override this. The
 * controller is given that record, so the two classes have to fit together.
 */
#include "game/model/quests/quest_goals.hpp"

#include "engine/core/flag_names.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/quests/quest_goal_controllers.hpp"
#include "game/world/minigames/minigame_settings.hpp"

namespace Nestwell::GameLogic::Quests::Goals {
namespace {

// How the goals' properties read in a quest's texts.
template <class Goal>
std::string KindsOf(const Goal& goal) {
    return Engine::NamesOf(goal.Type());
}

// A null asset reads as an empty text, so optional settings need no test by the caller.
std::string NameOf(Engine::Handle<Engine::Object> asset) { return asset ? asset->Name() : ""; }

// A null item still takes its place in the list: a, null and b give "a, , b".
std::string NamesOf(const std::vector<Engine::Handle<ItemSettings>>& items) {
    std::vector<std::string> names;
    std::ranges::transform(items, std::back_inserter(names), NameOf);
    return fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

void AbstractQuestGoal::Describe(Engine::Type<AbstractQuestGoal>& type) {
    type.Base<IdAsset>().Field("value", &AbstractQuestGoal::value).Property("Id", &AbstractQuestGoal::Id);
}

// Enough for goals that keep no list of what has counted. A goal whose controller names its own
// record class must override this.
std::shared_ptr<QuestGoalRecord> AbstractQuestGoal::CreateRecord(std::shared_ptr<QuestRecord> questRecord) const {
    return std::make_shared<QuestGoalRecord>(std::move(questRecord), *this);
}

// Field and property differ only in the capital letter: "items" is the stored list of assets,
// "Items" the same list as text.
void CollectibleGoal::Describe(Engine::Type<CollectibleGoal>& type) {
    type.Base<AbstractQuestGoal>().Field("items", &CollectibleGoal::items).Property("Items", [](CollectibleGoal& goal) {
        return NamesOf(goal.items);
    });
}

std::unique_ptr<IQuestGoalController> CollectibleGoal::CreateController(std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::CollectibleGoalController>(*this, std::move(record));
}

// The kinds are flags and are turned into names for the texts, while the trigger is shown just as
// it is stored.
void EnclosureGoal::Describe(Engine::Type<EnclosureGoal>& type) {
    type.Base<AbstractQuestGoal>()
        .Field("type", &EnclosureGoal::type)
        .Field("trigger", &EnclosureGoal::trigger)
        .Property("Type", KindsOf<EnclosureGoal>)
        .Property("Trigger", &EnclosureGoal::Trigger);
}

std::unique_ptr<IQuestGoalController> EnclosureGoal::CreateController(std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::EnclosureGoalController>(*this, std::move(record));
}

// Despite its singular name, `objectName` holds a list. A report counts if its asset bears one of
// these names, or if the list is empty.
void InteractionGoal::Describe(Engine::Type<InteractionGoal>& type) {
    type.Base<AbstractQuestGoal>()
        .Field("type", &InteractionGoal::type)
        .Field("objectName", &InteractionGoal::objectName)
        .Property("Type", KindsOf<InteractionGoal>)
        .Property("ObjectNames", [](InteractionGoal& goal) { return fmt::join(goal.objectName, ", "); });
}

std::unique_ptr<IQuestGoalController> InteractionGoal::CreateController(std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::InteractionGoalController>(*this, std::move(record));
}

// The minigame may be null. It then reads as an empty text, and the controller accepts any
// minigame.
void MinigameGoal::Describe(Engine::Type<MinigameGoal>& type) {
    type.Base<AbstractQuestGoal>()
        .Field("type", &MinigameGoal::type)
        .Field("minigame", &MinigameGoal::minigame)
        .Property("Type", KindsOf<MinigameGoal>)
        .Property("Minigame", [](MinigameGoal& goal) { return NameOf(goal.minigame); });
}

std::unique_ptr<IQuestGoalController> MinigameGoal::CreateController(std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::MinigameGoalController>(*this, std::move(record));
}

// PlayerRecord reports missions with the triggers "accept" and "finish". The stored trigger must
// equal one of them to pick it out, while an empty one takes both.
void MissionGoal::Describe(Engine::Type<MissionGoal>& type) {
    type.Base<AbstractQuestGoal>()
        .Field("type", &MissionGoal::type)
        .Field("trigger", &MissionGoal::trigger)
        .Property("Type", KindsOf<MissionGoal>)
        .Property("Trigger", &MissionGoal::Trigger);
}

std::unique_ptr<IQuestGoalController> MissionGoal::CreateController(std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::MissionGoalController>(*this, std::move(record));
}

// The trigger is a single enum value, not a set of flags, hence NameOf instead of NamesOf.
void PlayerGoal::Describe(Engine::Type<PlayerGoal>& type) {
    type.Base<AbstractQuestGoal>().Field("trigger", &PlayerGoal::trigger).Property("Trigger", [](PlayerGoal& goal) {
        return Engine::NameOf(goal.trigger);
    });
}

std::unique_ptr<IQuestGoalController> PlayerGoal::CreateController(std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::PlayerGoalController>(*this, std::move(record));
}

void SatisfactionGoal::Describe(Engine::Type<SatisfactionGoal>& type) {
    type.Base<AbstractQuestGoal>()
        .Field("satisfaction", &SatisfactionGoal::satisfaction)
        .Property("Satisfaction", &SatisfactionGoal::Satisfaction);
}

// SatisfactionGoalController keeps the counted enclosures in this class of record. With the plain
// one from the base, its class test would fail and the goal would never advance.
std::shared_ptr<QuestGoalRecord> SatisfactionGoal::CreateRecord(std::shared_ptr<QuestRecord> questRecord) const {
    return std::make_shared<SatisfactionGoalRecord>(std::move(questRecord), *this);
}

std::unique_ptr<IQuestGoalController> SatisfactionGoal::CreateController(
    std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::SatisfactionGoalController>(*this, std::move(record));
}

void UpgradeGoal::Describe(Engine::Type<UpgradeGoal>& type) {
    type.Base<AbstractQuestGoal>()
        .Field("type", &UpgradeGoal::type)
        .Field("targetLevel", &UpgradeGoal::targetLevel)
        .Property("Type", KindsOf<UpgradeGoal>)
        .Property("TargetLevel", &UpgradeGoal::TargetLevel);
}

// Gives UpgradeGoalController the place where it stores the counted buildings; it accepts no other
// class of record.
std::shared_ptr<QuestGoalRecord> UpgradeGoal::CreateRecord(std::shared_ptr<QuestRecord> questRecord) const {
    return std::make_shared<UpgradeGoalRecord>(std::move(questRecord), *this);
}

std::unique_ptr<IQuestGoalController> UpgradeGoal::CreateController(std::shared_ptr<QuestGoalRecord> record) const {
    return std::make_unique<Controller::UpgradeGoalController>(*this, std::move(record));
}

// Tells whether the player owns a building record that can still rise toward this goal. The
// building must have settings, share a kind with the goal and be below a limit, which is the lower
// of its own maximum and the target level.
bool UpgradeGoal::GetIsValid() const {
    const LocalPlayer& player = LocalPlayer::Instance();
    const auto canRise = [this](const std::shared_ptr<BuildingRecord>& building) {
        return building->Settings() && Engine::HasAny(building->Settings()->GetAnimalType(), type) &&
               building->GetCurrentLevel() < std::min(building->GetMaxLevel(), targetLevel);
    };
    // The first test guards the second: the record is not touched before the player is
    // initialized, and until then the goal is not valid.
    return player.IsInitialized() && player.Record()->Buildings().FindFirst(canRise);
}

}  // namespace Nestwell::GameLogic::Quests::Goals
