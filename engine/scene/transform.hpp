#pragma once

#include "engine/math/matrix.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

enum class Space { World, Self };

// Where a scene object is. World values are worked out when they are asked for, and kept until something moves.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    // A subclass may derive its position from something else; it then calls MarkChanged when that changes.
    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 value);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    // The world scale, as far as three numbers can say it.
    Vector3 LossyScale() const;
    void SetWorldPlacement(const TrsParts& world);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Quaternion turn, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 up = Axis::Up);

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Matrix4 WorldToLocal() const { return Inverse(LocalToWorld()); }

    // Points take the whole placement, vectors rotation and scale, directions only rotation.
    Vector3 TransformPoint(Vector3 point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vector3 TransformVector(Vector3 vector) const { return MultiplyVector(LocalToWorld(), vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    // The hierarchy is the scene objects'; see there for the rest of it.
    Handle<Transform> Parent() const { return ParentTransform(); }
    void SetParent(Handle<Transform> parent, bool keepWorldPlacement = true);
    int ChildCount() const { return static_cast<int>(GetSceneObject().Children().size()); }
    Transform& GetChild(int index) const { return GetSceneObject().Children().at(index)->GetTransform(); }

    // Differs from the last answer whenever the world placement may have changed.
    std::uint32_t Revision() const { return World().revision; }

    void MarkChanged();
    void OnFieldsSet() override { MarkChanged(); }

protected:
    // The world placement has just gone out of date. It is not called again before someone has asked for it.
    virtual void OnPlacementChanged() {}

private:
    struct WorldPlacement {
        Matrix4 matrix;
        Quaternion rotation;
        std::uint32_t revision = 0;
    };

    const WorldPlacement& World() const {
        if (isStale) Refresh();
        return world;
    }

    void Refresh() const;
    Transform* ParentTransform() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable WorldPlacement world;
    // Everything below a stale transform is stale too.
    mutable bool isStale = true;
};

}  // namespace Engine
