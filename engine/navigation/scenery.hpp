#pragma once

#include "engine/navigation/avoidance.hpp"
#include "engine/navigation/baker.hpp"
#include "engine/scene/component.hpp"

// What content places to say where agents can go.
namespace Engine {

// Enabling or disabling one has the mesh baked again before its next use, from everything as it stands then.
class NavMeshSource : public Component {
public:
    static void Describe(Type<NavMeshSource>& type);

    virtual void AddTo(BakeInput& input) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Optional. Of several, the one enabled last counts.
class NavMeshSettings : public NavMeshSource, public BakeSettings {
public:
    static void Describe(Type<NavMeshSettings>& type);

    void AddTo(BakeInput& input) const override { input.settings = *this; }
};

// Marks the meshes at and below its object as ground or walls, but for those of agents, obstacles and other surfaces.
class NavMeshSurface : public NavMeshSource {
public:
    static void Describe(Type<NavMeshSurface>& type);

    void AddTo(BakeInput& input) const override;

    bool walkable = true;
    // Where surfaces coincide, the higher number counts.
    int area = 0;
};

// A jump, a ladder or a door: a way from its object to `end` that needs no ground.
class OffMeshLink : public NavMeshSource {
public:
    static void Describe(Type<OffMeshLink>& type);

    void AddTo(BakeInput& input) const override;

    bool IsActivated() const { return activated; }
    void SetActivated(bool value);

    Handle<Transform> end;
    bool biDirectional = true;
    int area = 0;

private:
    bool activated = true;
};

// Something that may move, which agents steer round. Their paths do not know of it.
class NavMeshObstacle : public Component {
public:
    static void Describe(Type<NavMeshObstacle>& type);

    // Its velocity is taken from where it was at the last call.
    Mover Observe(float deltaTime);

    float radius = 0.5f;
    float height = 2;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vector3> lastPosition;
};

}  // namespace Engine
