#pragma once

#include "engine/core/data_asset.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Quests::Tokens {

// Fills one placeholder of a quest's name and description, with a constant or with a property of a goal.
class AbstractToken : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AbstractToken>& type);

    const std::string& Token() const { return token; }
    const std::string& PropertyName() const { return propertyName; }
    // Content names it by its id. Without one it is the quest's first goal.
    Engine::Handle<AbstractQuestGoal> TargetGoal() const;

    std::string GetValue(QuestGoalRecord& record) const;

protected:
    AbstractToken() { SetHideFlags(Engine::HideFlags::HideInHierarchy); }

    virtual std::string GetConstantValue() const = 0;

private:
    friend class Quests::QuestSettings;

    // The record's property, else the goal's, else nothing.
    std::string GetPropertyValue(QuestGoalRecord& record) const;

    std::string token;
    Engine::Handle<QuestSettings> parent;
    std::string targetGoal;
    std::string propertyName;
    bool constant = true;
};

class FloatToken final : public AbstractToken {
public:
    static void Describe(Engine::Type<FloatToken>& type);

private:
    std::string GetConstantValue() const override;

    float value = 0;
};

class IntToken final : public AbstractToken {
public:
    static void Describe(Engine::Type<IntToken>& type);

private:
    std::string GetConstantValue() const override;

    int value = 0;
};

class StringToken final : public AbstractToken {
public:
    static void Describe(Engine::Type<StringToken>& type);

private:
    std::string GetConstantValue() const override { return value; }

    std::string value;
};

}  // namespace Nestwell::GameLogic::Quests::Tokens
