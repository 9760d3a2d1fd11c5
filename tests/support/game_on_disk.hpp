#pragma once

#include "engine/core/application.hpp"
#include "engine/storage/preference_store.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Testing {

// What a game that is killed now would find at its next start, once the application's store has written what it
// was handed.
inline std::string GameOnDisk(const std::filesystem::path& dataFolder) {
    if (Engine::Application::Exists()) Engine::Preferences().WaitForWriter();
    const TemporaryFolder copy;
    std::filesystem::copy(dataFolder, copy.Path());
    return Engine::PreferenceStore(copy.Path() / "preferences.db").GetString("PlayerRecord");
}

}  // namespace Testing
