# Parsing the standard library, GLM and fmt is most of the cost of a small source file, so it is done once.
set(NESTWELL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(common PRIVATE ${NESTWELL_COMMON_HEADERS})
set(NESTWELL_TOP_LAYER common)

# nestwell_layer(NAME FOLDER...): a library of the folders' sources that stands on the layer declared before it.
macro(nestwell_layer name)
    set(patterns ${ARGN})
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${NESTWELL_TOP_LAYER})
    target_precompile_headers(${name} REUSE_FROM common)
    set(NESTWELL_TOP_LAYER ${name})
endmacro()

# nestwell_program(NAME PATTERN): an executable on top of the whole house.
function(nestwell_program name pattern)
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${NESTWELL_TOP_LAYER})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()
