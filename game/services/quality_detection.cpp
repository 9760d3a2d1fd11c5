/*
 * Starts the automatic choice of a quality level on awakening, unless the registered flag, which
 * is true by default, has been switched off.
 */
#include "game/services/quality_detection.hpp"

#include "framework/platform/settings/runtime_quality_settings.hpp"

namespace Nestwell::Platform {

void QualityDetection::Describe(Engine::Type<QualityDetection>& type) {
    type.Base<CachedComponent>().Field("autoDetectQuality", &QualityDetection::autoDetectQuality);
}

void QualityDetection::OnAwake() {
    if (autoDetectQuality) Kavo::Platform::RuntimeQualitySettings::AutoChooseQualityLevel();
}

}  // namespace Nestwell::Platform
