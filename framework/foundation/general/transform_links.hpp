#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::General {

// Follows another transform.
class AnchorTransform : public CachedComponent {
public:
    // Scale is accepted but not followed.
    enum class AnchorType { Rotation = 1, Position = 2, Scale = 4 };
    enum class UpdateType { Update, FixedUpdate, LateUpdate };

    static void Describe(Engine::Type<AnchorTransform>& type);

    virtual void UpdateAnchor();

    void Update() override;
    void FixedUpdate() override { FollowIn(UpdateType::FixedUpdate); }
    void LateUpdate() override { FollowIn(UpdateType::LateUpdate); }

    Engine::Handle<Engine::Transform> target;
    AnchorType linkType{};
    UpdateType updateType = UpdateType::Update;

private:
    void FollowIn(UpdateType pass);
};

// Stays where it started, whatever its parent does.
class LockTransform : public CachedComponent {
public:
    static void Describe(Engine::Type<LockTransform>& type);

    void Start() override;
    void LateUpdate() override;

    bool lockPosition = false;
    bool lockRotation = false;

private:
    Engine::Vector3 startPosition;
    Engine::Quaternion startRotation;
};

// A note for design tools on what must not be moved. It does nothing while the game runs.
class ConstrainTransform : public CachedComponent {
public:
    enum class TransformConstraints {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezeScaleX = 128,
        FreezeScaleY = 256,
        FreezeScaleZ = 512,
    };

    static void Describe(Engine::Type<ConstrainTransform>& type);

    TransformConstraints constraints = TransformConstraints::None;
    Engine::Vector3 initialPosition;
    Engine::Quaternion initialRotation;
    Engine::Vector3 initialScale;
};

}  // namespace Kavo::General
