/*
 * Checks how YAML files are built from patterns: how blanks in angle brackets are filled, how the
 * resulting parts are addressed, and where mistakes are reported. Patterns are added under
 * patterns/, then used by a spawned text or by another file.
 */
#include "engine/core/data_asset.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Catalogue : DataAsset {
    static void Describe(Type<Catalogue>& type) { type.Base<DataAsset>().Field("models", &Catalogue::models); }

    std::vector<Handle<SceneObject>> models;
};

TEST(Patterns, FillTheirBlanksAndMayUseOthers) {
    Testing::TestApplication app;
    app.AddFile("patterns/post.yaml", "{defaults: {at: [0, 1, 0]}, name: <kind> post, position: <at>}");
    // A blank can be part of a text, as in "<kind> gate", or a whole value, as <far>, which
    // carries a list. The first post gets no "at" and takes the default from its own file.
    app.AddFile("patterns/gate.yaml", R"(
        name: <kind> gate
        scale: 3
        children:
          - {pattern: patterns/post.yaml, with: {kind: <kind>}}
          - {pattern: patterns/post.yaml, with: {kind: Far, at: <far>}})");
    // The scale beside the pattern takes the place of the 3 in the gate's file.
    const auto gate = app.Spawn("{pattern: patterns/gate.yaml, with: {kind: Oak, far: [4, 0, 0]}, scale: 1}");

    EXPECT_EQ(gate->Name(), "Oak gate");
    EXPECT_EQ(gate->FindChild("Oak post")->GetTransform().Position(), Vector3(0, 1, 0));
    EXPECT_EQ(gate->FindChild("Far post")->GetTransform().Position(), Vector3(4, 0, 0));
}

TEST(Patterns, GiveTheirNamedPartsToTheFileThatUsesThem) {
    Testing::TestApplication app;
    app.Types().Add<Catalogue>();
    app.AddFile("patterns/post.yaml", "{name: <kind>, children: [{name: Cap}]}");
    // Here the blank stands for the entire "with" map, so {kind: Oak} is handed on to the inner
    // pattern.
    app.AddFile("patterns/catalogue.yaml", "{type: Catalogue, models: [{pattern: patterns/post.yaml, with: <first>}]}");
    app.AddFile("posts.yaml", "{pattern: patterns/catalogue.yaml, with: {first: {kind: Oak}}}");

    // The post is made two patterns down but is addressed through posts.yaml. The catalogue must
    // hold that same object, not a copy.
    const auto oak = Service<Content>().Load<SceneObject>("posts.yaml#Oak");
    EXPECT_TRUE(oak->FindChild("Cap"));
    EXPECT_THAT(Service<Content>().Load<Catalogue>("posts.yaml")->models, ElementsAre(oak));
}

TEST(Patterns, ReportMistakesWhereTheyAreUsed) {
    Testing::TestApplication app;
    app.AddFile("patterns/post.yaml", "name: <kind>");
    app.AddFile("patterns/loop.yaml", "children: [{pattern: patterns/loop.yaml}]");
    // The misspelt kin gives two errors, one for the blank left empty and one for the unknown
    // name. The file fence.yaml exists, but outside patterns/.
    app.AddFile("fence.yaml",
                "children:\n"
                "  - {pattern: patterns/post.yaml, with: {kin: Oak}}\n"
                "  - {pattern: fence.yaml}\n"
                "  - {pattern: patterns/loop.yaml}");
    Service<Content>().CheckAll();

    // Accepts further errors and another order.
    EXPECT_THAT(app.TakeErrors(),
                testing::IsSupersetOf({"fence.yaml:2: <kind> at line 1 of the pattern needs a value",
                                       R"(fence.yaml:2: "patterns/post.yaml" has no blank <kin>)",
                                       R"(fence.yaml:3: there is no pattern "fence.yaml" in patterns/)",
                                       R"(patterns/loop.yaml:1: "patterns/loop.yaml" cannot be used inside itself)"}));
}

}  // namespace
}  // namespace Engine
