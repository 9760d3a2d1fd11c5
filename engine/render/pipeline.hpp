#pragma once

#include "engine/core/application.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/shadow_map.hpp"

namespace Engine {

class Camera;
class CommandContext;
class ImageEffect;
class Renderer;

// The order in which a frame is drawn. Outside this folder, use Rendering.
class Pipeline : public Tracked {
public:
    Pipeline();

    Picture Capture();
    // Needs a graphics device. The target is the camera's texture, or has the screen's size.
    void DrawCamera(Camera& camera, const RenderTarget& target);
    // Stretches the texture over all of the bound viewport, in a pass of its own.
    void Stamp(Texture& texture, const Material& material, const PropertyBlock* properties = nullptr);

    Painter painter;
    bool isSuspended = false;

private:
    void DrawFrame();
    RenderTarget Offscreen();
    void DrawScreen(const RenderTarget& screen);
    void DrawCamerasFiltered(const RenderTarget& screen);
    void ApplyFilter();
    void DrawCamerasMultisampled(const RenderTarget& screen);
    void DrawCameras(const RenderTarget& target);
    void DrawOverlay(const RenderTarget& screen);
    void DrawSky(const Camera& camera);
    void DrawDepthTexture(const Camera& camera, const View& view, std::vector<Draw> draws, CommandContext& context);
    void ApplyEffects(std::span<const Handle<ImageEffect>> effects, const RenderTarget& target, const Rect& pixels);

    std::vector<Draw> CollectDraws(const Camera& camera, const View& view, std::span<const Solid> solids,
                                   std::span<const Handle<Renderer>> renderers);
    void AddBatchDraws(const Camera* camera, const View& view, std::vector<Draw>& draws);

    FrameBuffer offscreen;
    FrameBuffer multisampled;
    Handle<RenderTexture> unfiltered;
    // Where cameras that draw to the screen are drawing now, and where that goes while it awaits the edge filter.
    RenderTarget screenStandIn;
    std::optional<RenderTarget> filterOnto;
    ShadowMap shadowMap;
    Handle<Mesh> screenTriangle;
};

}  // namespace Engine
