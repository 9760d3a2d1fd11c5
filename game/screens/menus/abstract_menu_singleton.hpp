#pragma once

#include "framework/interface/window/menu_manager.hpp"

namespace Nestwell::UI::Menus {

// What the game's menus share: they take no input while they come or go.
class MenuBase : public Kavo::UI::Window::Menu, public Kavo::Singleton::ISingleton {
public:
    void Activate(Engine::Callback<> onComplete = {}) override;
    void Deactivate(Engine::Callback<> onComplete = {}) override;

protected:
    // In the frame in which it goes down, unless a dialog is there to take it.
    static bool IsBackKeyPressed();
    // Where the finger is on its rectangle, in the world.
    Engine::Vector3 InputPoint() const;

private:
    void HandleActivated(Engine::Callback<> onComplete);
};

// A family of menus keeps its shared code in a Base, which derives from MenuBase.
template <class T, class Base = MenuBase>
class AbstractMenuSingleton : public Base {
public:
    // The first T below the menu manager, active or not; empty when there is none.
    static Engine::Handle<T> Instance() {
        Engine::Handle<T>& instance = Engine::Service<Cache>().instance;
        const auto manager = Kavo::UI::Window::MenuManager::Instance();
        if (!instance && manager) instance = manager->template GetComponentInChildren<T>(true);
        return instance;
    }

private:
    struct Cache {
        Engine::Handle<T> instance;
    };
};

}  // namespace Nestwell::UI::Menus
