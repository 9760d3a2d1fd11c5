#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Nestwell::GuestWords {

// The id of the words that speak to that many guests: the id followed by their number where the sheets have such
// a row, as the names of two guests are "PetNames2"; else the id itself.
std::string Id(std::string_view id, int guests);

// The id of the words for a pen that has no toy yet: the id followed by ".NoToy" where the sheets have such a row.
// Words that ask for play would send the child looking for a toy that is not there.
std::string ForPen(std::string_view id, bool penHasToy);

// The id and the other ways of saying the same: the id followed by ".2", ".3" and on, as far as the sheets have them.
std::vector<std::string> Variants(std::string_view id);

}  // namespace Nestwell::GuestWords
