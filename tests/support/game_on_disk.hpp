#pragma once

#include "engine/storage/preference_store.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Testing {

// What a game that is killed now would find at its next start.
inline std::string GameOnDisk(const std::filesystem::path& dataFolder) {
    const TemporaryFolder copy;
    std::filesystem::copy(dataFolder, copy.Path());
    return Engine::PreferenceStore(copy.Path() / "preferences.db").GetString("PlayerRecord");
}

}  // namespace Testing
