/*
 * Loads small YAML texts through the content service and checks the objects that come out, the
 * errors that are logged and the paths that are served. The fixture registers the asset and
 * component types declared here before a test body runs, so the files can name them. Its tests add
 * files to the application first and then load or check them, since references between files are
 * followed during that step. The folder tests need no such types and build an application around a
 * real directory instead.
 */
#include "engine/core/data_asset.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/transform.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The values are separate bits, so a list of names can be combined: [Seeds, Hay] becomes 1 | 2 =
// 3, which has no name of its own and is written back as the number 3. Fish needs more than eight
// bits.
enum class Diet { Seeds = 1, Hay = 2, Fish = 256 };

struct Portion {
    // The order of the fields matters, because a portion may be written as a plain list: [5, Fish]
    // fills grams first and diet second.
    static void Describe(Type<Portion>& type) { type.Field("grams", &Portion::grams).Field("diet", &Portion::diet); }

    int grams = 10;
    Diet diet = Diet::Seeds;
};

struct Pantry : DataAsset {
    static void Describe(Type<Pantry>& type) {
        type.Base<DataAsset>()
            .Field("portions", &Pantry::portions)
            .Field("color", &Pantry::color)
            .Field("note", &Pantry::note)
            .Field("layers", &Pantry::layers)
            .Field("neighbour", &Pantry::neighbour);
    }

    // Keeps the number of portions seen by the hook, which would be 0 if it ran before the fields
    // were filled.
    void OnEnable() override { portionsAtEnable = portions.size(); }

    std::vector<Portion> portions;
    Color color;
    std::optional<std::string> note;
    LayerMask layers;
    Handle<Pantry> neighbour;
    // Left out of Describe, so it is set by the hook and not from a file.
    std::size_t portionsAtEnable = 0;
};

struct Bowl : Component {
    static void Describe(Type<Bowl>& type) {
        // Required turns an unset fill into a logged error, while size falls back to 1.
        type.Base<Component>().Field("fill", &Bowl::fill, Required).Field("size", &Bowl::size);
    }

    Handle<Transform> fill;
    float size = 1;
};

class ContentFiles : public testing::Test {
protected:
    ContentFiles() { app.Types().Add<Pantry, Bowl>(); }

    Testing::TestApplication app;
    // Declared after app, because members are built in this order and the service is looked up in
    // the running application.
    Content& content = Service<Content>();
};

TEST_F(ContentFiles, AnAssetIsFilledBeforeItsEnableHookAndMayReferBackToItself) {
    app.AddFile("project.yaml", "layers: [Animals]");
    // The neighbour is an asset written in place, and its own neighbour names the file that is
    // still being loaded. That must lead back to the same object and not to a second load.
    app.AddFile("resources/Main.yaml", R"(
        type: Pantry
        portions: [[5, Fish], {diet: [Seeds, Hay]}]
        color: "#ff000080"
        layers: {except: [Animals]}
        neighbour: {note: "", neighbour: resources/Main.yaml})");
    const auto pantry = LoadResource<Pantry>("Main");

    EXPECT_EQ(pantry->portionsAtEnable, 2u);
    // The second portion gives no grams and keeps the default of 10.
    EXPECT_EQ(ToText(ValueOf<std::vector<Portion>>(), &pantry->portions),
              "[{grams: 5, diet: Fish}, {grams: 10, diet: 3}]");
    // The alpha byte 80 is 128 of 255, or about 0.502, hence the tolerance.
    EXPECT_NEAR(pantry->color.a, 0.5f, 0.01f);
    // Animals, the first layer of the project, has bit 8 (256), and "except" sets the other bits.
    EXPECT_EQ(pantry->layers, LayerMask(~256));
    EXPECT_EQ(pantry->note, std::nullopt);
    EXPECT_EQ(pantry->neighbour->note, "");
    EXPECT_EQ(pantry->neighbour->neighbour, pantry);
    EXPECT_FALSE(LoadResource<Pantry>("Absent"));
}

TEST_F(ContentFiles, APlacedTemplateTakesOverridesAndLeavesTheOriginalAlone) {
    app.AddFile("bowl.yaml", "{Bowl: {fill: Fill, size: 2}, children: [{name: Rim, children: [{name: Fill}]}]}");
    // The second entry has the key Bowl twice: the first changes the template's own component, the
    // second adds another. Two placed templates therefore give three bowls.
    const auto pen = app.Load<SceneObject>(R"(
        layer: Water
        children:
          - {template: bowl.yaml, overrides: {Fill: {position: [0, 1, 0]}}}
          - {template: bowl.yaml, name: Big, Bowl: {size: 3}, Bowl: {fill: /bowl}})");
    const auto bowls = pen->GetComponentsInChildren<Bowl>();

    ASSERT_EQ(bowls.size(), 3u);
    EXPECT_EQ(bowls[0]->size, 2);
    EXPECT_EQ(bowls[0]->fill->Position(), Vector3(0, 1, 0));
    // The template states no layer, so even its innermost object takes Water from the pen.
    EXPECT_EQ(bowls[0]->fill->GetSceneObject().Layer(), WaterLayer);
    EXPECT_EQ(bowls[1]->size, 3);
    // The name Fill is looked up within the copy that was placed, not in the first one.
    EXPECT_THAT(bowls[1]->fill->Path(), testing::EndsWith("Big/Rim/Fill"));
    EXPECT_EQ(bowls[2]->fill->Name(), "bowl");
    EXPECT_EQ(content.Load<Bowl>("bowl.yaml")->fill->Position(), Vector3());
}

TEST_F(ContentFiles, EveryMistakeIsFoundInOneRunWithItsLine) {
    // In YAML an unquoted # after a space starts a comment, so color has no value here.
    app.AddFile("a.yaml",
                "type: Pantry\nportion: []\nportions: [{grams: many, diet: Hey}]\ncolor: #fff\nneighbour: b.yaml");
    app.AddFile("b.yaml", "Bowl: {fill: Nowhere}\nBowel:\npositon: 1\nchildren: [{template: b.yaml}]");
    app.AddFile("c.yaml", "name: c\nchildren: [{name: x]");
    app.AddFile("scenes/Main.yaml", "objects:\n  - name: Pen\n    Bowl:");
    content.CheckAll();

    EXPECT_THAT(app.TakeErrors(), ElementsAre(R"(a.yaml:2: Pantry has no field "portion" (did you mean "portions"?))",
                                              R"(a.yaml:3: grams: expected a whole number, found "many")",
                                              R"(a.yaml:3: Diet has no value "Hey" (did you mean "Hay"?))",
                                              HasSubstr("a.yaml:4: expected a colour"),
                                              R"(b.yaml:2: there is no type "Bowel" (did you mean "Bowl"?))",
                                              HasSubstr("b.yaml:4: \"b.yaml\" cannot be placed here"),
                                              R"(b.yaml:3: an object has no key "positon" (did you mean "position"?))",
                                              R"(b.yaml:1: there is no object "Nowhere")",
                                              R"(a.yaml:5: "b.yaml" holds no Pantry)", HasSubstr("c.yaml:2:"),
                                              "scenes/Main.yaml:3: Pen: Bowl.fill: The field value can not be null."));
}

TEST_F(ContentFiles, AliasesCannotBlowAFileUp) {
    // Each level repeats the one before six times, so a11 stands for 8 * 6^11, about 2.9 billion
    // numbers, in less than a kilobyte of text.
    std::string yaml = "a0: &a0 [1, 1, 1, 1, 1, 1, 1, 1]\n";
    for (int i = 1; i < 12; ++i)
        yaml += fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}]\n", i, i - 1);
    EXPECT_FALSE(app.Load<SceneObject>(yaml));
    EXPECT_TRUE(app.LoggedError("too large"));
}

TEST(ContentFolder, IsNeverLeft) {
    Testing::TestApplication app({}, {.contentFolder = NESTWELL_SOURCE_DIR "/docs"});
    const Content& content = Service<Content>();
    EXPECT_TRUE(content.ReadFile("content.md"));
    // A path that climbs out and an absolute path are both refused, for reading as well as for
    // addresses.
    EXPECT_FALSE(content.ReadFile("../CMakeLists.txt"));
    EXPECT_FALSE(content.ReadFile(NESTWELL_SOURCE_DIR "/CMakeLists.txt"));
    EXPECT_EQ(content.FileUrl("content.md"), "file://" NESTWELL_SOURCE_DIR "/docs/content.md");
    EXPECT_FALSE(content.FileUrl("../CMakeLists.txt"));
    EXPECT_FALSE(content.FileUrl("missing.md"));
}

TEST(ContentFolder, GivesAnAddressThatAnyProgramReads) {
    const Testing::TemporaryFolder folder;
    ASSERT_TRUE(Files::Replace(folder.Path() / "Legal notes/Größe 1.html", "<p>Hello</p>"));
    // The link lies inside the folder but leads out of it, so the path has to be resolved before
    // it is judged.
    fs::create_symlink(NESTWELL_SOURCE_DIR "/CMakeLists.txt", folder.Path() / "away.html");
    Testing::TestApplication app({}, {.contentFolder = folder.Path()});
    // Held in memory alone, this file has no place on disk that another program could open.
    Service<Content>().AddFile("memory.html", "<p>Hello</p>");

    // The temporary folder may itself be reached through a link, and the address holds the
    // resolved path.
    const std::string top = fs::canonical(folder.Path()).generic_string();
    // Bytes outside plain ASCII are escaped one by one: ö is C3 B6 in UTF-8 and becomes %C3%B6, a
    // space becomes %20, and the slashes stay.
    EXPECT_EQ(Service<Content>().FileUrl("Legal notes/Größe 1.html"),
              "file://" + top + "/Legal%20notes/Gr%C3%B6%C3%9Fe%201.html");
    EXPECT_FALSE(Service<Content>().FileUrl("away.html"));
    EXPECT_FALSE(Service<Content>().FileUrl("memory.html"));
}

}  // namespace
}  // namespace Engine
