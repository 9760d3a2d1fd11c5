/*
 * Declares the one call that registers the dialog types.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Nestwell::UI::Dialogs {

void RegisterDialogs(Engine::Application& application);

}  // namespace Nestwell::UI::Dialogs
