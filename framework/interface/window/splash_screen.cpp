/*
 * Times a splash screen and hands over to what follows it. Enabling starts a wait, its end picks
 * and activates the target menu, and disabling stops the wait and may destroy the screen.
 * finishRoutine holds the pending wait; starting, finishing and disabling each clear it first, so
 * two waits never run together.
 */
#include "framework/interface/window/splash_screen.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/interface/window/menu_manager.hpp"

namespace Kavo::UI::Window {

namespace SceneObjectExtension = Extensions::SceneObjectExtension;

void SplashScreen::Describe(Engine::Type<SplashScreen>& type) {
    type.Base<Menu>()
        .Field("duration", &SplashScreen::duration)
        .Field("nextMenu", &SplashScreen::nextMenu)
        .Field("nextSplash", &SplashScreen::nextSplash)
        .Field("destroyAfterFinish", &SplashScreen::destroyAfterFinish);
}

void SplashScreen::StartSplash() {
    StopWaiting();
    finishRoutine = General::Routine::WaitForSeconds(duration, Engine::Bind(this, &SplashScreen::FinishSplashScreen));
}

void SplashScreen::FinishSplashScreen() {
    StopWaiting();
    Engine::Handle<Menu> target = nextMenu;
    // A next splash that wants to show wins over nextMenu. One that declines is passed over, and
    // its own successors are not looked at.
    if (nextSplash && nextSplash->ShouldDisplaySplash()) target = nextSplash;

    if (target) {
        MenuManager::Instance()->ActivateMenu(target->Name());
    } else {
        Engine::Log::Warning("SplashScreen: no target menu defined! Splash screen won't close", this);
    }
}

void SplashScreen::OnDisable() {
    StopWaiting();
    if (destroyAfterFinish && !IsApplicationShuttingDown()) SceneObjectExtension::Destroy(GetSceneObject());
}

void SplashScreen::OnDestroy() {
    if (IsApplicationShuttingDown()) return;
    if (nextSplash && !nextSplash->ShouldDisplaySplash()) SceneObjectExtension::Destroy(nextSplash->GetSceneObject());
    Menu::OnDestroy();
}

void SplashScreen::StopWaiting() {
    // Emptied before the kill, so a second call finds nothing to stop.
    if (const auto wait = std::exchange(finishRoutine, nullptr)) wait->KillRoutine();
}

}  // namespace Kavo::UI::Window
