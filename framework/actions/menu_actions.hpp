#pragma once

#include "framework/statemachine/action.hpp"

namespace Kavo::UI::Window {
class Menu;
}

namespace Kavo::StateMachine::Actions {

class AbstractUIAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractUIAction>& type);
};

class AbstractMenuAction : public AbstractUIAction {
public:
    static void Describe(Engine::Type<AbstractMenuAction>& type);

    const std::string& MenuName() const { return menuName; }
    // Empty without a menu manager, or when it knows no menu of that name.
    Engine::Handle<Kavo::UI::Window::Menu> FindMenu() const;

private:
    std::string menuName;
};

}  // namespace Kavo::StateMachine::Actions
