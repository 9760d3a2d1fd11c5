#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

// The bytes of a WAV file with a steady tone.
std::string Tone(float seconds, float hertz = 441, int channels = 1);

struct Heard {
    float Loudness() const { return left + right; }

    // Root mean square.
    float left = 0;
    float right = 0;
    // Of the left channel.
    float hertz = 0;
    float largestStep = 0;
};

// Mixes the loopback device in step with the frames, whoever runs them, for as long as it lives.
class Recording : public Engine::Tracked {
public:
    explicit Recording(TestApplication& application);

    // The left channel in x and the right in y.
    const std::vector<Engine::Vector2>& Mix() const { return mix; }

private:
    void HandleFrame();

    TestApplication& application;
    std::vector<Engine::Vector2> mix;
};

// Runs frames, and mixes the loopback device in step with them.
Heard Listen(TestApplication& application, float seconds);
// The same, after the few frames in which the mixer glides to a new volume.
Heard ListenSettled(TestApplication& application, float seconds = 0.1f);

}  // namespace Testing
