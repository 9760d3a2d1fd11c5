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

# nestwell_bundle(VARIABLE): replaces the listed sources by files that each include several of one folder.
# Most of a source file's cost lies in its headers, and a bundle pays for them once.
function(nestwell_bundle variable)
    set(bundles)
    foreach(source IN LISTS ${variable})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        cmake_path(GET source PARENT_PATH folder)
        # A family of actions costs more than its headers, and families share many local names.
        if(folder MATCHES "^(framework|game)/.*(actions|conditions)$")
            continue()
        endif()
        list(REMOVE_ITEM ${variable} ${PROJECT_SOURCE_DIR}/${source})
        list(LENGTH sources_in_${folder} count)
        list(APPEND sources_in_${folder} ${source})
        math(EXPR index "${count} / 16")
        list(APPEND bundles ${folder}-${index})
        string(APPEND text_of_${folder}-${index} "#include \"${source}\"\n")
    endforeach()

    list(REMOVE_DUPLICATES bundles)
    foreach(bundle IN LISTS bundles)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/bundles/${bundle}.cpp CONTENT "${text_of_${bundle}}")
        list(APPEND ${variable} ${PROJECT_BINARY_DIR}/bundles/${bundle}.cpp)
    endforeach()
    return(PROPAGATE ${variable})
endfunction()

# nestwell_sources(VARIABLE FOLDER...): what to compile for the sources in and below the folders.
function(nestwell_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS ${patterns})
    list(REMOVE_ITEM ${variable} ${PROJECT_SOURCE_DIR}/app/main.cpp)
    if(NESTWELL_BUNDLES)
        nestwell_bundle(${variable})
    endif()
    return(PROPAGATE ${variable})
endfunction()

# nestwell_layer(NAME FOLDER...): a library of the folders' sources that stands on the layer declared before it.
macro(nestwell_layer name)
    nestwell_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${NESTWELL_TOP_LAYER})
    target_precompile_headers(${name} REUSE_FROM common)
    set(NESTWELL_TOP_LAYER ${name})
endmacro()

# nestwell_program(NAME PATTERN): an executable on top of the whole house.
function(nestwell_program name pattern)
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${NESTWELL_TOP_LAYER})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# nestwell_revision(TARGET): gives the target the file that tells the version and the commit, checked at every build.
function(nestwell_revision target)
    set(output ${PROJECT_BINARY_DIR}/generated/build_revision.cpp)
    add_custom_target(${target}_revision
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${output} -DVERSION=${PROJECT_VERSION}
                -DREVISION=${NESTWELL_REVISION} -P ${PROJECT_SOURCE_DIR}/cmake/revision.cmake
        BYPRODUCTS ${output}
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    add_dependencies(${target} ${target}_revision)
endfunction()
