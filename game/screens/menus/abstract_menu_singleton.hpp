#pragma once

#include "framework/interface/window/menu_manager.hpp"

namespace Nestwell::UI::Menus {

// What the game's menus share: they take no input while they come or go.
class MenuBase : public Kavo::UI::Window::Menu, public Kavo::Singleton::ISingleton {
public:
    void Activate(Engine::Callback<> onComplete = {}) override;
    void Deactivate(Engine::Callback<> onComplete = {}) override;

private:
    void HandleActivated(Engine::Callback<> onComplete);
};

template <class T>
class AbstractMenuSingleton : public MenuBase {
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
