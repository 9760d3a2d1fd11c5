#pragma once

#include "framework/statemachine/action.hpp"

namespace Kavo::UI::Window {
class IWindow;
class Menu;
}  // namespace Kavo::UI::Window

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

// The first active window of that name below the menu manager, and its object. Both are empty when there is none.
Engine::Handle<Kavo::UI::Window::IWindow> FindWindow(const std::string& windowName);
std::optional<Engine::Handle<Engine::SceneObject>> GetWindow(const std::string& windowName);

}  // namespace Kavo::StateMachine::Actions
