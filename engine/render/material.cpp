/*
 * Holds the shader, state overrides and properties that a surface is drawn with. A value set on
 * the material comes before the shader's own, and property lookups go on to the global block.
 * Texture scale and offset share one vector property, so setting either one reads the other back
 * first.
 */
#include "engine/render/material.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/core/application.hpp"

namespace Engine {
namespace {

struct PlainMaterials {
    // The transparent comparison lets Plain search with a string_view without building a string.
    std::map<std::string, Handle<Material>, std::less<>> byShader;
};

std::string TilingName(std::string_view texture) { return fmt::format("{}_ST", texture); }

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Base<DataAsset>()
        .Field("shader", &Material::shader)
        .Field("blend", &Material::blend)
        .Field("cull", &Material::cull)
        .Field("floats", &Material::floats)
        .Field("vectors", &Material::vectors)
        .Field("colors", &Material::colors)
        .Field("textures", &Material::textures)
        .Reader(&Material::Read);
}

// The shorthands come last, since reading a table replaces what was in it.
void Material::Read(const ContentNode& node, ContentReader& reader) {
    reader.ReadFields(node, *this, {"color", "texture"});
    if (const ContentNode* color = node.Find("color")) SetColor("_Color", reader.Read<Color>(*color));
    if (const ContentNode* texture = node.Find("texture")) SetMainTexture(reader.Read<Handle<Texture>>(*texture));
}

Handle<Material> Material::Create(Handle<Shader> shader) {
    const Handle<Material> material = CreateAsset<Material>();
    material->shader = shader;
    if (shader) material->SetName(shader->Name());
    return material;
}

// Everyone who asks for the same shader name gets the same material, so a change to it shows for
// all of them.
Handle<Material> Material::Plain(std::string_view shaderName) {
    auto& materials = Service<PlainMaterials>().byShader;
    // An entry whose handle tests false is not returned but replaced below.
    if (const auto found = materials.find(shaderName); found != materials.end() && found->second) return found->second;
    return materials[std::string(shaderName)] = Create(Shader::Find(shaderName));
}

RenderState Material::State() const {
    RenderState state = shader ? shader->Source().state : RenderState();
    // An override counts only when it is set; otherwise the shader's state stands, or the default
    // one when there is no shader.
    state.blend = blend.value_or(state.blend);
    state.cull = cull.value_or(state.cull);
    return state;
}

template <class Value>
Value Material::Lookup(Finder<Value> find, std::string_view name) const {
    // Listed in order of precedence: the material's own values, the shader's defaults, then the
    // globals. A shader default therefore hides a global of the same name.
    const PropertyBlock* blocks[] = {this, shader ? &shader->Source().defaults : nullptr, &Shader::Globals()};
    return FirstOf(blocks, find, name);
}

float Material::GetFloat(std::string_view name) const { return Lookup(&PropertyBlock::FindFloat, name); }

Vector4 Material::GetVector(std::string_view name) const { return Lookup(&PropertyBlock::FindVector, name); }

// Scale is in x and y, offset in z and w. Only the material's own block is searched, not the
// shader's defaults or the globals, and an unset tiling means scale 1 and offset 0.
Vector4 Material::Tiling(std::string_view texture) const {
    return FindVector(TilingName(texture)).value_or(Vector4(1, 1, 0, 0));
}

Vector2 Material::GetTextureScale(std::string_view texture) const { return Tiling(texture); }

void Material::SetTextureScale(std::string_view texture, Vector2 scale) {
    // With an offset of (0.5, 0) already set, a scale of (2, 2) stores (2, 2, 0.5, 0).
    SetVector(TilingName(texture), {scale, GetTextureOffset(texture)});
}

Vector2 Material::GetTextureOffset(std::string_view texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
    SetVector(TilingName(texture), {GetTextureScale(texture), offset});
}

}  // namespace Engine
