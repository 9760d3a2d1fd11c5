#include <fmt/format.h>

#include <filesystem>
#include <string_view>

#include "app/modules.hpp"
#include "engine/core/notices.hpp"
#include "engine/host/device.hpp"
#include "engine/host/host.hpp"
#include "engine/host/message_box.hpp"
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
        const std::string folder = contentFolder.string();
        throw Engine::PlayerError(
            {fmt::format("The game's content is missing: there is no folder {}. Install the game again, or name its "
                         "content with --content DIR.",
                         folder),
             fmt::format("Die Inhalte des Spiels fehlen: Es gibt keinen Ordner {}. Installiere das Spiel neu, oder gib "
                         "seine Inhalte mit --content ORDNER an.",
                         folder)});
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
        const std::string folder = contentFolder.string();
        throw Engine::PlayerError(
            {fmt::format("The content in {} has no scene to start with. Install the game again.", folder),
             fmt::format("Die Inhalte in {} haben keine Szene, mit der das Spiel beginnt. Installiere das Spiel neu.",
                         folder)});
    }
    host.Run();
}

// On the terminal in English, and in a box in the system's language, since a game started from a menu has no terminal.
void SayWhyItCannotStart(const std::exception& error) {
    fmt::print(stderr, "nestwell: {}\n", error.what());
    const std::string language = Engine::Device::SystemLanguage();
    const Engine::PlayerWords title{"Nestwell cannot start", "Nestwell kann nicht starten"};
    Engine::ShowMessageBox(title.In(language), Engine::WhyItCannotStart(error).In(language));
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
        SayWhyItCannotStart(error);
        return 1;
    }
}
