#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

namespace Time = Engine::Time;

float FrameTime(bool unscaled) { return unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

// A step is fixed in scaled time. While time stands still there are no steps, and it counts as at normal speed.
float StepTime(bool unscaled) { return Time::FixedDeltaTime() / (unscaled && Time::Scale() > 0 ? Time::Scale() : 1); }

}  // namespace

void RegisterTimeActions(Engine::TypeRegistry& types) {
    const Family time(types, "Kavo.StateMachine.Actions.Time");
    time.Function("GetDeltaTime", Plain<bool>("unscaled", true), Out<float>("store"), EveryFrame, FrameTime);
    time.Function("GetFixedDeltaTime", Plain<bool>("unscaled", true), Out<float>("store"), EveryFrame, StepTime);
    time.Function("SetTimeScale", In<float>("timeScale", 1), EveryFrame, Time::SetScale);
}

}  // namespace Kavo::StateMachine::Actions
