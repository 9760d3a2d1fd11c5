#pragma once

namespace Nestwell::UI::Dialogs {

// Answers a tap on a price that the coins do not reach: the guide says how many coins are missing, and where coins
// come from. Nothing when they reach it.
void TellCoinsMissing(int price);

}  // namespace Nestwell::UI::Dialogs
