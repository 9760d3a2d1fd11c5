/*
 * Asks for a review in a message box until a yes or a no has been stored. Yes opens the store page
 * and then does what no does: it stores the answer and runs the callback. Later does neither, so
 * the question can come again.
 */
#include "game/services/review_prompt.hpp"

#include "engine/core/application.hpp"
#include "engine/host/shell.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "game/model/screens.hpp"

namespace Nestwell::Platform {

void ReviewPrompt::ShowUnlessAnswered(Engine::Callback<> onAnswered) const {
    using Kavo::Platform::PreferenceStoreManager;
    using Kavo::Platform::RuntimePlayerSettings;
    static constexpr char doneKey[] = "Review.Done";
    // An earlier answer ends it here, without a call to onAnswered.
    if (PreferenceStoreManager::GetBool(doneKey)) return;

    // Captured by value, as a button may be pressed after this method has returned.
    const auto markDone = [onAnswered] {
        PreferenceStoreManager::SetBool(doneKey, true);
        onAnswered();
    };
    const auto openStorePage = [markDone] {
        Engine::Service<Engine::Shell>().OpenLinkOrSaySo(
            "market://details?id=" + RuntimePlayerSettings::BundleIdentifier(), Engine::LinkTarget::StorePage);
        markDone();
    };
    Screens().ShowMessageBox(headline, text, {{no, markDone}, {later, {}}, {yes, openStorePage}});
}

}  // namespace Nestwell::Platform
