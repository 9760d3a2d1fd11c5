/*
 * Copies another transform's pose onto this one, or holds this one at its starting pose.
 * AnchorTransform can be called in three engine passes, and `updateType` picks the one that
 * reaches UpdateAnchor. LockTransform records its pose in Start and writes it back in each
 * LateUpdate.
 */
#include "framework/foundation/general/transform_links.hpp"

#include "engine/core/type.hpp"

namespace Kavo::General {

void AnchorTransform::Describe(Engine::Type<AnchorTransform>& type) {
    type.Base<CachedComponent>()
        .Field("target", &AnchorTransform::target)
        .Field("linkType", &AnchorTransform::linkType)
        .Field("updateType", &AnchorTransform::updateType);
}

void AnchorTransform::UpdateAnchor() {
    if (!target) return;
    // `linkType` is a set of bits: 3 follows both rotation and position, while 4 alone moves
    // nothing.
    if (Engine::HasAny(linkType, AnchorType::Position)) GetTransform().SetPosition(target->Position());
    if (Engine::HasAny(linkType, AnchorType::Rotation)) GetTransform().SetRotation(target->Rotation());
}

void AnchorTransform::Update() {
    // Outside play this follows whatever `updateType` says, and FollowIn then does nothing, so the
    // two never both act in one frame.
    if (updateType == UpdateType::Update || !Engine::Application::IsPlaying()) UpdateAnchor();
}

void AnchorTransform::FollowIn(UpdateType pass) {
    if (updateType == pass && Engine::Application::IsPlaying()) UpdateAnchor();
}

void LockTransform::Describe(Engine::Type<LockTransform>& type) {
    type.Base<CachedComponent>()
        .Field("lockPosition", &LockTransform::lockPosition)
        .Field("lockRotation", &LockTransform::lockRotation);
}

void LockTransform::Start() {
    startPosition = GetTransform().Position();
    startRotation = GetTransform().Rotation();
}

void LockTransform::LateUpdate() {
    if (lockPosition) GetTransform().SetPosition(startPosition);
    if (lockRotation) GetTransform().SetRotation(startRotation);
}

void ConstrainTransform::Describe(Engine::Type<ConstrainTransform>& type) {
    type.Base<CachedComponent>()
        .Field("constraints", &ConstrainTransform::constraints)
        .Field("initialPosition", &ConstrainTransform::initialPosition)
        .Field("initialRotation", &ConstrainTransform::initialRotation)
        .Field("initialScale", &ConstrainTransform::initialScale);
}

}  // namespace Kavo::General
