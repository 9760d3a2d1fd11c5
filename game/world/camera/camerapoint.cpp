#include "game/world/camera/camerapoint.hpp"

#include "engine/core/type.hpp"

namespace Nestwell::GameLogic::World {

void Camerapoint::Describe(Engine::Type<Camerapoint>& type) {
    type.Base<CachedComponent>()
        .Field("target", &Camerapoint::target)
        .Field("targetOffset", &Camerapoint::targetOffset);
}

void Camerapoint::Update() {
    if (target) GetTransform().LookAt(target->Position() + targetOffset);
}

}  // namespace Nestwell::GameLogic::World
