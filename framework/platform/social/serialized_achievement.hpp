/*
 * Splits an achievement into designed texts and ids, returned by reference from the asset, and a
 * state that lives in the preference store. The store keys contain the id, so changing the id of
 * an asset cuts it off from the progress already saved.
 */
#pragma once

#include "engine/core/data_asset.hpp"
#include "framework/platform/social/achievement.hpp"

namespace Kavo::Platform::Social {

// A designers' achievement whose progress, a percentage, is kept in the preference store.
class SerializedAchievement final : public Engine::DataAsset, public IAchievement {
public:
    static void Describe(Engine::Type<SerializedAchievement>& type);

    const std::string& AchievementsId() const override { return id; }
    // This is the game-services id whichever manager asks, and there is no fall-back to id when it
    // is empty.
    const std::string& AchievementsReportId() const override { return gameServicesId; }
    const std::string& Title() const override { return title; }
    const std::string& Description() const override { return description; }
    bool Localize() const { return localize; }

    bool IsReportPending() const override;
    void SetReportPending(bool value) override;
    float Progress() const override;
    void SetProgress(float value) override;
    // Deletes its entries without telling the store's listeners.
    void Reset() override;

private:
    std::string ProgressKey() const { return "AchievementProgress" + id; }
    // Despite the word in the key, the flag is true while a report is still owed, not once it has
    // been made.
    std::string PendingKey() const { return "AchievementReported" + id; }

    std::string id;
    std::string title;
    std::string description;
    bool localize = true;
    std::string gameServicesId;
};

}  // namespace Kavo::Platform::Social
