#pragma once

#include "engine/render/shader.hpp"

namespace Engine {

class ContentNode;
class ContentReader;

// A shader and the values of its properties. What it does not set comes from the shader, then from the globals.
class Material : public DataAsset, public PropertyBlock {
public:
    static void Describe(Type<Material>& type);

    // With no shader it draws in magenta, to be noticed.
    static Handle<Material> Create(Handle<Shader> shader);
    // The one material of that shader that sets nothing. Do not change it.
    static Handle<Material> Plain(std::string_view shaderName);

    Handle<Shader> GetShader() const { return shader; }
    void SetShader(Handle<Shader> value) { shader = value; }
    RenderState State() const;

    // Zero, or empty, for a property that nobody has set.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return Math::ToInt(GetFloat(name)); }
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = "_Color") const { return Color(GetVector(name)); }
    Handle<Texture> GetTexture(std::string_view name) const { return FindTexture(name).value_or(nullptr); }

    Handle<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Handle<Texture> texture) { SetTexture("_MainTex", texture); }

    // These two are kept in the vector "<texture>_ST": the scale, then the offset.
    Vector2 GetTextureScale(std::string_view texture) const;
    void SetTextureScale(std::string_view texture, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view texture) const;
    void SetTextureOffset(std::string_view texture, Vector2 offset);

    // In place of the shader's own.
    std::optional<BlendMode> blend;
    std::optional<CullMode> cull;

private:
    void Read(const ContentNode& node, ContentReader& reader);
    template <class Value>
    Value Lookup(Finder<Value> find, std::string_view name) const;
    Vector4 Tiling(std::string_view texture) const;

    Handle<Shader> shader = Shader::Find("Lit");
};

}  // namespace Engine
