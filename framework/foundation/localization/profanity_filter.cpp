/*
 * Looks the input up in a word list reached through a loaded resource. The search is a plain walk
 * over the list, so its cost grows with the number of words.
 */
#include "framework/foundation/localization/profanity_filter.hpp"

#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/text/culture.hpp"

namespace Kavo::ProfanityFilter {

void ProfanityFilterAsset::Describe(Engine::Type<ProfanityFilterAsset>& type) {
    type.Base<DataAsset>().Field("profanityFilterList", &ProfanityFilterAsset::profanityFilterList);
}

void ProfanityFilter::Describe(Engine::Type<ProfanityFilter>& type) {
    type.Base<DataAsset>().Field("profanityFilterAsset", &ProfanityFilter::profanityFilterAsset, Engine::Required);
}

bool ProfanityFilter::ContainsProfanity(std::string_view input) {
    if (input.empty()) return false;
    const auto& words = Engine::LoadResource<ProfanityFilter>("ProfanityFilter")->profanityFilterAsset->Data();
    // Only the input is lowered, by the rules of the current culture; the entries are compared
    // exactly as they are stored.
    if (std::ranges::find(words, Engine::Culture::Current().ToLower(input)) == words.end()) return false;
    Engine::Log::Info(fmt::format("Profanity detected {}!", input));
    return true;
}

}  // namespace Kavo::ProfanityFilter
