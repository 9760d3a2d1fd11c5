/*
 * Components that exist once per application are created, duplicated, destroyed and carried across
 * scene loads, while their hooks leave words in a trace. The trace is owned jointly by component
 * and test, so it can be read after the component or the whole application is gone. The last test
 * checks that small delegate components forward enabling, disabling and destruction to listeners.
 */
#include "engine/scene/scenes.hpp"
#include "framework/foundation/general/lifecycle_delegates.hpp"
#include "framework/foundation/general/routine_manager.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Singleton {
namespace {

using Engine::SceneObject;

// Writes a different word when a hook runs in the wrong state, so one comparison of the trace
// checks both the order of the hooks and what the singleton reported during them.
class Keeper : public AutoCreatedComponentSingleton<Keeper> {
public:
    std::shared_ptr<std::string> trace = std::make_shared<std::string>();

private:
    // Expects the instance to be registered already but not yet to count as initialized.
    void OnAwake() override { *trace += Instance() == this && !IsInitialized() ? "awake " : "unseen "; }
    void OnInitialized() override { *trace += IsInitialized() ? "initialized " : "early "; }
    void OnStart() override { *trace += "start "; }
    void OnShutdown() override { *trace += "shutdown "; }
};

class Visitor : public WeakComponentSingleton<Visitor> {};

class Hidden : public AutoCreatedComponentSingleton<Hidden> {
public:
    // Starts at a value the test does not expect, so a hook that never ran cannot pass for one
    // that saw None.
    Engine::HideFlags flagsAtAwake = Engine::HideFlags::HideAndDontSave;

private:
    Engine::HideFlags HideFlags() const override { return Engine::HideFlags::HideInHierarchy; }
    void OnAwake() override { flagsAtAwake = GetSceneObject().GetHideFlags(); }
};

TEST(ComponentSingleton, TheFirstRegistersADuplicateGoesAndASuccessorStartsAfresh) {
    Testing::TestApplication app;
    const auto first = Keeper::Instance();
    const auto trace = first->trace;
    const auto duplicate = SceneObject::Create("duplicate")->AddComponent<Keeper>();
    // Empty at once: the duplicate's hooks are passed over from the start, though the component
    // itself stays until the next frame.
    EXPECT_EQ(*duplicate->trace, "");
    app.RunFrames();
    EXPECT_FALSE(duplicate);
    // The name belongs to the object made on demand, which shows that the duplicate did not take
    // over.
    EXPECT_EQ(Keeper::Instance()->Name(), "_Keeper");

    Engine::DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(*trace, "awake initialized start shutdown ");
    EXPECT_FALSE(Keeper::IsInitialized());
    // A new component with a new trace. "start" is missing because no frame has run since it was
    // made.
    EXPECT_EQ(*Keeper::Instance()->trace, "awake initialized ");
}

TEST(ComponentSingleton, AnObjectThatItMakesIsHiddenOnlyAfterItsHooks) {
    using enum Engine::HideFlags;
    Testing::TestApplication app;
    const auto hidden = Hidden::Instance();
    EXPECT_EQ(hidden->flagsAtAwake, None);
    EXPECT_EQ(hidden->GetSceneObject().GetHideFlags(), HideInHierarchy);
    EXPECT_EQ(General::RoutineManager::Instance()->GetSceneObject().GetHideFlags(), HideInHierarchy | NotEditable);
}

// The singleton sits on the child, yet its plain parent survives the load too. The weak one goes
// with its scene, and asking for it does not make another.
TEST(ComponentSingleton, KeepsItsWholeTreeAcrossLoadsUnlessItIsWeak) {
    Testing::TestApplication app;
    const auto root = SceneObject::Create("root");
    SceneObject::Create("child", root)->AddComponent<Keeper>();
    SceneObject::Create("weak")->AddComponent<Visitor>();
    app.AddFile("scenes/Next.yaml", "objects: []");
    Engine::Service<Engine::Scenes>().Load("Next");
    EXPECT_TRUE(root);
    EXPECT_FALSE(Visitor::Instance());
}

// The trace is read after the application has ended. Neither "start" nor "shutdown" appears, since
// no frame ran and quitting skips the latter. The second run must give the same text, so no
// instance may linger in static state.
TEST(ComponentSingleton, SkipsItsShutdownAtQuitAndIsNewInTheNextRun) {
    for (int run = 0; run < 2; ++run) {
        std::shared_ptr<std::string> trace;
        {
            Testing::TestApplication app;
            trace = Keeper::Instance()->trace;
        }
        EXPECT_EQ(*trace, "awake initialized ");
    }
}

TEST(LifecycleDelegates, PassTheirHooksOn) {
    Testing::TestApplication app;
    std::string trace;
    const auto object = SceneObject::Create("a");
    // Already enabled when the listeners are added, so the trace does not begin with a plus.
    const auto toggles = object->AddComponent<General::OnEnableDelegate>();
    toggles->OnEnabled.Add([&] { trace += '+'; });
    toggles->OnDisabled.Add([&] { trace += '-'; });
    object->AddComponent<General::OnDestroyDelegate>()->OnDestroyed.Add([&](auto gone) { trace += gone->Name(); });
    object->SetActive(false);
    object->SetActive(true);
    // Destroying an active object disables it first, which adds the second minus, and its name can
    // still be read in the destroy listener.
    Engine::DestroyImmediate(object);
    EXPECT_EQ(trace, "-+-a");
}

}  // namespace
}  // namespace Kavo::Singleton
