#pragma once

#include "framework/foundation/general/routine.hpp"
#include "framework/interface/window/menu.hpp"

namespace Kavo::UI::Window {

// A menu that stays for a while and then makes way for the next splash screen or menu.
class SplashScreen : public Menu {
public:
    static void Describe(Engine::Type<SplashScreen>& type);

    // One that says no is skipped by the splash screen before it.
    virtual bool ShouldDisplaySplash() const { return true; }
    virtual void StartSplash();
    virtual void FinishSplashScreen();

    void OnEnable() override { StartSplash(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopWaiting();

    float duration = 3;
    Engine::Handle<Menu> nextMenu;
    Engine::Handle<SplashScreen> nextSplash;
    bool destroyAfterFinish = true;

    General::Routine::Pointer finishRoutine;
};

}  // namespace Kavo::UI::Window
