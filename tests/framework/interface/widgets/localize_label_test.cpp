/*
 * Checks that labels show the words of the current language and change with it. The language table
 * is added before Show, because the labels are read straight after it.
 */
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/foundation/module.hpp"
#include "framework/interface/module.hpp"
#include "tests/support/test_canvas.hpp"

namespace Kavo {
namespace {

TEST(LocalizeLabel, FollowsTheLanguageBelowTheMenuManager) {
    Testing::TestCanvas canvas({RegisterFoundation, RegisterInterface});
    canvas.AddFile("resources/Localizer.yaml", R"(
type: Localizer
localizationAsset:
  type: XLSXLocalizationDatabase
  settings: {defaultLanguage: English}
  localizationTable:
    - rows:
        Dog: {English: dog, German: Hund}
        Price: {English: "{amount} coins", German: "{amount} Taler"})");
    canvas.Show(R"(- name: Menus
  MenuManager: {}
  children:
    - {name: Written, Text: {text: Dog}, LocalizeLabel: {}}
    - {name: Keyed, Text: {}, LocalizeLabel: {key: Price, parameters: [[amount, "50"]]}}
    - {name: Field, Text: {}, InputField: {textComponent: .}, LocalizeLabel: {key: Dog}})");
    const auto texts = [&] {
        return fmt::format("{}, {}, {}", canvas.Get<Engine::Text>("Menus/Written").GetText(),
                           canvas.Get<Engine::Text>("Menus/Keyed").GetText(),
                           canvas.Get<Engine::InputField>("Menus/Field").GetText());
    };

    EXPECT_EQ(texts(), "dog, 50 coins, dog");
    Localization::Localizer::SetCurrentLanguage("German");
    // No frame runs after the change of language: the labels have to be updated within
    // SetCurrentLanguage.
    EXPECT_EQ(texts(), "Hund, 50 Taler, Hund");
}

}  // namespace
}  // namespace Kavo
