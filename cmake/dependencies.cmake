find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    sdl2 egl glesv2 tinygltf imgui spng libjpeg freetype2 harfbuzz fontconfig openal sndfile bullet box2d
    yaml-cpp sqlite3 icu-uc icu-i18n libcrypto libcurl)

# Only the engine's own source files see these libraries.
set(NESTWELL_ENGINE_DEPENDENCIES ${WRAPPED_LINK_LIBRARIES} Recast Detour DetourCrowd)
set(NESTWELL_ENGINE_INCLUDES ${WRAPPED_INCLUDE_DIRS})
