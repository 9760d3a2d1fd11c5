#include "framework/devconsole/developer_console.hpp"

#include <numeric>

#include "engine/core/type_registry.hpp"
#include "engine/host/memory.hpp"
#include "engine/input/gestures.hpp"
#include "engine/input/screen.hpp"
#include "framework/devconsole/gui_utility.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace Kavo::Console {
namespace {

namespace Gui = Engine::Gui;

std::string MemoryLines() {
    constexpr double Megabyte = 1024 * 1024;
    const auto memory = Engine::MemoryUse::Measure();
    return fmt::format(
        "  Heap Size: {:.2f} MB\n"
        "  Total Allocated Memory: {:.2f} MB\n"
        "  Reserved Memory: {:.2f} MB\n"
        "  Unused Reserved Memory: {:.2f} MB\n",
        memory.heap / Megabyte, memory.allocated / Megabyte, memory.reserved / Megabyte,
        memory.unusedReserved / Megabyte);
}

}  // namespace

void DeveloperConsole::Describe(Engine::Type<DeveloperConsole>& type) {
    type.Base<AbstractComponentSingleton>()
        .Field("font", &DeveloperConsole::font)
        .Field("customSkin", &DeveloperConsole::customSkin)
        .Field("mobileCustomSkin", &DeveloperConsole::mobileCustomSkin)
        .Field("activationKeyCode", &DeveloperConsole::activationKeyCode)
        .Field("tapRect", &DeveloperConsole::tapRect);
}

void DeveloperConsole::OnAwake() {
    BlockPointer(false);
    CreatePages();
}

void DeveloperConsole::CreatePages() {
    const Engine::TypeInfo& pageType = Engine::TypeOf<IConsole>();
    for (const Engine::TypeInfo* type : Engine::Application::Current().Types().All()) {
        if (!type->makeRecord || !type->IsA(pageType)) continue;
        const std::shared_ptr<void> page = type->makeRecord();
        consoleInstances.emplace_back(page, static_cast<IConsole*>(type->Upcast(page.get(), pageType)));
    }
}

void DeveloperConsole::OnDestroy() {
    for (const auto& page : std::exchange(consoleInstances, {})) page->Dispose();
    ComponentSingleton::OnDestroy();
}

Engine::Handle<Engine::GuiSkin> DeveloperConsole::CustomSkin() const {
    constexpr float PhoneDpi = 500;
    return mobileCustomSkin && Engine::Screen::Dpi() > PhoneDpi ? mobileCustomSkin : customSkin;
}

void DeveloperConsole::OnGUI() {
    Gui::WithSkin(CustomSkin(), [this] {
        if (std::ranges::any_of(activationKeyCode, Gui::TakeKey)) Show(!isVisible);
        if (isVisible)
            Gui::Area(Engine::Rect::FromPositionSize({}, Engine::Screen::Size()), "", [this] { DrawConsole(); });
        if (showStats) DrawStatistics();
    });
}

void DeveloperConsole::Show(bool enable) {
    isVisible = enable;
    Engine::Gestures::SetEnabled(!enable);
    BlockPointer(enable);
}

void DeveloperConsole::BlockPointer(bool blocks) {
    if (const auto collider = GetComponentInChildren<Engine::Collider>(true)) collider->SetEnabled(blocks);
    if (const auto group = GetComponentInChildren<Engine::CanvasGroup>(true)) {
        group->SetInteractable(blocks);
        group->SetBlocksRaycasts(blocks);
    }
}

void DeveloperConsole::DrawConsole() {
    constexpr int TabsPerRow = 4;
    Gui::Row([this] {
        if (Gui::Button("Close")) Show(false);
        if (Gui::Button("Toggle Stats")) showStats = !showStats;
        Gui::FlexibleSpace();
        Gui::Label("v" + Platform::RuntimePlayerSettings::BundleVersion());
    });
    GUIUtility::DrawSeparator(false, 2);

    std::vector<std::string> names;
    for (const auto& page : consoleInstances) names.push_back(page->Name());
    currentToolbarIndex = Gui::SelectionGrid(currentToolbarIndex, names, TabsPerRow);
    if (currentToolbarIndex >= std::ssize(consoleInstances)) return;
    const std::shared_ptr<IConsole> page = consoleInstances[currentToolbarIndex];
    page->OnGUI();
}

void DeveloperConsole::DrawStatistics() {
    deltaTimes[index] = Engine::Time::UnscaledDeltaTime();
    index = (index + 1) % numSamples;
    const float average = std::accumulate(deltaTimes.begin(), deltaTimes.end(), 0.0f) / numSamples;

    const Gui::Style small{.fontSize = 14, .padding = 0};
    Gui::Area({Engine::Screen::Size().x - 310, 19, 300, 120}, "Statistics", [&] {
        Gui::Label("Graphics:", {}, small);
        Gui::LabelAt({170, 19, 120, 20},
                     fmt::format("{:.1f} FPS ({:.1f}ms)", 1 / std::max(average, 0.00001f), average * 1000), small);
        Gui::Label(MemoryLines(), {}, small);
    });
}

}  // namespace Kavo::Console
