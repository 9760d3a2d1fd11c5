#pragma once

#include <string>

#include "engine/core/callback.hpp"

namespace Nestwell::Platform {

// Asks for a review in the store. The texts are localization ids. A yes or a no to any prompt silences them all.
struct ReviewPrompt {
    // `onAnswered` runs when a yes or a no has been stored.
    void ShowUnlessAnswered(Engine::Callback<> onAnswered = {}) const;

    std::string headline;
    std::string text;
    std::string no;
    std::string later;
    std::string yes;
};

}  // namespace Nestwell::Platform
