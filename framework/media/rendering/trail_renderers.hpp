#pragma once

#include "engine/core/owned.hpp"
#include "engine/math/gradient.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/media/rendering/trail.hpp"

namespace Kavo::Rendering {

// Draws a fading band behind its object. Each enabling starts a new trail, while the older ones fade.
class AbstractTrailRenderer : public General::CachedComponent {
public:
    enum class UpdateType { Update, FixedUpdate, LateUpdate };

    static void Describe(Engine::Type<AbstractTrailRenderer>& type);

    // No trail starts again before the next enabling or Reset.
    void Clear();
    // Ends the active trail and, unless paused, starts another.
    void Reset();
    bool IsAlive() const { return loop || (activeTrail && activeTrail->time <= time); }
    // Null when there is none.
    const Trail* ActiveTrail() const { return activeTrail; }

    void Awake() override;
    void OnEnable() override { Reset(); }
    void Update() override { RebuildOn(UpdateType::Update); }
    void FixedUpdate() override { RebuildOn(UpdateType::FixedUpdate); }
    void LateUpdate() override { RebuildOn(UpdateType::LateUpdate); }
    void OnDestroy() override { Clear(); }

    bool paused = false;
    bool emit = true;
    float widthScale = 1;

protected:
    // These two give a section its perpendicular: as it is emitted, or each time that it is drawn.
    virtual void OrientNewSection(TrailSection&) {}
    virtual void OrientSection(Trail&, int /*index*/) {}
    virtual bool HasNormals() const { return false; }

private:
    void OnReturnedToPool();
    void RebuildOn(UpdateType moment);
    void AdvanceSheet();
    void Expire();
    void Emit(Trail& trail);
    void AddBand(Trail& trail, Engine::MeshData& mesh);
    // `along` is 1 at the head; `across` is 0 or 1.
    Engine::Vector2 TexturePoint(float along, float across) const;
    glm::ivec2 Tiles() const { return {std::max(tileX, 1), std::max(tileY, 1)}; }

    Engine::Handle<Engine::Material> material;
    // Without it, a trail emits only for `time` seconds.
    bool loop = true;
    float startWidth = 1;
    float endWidth = 1;
    bool useCurvedWidth = false;
    Engine::AnimationCurve width;
    // The life of a section, in seconds.
    float time = 2;
    float minVertexDistance = 0.1f;
    bool castShadows = false;
    bool receivesShadows = false;
    // A section keeps the width that it was first drawn with.
    bool keepWidth = false;
    Engine::Gradient gradient;
    UpdateType updateType = UpdateType::Update;
    float uvLengthScale = 1;
    // The texture goes by age rather than by length.
    bool animatedUVs = false;
    bool useTextureSheet = false;
    int tileX = 1;
    int tileY = 1;
    float fps = 25;

    // Content may give these four, but they change nothing: ambient light is the same everywhere.
    bool useLightProbes = false;
    Engine::Handle<Engine::Transform> lightProbeAnchor;
    bool autoDestruct = false;
    Engine::Handle<Engine::Transform> target;

    // The oldest first.
    std::vector<std::shared_ptr<Trail>> trails;
    Trail* activeTrail = nullptr;
    float currentTime = 0;
    int currentFrame = 0;
    // Written in turn, so that the device may still be drawing the other.
    std::array<Engine::Owned<Engine::Mesh>, 2> bufferedMeshes;
    int currentMeshIndex = 0;
    Engine::Handle<Engine::MeshHolder> currentMeshFilter;
};

// A trail that is turned towards a fixed direction or a camera.
class ExtendedTrailRenderer final : public AbstractTrailRenderer {
public:
    static void Describe(Engine::Type<ExtendedTrailRenderer>& type);

    void Awake() override;

private:
    void OrientSection(Trail& trail, int index) override;

    // By default the main one.
    Engine::Handle<Engine::Camera> targetCamera;
    Engine::Vector3 faces = Engine::Axis::Back;
    bool alwaysFaces = true;
};

// A trail that lies along its object's up axis, like the sweep of a blade, and can be lit.
class AdvancedTrailRenderer final : public AbstractTrailRenderer {
private:
    void OrientNewSection(TrailSection& section) override;
    bool HasNormals() const override { return true; }
};

// Takes a pooled trail back to its pool when it has stopped emitting, or after a time.
class PoolExtendedTrailRenderer final : public General::CachedComponent {
public:
    static void Describe(Engine::Type<PoolExtendedTrailRenderer>& type);

    void OnEnable() override;
    void Update() override;

private:
    // In seconds; 0 or less for none.
    float timeOut = -1;
    // The object to return; by default this one.
    Engine::Handle<Engine::SceneObject> root;

    Engine::Handle<ExtendedTrailRenderer> trailRenderer;
    float expiredTime = 0;
};

}  // namespace Kavo::Rendering
