#include "engine/audio/audio_device.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_sound.hpp"

namespace Nestwell {
namespace {

using Kavo::Audio::AudioManager;
using Mix = std::vector<Engine::Vector2>;

constexpr float HalfSecond = 0.5f;
// In decibels of full scale: far under the music's quietest half second.
constexpr float Audible = -45;

// The title and the first day as a player hears them, with a category that the player muted in an earlier game.
Mix MixOfTheFirstDay(std::string_view mutedCategory = {}) {
    const Testing::TemporaryFolder store;
    const Engine::ApplicationSettings settings{.dataFolder = store.Path(), .printedLevel = std::nullopt};
    if (!mutedCategory.empty()) {
        const Testing::Driver earlier(settings);
        AudioManager::Mute(mutedCategory, true);
    }
    Testing::Driver game(settings);
    EXPECT_TRUE(game.Service<Engine::AudioDevice>().OpenLoopback());
    const Testing::Recording recording(game);
    game.RunSeconds(2);
    game.Tap("MainMenu/Play");
    game.WaitUntilGone("MainMenu");
    game.FollowTutorial();
    return recording.Mix();
}

float Peak(const Mix& mix) {
    float peak = 0;
    for (const Engine::Vector2& frame : mix) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

// The level of each half second, in decibels of full scale, from the first that is heard.
std::vector<float> HalfSecondLevels(const Mix& mix) {
    const auto frames = static_cast<std::size_t>(HalfSecond * Engine::AudioDevice::LoopbackFrequency);
    std::vector<float> levels;
    for (std::size_t start = 0; start + frames <= mix.size(); start += frames) {
        float power = 0;
        for (std::size_t i = start; i < start + frames; ++i) power += glm::dot(mix[i], mix[i]) / 2;
        const float level = 10 * std::log10(power / static_cast<float>(frames) + 1e-12f);
        if (!levels.empty() || level > Audible) levels.push_back(level);
    }
    return levels;
}

TEST(LongMix, OfTheFirstDayNeverClipsAndKeepsTheMusicUnderTheEffects) {
    EXPECT_LT(Peak(MixOfTheFirstDay()), 1);

    const std::vector<float> music = HalfSecondLevels(MixOfTheFirstDay(AudioManager::sfxCategoryId));
    const std::vector<float> effects = HalfSecondLevels(MixOfTheFirstDay(AudioManager::musicCategoryId));
    ASSERT_FALSE(music.empty() || effects.empty());
    // The menus cross-fade their music, and no half second falls silent.
    EXPECT_GT(std::ranges::min(music), Audible);
    EXPECT_GT(std::ranges::max(effects), std::ranges::max(music) + 4);
}

}  // namespace
}  // namespace Nestwell
