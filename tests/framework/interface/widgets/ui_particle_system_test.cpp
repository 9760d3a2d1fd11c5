/*
 * Checks that renderers below a UIParticleSystem are sorted one above the canvas they are in, even
 * when inactive.
 */
#include "engine/render/renderer.hpp"
#include "framework/interface/module.hpp"
#include "tests/support/test_canvas.hpp"

namespace Kavo {
namespace {

TEST(UIParticleSystem, SortsAnEffectJustAboveTheCanvasThatItIsIn) {
    Testing::TestCanvas canvas({RegisterInterface});
    canvas.Show(R"(- {name: Front, Canvas: {sortingOrder: 5}}
- {name: Effect, UIParticleSystem: {}, children: [{name: Sparks, active: false, MeshRenderer: {}}]})");
    const Engine::Renderer& sparks = canvas.Get<Engine::Renderer>("Effect/Sparks");

    EXPECT_EQ(sparks.SortingOrder(), 1);
    canvas.At("Effect").SetParent(canvas.At("Front"));
    // Moving under Front, whose order is 5, gives 6 at once, without a frame in between.
    EXPECT_EQ(sparks.SortingOrder(), 6);
}

}  // namespace
}  // namespace Kavo
