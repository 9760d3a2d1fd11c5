/*
 * Reads the device's locale at start, logs it, and switches the localizer to Hindi when it begins
 * with "hi". Any other answer leaves the localizer alone.
 */
#include "game/services/language_detection.hpp"

#include "engine/core/log.hpp"
#include "engine/host/system_bridge.hpp"
#include "engine/text/comparison.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Nestwell::Platform::Localization {

std::string LanguageDetection::GetLanguage() {
    try {
        return Engine::Service<Engine::SystemBridge>().DefaultLocale();
    } catch (const std::exception&) {
        // A failed lookup becomes ordinary text, which does not begin with "hi", so OnStart needs
        // no error path of its own.
        return "Error";
    }
}

void LanguageDetection::OnStart() {
    using Kavo::Localization::Localizer;
    const std::string language = GetLanguage();
    Engine::Log::Info("Found Language: " + language);
    if (!Engine::Utf8::StartsWith(language, "hi", Engine::StringComparison::CurrentCultureIgnoreCase)) return;

    // Loading chooses a language too, so that has to come first.
    Localizer::Asset();
    Localizer::SetCurrentLanguage("Hindi");
}

}  // namespace Nestwell::Platform::Localization
