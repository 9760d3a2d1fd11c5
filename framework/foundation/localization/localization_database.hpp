#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/core/data_asset.hpp"

namespace Kavo::Localization {

// Languages go by their English names, such as "German".
struct LocalizationOptions {
    static void Describe(Engine::Type<LocalizationOptions>& type);

    // The default language in place of an ignored one.
    const std::string& Admitted(const std::string& language) const;

    // Whether the device's language chooses the current one.
    bool automatic = true;
    std::string defaultLanguage;
    std::vector<std::string> ignoredLanguages;
};

class ILocalizationDatabase {
public:
    using Predicate = std::function<bool(const std::string& id)>;

    virtual ~ILocalizationDatabase() = default;

    virtual bool IsInitialized() const = 0;
    virtual const LocalizationOptions& Options() const = 0;
    virtual void Initialize() = 0;
    virtual std::vector<std::string> GetAllLanguages() const = 0;
    // Falls back on the default language. None for an unknown id.
    virtual std::optional<std::string> GetString(const std::string& id, const std::string& language) = 0;
    virtual std::optional<std::string> GetPluralString(const std::string& id, const std::string& language) = 0;
    // In exactly that language.
    virtual bool IsNullOrEmpty(const std::string& id, const std::string& language) = 0;
    // In table order.
    virtual std::optional<std::string> FindFirstId(const Predicate& predicate) const = 0;
    virtual void FindAllIds(std::vector<std::string>& result, const Predicate& predicate) const = 0;
};

class AbstractLocalizationDatabase : public Engine::DataAsset, public ILocalizationDatabase {
public:
    static void Describe(Engine::Type<AbstractLocalizationDatabase>& type);

    const LocalizationOptions& Options() const final { return settings; }
    virtual void InitializeAsync(Engine::Callback<> completeCallback) = 0;

private:
    LocalizationOptions settings;
};

struct LanguageValue {
    static void Describe(Engine::Type<LanguageValue>& type);

    std::string language;
    std::string value;
};

struct LocalizationData {
    static void Describe(Engine::Type<LocalizationData>& type);

    std::string id;
    std::vector<LanguageValue> values;
};

// One file of the designers' texts: `rows` maps each id to its text in each language.
struct LocalizationSheet final : Engine::DataAsset {
    static void Describe(Engine::Type<LocalizationSheet>& type);

    std::vector<LocalizationData> rows;
};

// The table of all texts: its own rows, then those of its sheets. Rows of one id merge, and later texts win.
class XLSXLocalizationDatabase final : public AbstractLocalizationDatabase {
public:
    static void Describe(Engine::Type<XLSXLocalizationDatabase>& type);

    bool IsInitialized() const override { return cachedLocalization.has_value(); }
    void Initialize() override;
    void InitializeAsync(Engine::Callback<> completeCallback) override;
    std::vector<std::string> GetAllLanguages() const override;
    std::optional<std::string> GetString(const std::string& id, const std::string& language) override;
    std::optional<std::string> GetPluralString(const std::string& id, const std::string& language) override;
    bool IsNullOrEmpty(const std::string& id, const std::string& language) override;
    std::optional<std::string> FindFirstId(const Predicate& predicate) const override;
    void FindAllIds(std::vector<std::string>& result, const Predicate& predicate) const override;

private:
    struct LocalizationContent {
        std::map<std::string, std::string> content;
        std::string defaultContent;

        std::string TextIn(const std::string& language) const;
    };

    void OnEnable() override;
    const LocalizationContent* FindContent(const std::string& id);

    std::vector<LocalizationData> localizationData;
    std::vector<Engine::Handle<LocalizationSheet>> localizationTable;
    std::optional<std::unordered_map<std::string, LocalizationContent>> cachedLocalization;
};

}  // namespace Kavo::Localization
