#pragma once

#include <string_view>

// What the build knows of itself. The build writes these two functions into a file of their own, so that a new commit
// recompiles only that file.
namespace Kavo::Platform::BuildRevision {

// The project's version, such as "1.0.0".
std::string_view Version();
// The short commit that the build was made from, with "-dirty" when the sources differ from it; "source" outside a
// repository, unless the build was told the commit.
std::string_view Commit();

}  // namespace Kavo::Platform::BuildRevision
