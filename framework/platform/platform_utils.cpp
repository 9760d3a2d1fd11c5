/*
 * Shows alerts and progress dialogs through the native-dialogs plug-in when it is there, and
 * through the Native namespace otherwise. The choice is made anew at each call. It also tells
 * tablets from phones by the screen's diagonal.
 */
#include "framework/platform/platform_utils.hpp"

#include <vector>

#include "engine/host/plugin.hpp"
#include "engine/input/screen.hpp"
#include "framework/platform/plugin_names.hpp"

namespace Kavo::Platform::PlatformUtils {
namespace {

// Finds the plug-in, then asks it for its instance, which is itself a plug-in handle. If either
// step fails the result is an empty handle, which tests as false.
Engine::Plugin NativeDialogs() {
    return Engine::Plugin::Find(PluginNames::NativeDialogs).Ask("Instance", Engine::Plugin());
}

// False when there are no native dialogs.
bool ShowMessageBox(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) {
    const Engine::Plugin dialogs = NativeDialogs();
    dialogs.Call("ShowMessageBox", title, message, buttons, true, nullptr);
    return static_cast<bool>(dialogs);
}

}  // namespace

// Pixels along the diagonal divided by pixels per inch: 1200 by 900 has a diagonal of 1500, which
// is 7.5 inches at 200 dpi, a tablet, but 6 at 250, not one.
bool IsTablet() {
    constexpr float smallestTablet = 7;
    return Engine::Magnitude(Engine::Screen::Size()) / Engine::Screen::Dpi() >= smallestTablet;
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton) {
    if (!ShowMessageBox(title, message, {positiveButton})) Native::ShowAlert(title, message, positiveButton);
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton) {
    if (!ShowMessageBox(title, message, {positiveButton, negativeButton}))
        Native::ShowAlert(title, message, positiveButton, negativeButton);
}

void ShowProgressDialog(const std::string& title, const std::string& message) {
    const Engine::Plugin dialogs = NativeDialogs();
    if (!dialogs) return Native::ShowProgressDialog(title, message);
    dialogs.Call("ShowProgressDialog", title, message, false, true);
}

// Chooses as ShowProgressDialog does, so that the plug-in that opened the dialog also closes it.
void HideProgressDialog() {
    const Engine::Plugin dialogs = NativeDialogs();
    if (!dialogs) return Native::HideProgressDialog();
    dialogs.Call("HideProgressDialog");
}

}  // namespace Kavo::Platform::PlatformUtils
