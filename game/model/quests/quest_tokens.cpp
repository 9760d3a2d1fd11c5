/*
 * Turns a token into the text that replaces its placeholder. GetValue either formats the constant
 * of the concrete token class or reads a named property by reflection, first from the goal's
 * record and then from the goal asset.
 */
#include "game/model/quests/quest_tokens.hpp"

#include "engine/text/format.hpp"
#include "game/model/quests/quest_record.hpp"

namespace Nestwell::GameLogic::Quests::Tokens {

void AbstractToken::Describe(Engine::Type<AbstractToken>& type) {
    type.Base<DataAsset>()
        .Field("token", &AbstractToken::token)
        .Field("targetGoal", &AbstractToken::targetGoal)
        .Field("propertyName", &AbstractToken::propertyName)
        .Field("constant", &AbstractToken::constant);
}

Engine::Handle<AbstractQuestGoal> AbstractToken::TargetGoal() const {
    // A token that belongs to no quest has no goals to choose from.
    if (!parent) return nullptr;
    return targetGoal.empty() ? parent->GetGoal<AbstractQuestGoal>() : parent->TryGetGuestGoal(targetGoal);
}

std::string AbstractToken::GetValue(QuestGoalRecord& record) const {
    return constant ? GetConstantValue() : GetPropertyValue(record);
}

std::string AbstractToken::GetPropertyValue(QuestGoalRecord& record) const {
    // The record wins when both it and the goal have a property of this name, so the goal is not
    // even looked up then.
    if (const auto* property = Engine::TypeOf<QuestGoalRecord>().FindProperty(propertyName))
        return (*property)(&record);
    const Engine::Handle<AbstractQuestGoal> goal = TargetGoal();
    // Looked up on the goal's runtime type, so that properties of the concrete goal class are
    // found too.
    const auto* property = goal ? goal->GetType().FindProperty(propertyName) : nullptr;
    return property ? (*property)(goal->Address()) : "";
}

void FloatToken::Describe(Engine::Type<FloatToken>& type) {
    type.Base<AbstractToken>().Field("value", &FloatToken::value);
}

std::string FloatToken::GetConstantValue() const { return Engine::FormatNumber(value); }

void IntToken::Describe(Engine::Type<IntToken>& type) { type.Base<AbstractToken>().Field("value", &IntToken::value); }

// Braces accept this widening because no int can lose its value in 64 bits.
std::string IntToken::GetConstantValue() const { return Engine::FormatNumber(std::int64_t{value}); }

void StringToken::Describe(Engine::Type<StringToken>& type) {
    type.Base<AbstractToken>().Field("value", &StringToken::value);
}

}  // namespace Nestwell::GameLogic::Quests::Tokens
