#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "game/world/fwd.hpp"

namespace Engine {
class Projector;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Nestwell::Camera {

// Keeps the projector on its object over an animated mesh, so that the blob shadow follows the pose.
class ShadowController final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<ShadowController>& type);

    void Awake() override;
    void Update() override;

private:
    Engine::Vector3 lightDirection{1, -1, -1};
    Engine::Vector3 positionOffset;
    float strength = 1;
    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    Engine::Handle<Engine::Projector> projector;
};

}  // namespace Nestwell::Camera
