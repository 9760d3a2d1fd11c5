#pragma once

#include "framework/foundation/general/cached_component.hpp"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Kavo::UI::Widgets {

// Fades the graphics at and below its object by the alpha of a texture that is stretched over the clip area.
// The texture, the area's size and the cut-off are also set globally, where the last soft mask to start sets them.
class SoftMask : public General::CachedComponent {
public:
    static void Describe(Engine::Type<SoftMask>& type);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlaceClipArea();

    Engine::Handle<Engine::RectTransform> clipArea;
    Engine::Handle<Engine::Texture> alphaMask;
    // Where the mask's alpha is below this, nothing shows.
    float cutOff = 0;

    Engine::Handle<Engine::Material> softMaskMaterial;
};

}  // namespace Kavo::UI::Widgets
