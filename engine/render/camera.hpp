#pragma once

#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/draw.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

enum class RenderingPath {
    VertexLit,  // Without the sun's shadows.
    Forward,
    DeferredLighting,  // Drawn forward too, which needs no further buffers.
};

// A float texture of the opaque things that the camera makes before each picture, for its shaders and image effects.
// Its channels are the distance in front of the camera and the normal in the world.
enum class DepthTextureMode {
    None,
    Depth,         // As the global "_CameraDepthTexture".
    DepthNormals,  // As "_CameraDepthNormalsTexture".
};

// The moments of a camera's picture, in order. Image effects come after them all.
enum class CameraEvent { BeforeOpaque, AfterOpaque, AfterSkybox, AfterTransparent, AfterEverything };

class CommandBuffer;

// Looks along its object's forward axis. Screen points are pixels from the bottom left corner, viewport points run
// from 0 to 1 across the camera's picture, and the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    // The first enabled camera whose object is tagged "MainCamera".
    static Handle<Camera> Main();
    // The enabled cameras, in the order in which they draw.
    static std::vector<Handle<Camera>> AllCameras();

    // Vertical, in degrees, as set. The lens may widen it: see KeptAspect.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    // On a picture narrower than this aspect, the vertical field of view widens so that the camera sees as far to the
    // sides as at this aspect. 0 keeps the vertical field of view on every shape.
    float KeptAspect() const { return keptAspect; }
    void SetKeptAspect(float value) { keptAspect = value; }
    // The vertical field of view of the lens, in degrees, for the picture's present shape.
    float LensFieldOfView() const;
    // How many times as far as on a wide picture a subject must stand for the camera to see as far to its sides as it
    // would at this aspect, and no less far than the picture's own shape sees with the set field of view. Below 1
    // where the kept aspect widens the lens more than the subject needs.
    float FramingDistanceScale(float aspect) const;
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    // Half the height of what it sees.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float NearClipPlane() const { return near; }
    void SetNearClipPlane(float value) { near = value; }
    float FarClipPlane() const { return far; }
    void SetFarClipPlane(float value) { far = value; }

    // Cameras of greater depth draw later.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    // The layers that pointers can reach through it.
    LayerMask EventMask() const { return eventMask; }
    void SetEventMask(LayerMask value) { eventMask = value; }

    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    // In place of the scene's.
    Handle<Material> Skybox() const { return skybox; }
    void SetSkybox(Handle<Material> value) { skybox = value; }

    RenderingPath GetRenderingPath() const { return renderingPath; }
    void SetRenderingPath(RenderingPath value) { renderingPath = value; }
    DepthTextureMode GetDepthTextureMode() const { return depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode value) { depthTextureMode = value; }
    // While it has one it draws with that shader alone, and only the things of the shader's render type: those that
    // are opaque, or those that blend.
    Handle<Shader> ReplacementShader() const { return replacementShader; }
    void SetReplacementShader(Handle<Shader> value) { replacementShader = value; }

    void AddCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer);
    void RemoveCommandBuffer(const std::shared_ptr<const CommandBuffer>& buffer);
    // In the order in which they were added.
    std::vector<std::shared_ptr<const CommandBuffer>> CommandBuffers(CameraEvent event) const;

    // None stands for the screen.
    Handle<RenderTexture> TargetTexture() const { return targetTexture; }
    void SetTargetTexture(Handle<RenderTexture> value) { targetTexture = value; }
    // Its part of the target, from 0 to 1.
    Rect Viewport() const { return viewport; }
    void SetViewport(Rect value) { viewport = value; }
    Rect PixelRect() const;
    float Aspect() const;

    // In the camera's space z points forward. A matrix that was set holds until none is set; it may mirror.
    Matrix4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(std::optional<Matrix4> value) { customWorldToCamera = value; }
    Matrix4 ProjectionMatrix() const;
    void SetProjectionMatrix(std::optional<Matrix4> value) { customProjection = value; }
    View GetView() const { return {WorldToCameraMatrix(), ProjectionMatrix()}; }

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    // Rays start on the near plane. A Vector3 may be passed: its z does not matter.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }

    // Draws into its target texture now, enabled or not. Without one it does nothing.
    void Render();
    // Draws all six faces of a cube from where it stands, along the world's axes.
    void RenderToCubemap(RenderTexture& cube);

    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView = 60;
    float keptAspect = 0;
    bool orthographic = false;
    float orthographicSize = 5;
    float near = 0.3f;
    float far = 1000;
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything();
    LayerMask eventMask = LayerMask::Everything();
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Black;
    Handle<Material> skybox;
    RenderingPath renderingPath = RenderingPath::Forward;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    Handle<Shader> replacementShader;
    std::vector<std::pair<CameraEvent, std::shared_ptr<const CommandBuffer>>> commandBuffers;
    Handle<RenderTexture> targetTexture;
    Rect viewport{0, 0, 1, 1};
    std::optional<Matrix4> customWorldToCamera;
    std::optional<Matrix4> customProjection;
};

}  // namespace Engine
