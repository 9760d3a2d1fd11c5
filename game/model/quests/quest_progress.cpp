/*
 * Fills a report from the object pool with a goal type, an amount and named parameters, and
 * empties it when it goes back.
 */
#include "game/model/quests/quest_progress.hpp"

namespace Nestwell::GameLogic::Quests {

QuestProgress::Pointer QuestProgress::Create(const Engine::TypeInfo& goalType, int progress) {
    return Kavo::Pooling::ObjectPoolManager::CreateObject<QuestProgress>([&](QuestProgress& report) {
        report.goalType = &goalType;
        report.progress = progress;
    });
}

QuestProgress::Pointer QuestProgress::AddParameter(std::string_view key, std::any value) {
    if (Find(key)) throw std::invalid_argument(fmt::format("The report already has a parameter \"{}\".", key));
    parameters.emplace_back(key, std::move(value));
    return shared_from_this();
}

void QuestProgress::OnReturnedToPool() {
    goalType = nullptr;
    progress = 0;
    // Without this, the next user of the object would inherit old parameters, and adding one with
    // the same key would throw.
    parameters.clear();
}

const std::any* QuestProgress::Find(std::string_view key) const {
    for (const auto& [name, value] : parameters) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace Nestwell::GameLogic::Quests
