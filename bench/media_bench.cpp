/*
 * Times the work on the shipped media: animating models, loading the sounds and decoding the
 * pictures. The first two go through an application and its content service, while the pictures
 * are handed to the decoder directly as bytes.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.hpp"
#include "engine/assets/content.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/module.hpp"
#include "engine/render/picture.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/storage/files.hpp"

namespace {

using namespace Engine;

// Built from the path the compiler knew this source file by, so the source tree must still be
// there when the benchmark runs.
const std::filesystem::path ContentFolder = std::filesystem::path(__FILE__).parent_path() / "../content";

void AnimateThirtyAnimals(benchmark::State& state) {
    Application application({.contentFolder = ContentFolder});
    Register(application);
    Content& content = Service<Content>();
    // The state loops, so the cats keep moving however many frames are timed.
    content.AddFile("cat.yaml",
                    "{template: models/animals/cat.glb, Animator: {controller: {states: {name: Idle, loop: true}}}}");
    for (int i = 0; i < 30; ++i) Instantiate(content.Load<SceneObject>("cat.yaml"));
    for (auto _ : state) application.Step(1.0f / 60);
}
BENCHMARK(AnimateThirtyAnimals)->Unit(benchmark::kMicrosecond);

void LoadEverySound(benchmark::State& state) {
    for (auto _ : state) {
        // A new application in each pass, so that no clip comes from the content of the pass
        // before. Its setup is part of the time.
        Application application({.contentFolder = ContentFolder});
        Register(application);
        for (const auto& file : std::filesystem::directory_iterator(ContentFolder / "sounds")) {
            if (file.path().extension() != ".ogg") continue;
            Service<Content>().Load<AudioClip>("sounds/" + file.path().filename().string());
        }
    }
}
BENCHMARK(LoadEverySound)->Unit(benchmark::kMillisecond);

// The shipped pictures are PNG files, and all of them are decoded by the time the late game has been seen.
void DecodeEveryPicture(benchmark::State& state) {
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentFolder)) {
        // Read ahead of the loop, so that the disk is not timed.
        if (file.path().extension() == ".png") files.push_back(Files::Read(file.path()).value());
    }
    for (auto _ : state) {
        // One iteration decodes the whole set, so the time is to be read together with the number
        // of pictures.
        for (const std::string& file : files) benchmark::DoNotOptimize(Picture::Decode(AsBytes(file)));
    }
    state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(DecodeEveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace
