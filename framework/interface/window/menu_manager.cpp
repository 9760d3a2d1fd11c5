/*
 * Keeps the menus below its object in a map by name and switches between them one at a time. A
 * request passes through ActivateMenu, which queues it, or sends the current menu away and goes on
 * to ActivateMenuInternal; HandleActivated then runs the callback, starts the music and serves the
 * queue. The modal dialogs are a separate list of scene objects, searched in order. Completions
 * may run inside the call that starts them, so fields are set before such calls.
 */
#include "framework/interface/window/menu_manager.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/events/framework_events.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/media/audio/audio_manager.hpp"

namespace Kavo::UI::Window {

using Engine::Bind;
using Engine::Callback;
using Engine::Handle;
using Engine::SceneObject;
using EventSystems::Events::MenuSwitchEvent;

void MenuManager::Describe(Engine::Type<MenuManager>& type) {
    type.Base<CachedComponent>()
        .Field("startMenu", &MenuManager::startMenu)
        .Field("editorStartMenu", &MenuManager::editorStartMenu)
        .Field("useEditorStartMenu", &MenuManager::useEditorStartMenu)
        .Field("modalDialogs", &MenuManager::modalDialogs);
}

void MenuManager::OnAwake() {
    Kavo::Localization::Localizer::OnLocalize().Add(this, &MenuManager::BroadcastLocalize);
    WakeDialogs();
    RegisterMenus();
}

void MenuManager::OnStart() {
    // The editor's own start menu counts only in the editor, with the switch on and a name filled
    // in.
    const bool isOverridden = Engine::Application::IsEditor() && useEditorStartMenu && !editorStartMenu.empty();
    ActivateMenu(isOverridden ? editorStartMenu : startMenu);
}

// Each registers as the singleton of its type when it wakes.
void MenuManager::WakeDialogs() const {
    for (const Handle<SceneObject>& entry : modalDialogs) {
        if (!entry) continue;
        // One that loads as active may still be waiting for its turn to wake.
        entry->SetActive(false);
        entry->SetActive(true);
        entry->SetActive(false);
    }
}

void MenuManager::RegisterMenus() {
    menus.clear();
    for (const Handle<Menu>& menu : GetComponentsInChildren<Menu>(true)) {
        // The first menu found keeps a name that occurs twice; the later one is reported and
        // cannot be reached by name.
        if (menus.try_emplace(menu->Name(), menu).second) {
            menu->GetSceneObject().SetActive(false);
        } else {
            Engine::Log::Error("MenuManager already contains a menu with the name " + menu->Name(), menu.Get());
        }
    }
}

// The string has to match the name under which receivers register their handler, as
// ModalDialogBase does in Describe.
void MenuManager::BroadcastLocalize() const { GetSceneObject().BroadcastMessage("OnLocalize"); }

Handle<Menu> MenuManager::GetMenu(std::string_view name) const {
    const auto found = menus.find(name);
    return found != menus.end() ? found->second : nullptr;
}

void MenuManager::RemoveMenu(Handle<Menu> menu) {
    // Compares the handle and not the name, so that destroying an unregistered menu of the same
    // name leaves the registered one in place.
    std::erase_if(menus, [menu](const auto& entry) { return entry.second == menu; });
}

void MenuManager::ActivateMenu(Handle<Menu> menu, Callback<> onCompleted, MenuDeactivationType deactivateCurrent) {
    isPendingTransition = true;
    // Tested before the pending check, so asking again for the menu that is already coming in runs
    // the callback at once and queues nothing.
    if (currentMenu && currentMenu == menu) return FinishRequest(onCompleted);
    if (currentMenu && currentMenu->IsPending()) {
        activationQueue.push_back({menu, std::move(onCompleted), deactivateCurrent});
        return;
    }

    // Sent while the previous menu is still current. The new menu in the event is empty when the
    // name was not found.
    EventSystems::EventSystem::Instance().SendEvent<MenuSwitchEvent>([&](MenuSwitchEvent& event) {
        event.Menu = menu;
        event.PreviousMenu = currentMenu;
    });

    if (currentMenu && deactivateCurrent == MenuDeactivationType::Deactivate) {
        // The old menu stays current while it tweens out. It counts as pending for that time, so
        // further requests join the queue.
        currentMenu->Deactivate(Bind(this, &MenuManager::ActivateMenuInternal, menu, onCompleted));
        return;
    }
    if (currentMenu && deactivateCurrent == MenuDeactivationType::Hide) currentMenu->Hide();
    ActivateMenuInternal(menu, onCompleted);
}

void MenuManager::ActivateMenu(std::string_view menuName, Callback<> onCompleted,
                               MenuDeactivationType deactivateCurrent) {
    ActivateMenu(GetMenu(menuName), std::move(onCompleted), deactivateCurrent);
}

void MenuManager::ActivateMenuInternal(Handle<Menu> menu, Callback<> onCompleted) {
    if (!menu) return FinishRequest(onCompleted);

    onActivateMenu(*menu);
    // Set before Activate, which may complete inside the call and serve the next queued request;
    // that request must find this menu as the current one.
    currentMenu = menu;
    if (menu->IsDeactivatedOrPending()) {
        menu->Activate(Bind(this, &MenuManager::HandleActivated, menu, onCompleted));
    } else {
        // A menu put away with Hide is still active, so it only needs its object switched on
        // again, and its completion is called by hand.
        menu->Show(true);
        HandleActivated(menu, onCompleted);
    }
    // Cleared once the new menu has been started, even if its tween is still running.
    isPendingTransition = false;
}

void MenuManager::HandleActivated(Handle<Menu> menu, Callback<> onCompleted) {
    onCompleted();
    if (menu) PlayMusic(menu->Music());
    if (activationQueue.empty()) return;

    // Taken off the queue before the call, which may add to the queue or serve the next entry
    // itself. If B and C were requested while A was coming in, A's completion starts B, and B's
    // completion starts C.
    const MenuActivationDelegate next = std::move(activationQueue.front());
    activationQueue.pop_front();
    ActivateMenu(next.menu, next.onCompleted, next.deactivateCurrent);
}

void MenuManager::FinishRequest(Callback<> onCompleted) {
    onCompleted();
    isPendingTransition = false;
}

void MenuManager::PlayMusic(Handle<Audio::AudioObject> music) {
    // A menu without music, or with the piece that is already playing, lets the current music run
    // on.
    if (!music || (currentMusic && currentMusic->CurrentAudioObject() == music)) return;
    currentMusic = Audio::AudioManager::CrossFadeMusic(music);
}

bool MenuManager::DeactivateMenu(Handle<Menu> menu, Callback<> onCompleted) {
    isPendingTransition = true;
    if (!menu || menu->IsDeactivatedOrPending()) {
        FinishRequest(onCompleted);
        return false;
    }

    onDeactivateMenu(*menu);
    menu->Deactivate(onCompleted ? Callback<>(Bind(this, &MenuManager::FinishRequest, onCompleted)) : nullptr);
    // Compared after the call, since the callback may already have made another menu current.
    // Clearing it here, while the tween may still run, means that the next activation does not
    // wait for this menu.
    if (currentMenu == menu) currentMenu = nullptr;
    return true;
}

void MenuManager::DeactivateMenu(std::string_view menuName, Callback<> onCompleted) {
    DeactivateMenu(GetMenu(menuName), std::move(onCompleted));
}

bool MenuManager::ActivateMenuImmediately(Handle<Menu> menu) {
    // A menu that is already on its way in is left to finish its transition.
    if (!menu || menu->IsActiveOrPending()) return false;
    onActivateMenu(*menu);
    menu->ActivateImmediately();
    currentMenu = menu;
    PlayMusic(menu->Music());
    return true;
}

bool MenuManager::ActivateMenuImmediately(std::string_view menuName) {
    return ActivateMenuImmediately(GetMenu(menuName));
}

bool MenuManager::DeactivateMenuImmediately(Handle<Menu> menu, bool updateCurrentMenu) {
    if (!menu || menu->IsDeactivatedOrPending()) return false;
    onDeactivateMenu(*menu);
    menu->DeactivateImmediately();
    if (updateCurrentMenu && currentMenu == menu) currentMenu = nullptr;
    return true;
}

bool MenuManager::DeactivateMenuImmediately(std::string_view menuName, bool updateCurrentMenu) {
    return DeactivateMenuImmediately(GetMenu(menuName), updateCurrentMenu);
}

Handle<IModalDialog> MenuManager::DialogOf(Handle<SceneObject> entry) {
    return entry ? entry->GetComponent<IModalDialog>() : nullptr;
}

Handle<IModalDialog> MenuManager::ActiveDialogOf(Handle<SceneObject> entry) {
    const Handle<IModalDialog> dialog = DialogOf(entry);
    // Logged at every query that reaches such an entry, while an empty entry is passed over
    // silently.
    if (entry && !dialog) Engine::Log::Warning(entry->Name() + " - is not of type IModalDialog!", entry.Get());
    return dialog && dialog->IsActive() ? dialog : nullptr;
}

bool MenuManager::IsAnyDialogActive() const {
    return std::any_of(modalDialogs.begin(), modalDialogs.end(), &ActiveDialogOf);
}

bool MenuManager::IsAnyBlockingDialogActive() const {
    return std::any_of(modalDialogs.begin(), modalDialogs.end(), [](Handle<SceneObject> entry) {
        const Handle<IModalDialog> dialog = ActiveDialogOf(entry);
        return dialog && dialog->UseBackButton();
    });
}

void MenuManager::CloseAllDialogs() const {
    for (const Handle<SceneObject>& entry : modalDialogs) {
        // Starts the normal closing of each dialog, so they may still be visible when this
        // returns.
        if (const auto dialog = ActiveDialogOf(entry)) dialog->Hide();
    }
}

Handle<IModalDialog> MenuManager::FindFirstModalDialog(
    const std::function<bool(Handle<IModalDialog>)>& predicate) const {
    for (const Handle<SceneObject>& entry : modalDialogs) {
        // The predicate must cope with an empty handle. If it accepts one, the search ends there
        // and returns it.
        if (const auto dialog = DialogOf(entry); predicate(dialog)) return dialog;
    }
    return {};
}

Handle<IModalDialog> MenuManager::GetModalDialog(std::string_view name) const {
    for (const Handle<SceneObject>& entry : modalDialogs) {
        // The first entry with the name decides: if it is no dialog, the result is empty and later
        // entries are not tried.
        if (entry && entry->Name() == name) return DialogOf(entry);
    }
    return {};
}

Handle<SceneObject> MenuManager::GetModalDialog(const Engine::TypeInfo& type) const {
    const auto isOfType = [&](const Component& component) { return component.GetType().IsA(type); };
    for (const Handle<SceneObject>& entry : modalDialogs) {
        // Returns the listed object itself, even where the component sits on an object below it.
        if (entry && entry->FindFirst(isOfType, SceneObject::Reach::Descendants, true)) return entry;
    }
    return {};
}

}  // namespace Kavo::UI::Window
