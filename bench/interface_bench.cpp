/*
 * Times a frame of a canvas with a grid of cards, once with nothing changed and once with one
 * label rewritten before each frame, so that the difference is the price of a single changed text.
 * Both build the same screen, whose constructor already steps once to keep the first frame out of
 * the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/module.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/text.hpp"

namespace {

using namespace Engine;

// A grid of a hundred labelled cards.
struct CardScreen {
    CardScreen() {
        Register(application);
        const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GridLayoutGroup>();
        for (int i = 0; i < 100; ++i) {
            const Handle<SceneObject> card = SceneObject::Create("Card", canvas);
            card->AddComponent<Image>();
            // Each card overwrites it, so it ends as the last one's label, "Guest 99".
            label = SceneObject::Create("Label", card)->AddComponent<Text>();
            label->SetText(fmt::format("Guest {}", i));
        }
        Step();
    }

    void Step() { application.Step(1.0f / 60); }

    Application application;
    Handle<Text> label;
};

void UnchangedCanvas(benchmark::State& state) {
    CardScreen screen;
    for (auto _ : state) screen.Step();
}
BENCHMARK(UnchangedCanvas)->Unit(benchmark::kMicrosecond);

void CanvasWithACounter(benchmark::State& state) {
    CardScreen screen;
    int count = 0;
    for (auto _ : state) {
        // Counts up before writing, so the text differs in each frame.
        screen.label->SetText(std::to_string(++count));
        screen.Step();
    }
}
BENCHMARK(CanvasWithACounter)->Unit(benchmark::kMicrosecond);

}  // namespace
