/*
 * Gives action tests a canvas application and a way to run a list of actions in a state machine.
 * Run expands the shorthand, declares one fixed set of parameters for the actions to read and
 * write, binds the two objects and then starts the machine, so a test can read results straight
 * from what it returns.
 */
#pragma once

#include "engine/text/utf8.hpp"
#include "framework/actions/module.hpp"
#include "framework/foundation/module.hpp"
#include "framework/interface/module.hpp"
#include "framework/media/module.hpp"
#include "framework/platform/module.hpp"
#include "framework/statemachine/module.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_machine.hpp"

namespace Testing {

struct ActionFixture : testing::Test {
    // Starts the actions, in which "@" stands for the setting that names the target.
    TestMachine Run(std::string_view actions, Engine::Handle<Engine::Object> target = {},
                    Engine::Handle<Engine::Object> other = {}) {
        const auto machine = TestMachine::WithActions(
            app,
            "Target: object, Other: object, Found: object, Hit: bool, Done: trigger, Count: int, Number: float, "
            "Text: string, Flat: vector2, Vector: vector3, Record: instance",
            Engine::Utf8::Replace(actions, "@", "sceneObject: $Target"));
        // Both are set before Start, because actions that run on entry already read them.
        machine->SetObject("Target", target);
        machine->SetObject("Other", other);
        machine.Start();
        return machine;
    }

    TestCanvas app{{Kavo::RegisterFoundation, Kavo::RegisterPlatform, Kavo::RegisterMedia, Kavo::RegisterInterface,
                    Kavo::RegisterStateMachine, Kavo::RegisterActions}};
};

}  // namespace Testing
