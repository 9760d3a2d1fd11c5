/*
 * Keeps values by name in one table for each kind, with setters that return the block so that
 * calls can be chained. Colours and vectors have separate tables but are read through the same
 * FindVector, where a colour wins over a vector of the same name.
 */
#include "engine/render/property_block.hpp"

namespace Engine {
namespace {

template <class Table>
std::optional<typename Table::mapped_type> Find(const Table& table, std::string_view name) {
    // The tables compare with std::less<>, so a string_view is looked up without making a string.
    const auto found = table.find(name);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

PropertyBlock& PropertyBlock::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
    return *this;
}

PropertyBlock& PropertyBlock::SetVector(std::string_view name, Vector4 value) {
    // A colour left under this name would hide the new vector. SetColor need not erase the vector,
    // as the colour is found first.
    colors.erase(std::string(name));
    vectors[std::string(name)] = value;
    return *this;
}

PropertyBlock& PropertyBlock::SetColor(std::string_view name, Color value) {
    colors[std::string(name)] = value;
    return *this;
}

PropertyBlock& PropertyBlock::SetMatrix(std::string_view name, const Matrix4& value) {
    matrices[std::string(name)] = value;
    return *this;
}

PropertyBlock& PropertyBlock::SetTexture(std::string_view name, Handle<Texture> value) {
    textures[std::string(name)] = value;
    return *this;
}

std::optional<float> PropertyBlock::FindFloat(std::string_view name) const { return Find(floats, name); }

std::optional<Vector4> PropertyBlock::FindVector(std::string_view name) const {
    const std::optional<Color> color = Find(colors, name);
    return color ? color->ToVector() : Find(vectors, name);
}

std::optional<Matrix4> PropertyBlock::FindMatrix(std::string_view name) const { return Find(matrices, name); }

std::optional<Handle<Texture>> PropertyBlock::FindTexture(std::string_view name) const {
    const std::optional<Handle<Texture>> texture = Find(textures, name);
    // An empty handle counts as not found, so that FirstOf goes on to the next block.
    return texture && *texture ? texture : std::nullopt;
}

}  // namespace Engine
