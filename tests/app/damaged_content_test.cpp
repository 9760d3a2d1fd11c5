/*
 * Damages copies of the game's content files and checks that each one either loads or is refused
 * with an error that says where the mistake is. The fixture collects the asset paths; for each
 * round AddDamaged adds a copy and names the file that leads to it, Load reads that file, and the
 * test examines the errors. The seed fixes the choice of files and the damage, so a failing run
 * can be repeated.
 */
#include "app/modules.hpp"
#include "engine/assets/verifier.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/utf8.hpp"
#include "tests/support/damage.hpp"
#include "tests/support/test_application.hpp"

// libsndfile loses this block when it refuses a damaged Ogg file, and hands out nothing by which to free it.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init"; }

namespace Nestwell {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

// A damaged copy is loaded beside the sound file, so that what it refers to is read only once.
class DamagedContent : public testing::TestWithParam<int> {
protected:
    static constexpr const char* Folder = NESTWELL_SOURCE_DIR "/content";

    DamagedContent() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder)) {
            const std::string path = entry.path().lexically_relative(Folder);
            if (content.IsAssetPath(path) && path != "project.yaml") paths.push_back(path);
        }
        // Directory iteration has no set order; unsorted, the same seed could pick other files on
        // another machine.
        std::ranges::sort(paths);
    }

    std::string Text(const std::string& path) const { return content.ReadFile(path).value(); }

    // Keeps folder and extension, by which Load decides how to treat a file: the third copy of
    // "scenes/a.yaml" is "scenes/3-a.yaml". The number keeps copies of one file apart.
    std::string AddCopy(const fs::path& original, std::string bytes) {
        const std::string path = original.parent_path() / fmt::format("{}-{}", ++copies, original.filename().string());
        content.AddFile(path, std::move(bytes));
        return path;
    }

    // Gives the file that leads to the damaged one: import settings and patterns are not loaded by themselves.
    std::string AddDamaged(const std::string& path) {
        const std::string damaged = Testing::Damaged(Text(path), random);
        // Taking off the last extension tells import settings from other files: "a.png.yaml" gives
        // "a.png", itself an asset. That asset is then copied intact and only the settings beside
        // it are damaged.
        if (const std::string imported = fs::path(path).replace_extension(); content.IsAssetPath(imported)) {
            const std::string copy = AddCopy(imported, Text(imported));
            content.AddFile(copy + ".yaml", damaged);
            return copy;
        }
        return CopyLeadingTo(path, AddCopy(path, damaged));
    }

    // Follows a pattern to a file that uses it, copies that file with the reference turned to the
    // copy, and repeats this while the user is itself a pattern. A pattern that nothing uses is
    // returned as it is.
    std::string CopyLeadingTo(const std::string& original, const std::string& copy) {
        if (!original.starts_with("patterns/")) return copy;
        const auto user = std::ranges::find_if(paths, [&](const std::string& path) {
            return path != original && path.ends_with(".yaml") && Text(path).find("pattern: " + original) != path.npos;
        });
        if (user == paths.end()) return copy;
        return CopyLeadingTo(*user, AddCopy(*user, Engine::Utf8::Replace(Text(*user), original, copy)));
    }

    bool Load(const std::string& path) {
        using Engine::Object;
        // Scenes are built by name, so folder and extension are taken off: "scenes/3-a.yaml"
        // becomes "3-a".
        const Engine::Handle<Object> loaded = path.starts_with("scenes/")
                                                  ? content.BuildScene(fs::path(path).stem()).As<Object>()
                                                  : content.Load<Object>(path);
        if (!loaded) return false;
        if (loaded.As<Engine::DataAsset>()) Engine::Verify({loaded}, content);
        // A picture is decoded only when its pixels are needed.
        if (path.ends_with(".png")) content.Load<Engine::Texture>(path)->ReadPixels();
        return true;
    }

    // Must precede `content`, which is bound to a service looked up once the application has been
    // built.
    Testing::TestApplication app{{RegisterModules}, {.contentFolder = Folder}};
    Engine::Content& content = Engine::Service<Engine::Content>();
    Engine::RandomGenerator random{static_cast<std::uint64_t>(GetParam())};
    std::vector<std::string> paths;
    int copies = 0;
};

TEST_P(DamagedContent, LoadsOrSaysWhereTheMistakeIs) {
    const Testing::MemoryWatch memory;
    int refused = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string path = AddDamaged(paths[random.NextBits() % paths.size()]);
        const bool isLoaded = Load(path);
        // Taken in every round, so that each error is matched with the path that caused it.
        const std::vector<std::string> errors = app.TakeErrors();
        // A file may load and still report errors; only a silent refusal fails.
        EXPECT_TRUE(isLoaded || !errors.empty()) << path;
        for (const std::string& error : errors) {
            EXPECT_THAT(error, testing::AnyOf(StartsWith(Folder), StartsWith("The picture"), StartsWith("The sound"),
                                              StartsWith("The file")))
                << path;
            // Damaged data must not surface as a failed allocation.
            EXPECT_FALSE(Testing::IsAllocationFailure(error)) << error;
        }
        refused += !errors.empty();
    }
    // Guards the test itself: if none of the 200 copies were refused, the damage would be proving
    // nothing.
    EXPECT_GT(refused, 0);
}

// Seeds 0 to 9, which makes 2000 damaged copies in all.
INSTANTIATE_TEST_SUITE_P(Seeded, DamagedContent, testing::Range(0, 10));

}  // namespace
}  // namespace Nestwell
