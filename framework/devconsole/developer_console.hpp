#pragma once

#include <array>

#include "engine/gui/gui.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text/font.hpp"
#include "framework/devconsole/console_page.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"

namespace Kavo::Console {

// A debugging window with a tab for each page class. It deactivates its object whenever it is enabled, which keeps the
// cheats out of a player's reach: it is seen only by whoever adds OnGUI to Engine::Gui::OnDraw.
class DeveloperConsole final : public Singleton::ComponentSingleton<DeveloperConsole> {
public:
    static void Describe(Engine::Type<DeveloperConsole>& type);

    void ShowStats(bool show) { showStats = show; }

    void OnEnable() override { GetSceneObject().SetActive(false); }
    void OnDestroy() override;
    void OnGUI();

private:
    static constexpr int numSamples = 60;

    void OnAwake() override;
    void CreatePages();
    Engine::Handle<Engine::GuiSkin> CustomSkin() const;
    void Show(bool enable);
    void BlockPointer(bool blocks);
    void DrawConsole();
    void DrawStatistics();

    Engine::Font font;
    Engine::Handle<Engine::GuiSkin> customSkin;
    Engine::Handle<Engine::GuiSkin> mobileCustomSkin;
    std::vector<Engine::KeyCode> activationKeyCode = {Engine::KeyCode::Backslash, Engine::KeyCode::Caret};
    Engine::Rect tapRect{0, 100, 50, 50};
    bool isVisible = false;
    std::vector<std::shared_ptr<IConsole>> consoleInstances;
    int currentToolbarIndex = 0;
    bool showStats = false;
    std::array<float, numSamples> deltaTimes{};
    int index = 0;
};

}  // namespace Kavo::Console
