/*
 * Plays a social service without a network. Loading builds one object for each achievement of the
 * manager, with its percentage read from the preference store, and passes the list to
 * ProcessLoadedAchievements. Later reports change those objects and do not write to the store.
 */
#include "framework/platform/social/editor_social_platform_manager.hpp"

#include "engine/storage/preference_store.hpp"

namespace Kavo::Platform::Social {

void EditorSocialPlatformManager::Initialize(Engine::Handle<IAchievementsManager> achievementsManager,
                                             const SocialSettings* settings, SuccessCallback onSuccess) {
    Attach(achievementsManager, settings);
    // The caller hears of the success before ProcessAuthentication runs, so onSuccess cannot count
    // on its effects yet.
    onSuccess(true);
    ProcessAuthentication(true);
}

void EditorSocialPlatformManager::LoadAchievements() {
    Engine::PlatformAchievements loaded;
    for (const auto& achievement : Manager()->Achievements()) {
        if (!achievement) continue;
        // The percentage is stored under the game's id, while the loaded object carries the report
        // id, which is what later reports look it up by.
        const float percentage = Engine::Preferences().GetFloat(StoredKey(*achievement));
        loaded.push_back(std::make_shared<EditorAchievement>(achievement->AchievementsReportId(), percentage));
    }
    ProcessLoadedAchievements(std::move(loaded));
}

void EditorSocialPlatformManager::ReportAchievementProgress(const std::string& reportId, float progressCompleted,
                                                            bool notify, ReportCallback onReported) {
    const auto achievement = GetAchievement(reportId);
    if (achievement) {
        // The new value replaces the old one even if it is lower: 40 reported after 60 leaves 40.
        achievement->percentCompleted = progressCompleted;
        OnAchievementReported(reportId);
    }
    onReported(achievement != nullptr, reportId, progressCompleted, notify);
}

void EditorSocialPlatformManager::ResetAchievements() {
    for (const auto& achievement : Manager()->Achievements()) {
        // For a SerializedAchievement this also deletes the StoredKey entry that LoadAchievements
        // reads.
        if (achievement) achievement->Reset();
    }
}

}  // namespace Kavo::Platform::Social
