/*
 * Loads a tiny skinned model, built in memory as a binary glTF file, and checks its pose, clip,
 * far version and resistance to damage. The JSON text and the number table are joined into one
 * file, which the fixture registers as arm.glb. Tests then load it through Content, or register
 * altered copies under other names.
 */
#include "engine/render/model.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/math/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/scene/instantiate.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using Testing::LooksLike;

// A triangle that faces +z, bound to the bone "Arm" at x = 1; red when near and half-bright blue when far.
constexpr std::string_view ArmJson = R"({
  "asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_unlit"], "scenes": [{"nodes": [0, 2, 3]}],
  "nodes": [{"name": "Hips", "children": [1]}, {"name": "Arm", "translation": [1, 0, 0]},
            {"name": "Body", "mesh": 0, "skin": 0}, {"name": "BodyFar", "mesh": 1, "skin": 0}],
  "skins": [{"joints": [1], "inverseBindMatrices": 1}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]},
             {"primitives": [{"attributes": {"POSITION": 0}, "material": 1}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}},
                {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0.5, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
  "animations": [{"name": "Wave", "samplers": [{"input": 2, "output": 3}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 1, "type": "MAT4"},
                {"bufferView": 0, "byteOffset": 100, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 108, "componentType": 5126, "count": 2, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 140}], "buffers": [{"byteLength": 140}]})";

// The accessors above address this table by byte: corners at 0, the matrix at 36, times at 100 and
// turns at 108, 140 bytes in all. Adding or moving a number means changing those offsets and
// lengths. The matrix moves x by -1, which cancels the bone's +1 at rest.
constexpr float ArmNumbers[] = {
    1, -1, 0, 4, 0, 0, 1,       1,       0,                        // corners
    1, 0,  0, 0, 0, 1, 0,       0,       0, 0, 1, 0, -1, 0, 0, 1,  // bind pose
    0, 2,                                                          // times
    0, 0,  0, 1, 0, 0, 0.7071f, 0.7071f,                           // a quarter turn, from +x to +y
};

// Copies the four bytes in memory order, which is the order glTF asks for on a little-endian
// machine.
std::string Word(std::size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

// Swaps the first occurrence of one text for another before the file is put together, so lengths
// match the altered JSON and the fault lies only in the text. The text must occur, or replace
// throws; the empty default changes nothing.
std::string ArmFile(std::string_view from = "", std::string_view to = "") {
    std::string json(ArmJson);
    json.replace(json.find(from), from.size(), to);
    // glTF chunks have to end on a multiple of four bytes, and JSON is padded with spaces: 1001
    // bytes become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The explicit length keeps the zero byte of the chunk's name, which a plain literal would
    // lose.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(sizeof ArmNumbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(ArmNumbers), sizeof ArmNumbers);
    // The 12 counts the header itself: the magic word, the version and this total length.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

class ModelTest : public testing::Test {
protected:
    ModelTest() { app.AddFile("arm.glb", ArmFile()); }

    Testing::TestApplication app;
    Content& content = Service<Content>();
};

TEST_F(ModelTest, ASkinFollowsItsClipAndLooksAsItDidInItsOwnAxes) {
    const Testing::Offscreen screen(64, 64);
    app.Spawn(
        "{position: [0, 0, 9], rotation: [0, 180, 0], Camera: {orthographic: true, orthographicSize: 4, clearFlags: "
        "SolidColor}}");
    const Handle<SceneObject> model = Instantiate(content.Load<SceneObject>("arm.glb"));
    // Pixel 54 lies (54 - 32) / 8 = 2.75 units right of the middle, inside the triangle, which
    // spans 1 to 4 in the file's axes.
    EXPECT_THAT(screen.Capture().At(54, 32), LooksLike(Color::Red));

    const Handle<AnimationClip> wave = model->GetComponent<ModelClips>()->Find("Wave");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->length, 2);
    const AnimationTrack& channel = wave->tracks.at(0);
    EXPECT_EQ(channel.path, "Hips/Arm");
    const Vector4 turn = channel.Sample(2);
    Transform& arm = model->FindChild(channel.path)->GetTransform();
    // The file puts the bone at x = +1, so loading mirrors x. The camera looks along -z, which
    // turns the picture back to how it looks in the file's axes.
    EXPECT_EQ(arm.Position(), Vector3(-1, 0, 0));
    arm.SetLocalRotation(FromXyzw(turn.x, turn.y, turn.z, turn.w));

    const Picture raised = screen.Capture();
    EXPECT_THAT(raised.At(54, 32), LooksLike(Color::Black));
    // After the quarter turn about the bone the corners are at (2, 0), (1, 3) and (0, 0) in the
    // file's axes. Pixel (40, 46) is the point (1, 1.75) inside them, and the tip gives the bounds
    // their top of 3.
    EXPECT_THAT(raised.At(40, 46), LooksLike(Color::Red));
    EXPECT_NEAR(model->GetComponentInChildren<Renderer>()->GetBounds().Max().y, 3, 0.01);
}

TEST_F(ModelTest, TheFarVersionTakesOverInTheSameRendererWhenSmall) {
    const Testing::Offscreen screen(64, 64);
    QualitySettings::SetLevel(2);
    const auto camera = app.Spawn("{position: [-2, 0, 9], rotation: [0, 180, 0], Camera: {orthographic: true}}")
                            ->GetComponent<Camera>();
    const Handle<SceneObject> model = Instantiate(content.Load<SceneObject>("arm.glb"));
    // Inactive children are counted too, so the BodyFar node must not have become a second
    // renderer.
    EXPECT_EQ(model->GetComponentsInChildren<Renderer>(true).size(), 1u);
    EXPECT_THAT(screen.Capture().At(32, 32), LooksLike(Color::Red));

    camera->SetOrthographicSize(10);
    // The far material's 0.5 is an amount of light, which shows as pixel value 188 and not 128.
    EXPECT_THAT(screen.Capture().At(32, 32), LooksLike({0, 0, 188}));
}

TEST_F(ModelTest, AnUnsoundFileIsAMistakeOfTheContent) {
    // Each row holds the text to find, its replacement and part of the expected warning. In the
    // first, 30 corners of 12 bytes need 360 bytes, while the view has 140.
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {R"("count": 3)", R"("count": 30)", "beyond its view"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 8,)", "beyond its buffer"},
        {R"("children": [1])", R"("children": [1, 0])", "two parents"},
        {R"("joints": [1])", R"("joints": [7])", "not in the scene"},
        {R"("material": 1)", R"("material": 2)", "material is missing"},
        {R"("output": 3)", R"("output": 0)", "lack values"},
        {R"("buffers": [)", R"("buffers": [{"uri": "/etc/passwd", "byteLength": 4}, )", "not binary glTF"},
    };
    for (const auto& [from, to, complaint] : faults) {
        // The complaint also names the file, so each fault loads from a path of its own. The
        // warning's pattern starts at "glb: " so that it cannot match the complaint inside the
        // path.
        const std::string path = fmt::format("{}.glb", complaint);
        app.AddFile(path, ArmFile(from, to));
        EXPECT_FALSE(content.Load<SceneObject>(path));
        EXPECT_THAT(app.TakeErrors(),
                    testing::ElementsAre(fmt::format("The file \"{}\" cannot be used: it is damaged.", path)));
        EXPECT_THAT(app.TakeWarnings(),
                    testing::ElementsAre(testing::ContainsRegex(fmt::format("glb: .*{}", complaint))));
    }
}

TEST_F(ModelTest, NoDamageToAFileCrashes) {
    // A fixed seed repeats the same 300 files on every run, so a failure can be reproduced.
    RandomGenerator random(1);
    const std::string sound = ArmFile();
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::string bytes = sound;
        // Every third attempt aims at the first 20 bytes, the file header and the first chunk's
        // header, which random places would seldom hit.
        const int place = random.Range(0, attempt % 3 == 0 ? 20 : static_cast<int>(bytes.size()));
        // Changing a digit mostly leaves the JSON readable, so the damage reaches the checks on
        // indices and sizes. If no digit follows, find_first_of gives npos, and the remainder
        // still yields a valid index.
        bytes[bytes.find_first_of("0123456789", place) % bytes.size()] = static_cast<char>('0' + random.Range(0, 10));
        if (attempt % 3 == 0) bytes[place] = static_cast<char>(random.NextBits());
        if (attempt % 10 == 0) bytes.resize(random.Range(0, static_cast<int>(bytes.size())));
        const std::string path = fmt::format("damaged{}.glb", attempt);
        app.AddFile(path, bytes);
        // The load has to finish before the errors are taken, so it is a statement of its own: the
        // order in which arguments are evaluated is not fixed. Damage may go unnoticed, but a
        // failed load must log an error and a successful one none.
        const bool loads = static_cast<bool>(content.Load<SceneObject>(path));
        EXPECT_EQ(loads, app.TakeErrors().empty());
    }
}

}  // namespace
}  // namespace Engine
