#pragma once

#include "engine/core/multicast.hpp"
#include "framework/foundation/localization/localization_database.hpp"
#include "framework/foundation/singleton/singleton.hpp"

namespace Kavo::Localization {

// Every text that the player sees, by id. The first lookup loads the resource "Localizer" and chooses the language;
// without that resource a lookup throws MissingObjectError. An empty language stands for the current one.
class Localizer final : public Engine::DataAsset, public Singleton::ISingleton {
public:
    static void Describe(Engine::Type<Localizer>& type);

    // Empty, with a warning, for an id that has no text.
    static std::string Get(std::string_view locaId, const std::string& language = {});
    static std::string GetString(std::string_view locaId, const std::string& language = {}) {
        return Get(locaId, language);
    }
    static std::string GetPluralString(std::string_view locaId, const std::string& language = {}) {
        return Get(locaId, language);
    }
    std::string GetLocalizedString(std::string_view locaId, const std::string& language = {}) const;

    static bool ContainsLocaID(std::string_view locaId);
    static bool ContainsKey(std::string_view locaId) { return ContainsLocaID(locaId); }
    // In exactly that language, with no fall-back.
    static bool ContainsLocalizedString(std::string_view locaId, const std::string& language = {});
    // The ids that match a regular expression, whatever their case.
    static std::vector<std::string> FindLocaIDs(std::string_view filter);
    // One of them; empty when none does.
    static std::string GetRandomLocaID(std::string_view filter);

    static bool Automatic();
    static Engine::Handle<ILocalizationDatabase> Asset() { return Instance()->localizationAsset; }

    // These do not load the table, so a language set before the first lookup is replaced by it.
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(std::string language);
    static const std::vector<std::string>& Languages();
    static bool IsInitialized();
    static bool SuppressWarnings();
    static void SetSuppressWarnings(bool value);

    // The interface should read its texts again: raised in play mode after the first load and each language change.
    static Engine::Multicast<>& OnLocalize();
    static Engine::Multicast<>& OnLanguageChangedEvent();

private:
    static Engine::Handle<Localizer> Instance();
    static void PerformLocalization();

    void Initialize();
    void CompleteInitialization();
    std::string Resolve(const std::string& language) const;

    Engine::Handle<AbstractLocalizationDatabase> localizationAsset;
};

// An id with the pattern by which a designer picked it.
class LocalizationSelector {
public:
    static void Describe(Engine::Type<LocalizationSelector>& type);

    LocalizationSelector() = default;
    explicit LocalizationSelector(std::string filter) : filter(std::move(filter)) {}

    const std::string& LocaID() const { return locaID; }
    std::string LocalizedString() const { return Localizer::Get(locaID); }

private:
    std::string locaID;
    std::string filter;
};

}  // namespace Kavo::Localization
