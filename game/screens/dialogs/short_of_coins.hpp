#pragma once

#include "engine/scene/scene_object.hpp"

namespace Nestwell::UI::Dialogs {

// Answers a tap on a price that the coins do not reach: the guide says how many coins are missing, and where coins
// come from. Nothing when they reach it. The words go as `dialog`, which shows the price, goes, so that they never
// stand over another one opened after it.
void TellCoinsMissing(int price, Engine::Handle<Engine::SceneObject> dialog);

}  // namespace Nestwell::UI::Dialogs
