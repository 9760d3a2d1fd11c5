/*
 * Serves texts by id in the current language, through one shared Localizer resource. Instance
 * loads and initialises it on first use; the asset then calls CompleteInitialization, which lists
 * the languages, chooses the current one and tells the labels. A look-up strips comments from the
 * id, resolves the language and asks the asset. The language, the flags and the events live in a
 * service apart from the resource, so their accessors work without loading it.
 */
#include "framework/foundation/localization/localizer.hpp"

#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/math/random.hpp"
#include "engine/text/regex.hpp"
#include "framework/foundation/attributes/verify_attributes.hpp"
#include "framework/foundation/extensions/string_extension.hpp"

namespace Kavo::Localization {
namespace {

using Extensions::StringExtension::StripComments;

struct LocalizerState {
    Engine::Handle<Localizer> instance;
    std::string currentLanguage;
    std::vector<std::string> languages;
    Engine::Multicast<> onLocalize;
    Engine::Multicast<> onLanguageChanged;
    bool isInitialized = false;
    bool suppressWarnings = false;
};

LocalizerState& State() { return Engine::Service<LocalizerState>(); }

}  // namespace

void Localizer::Describe(Engine::Type<Localizer>& type) {
    type.Base<DataAsset>().Field("localizationAsset", &Localizer::localizationAsset);
}

// The instance is stored before it initialises, because the labels that it then tells call straight back.
Engine::Handle<Localizer> Localizer::Instance() {
    LocalizerState& state = State();
    if (!state.instance) {
        state.instance = Engine::LoadResource<Localizer>("Localizer");
        state.instance->Initialize();
    }
    return state.instance;
}

void Localizer::Initialize() {
    // Cleared first, so that without an asset no languages from an earlier run remain.
    State().languages.clear();
    if (localizationAsset)
        return localizationAsset->InitializeAsync(Engine::Bind(this, &Localizer::CompleteInitialization));
    Engine::Log::Warning("Localizer.ParseLocalizationAsset: loca asset not set!", this);
    // Initialisation completes even without an asset, so that labels are still told; look-ups then
    // return the bare id.
    CompleteInitialization();
}

void Localizer::CompleteInitialization() {
    LocalizerState& state = State();
    if (localizationAsset) {
        const LocalizationOptions& options = localizationAsset->Options();
        const std::string& systemLanguage = Engine::Application::Current().settings.systemLanguage;
        state.languages = localizationAsset->GetAllLanguages();
        // With `automatic` set, a device in German gets German unless that is ignored, and then
        // the default. Whether the table offers the language is not checked; GetString falls back
        // on the default text if it does not.
        state.currentLanguage = options.automatic ? options.Admitted(systemLanguage) : options.defaultLanguage;
    }
    PerformLocalization();
    state.isInitialized = true;
}

void Localizer::PerformLocalization() {
    // Outside play no label is told.
    if (Engine::Application::IsPlaying()) State().onLocalize();
}

std::string Localizer::Resolve(const std::string& language) const {
    // An empty result also tells callers that there may be no asset, so they must test it before
    // they use the asset.
    if (!localizationAsset) return {};
    return localizationAsset->Options().Admitted(language.empty() ? CurrentLanguage() : language);
}

std::string Localizer::Get(std::string_view locaId, const std::string& language) {
    return Instance()->GetLocalizedString(locaId, language);
}

std::string Localizer::GetLocalizedString(std::string_view locaId, const std::string& language) const {
    const std::string id = StripComments(locaId);
    const std::string resolved = Resolve(language);
    // With no asset or no language the id itself is returned, so the label shows something. An id
    // that the table lacks gives an empty string and a warning instead.
    if (id.empty() || resolved.empty()) return id;

    const std::string text = localizationAsset->GetString(id, resolved).value_or("");
    if (text.empty() && !SuppressWarnings()) Engine::Log::Warning("Missing LocaId: " + id);
    return text;
}

bool Localizer::ContainsLocaID(std::string_view locaId) {
    // The id is stripped once, on capture, and not again for each row compared.
    const auto isWanted = [wanted = StripComments(locaId)](const std::string& id) { return id == wanted; };
    return Asset() && Asset()->FindFirstId(isWanted);
}

bool Localizer::ContainsLocalizedString(std::string_view locaId, const std::string& language) {
    const std::string resolved = Instance()->Resolve(language);
    // Asks for a text in the resolved language itself, so this can be false where Get would still
    // return the default text.
    return !resolved.empty() && !Asset()->IsNullOrEmpty(StripComments(locaId), resolved);
}

std::vector<std::string> Localizer::FindLocaIDs(std::string_view filter) {
    const Engine::Regex pattern(filter, {.ignoreCase = true});
    std::vector<std::string> ids;
    // The pattern is captured by reference, which holds because the search ends before this method
    // returns.
    if (Asset()) Asset()->FindAllIds(ids, [&pattern](const std::string& id) { return pattern.IsMatch(id); });
    return ids;
}

std::string Localizer::GetRandomLocaID(std::string_view filter) {
    const std::vector<std::string> ids = FindLocaIDs(filter);
    return ids.empty() ? "" : ids[Engine::Random::Range(0, static_cast<int>(ids.size()))];
}

bool Localizer::Automatic() { return Asset() && Asset()->Options().automatic; }

const std::string& Localizer::CurrentLanguage() { return State().currentLanguage; }

void Localizer::SetCurrentLanguage(std::string language) {
    // Stored before anyone is told, so that labels read the new language when they ask for their
    // text. An ignored language is stored as given, and Resolve replaces it at each look-up.
    State().currentLanguage = std::move(language);
    PerformLocalization();
    // Raised after the labels have been told and, unlike `onLocalize`, outside play as well.
    State().onLanguageChanged();
}

// Reads the state without loading the localizer, so the list is empty until initialisation has
// filled it.
const std::vector<std::string>& Localizer::Languages() { return State().languages; }
bool Localizer::IsInitialized() { return State().isInitialized; }
bool Localizer::SuppressWarnings() { return State().suppressWarnings; }
void Localizer::SetSuppressWarnings(bool value) { State().suppressWarnings = value; }
Engine::Multicast<>& Localizer::OnLocalize() { return State().onLocalize; }
Engine::Multicast<>& Localizer::OnLanguageChangedEvent() { return State().onLanguageChanged; }

void LocalizationSelector::Describe(Engine::Type<LocalizationSelector>& type) {
    type.Field("locaID", &LocalizationSelector::locaID,
               AssetVerifier::Attributes::VerifyLocalizationAvailableAttribute())
        .Field("filter", &LocalizationSelector::filter);
}

}  // namespace Kavo::Localization
