#pragma once

#include <string>
#include <string_view>

namespace Nestwell::GuestWords {

// The id of the words that speak to that many guests: the id followed by their number where the sheets have such
// a row, as the names of two guests are "PetNames2"; else the id itself.
std::string Id(std::string_view id, int guests);

}  // namespace Nestwell::GuestWords
