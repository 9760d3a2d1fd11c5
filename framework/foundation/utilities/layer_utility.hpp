#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {
class Camera;
}

// Layer numbers are taken modulo 32.
namespace Kavo::Utilities {

namespace LayerMaskUtility {

Engine::LayerMask OnlyIncluding(std::initializer_list<int> layers);
// A name that is no layer counts as the last layer.
Engine::LayerMask OnlyIncluding(std::initializer_list<std::string_view> layerNames);
Engine::LayerMask EverythingBut(std::initializer_list<int> layers);
bool ContainsLayer(Engine::LayerMask mask, int layer);

}  // namespace LayerMaskUtility

namespace CameraUtility {

// The first enabled camera that renders the layer.
Engine::Handle<Engine::Camera> FindCameraForLayer(int layer);

}  // namespace CameraUtility
}  // namespace Kavo::Utilities
