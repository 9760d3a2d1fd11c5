#pragma once

#include <memory>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/object.hpp"

namespace Engine {

// Owns the started routines and resumes each when its wait is over, in the order they were started.
class RoutineScheduler : public Tracked {
public:
    RoutineScheduler();

    // Runs the first step at once. A routine with a host ends with it.
    RoutineHandle Start(Coroutine body, Handle<Object> host = {});
    void StopAll(const Object& host);

private:
    void ResumeDue(bool isEndOfFrame);
    void Resume(std::shared_ptr<RunningRoutine> routine);
    void BeginWait(const std::shared_ptr<RunningRoutine>& routine);
    void Clear();

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

RoutineHandle StartRoutine(Coroutine body);

}  // namespace Engine
