/*
 * Loads tables of texts and answers look-ups by id and language. ReadRows fills a sheet from its
 * content, OnEnable appends the sheets' rows to the database's own, and Initialize merges all rows
 * into a map keyed by id. GetString and IsNullOrEmpty use that map, while the searches for ids and
 * languages walk the rows. Rows added once the map is built stay out of it until Initialize runs
 * again.
 */
#include "framework/foundation/localization/localization_database.hpp"

#include <algorithm>

#include "engine/assets/content_reader.hpp"

namespace Kavo::Localization {
namespace {

void ReadRows(LocalizationSheet& sheet, const Engine::ContentNode& rows, Engine::ContentReader& reader) {
    for (const Engine::ContentNode& row : rows.Items()) {
        if (!row.IsMap() || row.Key().empty()) reader.Error(row, "expected \"id: {Language: text}\"");
        // A row `greeting: {English: Hello, German: Hallo}` becomes one entry with the id
        // `greeting` and two values. The reference stays valid while the cells are read, because
        // `sheet.rows` does not grow until the next row.
        LocalizationData& data = sheet.rows.emplace_back(LocalizationData{row.Key(), {}});
        for (const Engine::ContentNode& cell : row.Items()) {
            // In a one-line map a comma ends the text, and what follows it would pass for a language.
            if (cell.IsNull()) reader.Error(cell, fmt::format("\"{}\" has no text; is a quote missing?", cell.Key()));
            data.values.push_back({cell.Key(), reader.Read<std::string>(cell)});
        }
    }
}

}  // namespace

void LocalizationOptions::Describe(Engine::Type<LocalizationOptions>& type) {
    type.Field("automatic", &LocalizationOptions::automatic)
        .Field("defaultLanguage", &LocalizationOptions::defaultLanguage)
        .Field("ignoredLanguages", &LocalizationOptions::ignoredLanguages);
}

// The result refers to the default language or to the argument itself, so the argument must
// outlive it. With Thai ignored and English as default, Thai gives English and German stays
// German.
const std::string& LocalizationOptions::Admitted(const std::string& language) const {
    return std::ranges::find(ignoredLanguages, language) != ignoredLanguages.end() ? defaultLanguage : language;
}

void AbstractLocalizationDatabase::Describe(Engine::Type<AbstractLocalizationDatabase>& type) {
    type.Base<DataAsset>().Field("settings", &AbstractLocalizationDatabase::settings);
}

void LanguageValue::Describe(Engine::Type<LanguageValue>& type) {
    type.Field("language", &LanguageValue::language).Field("value", &LanguageValue::value);
}

void LocalizationData::Describe(Engine::Type<LocalizationData>& type) {
    type.Field("id", &LocalizationData::id).Field("values", &LocalizationData::values);
}

void LocalizationSheet::Describe(Engine::Type<LocalizationSheet>& type) {
    // `rows` needs its own reader because the content keys each row by its id, while the vector
    // holds the id inside the row.
    type.Base<DataAsset>().Key("rows", &ReadRows);
}

void XLSXLocalizationDatabase::Describe(Engine::Type<XLSXLocalizationDatabase>& type) {
    type.Base<AbstractLocalizationDatabase>()
        .Field("localizationData", &XLSXLocalizationDatabase::localizationData)
        .Field("localizationTable", &XLSXLocalizationDatabase::localizationTable);
}

// Imports the sheets, once.
void XLSXLocalizationDatabase::OnEnable() {
    // The table is emptied as it is read, so enabling the asset again does not add the same rows
    // twice.
    for (const auto& sheet : std::exchange(localizationTable, {})) {
        if (sheet) localizationData.insert(localizationData.end(), sheet->rows.begin(), sheet->rows.end());
    }
}

void XLSXLocalizationDatabase::Initialize() {
    // Starts from an empty map on every call, which invalidates the pointers that FindContent has
    // returned.
    cachedLocalization.emplace();
    for (const LocalizationData& row : localizationData) {
        // The first row of an id creates the entry and later ones add to it, so a row with English
        // and another with German end up as one.
        LocalizationContent& merged = (*cachedLocalization)[row.id];
        for (const auto& [language, value] : row.values) {
            if (language == Options().defaultLanguage && merged.defaultContent.empty()) merged.defaultContent = value;
            merged.content[language] = value;
        }
    }
}

void XLSXLocalizationDatabase::InitializeAsync(Engine::Callback<> completeCallback) {
    // Nothing is deferred here: the callback runs before this method returns, so the caller must
    // be ready for it by then.
    Initialize();
    completeCallback();
}

// Lists each language once, in the order of first appearance. Ignored languages are included.
std::vector<std::string> XLSXLocalizationDatabase::GetAllLanguages() const {
    std::vector<std::string> languages;
    for (const LocalizationData& row : localizationData) {
        for (const LanguageValue& cell : row.values) {
            if (std::ranges::find(languages, cell.language) == languages.end()) languages.push_back(cell.language);
        }
    }
    return languages;
}

std::optional<std::string> XLSXLocalizationDatabase::GetString(const std::string& id, const std::string& language) {
    const LocalizationContent* row = FindContent(id);
    // An unknown id gives nullopt, while a known id without any usable text gives an empty string,
    // so callers can tell the two apart.
    if (!row) return std::nullopt;
    const std::string text = row->TextIn(language);
    return text.empty() ? row->defaultContent : text;
}

std::optional<std::string> XLSXLocalizationDatabase::GetPluralString(const std::string& id,
                                                                     const std::string& language) {
    return GetString(id, language);
}

bool XLSXLocalizationDatabase::IsNullOrEmpty(const std::string& id, const std::string& language) {
    const LocalizationContent* row = FindContent(id);
    // Uses no fallback: an id with only English text counts as empty for German, although
    // GetString would return the default text.
    return !row || row->TextIn(language).empty();
}

std::optional<std::string> XLSXLocalizationDatabase::FindFirstId(const Predicate& predicate) const {
    const auto found = std::ranges::find_if(localizationData, predicate, &LocalizationData::id);
    return found != localizationData.end() ? std::optional(found->id) : std::nullopt;
}

void XLSXLocalizationDatabase::FindAllIds(std::vector<std::string>& result, const Predicate& predicate) const {
    for (const LocalizationData& row : localizationData) {
        // Appends without clearing `result`, and an id that stands in two rows is added twice.
        if (predicate(row.id)) result.push_back(row.id);
    }
}

const XLSXLocalizationDatabase::LocalizationContent* XLSXLocalizationDatabase::FindContent(const std::string& id) {
    // Builds the map on first use, so look-ups work before anyone has called Initialize.
    if (!cachedLocalization) Initialize();
    const auto found = cachedLocalization->find(id);
    return found != cachedLocalization->end() ? &found->second : nullptr;
}

std::string XLSXLocalizationDatabase::LocalizationContent::TextIn(const std::string& language) const {
    const auto found = content.find(language);
    // A language that is absent reads like one with an empty text, which lets callers test for
    // both at once.
    return found != content.end() ? found->second : "";
}

}  // namespace Kavo::Localization
