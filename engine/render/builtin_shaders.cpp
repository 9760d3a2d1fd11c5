/*
 * Holds the GLSL of the built-in shaders and the table that names them. The bodies call helpers of
 * the preludes, such as ToClip and Output, without declaring them. Defines such as TEXTURED and
 * SHADOWED pick a variant, and both stages must see the same ones, because one writes what the
 * other reads. LitVertex does the lighting and hands LitFragment two finished colours, in sun and
 * in shadow.
 */
#include "engine/render/builtin_shaders.hpp"

namespace Engine {

// The block mirrors the painter's. Light is linear; every other colour, and the frame buffer, is sRGB.
const std::string_view CommonPrelude = R"(
precision highp float;
precision highp int;

const int MaxLamps = 4;

layout(std140) uniform View {
    mat4 _ViewProjection;
    mat4 _InverseViewProjection;
    vec4 _Eye;
    vec4 _ToSun;
    vec4 _SunLight;
    vec4 _SkyLight;
    vec4 _GroundLight;
    vec4 _Shadow;  // strength, distance, the size of a texel in the world and in the map
    mat4 _WorldToShadow;
    vec4 _LampPlaces[MaxLamps];  // w: 1 / range
    vec4 _LampLights[MaxLamps];
};

vec3 ToEye(vec3 world) { return normalize(_Eye.xyz - world * _Eye.w); }
)";

// Placement keeps the matrix's rows as GLSL columns, so a vector on its left is dotted with each
// row. Bone weights are not normalized here: unless they add up to 1, the vertex is scaled about
// the world's origin. In WorldNormal a scale of (2, 1, 1) takes the normal (1, 1, 0) to the
// direction (1, 2, 0), away from the stretched axis. The sign is that of the determinant, and
// turns the normal back when the matrix mirrors.
const std::string_view VertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat3x4 aPlacement;

uniform vec4 _MainTex_ST;

#ifdef SKINNED
uniform mat3x4 _Bones[MAX_BONES];
#endif

// The rows of the matrix from the mesh's space to the world.
mat3x4 Placement() {
#ifdef SKINNED
    ivec4 bones = ivec4(aBones);
    return _Bones[bones.x] * aWeights.x + _Bones[bones.y] * aWeights.y + _Bones[bones.z] * aWeights.z +
           _Bones[bones.w] * aWeights.w;
#else
    return aPlacement;
#endif
}

vec3 ToWorld(mat3x4 placement) { return vec4(aPosition, 1.0) * placement; }
vec3 ToWorld() { return ToWorld(Placement()); }
vec4 ToClip(vec3 world) { return _ViewProjection * vec4(world, 1.0); }
vec2 MainUv() { return aUv * _MainTex_ST.xy + _MainTex_ST.zw; }

// By cofactors, which stay right when a model is squashed or mirrored.
vec3 WorldNormal(mat3x4 placement) {
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    return normalize(aNormal * cofactors * sign(dot(x, cofactors[0])) + vec3(0.0, 1e-20, 0.0));
}
)";

// Without TEXTURED the texture counts as white, which leaves the colour it multiplies unchanged.
// Under CUTOUT an alpha equal to _Cutoff is kept. A body that assigns fragment itself bypasses the
// cutoff.
const std::string_view FragmentPrelude = R"(
uniform sampler2D _MainTex;
uniform float _Cutoff;
out vec4 fragment;

vec4 MainTexture(vec2 uv) {
#ifdef TEXTURED
    return texture(_MainTex, uv);
#else
    return vec4(1.0);
#endif
}

void Output(vec4 color) {
#ifdef CUTOUT
    if (color.a < _Cutoff) discard;
#endif
    fragment = color;
}
)";

namespace {

// Light is summed for each vertex and encoded there. Under a power law, multiplying encoded values is multiplying
// linear ones, so the fragment is left with almost nothing to do, which is what a software renderer needs.
constexpr const char* LitVertex = R"(
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Rim;

out vec4 vSunny;
out vec3 vShaded;
out vec2 vUv;
out vec3 vShadowPlace;
out vec3 vNormal;
out vec3 vToEye;

const float Wrap = 0.35;
const vec3 Scatter = vec3(0.075, 0.03, 0.0);

vec3 Encode(vec3 light) { return pow(light, vec3(1.0 / 2.2)); }

vec3 LampLight(vec3 world, vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef LAMPS
    for (int i = 0; i < MaxLamps; ++i) {
        vec3 toLamp = (_LampPlaces[i].xyz - world) * _LampPlaces[i].w;
        float reach = max(1.0 - dot(toLamp, toLamp), 0.0);
        float facing = dot(normal, toLamp) / max(length(toLamp), 1e-4);
        light += _LampLights[i].rgb * reach * reach * max((facing + Wrap) / (1.0 + Wrap), 0.0);
    }
#endif
    return light;
}

void main() {
    mat3x4 placement = Placement();
    vec3 world = ToWorld(placement);
    vec3 normal = WorldNormal(placement);
    vec3 toEye = ToEye(world);
    gl_Position = ToClip(world);

    float facing = dot(normal, _ToSun.xyz);
    float direct = clamp((facing + Wrap) / (1.0 + Wrap), 0.0, 1.0);
    vec3 sun = _SunLight.rgb * (direct + Scatter * 4.0 * direct * (1.0 - direct));

    // Level surfaces are left out of the rim, or a lawn would glow towards the horizon.
    float edge = 1.0 - abs(dot(normal, toEye));
    float rim = _Rim * edge * edge * edge * (1.0 - normal.y * normal.y) * (0.75 + 0.5 * normal.y);
    vec3 ambient = mix(_GroundLight.rgb, _SkyLight.rgb, normal.y * 0.5 + 0.5) + LampLight(world, normal) +
                   (_SkyLight.rgb + _SunLight.rgb) * rim;

    vec4 albedo = aColor * _Color;
    vSunny = vec4(albedo.rgb * Encode(ambient + sun) + _EmissionColor.rgb, albedo.a);
#ifdef SHADOWED
    float fade = clamp(5.0 - 5.0 * distance(world, _Eye.xyz) * _Eye.w / _Shadow.y, 0.0, 1.0);
    vShaded = albedo.rgb * Encode(ambient + sun * (1.0 - _Shadow.x * fade)) + _EmissionColor.rgb;
    vShadowPlace = (_WorldToShadow * vec4(world + (normal * 2.0 + _ToSun.xyz * 2.0) * _Shadow.z, 1.0)).xyz;
#endif
#ifdef TEXTURED
    vUv = MainUv();
#endif
#ifdef GLOSSY
    vNormal = normal;
    vToEye = toEye;
#endif
}
)";

// The shadow's fade is already in vShaded: full up to 0.8 of _Shadow.y, half at 0.9 and none from
// 1 on, where both colours are equal and the mix changes nothing. SOFT_SHADOWS needs SHADOWED
// beside it, since only that fills vShadowPlace and runs the mix. The glint also raises alpha, so
// that it shows on thin surfaces: with a green sunlight of 1, a glint of 0.5 lifts 0.4 to 0.7,
// while 1 stays 1.
constexpr const char* LitFragment = R"(
uniform highp sampler2DShadow _ShadowMap;
uniform float _Shininess;

in vec4 vSunny;
in vec3 vShaded;
in vec2 vUv;
in vec3 vShadowPlace;
in vec3 vNormal;
in vec3 vToEye;

float Sunshine() {
#if defined(SOFT_SHADOWS)
    vec3 a = vec3(0.9, 0.4, 0.0) * _Shadow.w, b = vec3(-0.4, 0.9, 0.0) * _Shadow.w;
    return 0.25 * (texture(_ShadowMap, vShadowPlace + a) + texture(_ShadowMap, vShadowPlace - a) +
                   texture(_ShadowMap, vShadowPlace + b) + texture(_ShadowMap, vShadowPlace - b));
#elif defined(SHADOWED)
    return texture(_ShadowMap, vShadowPlace);
#else
    return 1.0;
#endif
}

void main() {
    float sunshine = Sunshine();
    vec4 color = vSunny;
#ifdef SHADOWED
    color.rgb = mix(vShaded, color.rgb, sunshine);
#endif
    color *= MainTexture(vUv);
#ifdef GLOSSY
    float aligned = max(dot(normalize(vNormal), normalize(normalize(vToEye) + _ToSun.xyz)), 0.0);
    float glint = pow(aligned, 8.0 + 120.0 * _Shininess * _Shininess) * _Shininess * _Shininess * sunshine;
    color += vec4(_SunLight.rgb * glint, _SunLight.g * glint * (1.0 - color.a));
#endif
    Output(color);
}
)";

// Serves the unlit, UI and particle shaders alike. An untextured particle draws its dot around the
// uv (0.5, 0.5).
constexpr const char* UnlitVertex = R"(
uniform vec4 _Color;
out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = ToClip(ToWorld());
    vColor = aColor * _Color;
    vUv = MainUv();
}
)";

constexpr const char* UnlitFragment = R"(
in vec4 vColor;
in vec2 vUv;

void main() { Output(vColor * MainTexture(vUv)); }
)";

// Without a texture, a particle is a soft dot.
constexpr const char* ParticleFragment = R"(
in vec4 vColor;
in vec2 vUv;

void main() {
#ifdef TEXTURED
    Output(vColor * MainTexture(vUv));
#else
    Output(vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 0.5, distance(vUv, vec2(0.5))))));
#endif
}
)";

// The mesh's x and y are taken as clip coordinates, so it must span -1 to 1 to fill the picture.
// With z equal to w it lies at the far end of the depth range. The direction stays multiplied by
// far.w, as the fragment normalizes it anyway. When _Eye.w is 0 the view is parallel, and every
// pixel gets the same direction.
constexpr const char* SkyVertex = R"(
out vec3 vDirection;

void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vec4 far = _InverseViewProjection * gl_Position;
    vDirection = _Eye.w > 0.0 ? far.xyz - _Eye.xyz * far.w : -_Eye.xyz;
}
)";

// The horizon's weight is the fourth power of low, which keeps the haze down near the horizon: at
// y = 0.5 it is only 0.0625. Directions below the horizon are clamped and get its plain colour.
constexpr const char* SkyFragment = R"(
uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;
in vec3 vDirection;

void main() {
    float low = 1.0 - clamp(normalize(vDirection).y, 0.0, 1.0);
    float haze = low * low;
    fragment = mix(_ZenithColor, _HorizonColor, haze * haze);
}
)";

// The division by w waits for the fragment, since the quotient would not interpolate correctly
// from the vertices. There, places outside -1 to 1 or behind the projector get strength 0, and the
// picture fades with depth from z = 0.5, with half left at 0.75.
constexpr const char* ProjectorVertex = R"(
uniform mat4 _Projector;
out vec4 vProjected;

void main() {
    vec3 world = ToWorld();
    gl_Position = ToClip(world);
    vProjected = _Projector * vec4(world, 1.0);
}
)";

// Without a texture, the picture is a soft round blob.
constexpr const char* ProjectorFragment = R"(
uniform vec4 _Color;
in vec4 vProjected;

void main() {
    vec3 place = vProjected.xyz / vProjected.w;
    vec3 inside = step(abs(place), vec3(1.0));
    float strength = inside.x * inside.y * inside.z * step(0.0, vProjected.w) * (1.0 - smoothstep(0.5, 1.0, place.z));
#ifndef TEXTURED
    strength *= 1.0 - smoothstep(0.25, 1.0, length(place.xy));
#endif
    fragment = _Color * MainTexture(place.xy * 0.5 + 0.5) * vec4(1.0, 1.0, 1.0, strength);
}
)";

constexpr const char* BareVertex = "void main() { gl_Position = ToClip(ToWorld()); }";
// Opaque magenta that ignores light, texture and tint, so it is hard to overlook.
constexpr const char* MissingFragment = "void main() { fragment = vec4(1.0, 0.0, 1.0, 1.0); }";
constexpr const char* DepthFragment = "void main() {}";

}  // namespace

std::vector<ShaderSource> BuiltInShaders() {
    // Must precede both stages: under GLOSSY the vertex stage writes vNormal and vToEye, and the
    // fragment stage reads them.
    const std::string glossy = "#define GLOSSY\n";
    // _Shininess has no effect without GLOSSY. With it, 0.6 gives the glint an exponent of 8 + 120
    // * 0.36 = 51.2 and a strength of 0.36.
    const PropertyBlock lit = PropertyBlock().SetFloat("_Rim", 0.55f).SetFloat("_Shininess", 0.6f);
    const PropertyBlock sky = PropertyBlock()
                                  .SetColor("_ZenithColor", {0.33f, 0.66f, 0.96f, 1})
                                  .SetColor("_HorizonColor", {0.84f, 0.95f, 1, 1});
    const RenderState transparent{.blend = BlendMode::Alpha, .cull = CullMode::Off};
    const RenderState additive{.blend = BlendMode::Additive, .cull = CullMode::Off};
    // A projector redraws surfaces at the depth that they already have, so an offset is needed to
    // separate the two.
    const RenderState decal{.blend = BlendMode::Alpha, .cull = CullMode::Off, .depthOffset = -2};

    return {
        {.name = "Lit", .vertex = LitVertex, .fragment = LitFragment, .defaults = lit, .lit = true},
        {.name = "Lit/Glossy",
         .vertex = glossy + LitVertex,
         .fragment = glossy + LitFragment,
         .defaults = lit,
         .lit = true,
         .lod = 300,
         .fallback = "Lit"},
        {.name = "Unlit", .vertex = UnlitVertex, .fragment = UnlitFragment},
        {.name = "Unlit/Transparent", .vertex = UnlitVertex, .fragment = UnlitFragment, .state = transparent},
        {.name = "UI/Default", .vertex = UnlitVertex, .fragment = UnlitFragment, .state = RenderState::Flat()},
        {.name = "Particles/Alpha", .vertex = UnlitVertex, .fragment = ParticleFragment, .state = transparent},
        {.name = "Particles/Additive", .vertex = UnlitVertex, .fragment = ParticleFragment, .state = additive},
        {.name = "Sky/Gradient",
         .vertex = SkyVertex,
         .fragment = SkyFragment,
         .state = {.cull = CullMode::Off},
         .defaults = sky},
        {.name = "Projector", .vertex = ProjectorVertex, .fragment = ProjectorFragment, .state = decal},
        {.name = "Hidden/Missing", .vertex = BareVertex, .fragment = MissingFragment},
        {.name = "Hidden/ShadowCaster",
         .vertex = BareVertex,
         .fragment = DepthFragment,
         .state = {.cull = CullMode::Off, .depthOffset = 2}},
    };
}

}  // namespace Engine
