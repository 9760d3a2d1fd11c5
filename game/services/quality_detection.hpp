#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"

namespace Nestwell::Platform {

// Picks the quality level that suits the machine, as the game starts.
class QualityDetection final : public Kavo::Singleton::ComponentSingleton<QualityDetection> {
public:
    static void Describe(Engine::Type<QualityDetection>& type);

private:
    void OnAwake() override;

    bool autoDetectQuality = true;
};

}  // namespace Nestwell::Platform
