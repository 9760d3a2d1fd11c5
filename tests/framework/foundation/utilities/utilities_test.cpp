/*
 * Counters, scene loading, layer masks, camera lookup and messages are driven through an
 * application whose time moves in fixed steps. Callbacks append words to one shared list, and Run
 * marks the end of each frame there, so a single string shows both what was called and in which
 * frame. Warnings and errors are taken from the application's log.
 */
#include "engine/render/camera.hpp"
#include "framework/foundation/module.hpp"
#include "framework/foundation/utilities/counter_utility.hpp"
#include "framework/foundation/utilities/layer_utility.hpp"
#include "framework/foundation/utilities/message_utility.hpp"
#include "framework/foundation/utilities/scene_utility.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Utilities {
namespace {

using testing::ElementsAre;

class Utilities : public testing::Test {
protected:
    // Makes a listener for any number of arguments: it joins the word and the values into one
    // entry, so Note("done ") called with Yard adds "done Yard", and without arguments the word
    // stands alone.
    auto Note(std::string word) {
        return [this, word](auto... values) { heard.push_back((word + ... + fmt::to_string(values))); };
    }

    // Frames of a quarter of a second, each followed by a bar.
    std::string Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            app.Step(0.25f);
            heard.emplace_back("|");
        }
        // Empties the list as it reads it, so a second call would report only its own frames.
        return fmt::format("{}", fmt::join(std::exchange(heard, {}), " "));
    }

    std::vector<std::string> heard;
    Testing::TestApplication app{{RegisterFoundation}};
};

// At double speed a frame is 0.5 of game time, so the delay of 1 is over in the second frame. The
// count then advances by 0.25 of its one real second per frame: 7.5, 5, 2.5, 0. Halves round to
// the even number, hence 8 and 2.
TEST_F(Utilities, AnIntCountWaitsInGameTimeAndCountsInRealTime) {
    Engine::Time::SetScale(2);
    CounterUtility::StartCountUpTime(10, 0, 1, 1, Note(""), Note("start"), Note("end"));
    EXPECT_EQ(Run(6), "| start 8 | 5 | 2 | 0 end | |");
}

// At 3 per second a frame adds 0.75, so -1 becomes -0.25 and the next step would overshoot to 0.5.
// The value is held at the target itself, which is why comparing floats with == works here. The
// empty start callback is allowed.
TEST_F(Utilities, AFloatCountEndsExactlyAndCompletesAFrameLater) {
    CounterUtility::StartFloatCountUp(
        -1, 0.1f, 3, 0, [&](float value) { heard.push_back(value == 0.1f ? "there" : "near"); }, {}, Note("end"));
    EXPECT_EQ(Run(3), "near | there | end |");
}

// Start and end both come before the first bar, and no value is reported in between.
TEST_F(Utilities, ACountWithNowhereToGoStillEnds) {
    CounterUtility::StartCountUpTime(5, 5, 1, 0, Note(""), Note("start"), Note("end"));
    CounterUtility::StartFloatCountUpByTime(5, 5, 1, 0, Note(""), Note("start"), Note("end"));
    EXPECT_EQ(Run(1), "start end start end |");
}

TEST_F(Utilities, ScenesLoadOneAtATimeEvenWhenAListenerFails) {
    app.AddFile("scenes/Yard.yaml", "[]");
    SceneUtility::OnStartLoadLevel().Add(Note("start "));
    // Stands between the start and the end of a load. Its exception is logged, and the scene must
    // still arrive.
    SceneUtility::OnStartLoadLevel().Add([] { throw std::runtime_error("clumsy listener"); });
    SceneUtility::OnFinishedLoadLevel().Add(Note("finish "));

    SceneUtility::LoadScene("Yard", Note("done "));
    // Refused while the first load is under way. Its callback is dropped and not queued, so "done
    // Barn" never appears.
    SceneUtility::LoadScene("Barn", Note("done "));
    EXPECT_TRUE(SceneUtility::IsCurrentlyLoading());
    EXPECT_THAT(app.TakeWarnings(), ElementsAre("Tried to load two scenes simultaneously. Second loading skipped."));
    EXPECT_TRUE(app.LoggedError("clumsy listener"));

    app.RunFrames(10);
    EXPECT_THAT(heard, ElementsAre("start Yard", "finish Yard", "done Yard"));
    EXPECT_TRUE(Engine::Service<Engine::Scenes>().IsLoaded("Yard"));
    EXPECT_FALSE(SceneUtility::IsCurrentlyLoading());
    // Back at zero once the load is over; it does not stay at the finished value.
    EXPECT_EQ(SceneUtility::LoadingProgress(), 0);
}

// Layers 0 and 5 give 1 + 32 = 33. The unknown name lands on bit 31, as -1 does when wrapped to 32
// layers, and "UI" is bit 5. Layer 37 wraps to 5, which the mask 33 contains.
TEST_F(Utilities, LayerNumbersWrapAround) {
    EXPECT_EQ(LayerMaskUtility::OnlyIncluding({0, 5}).bits, 33);
    EXPECT_EQ(LayerMaskUtility::OnlyIncluding({"UI", "Nowhere"}).bits, INT32_MIN | 32);
    EXPECT_EQ(LayerMaskUtility::EverythingBut({0}).bits, -2);
    EXPECT_TRUE(LayerMaskUtility::ContainsLayer(33, 37));
}

TEST_F(Utilities, FindsTheCameraThatRendersALayer) {
    const auto world = Engine::SceneObject::Create("World")->AddComponent<Engine::Camera>();
    const auto overlay = Engine::SceneObject::Create("Overlay")->AddComponent<Engine::Camera>();
    // Leaves the overlay as the one camera that draws the interface layer. Once it is disabled,
    // the world camera must not be returned in its place.
    world->SetCullingMask(LayerMaskUtility::EverythingBut({Engine::InterfaceLayer}));
    EXPECT_EQ(CameraUtility::FindCameraForLayer(Engine::InterfaceLayer), overlay);
    overlay->SetEnabled(false);
    EXPECT_FALSE(CameraUtility::FindCameraForLayer(Engine::InterfaceLayer));
}

TEST_F(Utilities, AMessageMayRequireAReceiver) {
    const auto nobody = Engine::SceneObject::Create("Nobody");
    MessageUtility::SendMessage(*nobody, "Sit", SendMessageOptions::DontRequireReceiver);
    MessageUtility::BroadcastMessage(*nobody, "Stay", 3);
    // Exactly one error: the first message allowed for having no receiver, while the broadcast did
    // not.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("Stay")));
}

}  // namespace
}  // namespace Kavo::Utilities
