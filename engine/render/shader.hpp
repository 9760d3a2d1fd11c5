#pragma once

#include <memory>

#include "engine/render/property_block.hpp"

namespace Engine {

class Program;

// Whatever blends is drawn after what is opaque, from the back to the front, and leaves depth alone.
enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Front, Off };

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    // Below 0, wins against a surface in the same place.
    float depthOffset = 0;

    // For the interface: each thing simply covers what was drawn before it.
    static RenderState Flat() { return {.blend = BlendMode::Alpha, .cull = CullMode::Off, .depthTest = false}; }

    bool operator==(const RenderState&) const = default;
};

// GLSL ES 3.00 without a version line. builtin_shaders.cpp has the declarations that precede it.
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
    RenderState state;
    PropertyBlock defaults;
    // Whether it has variants for lamps and shadows.
    bool lit = false;
    // Above the global maximum, the shader named as fallback draws in its place.
    int lod = 0;
    std::string fallback;
};

// Each is a preprocessor symbol, and each set of them in use is compiled into a program of its own.
enum class ShaderFeature {
    None = 0,
    Skinned = 1,
    Textured = 2,
    Cutout = 4,
    Lamps = 8,
    Shadowed = 16,
    SoftShadows = 32,
};
ENGINE_FLAGS(ShaderFeature);

class Shader : public DataAsset {
public:
    static void Describe(Type<Shader>& type);

    // Replaces a shader of the same name for those who look for it afterwards.
    static Handle<Shader> Define(ShaderSource source);
    // Empty when there is none.
    static Handle<Shader> Find(std::string_view name);

    // Values for the uniforms that a material does not set.
    static PropertyBlock& Globals();
    static int GlobalMaximumLod();
    static void SetGlobalMaximumLod(int lod);

    explicit Shader(ShaderSource source);
    ~Shader() override;

    const ShaderSource& Source() const { return source; }

    // For the renderer. Null when it does not compile, which is logged once.
    Program* Variant(ShaderFeature features);

private:
    ShaderSource source;
    std::map<ShaderFeature, std::unique_ptr<Program>> variants;
};

}  // namespace Engine
