/*
 * Builds and tests layer masks, and looks for a camera by the layers it renders. BitOf turns each
 * layer number into a single bit, and the other functions combine or test those bits.
 */
#include "framework/foundation/utilities/layer_utility.hpp"

#include "engine/render/camera.hpp"

namespace Kavo::Utilities {
namespace {

using Engine::LayerMask;

// Masking equals modulo only while LayerCount is a power of two: with 32, layer 33 becomes 1 and
// -1 becomes 31.
std::int32_t BitOf(int layer) { return LayerMask::Of(layer & (Engine::LayerCount - 1)).bits; }

}  // namespace

LayerMask LayerMaskUtility::OnlyIncluding(std::initializer_list<int> layers) {
    LayerMask mask;
    for (const int layer : layers) mask.bits |= BitOf(layer);
    return mask;
}

LayerMask LayerMaskUtility::OnlyIncluding(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (const std::string_view name : layerNames) mask.bits |= BitOf(Engine::FindLayer(name).value_or(-1));
    return mask;
}

LayerMask LayerMaskUtility::EverythingBut(std::initializer_list<int> layers) { return ~OnlyIncluding(layers).bits; }

// Layer 31 is the sign bit of the 32-bit value, so the test is for nonzero, not for greater than
// zero.
bool LayerMaskUtility::ContainsLayer(LayerMask mask, int layer) { return (mask.bits & BitOf(layer)) != 0; }

Engine::Handle<Engine::Camera> CameraUtility::FindCameraForLayer(int layer) {
    for (const auto& camera : Engine::Camera::AllCameras()) {
        if (LayerMaskUtility::ContainsLayer(camera->CullingMask(), layer)) return camera;
    }
    return nullptr;
}

}  // namespace Kavo::Utilities
