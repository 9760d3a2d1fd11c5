#include "framework/interface/widgets/soft_mask.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/render/material.hpp"
#include "engine/render/property_block.hpp"
#include "engine/render/shader.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/graphic.hpp"

namespace Kavo::UI::Widgets {
namespace {

constexpr const char* ShaderName = "UI/SoftMask";

constexpr const char* VertexShader = R"(
uniform mat4 _CanvasToClipArea;
uniform vec4 _SoftAlphaClipRange;
out vec4 vColor;
out vec2 vUv;
out vec2 vMaskUv;

void main() {
    gl_Position = ToClip(ToWorld());
    vColor = aColor;
    vUv = aUv;
    vMaskUv = (_CanvasToClipArea * vec4(aPosition, 1.0)).xy * _SoftAlphaClipRange.zw + _SoftAlphaClipRange.xy;
}
)";

constexpr const char* FragmentShader = R"(
uniform sampler2D _SoftAlphaMask;
uniform float _SoftAlphaCutOff;
in vec4 vColor;
in vec2 vUv;
in vec2 vMaskUv;

void main() {
    float mask = texture(_SoftAlphaMask, vMaskUv).a;
    bool shows = mask >= _SoftAlphaCutOff && vMaskUv == clamp(vMaskUv, 0.0, 1.0);
    Output(vColor * MainTexture(vUv) * vec4(1.0, 1.0, 1.0, shows ? mask : 0.0));
}
)";

Engine::Handle<Engine::Shader> SoftMaskShader() {
    if (const auto shader = Engine::Shader::Find(ShaderName)) return shader;
    return Engine::Shader::Define(
        {.name = ShaderName, .vertex = VertexShader, .fragment = FragmentShader, .state = Engine::RenderState::Flat()});
}

}  // namespace

void SoftMask::Describe(Engine::Type<SoftMask>& type) {
    type.Base<CachedComponent>()
        .Requires<Engine::RectTransform>()
        .Field("clipArea", &SoftMask::clipArea)
        .Field("alphaMask", &SoftMask::alphaMask)
        .Field("cutOff", &SoftMask::cutOff);
}

void SoftMask::Start() {
    if (!clipArea) clipArea = GetRectTransform();
    if (!softMaskMaterial) softMaskMaterial = Engine::Material::Create(SoftMaskShader());
    for (const auto& graphic : GetComponentsInChildren<Engine::Graphic>(true)) {
        if (graphic->GetComponentInParent<SoftMask>(true) == this) graphic->SetMaterial(softMaskMaterial);
    }

    // Each mask's own values stand in its material, which the shader reads before the global ones: with only the
    // global ones, the last mask to start would clip every other to its own size.
    const Engine::Rect clipRect = clipArea->GetRect();
    const Engine::Vector2 perUnit = 1.0f / glm::max(clipRect.Size(), Engine::NegligibleLength);
    const Engine::Vector4 clipRange{-clipRect.Min() * perUnit, perUnit};
    const auto setValues = [&](Engine::PropertyBlock& values) {
        values.SetFloat("_SoftAlphaCutOff", cutOff)
            .SetVector("_SoftAlphaClipRange", clipRange)
            .SetTexture("_SoftAlphaMask", alphaMask);
    };
    setValues(*softMaskMaterial);
    setValues(Engine::Shader::Globals());
}

void SoftMask::OnEnable() { Engine::Service<Engine::CanvasSystem>().onLaidOut.Add(this, &SoftMask::PlaceClipArea); }

void SoftMask::OnDisable() { Engine::Service<Engine::CanvasSystem>().onLaidOut.Remove(this, &SoftMask::PlaceClipArea); }

// The shader gets its vertices in the canvas's space, so it has to be told where the clip area is, once the layout has
// placed both for this frame's shape of the screen.
void SoftMask::PlaceClipArea() {
    const auto canvas = GetComponentInParent<Engine::Canvas>();
    if (!canvas || !clipArea || !softMaskMaterial) return;
    softMaskMaterial->SetMatrix("_CanvasToClipArea", clipArea->WorldToLocal() * canvas->GetTransform().LocalToWorld());
}

void SoftMask::OnDestroy() { Engine::Destroy(softMaskMaterial); }

}  // namespace Kavo::UI::Widgets
