/*
 * Checks how a text is found from its id and a language, what is logged when it isn't, and when
 * listeners are told. The fixture sets a German system and supplies a localizer resource with two
 * groups of rows, which the static Localizer functions load on first use. An empty language
 * argument means the current language, and that first load decides which one it is.
 */
#include "framework/foundation/localization/localizer.hpp"

#include "framework/foundation/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Localization {
namespace {

class Texts : public testing::Test {
protected:
    Texts() {
        app.settings.systemLanguage = "German";
        app.AddFile("resources/Localizer.yaml", R"(
            type: Localizer
            localizationAsset:
              type: XLSXLocalizationDatabase
              settings: {defaultLanguage: English, ignoredLanguages: [French]}
              localizationTable:
                - rows:
                    Pet.Dog: {English: dog, German: Köter, French: chien}
                    Pet.Cat: {English: cat, German: ""}
                - rows:
                    Pet.Dog: {English: hound, German: Hund})");
    }

    Testing::TestApplication app{{RegisterFoundation}};
};

TEST_F(Texts, RowsMergeAndFallBackOnTheDefaultLanguage) {
    // The later rows win, so German gives Hund and the ignored French falls back on hound.
    // Finnish, which the table doesn't know, gives the first rows' dog. Comments and spaces around
    // an id are removed, and an empty id gives an empty text without a warning.
    const std::array<const char*, 3> cases[] = {{"Pet.Dog", "", "Hund"},       {"Pet.Dog /* note */ ", "", "Hund"},
                                                {"Pet.Cat", "", "cat"},        {"Pet.Dog", "French", "hound"},
                                                {"Pet.Dog", "Finnish", "dog"}, {"", "", ""}};
    for (const auto& [id, language, text] : cases) EXPECT_EQ(Localizer::Get(id, language), text) << id << language;
    EXPECT_THAT(app.TakeWarnings(), testing::IsEmpty());
    // The id exists, but its text in the current language is empty, and only the fallback in Get
    // fills that gap.
    EXPECT_FALSE(Localizer::ContainsLocalizedString("Pet.Cat"));
    EXPECT_TRUE(Localizer::ContainsLocaID("Pet.Cat"));
    // The argument is a regular expression matched without regard to case; no match gives an empty
    // id.
    EXPECT_EQ(Localizer::GetRandomLocaID("^pet.c"), "Pet.Cat");
    EXPECT_EQ(Localizer::GetRandomLocaID("Fish"), "");
}

TEST_F(Texts, AMissingIdWarnsUnlessThatIsSuppressed) {
    EXPECT_EQ(Localizer::Get("Pet.Fish"), "");
    Localizer::SetSuppressWarnings(true);
    Localizer::Get("Pet.Frog");
    EXPECT_THAT(app.TakeWarnings(), testing::ElementsAre("Missing LocaId: Pet.Fish"));
}

TEST_F(Texts, TheFirstLoadChoosesTheLanguageAndMayBeCalledBackInto) {
    // Set before the first load, this choice is replaced by the system language, hence Hund first.
    // The listener calls Get during that load, which must not start another one. On the later
    // change, localize listeners run before language listeners.
    Localizer::SetCurrentLanguage("English");
    std::string trace;
    Localizer::OnLocalize().Add([&] { trace += Localizer::Get("Pet.Dog") + " "; });
    Localizer::OnLanguageChangedEvent().Add([&] { trace += "changed"; });
    Localizer::Get("Pet.Cat");
    Localizer::SetCurrentLanguage("English");
    EXPECT_EQ(trace, "Hund hound changed");
}

}  // namespace
}  // namespace Kavo::Localization
