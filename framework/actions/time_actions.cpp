#include "framework/actions/families.hpp"
#include "framework/actions/time_step.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {

void RegisterTimeActions(Engine::TypeRegistry& types) {
    const Family time(types, "Kavo.StateMachine.Actions.Time");
    time.Function("GetDeltaTime", Plain<bool>("unscaled", true), Out<float>("store"), EveryFrame, FrameTime);
    time.Function("GetFixedDeltaTime", Plain<bool>("unscaled", true), Out<float>("store"), EveryFrame, StepTime);
    time.Function("SetTimeScale", In<float>("timeScale", 1), EveryFrame, Engine::Time::SetScale);
}

}  // namespace Kavo::StateMachine::Actions
