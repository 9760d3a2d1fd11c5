#pragma once

#include <string>
#include <vector>

#include "engine/core/data_asset.hpp"
#include "framework/foundation/singleton/singleton.hpp"

namespace Kavo::ProfanityFilter {

class ProfanityFilterAsset final : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ProfanityFilterAsset>& type);

    // The forbidden words, in lower case.
    const std::vector<std::string>& Data() const { return profanityFilterList; }

private:
    std::vector<std::string> profanityFilterList;
};

class ProfanityFilter final : public Engine::DataAsset, public Singleton::ISingleton {
public:
    static void Describe(Engine::Type<ProfanityFilter>& type);

    // Whether the whole input, in any case, is a forbidden word. Throws MissingObjectError without the resource
    // "ProfanityFilter" or its word list.
    static bool ContainsProfanity(std::string_view input);

private:
    Engine::Handle<ProfanityFilterAsset> profanityFilterAsset;
};

}  // namespace Kavo::ProfanityFilter
