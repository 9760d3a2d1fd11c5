# Writes the source file that tells the build its version and commit. It runs at every build, and rewrites the file
# only when what it says has changed, so that a new commit recompiles that one file.
#
# In: SOURCE_DIR, OUTPUT, VERSION, and REVISION (the commit to name where there is no repository, as in a tarball).

find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=7 HEAD
                    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE commit RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed)
        execute_process(COMMAND ${GIT_EXECUTABLE} diff --quiet HEAD --
                        WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE changed ERROR_QUIET)
        if(changed)
            string(APPEND commit "-dirty")
        endif()
        set(REVISION ${commit})
    endif()
endif()
if(NOT REVISION)
    set(REVISION source)
endif()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include "framework/platform/settings/build_revision.hpp"

namespace Kavo::Platform::BuildRevision {

std::string_view Version() { return "@VERSION@"; }
std::string_view Commit() { return "@REVISION@"; }

}  // namespace Kavo::Platform::BuildRevision
]])
