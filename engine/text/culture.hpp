#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The conventions of a language and region for case, order and numbers.
class Culture {
public:
    // Belongs to no country: a decimal point, commas between groups, and an empty name.
    static Culture Invariant() { return Culture(""); }
    // The one that the user's environment asks for; the invariant one when it names none.
    static Culture Current();
    // By a name such as "de" or "de-DE". An empty name means the current culture.
    static std::optional<Culture> Find(std::string_view name);
    // The same, but throws std::invalid_argument for an unknown name.
    static Culture Named(std::string_view name);
    // Every culture that has a region.
    static std::vector<Culture> AllSpecific();

    const std::string& Name() const { return name; }
    // A language without a region.
    bool IsNeutral() const;
    // Such as "German"; empty for the invariant culture.
    std::string EnglishLanguageName() const;

    std::string ToLower(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;
    // A word that is all capitals is taken for an abbreviation and left alone.
    std::string ToTitleCase(std::string_view text) const;

    bool operator==(const Culture&) const = default;

private:
    explicit Culture(std::string name) : name(std::move(name)) {}

    std::string name;
};

}  // namespace Engine
