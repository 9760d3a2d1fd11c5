/*
 * Gives the action sources one set of names, a base that finds what a function acts on, and the
 * list of their registration functions. Each registration function takes the same type registry
 * and adds its own group to it. Targeting sits between a family's base and its functions and
 * supplies the object they are called with.
 */
#pragma once

#include "framework/statemachine/declaration.hpp"
#include "game/world/minigames/minigame_action.hpp"
#include "game/world/shared/shared_condition.hpp"

// What the files of this folder share.
namespace Nestwell::GameActions {

using namespace Kavo::StateMachine;
using Engine::Handle;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using GameLogic::Minigames::Statemachine::Actions::AbstractAction;
using GameLogic::Minigames::Statemachine::Actions::Animals::AbstractAnimalAction;
using GameLogic::Minigames::Statemachine::Conditions::AbstractMinigameCondition;

// A family's base whose functions act on what the getter gives, and do nothing while that is empty.
template <class Base, auto Getter>
class Targeting : public Base {
public:
    static void Describe(Engine::Type<Targeting>& type) { type.template Base<Base>(); }

    // The getter may be a const member function of the base, as GetAnimalRecord, or a callable
    // that needs no action. The test is made at compile time, so the branch that does not fit is
    // never instantiated.
    auto Target() const {
        if constexpr (std::is_member_function_pointer_v<decltype(Getter)>) {
            return (this->*Getter)();
        } else {
            return Getter();
        }
    }
};

void RegisterMinigameFlowActions(Engine::TypeRegistry& types);
void RegisterMinigameAnimalActions(Engine::TypeRegistry& types);
void RegisterMinigameEnclosureActions(Engine::TypeRegistry& types);
void RegisterMinigameInputActions(Engine::TypeRegistry& types);
void RegisterMinigameConditions(Engine::TypeRegistry& types);
void RegisterTutorialActions(Engine::TypeRegistry& types);
void RegisterCameraActions(Engine::TypeRegistry& types);
void RegisterWorldActions(Engine::TypeRegistry& types);
void RegisterPlayerActions(Engine::TypeRegistry& types);
void RegisterInterfaceActions(Engine::TypeRegistry& types);
void RegisterSharedConditions(Engine::TypeRegistry& types);

}  // namespace Nestwell::GameActions
