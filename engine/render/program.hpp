#pragma once

#include <span>

#include "engine/render/property_block.hpp"

namespace Engine {

// The top three rows of an affine matrix, as shaders take a placement or a bone.
using MatrixRows = glm::mat3x4;

inline MatrixRows ToRows(const Matrix4& matrix) { return MatrixRows(glm::transpose(matrix)); }

// One variant of a shader, compiled for the graphics device.
class Program {
public:
    static constexpr int ViewBinding = 0;
    static constexpr int ShadowMapUnit = 0;

    // Throws with the compiler's complaint.
    Program(const std::string& vertex, const std::string& fragment);

    bool Exists() const { return program.Exists(); }

    // Makes it the current program. Each uniform comes from the first block that has it; the rest are zero, the
    // identity or white. What is drawn small binds its pictures as Texture::Bind says.
    void Use(std::span<const PropertyBlock* const> blocks, std::span<const MatrixRows> bones, bool isSmall = false);

private:
    struct Uniform {
        std::string name;
        unsigned type;
        int location;
    };

    void FindUniforms();

    DeviceObject program{DeviceObject::Kind::Program};
    std::vector<Uniform> uniforms;
    int bonesLocation = -1;
};

}  // namespace Engine
