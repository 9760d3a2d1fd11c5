/*
 * Gives the rendering tests an application, a small offscreen screen and helpers to fill a scene
 * and look at it. A test adds a camera and quads, then reads pixels through At in scene units
 * rather than pixel coordinates. Living counts objects of a type, so that a test can compare
 * before and after and notice what was not released.
 */
#pragma once

#include "engine/core/object_store.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "framework/media/module.hpp"
#include "framework/platform/module.hpp"
#include "tests/support/near.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Rendering {

using Engine::Color;
using Engine::Handle;
using Engine::SceneObject;
using Testing::LooksLike;

// The main camera looks along z. Where z is 0 it sees the square from -4 to 4, eight pixels to a unit.
struct RenderingTest : testing::Test {
    // The level is global and some tests change it, so each one starts from the same value.
    RenderingTest() { Engine::QualitySettings::SetLevel(2); }

    // The components are appended as further YAML keys, and an empty string is fine here.
    Handle<SceneObject> AddCamera(std::string_view components = "") {
        return app.Spawn(
            fmt::format("{{name: Eye, tag: MainCamera, position: [0, 0, -4], Camera: {{fieldOfView: 90, clearFlags: "
                        "SolidColor}}, {}}}",
                        components));
    }

    // The placement stands before a comma, so it needs at least one key.
    Handle<SceneObject> AddQuad(std::string_view color, std::string_view placement) {
        return app.Spawn(fmt::format("{{{}, MeshRenderer: {{mesh: Quad, material: {{shader: Unlit, color: '{}'}}}}}}",
                                     placement, color));
    }

    static Engine::Color32 At(const Engine::Picture& picture, float x, float y) {
        // The point (1, -0.5) becomes pixel (40, 28). Coordinates must stay below 4, which would
        // already be pixel 64.
        return picture.At(Engine::Math::ToInt(32 + x * 8), Engine::Math::ToInt(32 + y * 8));
    }

    // Each call captures a new picture. To compare several points of the same one, capture once
    // and use the overload above.
    Engine::Color32 At(float x, float y) const { return At(screen.Capture(), x, y); }

    // Once what is due to be destroyed has gone, idle temporary textures too.
    template <class T>
    std::ptrdiff_t Living() {
        app.RunFrames(6);
        // The cast also counts objects of types derived from T.
        return std::ranges::count_if(app.Objects().Living(),
                                     [](const auto& object) { return dynamic_cast<const T*>(object.get()); });
    }

    Testing::TestApplication app{{RegisterPlatform, RegisterMedia}};
    Testing::Offscreen screen{64, 64};
};

}  // namespace Kavo::Rendering
