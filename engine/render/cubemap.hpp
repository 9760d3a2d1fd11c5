#pragma once

#include "engine/math/quaternion.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

// What is seen in every direction from one point, made of six pictures.
class Cubemap : public Texture {
public:
    static void Describe(Type<Cubemap>& type);

    static Handle<Texture> White();
    // How a camera is turned that sees that face.
    static Quaternion FaceRotation(int face);

    // The first face.
    Picture ReadPixels() override { return FacePicture(0); }

private:
    void OnEnable() override;
    void Upload() override;
    Picture FacePicture(int face) const;

    // Right, left, down, up, forward, back. Each is stretched to a square of the first one's width; a missing one is
    // white.
    std::vector<Handle<Texture>> faces;
};

}  // namespace Engine
