#pragma once

#include <string>
#include <string_view>

namespace Nestwell::GuestWords {

// The id of the words that speak to that many guests: the id followed by their number where the sheets have such
// a row, as the names of two guests are "PetNames2"; else the id itself.
std::string Id(std::string_view id, int guests);

// The id of the words for a pen that has no toy yet: the id followed by ".NoToy" where the sheets have such a row.
// Words that ask for play would send the child looking for a toy that is not there.
std::string ForPen(std::string_view id, bool penHasToy);

}  // namespace Nestwell::GuestWords
