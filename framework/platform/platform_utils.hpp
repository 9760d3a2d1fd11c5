#pragma once

namespace Kavo::Platform::PlatformUtils {

// The screen measures seven inches or more from corner to corner.
bool IsTablet();

}  // namespace Kavo::Platform::PlatformUtils
