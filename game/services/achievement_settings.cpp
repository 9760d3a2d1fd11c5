/*
 * Reads and writes an achievement's progress and its pending report in the preference store, and
 * lists the achievements of the runtime database. The asset keeps no copy of either value, so a
 * change made through one asset is seen at once by others with the same event name.
 */
#include "game/services/achievement_settings.hpp"

#include "engine/render/sprite.hpp"
#include "framework/foundation/database/database_holders.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"

namespace Nestwell::Achievements {

using Kavo::Platform::PreferenceStoreManager;

void AchievementSettings::Describe(Engine::Type<AchievementSettings>& type) {
    type.Base<IdAsset>()
        .Field("gameCenterId", &AchievementSettings::gameCenterId)
        .Field("gameCircleId", &AchievementSettings::gameCircleId)
        .Field("gameServicesId", &AchievementSettings::gameServicesId)
        .Field("gameServicesIdFull", &AchievementSettings::gameServicesIdFull)
        .Field("debugGameServicesId", &AchievementSettings::debugGameServicesId)
        .Field("image", &AchievementSettings::image)
        .Field("title", &AchievementSettings::title)
        .Field("description", &AchievementSettings::description)
        .Field("eventName", &AchievementSettings::eventName)
        .Field("targetValue", &AchievementSettings::targetValue);
}

bool AchievementSettings::IsReportPending() const { return PreferenceStoreManager::GetBool(PendingKey()); }
void AchievementSettings::SetReportPending(bool value) { PreferenceStoreManager::SetBool(PendingKey(), value); }
float AchievementSettings::Progress() const { return PreferenceStoreManager::GetFloat(ProgressKey()); }

void AchievementSettings::SetProgress(float value) {
    // With a target of 10, a value of 12 is stored as 10 and one of -1 as 0.
    PreferenceStoreManager::SetFloat(ProgressKey(), Engine::Math::Clamp(value, 0.0f, targetValue));
}

float AchievementSettings::PercentageCompleted() const {
    // Progress 5 of 20 gives 25. The ratio is clamped because an achievement of the same event
    // with a higher target may have stored more than this target. A target of zero gives 0 instead
    // of a division by zero.
    return targetValue > 0 ? Engine::Math::Clamp01(Progress() / targetValue) * 100 : 0;
}

// Both keys hang on the event, so this clears its other achievements as well.
void AchievementSettings::Reset() {
    SetProgress(0);
    SetReportPending(false);
}

std::vector<AchievementDatabase::Asset> AchievementDatabase::GetAchievements() {
    const auto database = Kavo::Database::RuntimeDatabaseManager::TryGetDatabase<AchievementSettings>();
    if (!database) return {};
    return {database->begin(), database->end()};
}

void AchievementDatabase::ForEachAchievement(const AchievementDelegate& callback) {
    // The list is a copy of the database's entries, and its empty ones are passed over here, so
    // the callback can rely on a real asset.
    for (const Asset& achievement : GetAchievements()) {
        if (achievement) callback(*achievement);
    }
}

}  // namespace Nestwell::Achievements
