/*
 * Keeps an achievement's changing state outside the asset. The fields in Describe are the designed
 * data, while progress and the pending flag go through PreferenceStoreManager on each call, under
 * keys made from the id. Nothing is cached, so two assets with the same id share one state.
 */
#include "framework/platform/social/serialized_achievement.hpp"

#include "engine/core/type.hpp"
#include "engine/storage/preference_store.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "framework/platform/social/editor_social_platform_manager.hpp"

namespace Kavo::Platform::Social {

void SerializedAchievement::Describe(Engine::Type<SerializedAchievement>& type) {
    type.Base<DataAsset>()
        .Field("id", &SerializedAchievement::id)
        .Field("title", &SerializedAchievement::title)
        .Field("description", &SerializedAchievement::description)
        .Field("localize", &SerializedAchievement::localize)
        .Field("gameServicesId", &SerializedAchievement::gameServicesId);
}

bool SerializedAchievement::IsReportPending() const { return PreferenceStoreManager::GetBool(PendingKey()); }
void SerializedAchievement::SetReportPending(bool value) { PreferenceStoreManager::SetBool(PendingKey(), value); }
float SerializedAchievement::Progress() const { return PreferenceStoreManager::GetFloat(ProgressKey()); }
void SerializedAchievement::SetProgress(float value) { PreferenceStoreManager::SetFloat(ProgressKey(), value); }

void SerializedAchievement::Reset() {
    // Deletes straight from the engine's store, whereas the setters above go through
    // PreferenceStoreManager. The third key is the one from which the editor's manager loads. The
    // braced list lives until the loop ends, so the references into it stay valid.
    for (const std::string& key : {ProgressKey(), PendingKey(), EditorSocialPlatformManager::StoredKey(*this)})
        Engine::Preferences().DeleteKey(key);
}

}  // namespace Kavo::Platform::Social
