#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

// Values for a shader's uniforms, by name. A colour is a vector and a whole number is a float.
class PropertyBlock {
public:
    PropertyBlock& SetFloat(std::string_view name, float value);
    PropertyBlock& SetInt(std::string_view name, int value) { return SetFloat(name, static_cast<float>(value)); }
    PropertyBlock& SetVector(std::string_view name, Vector4 value);
    PropertyBlock& SetColor(std::string_view name, Color value);
    PropertyBlock& SetMatrix(std::string_view name, const Matrix4& value);
    PropertyBlock& SetTexture(std::string_view name, Handle<Texture> value);

    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Vector4> FindVector(std::string_view name) const;
    std::optional<Matrix4> FindMatrix(std::string_view name) const;
    // None also for a texture that is gone.
    std::optional<Handle<Texture>> FindTexture(std::string_view name) const;

    template <class Value>
    using Finder = std::optional<Value> (PropertyBlock::*)(std::string_view) const;

    // From the first of the blocks that is there and has it; else zero, the identity or no texture.
    template <class Value>
    static Value FirstOf(std::span<const PropertyBlock* const> blocks, Finder<Value> find, std::string_view name) {
        for (const PropertyBlock* block : blocks) {
            if (const std::optional<Value> value = block ? (block->*find)(name) : std::nullopt) return *value;
        }
        return Value();
    }

protected:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    Table<float> floats;
    Table<Vector4> vectors;
    Table<Color> colors;
    Table<Matrix4> matrices;
    Table<Handle<Texture>> textures;
};

}  // namespace Engine
