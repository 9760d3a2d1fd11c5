#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Nestwell::Platform::Localization {

// Switches to Hindi on a Hindi device. Every other language is the localizer's own choice.
class LanguageDetection final : public Kavo::Singleton::ComponentSingleton<LanguageDetection> {
public:
    // The device's locale, such as "de_DE"; "Error" when it cannot be had.
    static std::string GetLanguage();

private:
    void OnStart() override;
};

}  // namespace Nestwell::Platform::Localization
