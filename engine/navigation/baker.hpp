#pragma once

#include <vector>

#include "engine/math/vector.hpp"

namespace Engine {

// The agent that a mesh is made for.
struct BakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxSlope = 45;
    float stepHeight = 0.4f;
};

// In world coordinates.
struct BakeInput {
    static constexpr int NotWalkable = -1;

    struct Triangle {
        Vector3 a, b, c;
        int area = 0;
    };

    struct Link {
        Vector3 start, end;
        int area = 0;
        bool isTwoWay = true;
    };

    BakeSettings settings;
    std::vector<Triangle> triangles;
    std::vector<Link> links;
};

// The data of a BakedMesh. Empty when there is nowhere to stand.
std::vector<unsigned char> Bake(const BakeInput& input);

}  // namespace Engine
