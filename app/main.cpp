#include <fmt/format.h>

#include <filesystem>
#include <string_view>

#include "app/modules.hpp"
#include "engine/host/device.hpp"
#include "engine/host/host.hpp"
#include "engine/host/window.hpp"
#include "engine/math/random.hpp"
#include "engine/module.hpp"
#include "engine/storage/preference_store.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Usage = R"(Usage: nestwell [--content DIR]

  --content DIR  play the content in DIR
  --help         show this text
)";

// The program is built into build/<preset>/, two folders below the content's.
fs::path DefaultContentFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path().parent_path() / "content";
}

void Play(const fs::path& contentFolder) {
    if (!fs::is_directory(contentFolder)) {
        throw std::runtime_error(fmt::format("There is no content folder at {}.", contentFolder.string()));
    }

    Engine::Window window({.title = "Nestwell"});
    Engine::Application application({.contentFolder = contentFolder,
                                     .seed = Engine::RandomGenerator::FreshSeed(),
                                     .systemLanguage = Engine::Device::SystemLanguage(),
                                     .printedLevel = Engine::LogLevel::Warning});
    // Once the application runs, so that the player hears of a user without a home.
    application.settings.dataFolder = Engine::UserDataFolder("nestwell");
    // Opened before the host shows the window, so that a second copy of the game stops before it shows anything.
    Engine::Preferences();
    Engine::Register(application);
    Nestwell::RegisterModules(application);

    Engine::Host host(window, application);
    if (!Nestwell::LoadFirstScene()) {
        throw std::runtime_error(fmt::format("The content in {} has no scene to start with.", contentFolder.string()));
    }
    host.Run();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    const bool namesContent = argc == 3 && option == "--content";
    if (argc > 1 && !namesContent) {
        fmt::print(option == "--help" ? stdout : stderr, Usage);
        return option == "--help" ? 0 : 2;
    }

    try {
        Play(namesContent ? argv[2] : DefaultContentFolder());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "nestwell: {}\n", error.what());
        return 1;
    }
}
