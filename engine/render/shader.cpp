/*
 * Registers shaders by name and compiles them on demand, one Program for each set of features. The
 * names, the global properties and the detail limit live in one Library service. Variant first
 * settles which shader draws, then trims the features, and only then looks for a compiled program.
 */
#include "engine/render/shader.hpp"

#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/render/builtin_shaders.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/program.hpp"

namespace Engine {
namespace {

struct Library {
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, Handle<Shader>, std::less<>> shaders;
    PropertyBlock globals = PropertyBlock().SetColor("_Color", Color::White).SetVector("_MainTex_ST", {1, 1, 0, 0});
    int maximumLod = std::numeric_limits<int>::max();
};

std::string Heading(ShaderFeature features) {
    using enum ShaderFeature;
    constexpr std::pair<ShaderFeature, std::string_view> Symbols[] = {
        {Skinned, "SKINNED"}, {Textured, "TEXTURED"}, {Cutout, "CUTOUT"},
        {Lamps, "LAMPS"},     {Shadowed, "SHADOWED"}, {SoftShadows, "SOFT_SHADOWS"}};

    // GLSL wants the version before everything else, so it opens the heading and the symbols
    // follow.
    std::string heading = fmt::format("#version 300 es\n#define MAX_BONES {}\n", MaxBones);
    for (const auto& [feature, symbol] : Symbols) {
        if (HasAny(features, feature)) heading += fmt::format("#define {}\n", symbol);
    }
    return heading.append(CommonPrelude);
}

}  // namespace

void Shader::Describe(Type<Shader>& type) { type.Base<DataAsset>(); }

// Handles to an earlier shader of this name keep pointing to it; only the entry in the map
// changes.
Handle<Shader> Shader::Define(ShaderSource source) {
    const Handle<Shader> shader = CreateAsset<Shader>(std::move(source));
    Service<Content>().AddBuiltIn(shader);
    return Service<Library>().shaders[shader->Name()] = shader;
}

Handle<Shader> Shader::Find(std::string_view name) {
    const auto& shaders = Service<Library>().shaders;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

PropertyBlock& Shader::Globals() { return Service<Library>().globals; }

int Shader::GlobalMaximumLod() { return Service<Library>().maximumLod; }

void Shader::SetGlobalMaximumLod(int lod) { Service<Library>().maximumLod = lod; }

Shader::Shader(ShaderSource source) : source(std::move(source)) { SetName(this->source.name); }

Shader::~Shader() = default;

Program* Shader::Variant(ShaderFeature features) {
    if (source.lod > GlobalMaximumLod()) {
        const Handle<Shader> fallback = Find(source.fallback);
        // The fallback must have a lower lod, so the recursion ends even when shaders name each
        // other. Under a maximum of 200, a shader of 300 gives way to a fallback of 150. Without a
        // lower one it draws itself.
        if (fallback && fallback->source.lod < source.lod) return fallback->Variant(features);
    }
    // An unlit shader would compile the same program again for each mix of lamps and shadows.
    // Textured with Lamps, 2 + 8, becomes plain Textured, 2.
    if (!source.lit) features &= ShaderFeature::Skinned | ShaderFeature::Textured | ShaderFeature::Cutout;

    const auto [entry, isNew] = variants.try_emplace(features);
    std::unique_ptr<Program>& program = entry->second;
    // An entry that holds null marks a failed attempt and is not tried again. A program that no
    // longer exists is built anew.
    if (isNew || (program && !program->Exists())) {
        program.reset();
        const std::string heading = Heading(features);
        Guarded(this, [&] {
            // Each #line starts the count again, so that compiler messages refer to lines of the
            // shader's own text and not of the preludes.
            program =
                std::make_unique<Program>(fmt::format("{}{}#line 1\n{}", heading, VertexPrelude, source.vertex),
                                          fmt::format("{}{}#line 1\n{}", heading, FragmentPrelude, source.fragment));
        });
    }
    return program.get();
}

}  // namespace Engine
