/*
 * Picks localization ids for texts that vary with the guests, the pen or chance wording, falling
 * back to the plain id when no special one exists.
 */
#include "game/model/guest_words.hpp"

#include <fmt/format.h>

#include "framework/foundation/localization/localizer.hpp"

namespace Nestwell::GuestWords {

std::string Id(std::string_view id, int guests) {
    // For 3 guests "Hello" becomes "Hello3" if that id exists; for one guest or none it stays
    // "Hello".
    std::string counted = fmt::format("{}{}", id, guests);
    if (guests > 1 && Kavo::Localization::Localizer::ContainsLocaID(counted)) return counted;
    return std::string(id);
}

std::string ForPen(std::string_view id, bool penHasToy) {
    std::string withoutToy = fmt::format("{}.NoToy", id);
    if (!penHasToy && Kavo::Localization::Localizer::ContainsLocaID(withoutToy)) return withoutToy;
    return std::string(id);
}

std::vector<std::string> Variants(std::string_view id) {
    std::vector<std::string> variants{std::string(id)};
    // The plain id counts as the first, so numbering starts at 2 and stops at the first gap: with
    // .2 and .4 present but no .3, the .4 is not found. The plain id is returned unchecked, so the
    // list is never empty.
    for (int number = 2;; ++number) {
        std::string variant = fmt::format("{}.{}", id, number);
        if (!Kavo::Localization::Localizer::ContainsLocaID(variant)) return variants;
        variants.push_back(std::move(variant));
    }
}

}  // namespace Nestwell::GuestWords
