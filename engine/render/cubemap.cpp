/*
 * Makes a cube texture out of separate face textures. OnEnable settles the size, and Upload sends
 * each face to OpenGL after FacePicture has fitted it to that size.
 */
#include "engine/render/cubemap.hpp"

#include <GLES3/gl3.h>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"

namespace Engine {
namespace {

struct WhiteCube {
    Handle<Texture> texture = CreateAsset<Cubemap>();
};

}  // namespace

void Cubemap::Describe(Type<Cubemap>& type) { type.Base<Texture>().Field("faces", &Cubemap::faces); }

Handle<Texture> Cubemap::White() { return Service<WhiteCube>().texture; }

// OpenGL counts a face's rows from the top. Ours run from the bottom, so the cube is kept, and read, upside down.
Quaternion Cubemap::FaceRotation(int face) {
    constexpr Vector3 Angles[CubeFaceCount] = {{0, 90, 0},  {0, -90, 0}, {90, 0, 0},
                                               {-90, 0, 0}, {0, 0, 0},   {0, 180, 0}};
    return FromEuler(Angles[face]);
}

void Cubemap::OnEnable() {
    isCube = true;
    // Cube faces must be square and equal in size, so the first one's width decides for all.
    // Without it the cube is one pixel wide, enough for the plain white one.
    const int size = !faces.empty() && faces[0] ? faces[0]->Width() : 1;
    Resize(size, size);
}

void Cubemap::Upload() {
    for (int face = 0; face < CubeFaceCount; ++face) {
        glTexImage2D(FacePoint(face), 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     FacePicture(face).Pixels().data());
    }
}

Picture Cubemap::FacePicture(int face) const {
    // A face that is missing or null becomes white.
    const Picture given = (face < std::ssize(faces) && faces[face] ? faces[face] : Texture::White())->ReadPixels();
    Picture square(Width(), Height());
    // Takes the nearest pixel by whole division: from 4 columns to 2, column 1 reads column 2.
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x)
            square.At(x, y) = given.At(x * given.Width() / Width(), y * given.Height() / Height());
    }
    return square;
}

}  // namespace Engine
