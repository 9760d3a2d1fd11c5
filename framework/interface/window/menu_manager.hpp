#pragma once

#include <deque>
#include <map>

#include "framework/foundation/singleton/component_singleton.hpp"
#include "framework/interface/window/menu.hpp"

namespace Kavo::Audio {
class AudioObjectComponent;
}

namespace Kavo::UI::Window {

// What an activation does with the current menu. Hide switches its object off and leaves it active.
enum class MenuDeactivationType { None, Deactivate, Hide };

// Switches between the menus below its object, and knows the modal dialogs.
// Where nothing is animated, a switch, its callback and the next queued request all run inside the call.
class MenuManager : public Singleton::ComponentSingleton<MenuManager> {
public:
    static void Describe(Engine::Type<MenuManager>& type);

    // The menu that is active or being activated.
    Engine::Handle<Menu> CurrentMenu() const { return currentMenu; }
    bool IsPendingTransition() const { return isPendingTransition; }

    Engine::Handle<Menu> GetMenu(std::string_view name) const;
    void RemoveMenu(Engine::Handle<Menu> menu);

    // A request that finds the current menu pending is queued; each completed activation serves one.
    // For a missing menu the current one still goes.
    void ActivateMenu(Engine::Handle<Menu> menu, Engine::Callback<> onCompleted = {},
                      MenuDeactivationType deactivateCurrent = MenuDeactivationType::Deactivate);
    void ActivateMenu(std::string_view menuName, Engine::Callback<> onCompleted = {},
                      MenuDeactivationType deactivateCurrent = MenuDeactivationType::Deactivate);

    // Without a callback IsPendingTransition stays set until the next activation, which keeps taps off the world.
    // False when there was nothing to deactivate.
    bool DeactivateMenu(Engine::Handle<Menu> menu, Engine::Callback<> onCompleted = {});
    void DeactivateMenu(std::string_view menuName, Engine::Callback<> onCompleted = {});

    // These send no event and leave other menus and the queue alone. False when there was nothing to do.
    bool ActivateMenuImmediately(Engine::Handle<Menu> menu);
    bool ActivateMenuImmediately(std::string_view menuName);
    bool DeactivateMenuImmediately(Engine::Handle<Menu> menu, bool updateCurrentMenu = true);
    bool DeactivateMenuImmediately(std::string_view menuName, bool updateCurrentMenu = true);

    bool IsAnyDialogActive() const;
    // Counts only those that take the back key.
    bool IsAnyBlockingDialogActive() const;
    void CloseAllDialogs() const;

    // An entry that is no dialog is offered as an empty handle.
    Engine::Handle<IModalDialog> FindFirstModalDialog(
        const std::function<bool(Engine::Handle<IModalDialog>)>& predicate) const;
    Engine::Handle<IModalDialog> GetModalDialog(std::string_view name) const;
    // The first entry with such a component at or below it.
    Engine::Handle<Engine::SceneObject> GetModalDialog(const Engine::TypeInfo& type) const;

    template <class T>
    Engine::Handle<T> GetModalDialog() const {
        return DialogOf(GetModalDialog(Engine::TypeOf<T>())).template As<T>();
    }

    Engine::Multicast<Menu&> onActivateMenu;
    Engine::Multicast<Menu&> onDeactivateMenu;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    struct MenuActivationDelegate {
        Engine::Handle<Menu> menu;
        Engine::Callback<> onCompleted;
        MenuDeactivationType deactivateCurrent;
    };

    static Engine::Handle<IModalDialog> DialogOf(Engine::Handle<Engine::SceneObject> entry);
    static Engine::Handle<IModalDialog> ActiveDialogOf(Engine::Handle<Engine::SceneObject> entry);

    void WakeDialogs() const;
    void RegisterMenus();
    void BroadcastLocalize() const;
    void ActivateMenuInternal(Engine::Handle<Menu> menu, Engine::Callback<> onCompleted);
    void HandleActivated(Engine::Handle<Menu> menu, Engine::Callback<> onCompleted);
    void FinishRequest(Engine::Callback<> onCompleted);
    void PlayMusic(Engine::Handle<Audio::AudioObject> music);

    std::string startMenu;
    std::string editorStartMenu;
    bool useEditorStartMenu = false;
    std::vector<Engine::Handle<Engine::SceneObject>> modalDialogs;

    Engine::Handle<Menu> currentMenu;
    bool isPendingTransition = false;
    std::map<std::string, Engine::Handle<Menu>, std::less<>> menus;
    std::deque<MenuActivationDelegate> activationQueue;
    Engine::Handle<Audio::AudioObjectComponent> currentMusic;
};

}  // namespace Kavo::UI::Window
