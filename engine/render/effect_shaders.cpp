#include "engine/render/effect_shaders.hpp"

namespace Engine {
namespace {

constexpr const char* CopyVertex = R"(
out vec2 vUv;

void main() {
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
    vUv = aPosition.xy * 0.5 + 0.5;
}
)";

// Finds which way an edge runs from the four corners of the pixel, and blurs along it.
constexpr const char* SmoothEdgesFragment = R"(
in vec2 vUv;

float Brightness(vec2 uv) { return dot(textureLod(_MainTex, uv, 0.0).rgb, vec3(0.25, 0.45, 0.3)); }

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 corner = texel * 0.5, other = vec2(corner.x, -corner.y);
    float rising = Brightness(vUv + corner) - Brightness(vUv - corner);
    float falling = Brightness(vUv + other) - Brightness(vUv - other);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -3.0, 3.0) * texel * 0.3;
    fragment = (textureLod(_MainTex, vUv + reach, 0.0) + textureLod(_MainTex, vUv - reach, 0.0)) * 0.5;
}
)";

constexpr const char* CopyFragment = R"(
in vec2 vUv;

void main() { fragment = textureLod(_MainTex, vUv, 0.0); }
)";

constexpr const char* ConeTapFragment = R"(
uniform vec2 _Tap0, _Tap1, _Tap2, _Tap3;
in vec2 vUv;

vec4 Tap(vec2 offset) { return textureLod(_MainTex, vUv + offset / vec2(textureSize(_MainTex, 0)), 0.0); }

void main() { fragment = (Tap(_Tap0) + Tap(_Tap1) + Tap(_Tap2) + Tap(_Tap3)) * 0.25; }
)";

// The vertex is taken back through this picture's matrix and on through the last one's, which also suits a skin.
// The identity stands for a thing that has no last picture.
constexpr const char* VelocityVertex = R"(
uniform mat4 ModelViewProjection;
uniform mat4 _Previous_MV;
out vec4 vNow;
out vec4 vBefore;

void main() {
    gl_Position = vNow = ToClip(ToWorld());
    vBefore = _Previous_MV == mat4(1.0) ? vNow : _Previous_MV * (inverse(ModelViewProjection) * vNow);
}
)";

// Red and green are the way across the picture, whose sides are 1 long; blue is the share of the far distance.
constexpr const char* VelocityFragment = R"(
uniform float CameraFarClip;
in vec4 vNow;
in vec4 vBefore;

void main() {
    vec2 velocity = vBefore.w > 0.0 ? (vNow.xy / vNow.w - vBefore.xy / vBefore.w) * 0.5 : vec2(0.0);
    fragment = vec4(velocity, vNow.w / max(CameraFarClip, vNow.w), 1.0);
}
)";

// MaxVelocity is the longest streak, in pixels.
constexpr const char* MotionBlurFragment = R"(
uniform highp sampler2D _VelocityBuffer;
uniform float VelocityScale;
uniform float MaxVelocity;
uniform int NumberOfSamples;
in vec2 vUv;

void main() {
    vec2 streak = textureLod(_VelocityBuffer, vUv, 0.0).xy * VelocityScale;
    float pixels = length(streak * vec2(textureSize(_MainTex, 0)));
    if (pixels > MaxVelocity) streak *= max(MaxVelocity, 0.0) / max(pixels, 1e-6);

    int count = clamp(NumberOfSamples, 1, 64);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < count; ++i)
        sum += textureLod(_MainTex, vUv + streak * ((float(i) + 0.5) / float(count) - 0.5), 0.0);
    fragment = sum / float(count);
}
)";

constexpr const char* SurfaceVertex = R"(
uniform vec4 _Color;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vClip;

void main() {
    mat3x4 placement = Placement();
    vWorld = ToWorld(placement);
    vNormal = WorldNormal(placement);
    gl_Position = vClip = ToClip(vWorld);
    vColor = aColor * _Color;
    vUv = MainUv();
}
)";

constexpr const char* SurfaceInputs = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vClip;

vec4 OwnColor() { return vColor * MainTexture(vUv); }
vec2 OnScreen(vec4 clip) { return clip.xy / clip.w * 0.5 + 0.5; }
)";

constexpr const char* PlanarReflectionFragment = R"(
uniform sampler2D _ReflectionTex;
uniform float _Reflectivity;

void main() {
    vec4 own = OwnColor();
    Output(vec4(mix(own.rgb, texture(_ReflectionTex, OnScreen(vClip)).rgb, _Reflectivity), own.a));
}
)";

// Cubes are kept upside down: see Cubemap::FaceRotation.
constexpr const char* CubeReflectionFragment = R"(
uniform samplerCube _Cube;
uniform float _Reflectivity;

void main() {
    vec4 own = OwnColor();
    vec3 seen = texture(_Cube, reflect(-ToEye(vWorld), normalize(vNormal)) * vec3(1.0, -1.0, 1.0)).rgb;
    Output(vec4(mix(own.rgb, seen, _Reflectivity), own.a));
}
)";

// Shows what lies behind a point that is _Distortion units below the surface. A pale rim keeps its outline visible.
constexpr const char* RefractionFragment = R"(
uniform sampler2D _GrabTexture;
uniform float _Distortion;

void main() {
    vec3 normal = normalize(vNormal);
    vec3 behind = texture(_GrabTexture, OnScreen(_ViewProjection * vec4(vWorld - normal * _Distortion, 1.0))).rgb;
    float edge = 1.0 - abs(dot(normal, ToEye(vWorld)));
    Output(OwnColor() * vec4(mix(behind, vec3(1.0), edge * edge * edge * edge), 1.0));
}
)";

// The first channel is the distance in front of the camera; the rest is the normal in the world.
constexpr const char* DepthNormalsFragment = R"(
uniform vec4 _DepthPlane;

void main() {
    Output(OwnColor());  // For the holes of a cutout.
    fragment = vec4(dot(_DepthPlane, vec4(vWorld, 1.0)), normalize(vNormal));
}
)";

ShaderSource Copying(std::string name, std::string fragment) {
    return {std::move(name), CopyVertex, std::move(fragment), {.cull = CullMode::Off, .depthTest = false}};
}

ShaderSource Surface(std::string name, const std::string& fragment, RenderState state = {}) {
    const PropertyBlock defaults = PropertyBlock().SetFloat("_Reflectivity", 0.8f).SetFloat("_Distortion", 0.2f);
    return {std::move(name), SurfaceVertex, SurfaceInputs + fragment, state, defaults};
}

}  // namespace

std::vector<ShaderSource> EffectShaders() {
    return {
        Copying("Hidden/Copy", CopyFragment),
        Copying("Hidden/SmoothEdges", SmoothEdgesFragment),
        Copying("Hidden/BlurEffectConeTap", ConeTapFragment),
        Copying("Hidden/MotionBlur/SSVBMotionBlur", MotionBlurFragment),
        {.name = "Hidden/MotionBlur/SSVBMotionBlurVelocity", .vertex = VelocityVertex, .fragment = VelocityFragment},
        Surface("Hidden/DepthNormals", DepthNormalsFragment),
        Surface("Reflective/Planar", PlanarReflectionFragment),
        Surface("Reflective/Cube", CubeReflectionFragment),
        Surface("Refractive", RefractionFragment, {.blend = BlendMode::Alpha}),
    };
}

}  // namespace Engine
