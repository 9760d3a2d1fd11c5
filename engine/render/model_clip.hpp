#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.hpp"

namespace Engine {

// How one node of a model moves, in its parent's space.
struct ModelChannel {
    enum class Property { Position, Rotation, Scale };

    // From the model's root, as Transform::Find takes it.
    std::string path;
    Property property = Property::Position;
    // A key's value holds until the next key; otherwise values are blended linearly.
    bool stepped = false;
    // Never empty, and as many as `values`.
    std::vector<float> times;
    // A rotation is (x, y, z, w); the others leave w at 0.
    std::vector<Vector4> values;
};

struct ModelClip {
    std::string name;
    float length = 0;
    std::vector<ModelChannel> channels;
};

}  // namespace Engine
