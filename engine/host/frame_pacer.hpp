#pragma once

#include <algorithm>
#include <chrono>

namespace Engine {

// Holds the loop to a frame rate. Waiting for the display is not enough: many drivers never wait.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame may start. Time lost to a slow frame is not made up by hurrying.
    Clock::time_point NextFrame(Clock::time_point now, int refreshRate, int targetFrameRate) {
        // Displays round their rate, and a pace just below the true one would drop a frame now and then.
        const double fastest = refreshRate + 0.5;
        const double rate = targetFrameRate > 0 ? std::min<double>(targetFrameRate, fastest) : fastest;
        const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
        due = std::max(due + interval, now);
        return due;
    }

private:
    Clock::time_point due;
};

}  // namespace Engine
