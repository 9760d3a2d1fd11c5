/*
 * Tests the verification marks one by one on plain values, then together in a content check over
 * asset files. In the first part Verdict calls a mark directly and turns the outcome into one line
 * of text, so a comparison covers severity and wording at once. In the second part the marks hang
 * on the described fields of an asset type, and their findings arrive as logged errors and
 * warnings.
 */
#include "framework/foundation/attributes/verify_attributes.hpp"

#include "engine/core/data_asset.hpp"
#include "framework/foundation/attributes/editor_attributes.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::AssetVerifier::Attributes {
namespace {

using testing::ElementsAre;

// Empty when the value passes.
template <class T>
std::string Verdict(const AbstractVerifyFieldAttribute& mark, const T& value) {
    std::vector<AbstractVerifyFieldAttribute::Message> messages;
    // The mark sees only a type description and an untyped pointer, so T has to be the true type
    // of the value.
    const bool passes = mark.Verify(Engine::ValueOf<T>(), &value, messages);
    // A pass must leave no message and a failure exactly one, which is the one put into the text
    // below.
    EXPECT_EQ(messages.size(), passes ? 0u : 1u);
    return passes ? "" : fmt::format("{}: {}", Engine::NameOf(messages[0].severity), messages[0].message);
}

TEST(VerifyAttributes, JudgeNumbers) {
    EXPECT_EQ(Verdict(VerifyLessOrEqualAttribute(10), 10), "");
    // A whole limit is compared with a fractional value here. Cutting 10.5 down to 10 first would
    // let it pass.
    EXPECT_EQ(Verdict(VerifyLessOrEqualAttribute(10), 10.5f), "Error: The number value can not be greater than 10");
    EXPECT_EQ(Verdict(VerifyLessAttribute(0.5f), 0.5f), "Error: The number value can not be greater or equal than 0.5");
    EXPECT_EQ(Verdict(VerifyGreaterAttribute(0), 0), "Error: The number value can not be less or equal than 0");
    // An optional is judged by the number inside it.
    EXPECT_EQ(Verdict(VerifyGreaterOrEqualAttribute(0), std::optional(0)), "");
    EXPECT_EQ(Verdict(VerifyGreaterOrEqualAttribute(0), 1.0), "Error: The number value can not be less than 0");
}

TEST(VerifyAttributes, JudgeWhatIsMissingOrEmpty) {
    const Testing::TestApplication app;
    const std::vector assets{Engine::CreateAsset<Engine::DataAsset>(), Engine::CreateAsset<Engine::DataAsset>()};
    EXPECT_EQ(Verdict(VerifyContiguousAttribute(), assets), "");
    // The vector still has two entries afterwards, but the handle to the destroyed asset now
    // counts as null. That fails the check for null elements, while the check for emptiness
    // further down still passes.
    Engine::DestroyImmediate(assets[1]);
    EXPECT_EQ(Verdict(VerifyContiguousAttribute(), assets), "Error: The list can not contain null elements.");
    EXPECT_EQ(Verdict(VerifyContiguousAttribute(), 1),
              "Internal: VerifyContiguousAttribute can only be applied to enumerable types.");
    EXPECT_EQ(Verdict(VerifyNotNullAttribute(), assets[1]), "Error: The field value can not be null.");
    EXPECT_EQ(Verdict(VerifyNotNullOrEmpty(), std::string()),
              "Error: The field string value can not be null or empty.");
    // A number is neither null nor an empty string, so this mark lets 0 through instead of
    // reporting a wrong type as VerifyContiguousAttribute does.
    EXPECT_EQ(Verdict(VerifyNotNullOrEmpty(), 0), "");

    const VerifyNotEmptyAttribute gentle(MessageSeverity::Warning);
    EXPECT_EQ(Verdict(gentle, assets), "");
    EXPECT_EQ(Verdict(gentle, std::vector<int>()), "Warning: The field value can not be empty.");
    // The severity given to the constructor applies to bad values only; using the mark on an
    // unsuitable type stays Internal.
    EXPECT_EQ(Verdict(gentle, 1),
              "Internal: VerifyNotEmptyAttribute can only be applied to strings or collection types.");
}

struct Signpost : Engine::DataAsset {
    static void Describe(Engine::Type<Signpost>& type) {
        type.Base<DataAsset>()
            .Field("text", &Signpost::text, VerifyLocalizationAvailableAttribute(),
                   Kavo::Attributes::LocalizedStringAttribute())
            .Field("height", &Signpost::height, VerifyGreaterAttribute(0, MessageSeverity::Warning));
    }

    std::string text;
    // Starting at 1 keeps blank.yaml, which leaves height out, from adding a second warning.
    float height = 1;
};

TEST(VerifyAttributes, AreAppliedByTheContentCheck) {
    Testing::TestApplication app({RegisterFoundation});
    app.Types().Add<Signpost>();
    // The text of a Signpost is a key into this table. Barn has a row and passes; the key made of
    // 45 letters has none and fails.
    app.AddFile("resources/Localizer.yaml", R"(
type: Localizer
localizationAsset:
  type: XLSXLocalizationDatabase
  settings: {automatic: false, defaultLanguage: English}
  localizationData: [{id: Barn, values: [[English, the old barn]]}, {id: CultureInfo, values: [[English, en-GB]]}]
)");
    app.AddFile("low.yaml", "{type: Signpost, text: Barn, height: 0}");
    app.AddFile("blank.yaml", "{type: Signpost, text: " + std::string(45, 'x') + "}");

    Engine::Service<Engine::Content>().CheckAll();
    // The quote before the letters and the dots after them pin the cut at exactly 40 of the 45
    // characters. ElementsAre also demands that this is the only error.
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(testing::ContainsRegex("blank.yaml.*key 'x{40}\\.\\.\\.' does not exist")));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(testing::ContainsRegex("low.*less or equal than 0")));

    using namespace Extensions::StringExtension;
    EXPECT_EQ(ToTitleCase(GetLocalized("Barn")), "The Old Barn");
}

}  // namespace
}  // namespace Kavo::AssetVerifier::Attributes
