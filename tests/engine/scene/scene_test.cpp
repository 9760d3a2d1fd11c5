/*
 * Checks the life of scene objects: the order of their hooks, activation, destruction, searches,
 * messages, timed calls, coroutines, parenting, cloning and scene loading. Probe and Ticker write
 * each hook into one Trace, a service of the running application, as the object's name and the
 * event. A test acts, lets frames pass, and compares what TakeTrace returns. Since taking empties
 * the trace, each comparison covers just the events since the one before.
 */
#include "engine/core/data_asset.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Trace {
    std::string text;
};

std::string TakeTrace() { return std::exchange(Service<Trace>().text, {}); }

struct IMarker {
    virtual ~IMarker() = default;
};

class Probe : public Component, public IMarker {
public:
    // The fields described here can be set from yaml and are carried into a clone. `working` is
    // left out, and the cloning test relies on that.
    static void Describe(Type<Probe>& type) {
        type.Base<Component>()
            .Field("sleeps", &Probe::sleeps)
            .Field("others", &Probe::others)
            .Field("asset", &Probe::asset)
            .Message("Note", &Probe::Note)
            .Message("Ping", &Probe::Ping);
    }

    void Note(const std::string& event) { Service<Trace>().text += fmt::format("{}.{} ", Name(), event); }
    void Ping() { Note("ping"); }

    void Awake() override {
        Note("awake");
        // The flag is cleared as it is read, so a probe puts itself to sleep at most once.
        if (std::exchange(sleeps, false)) GetSceneObject().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    bool sleeps = false;
    std::vector<Handle<Probe>> others;
    Handle<DataAsset> asset;
    int working = 0;
};

class Ticker : public Probe {
public:
    // The routine stops at its first yield with `working` still 0, and each resumption adds one.
    // It has no end of its own, so `working` counts the frames it lived through.
    Coroutine Tick() {
        for (;; ++working) co_yield NextFrame();
    }

    Callback<> onUpdate;

private:
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void LateUpdate() override { Note("late"); }
    void Update() override {
        // The callback runs before the note, so one that throws leaves no "update" in the trace.
        onUpdate();
        Note("update");
    }
};

class Scene : public testing::Test {
protected:
    // The types must be known before any yaml names them.
    Scene() { app.Types().Add<Probe, Ticker>(); }

    // Drops the awake and enable events of spawning, so that a test's trace starts with what it
    // does itself.
    Handle<SceneObject> SpawnQuietly(std::string yaml) {
        const auto object = app.Spawn(std::move(yaml));
        TakeTrace();
        return object;
    }

    Testing::TestApplication app;
};

TEST_F(Scene, HooksRunInTheirOrder) {
    const auto object = SceneObject::Create("a");
    object->AddComponent<Ticker>();
    EXPECT_EQ(TakeTrace(), "a.awake a.enable ");
    // Two fixed steps fit into 0.045 seconds. The start comes before them, in the object's first
    // frame and not on creation.
    app.Step(0.045f);
    EXPECT_EQ(TakeTrace(), "a.start a.fixed a.fixed a.update a.late ");

    object->SetActive(false);
    object->SetActive(true);
    // Destroy leaves the object alive for the coming frame: it still gets its update and late
    // update, and only then is it disabled and destroyed. That frame of 0.001 seconds is too short
    // for another fixed step.
    Destroy(object);
    app.Step(0.001f);
    EXPECT_EQ(TakeTrace(), "a.disable a.enable a.update a.late a.disable a.destroy ");
}

TEST_F(Scene, WakingMayDeactivateItsOwnObject) {
    // An object that goes to sleep in its own Awake is not enabled, and its children do not wake.
    // Activating it later enables it without a second Awake, and b then wakes for the first time.
    const auto object = app.Spawn("{name: a, Probe: {sleeps: true}, children: [{name: b, Probe: }]}");
    EXPECT_EQ(TakeTrace(), "a.awake ");
    object->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.enable b.awake b.enable ");
}

TEST_F(Scene, AHookMayFailOrDestroyItsOwnTreeAndTheFrameGoesOn) {
    const auto doomed = SpawnQuietly("{name: a, Ticker: , children: [{name: b, Ticker: }]}");
    const auto failing = SpawnQuietly("{name: c, children: [{name: d, Ticker: }]}");
    SpawnQuietly("{name: e, Ticker: }");
    // The whole tree goes while a is in its Update. The hook still runs to its end and notes
    // a.update, but b gets no update.
    doomed->GetComponent<Ticker>()->onUpdate = [doomed] { DestroyImmediate(doomed); };
    // By now the other object is destroyed, so this call throws. The error is logged with the path
    // c/d, d.update is missing, and yet e gets its update and d its late update.
    failing->GetComponentInChildren<Ticker>()->onUpdate = [doomed] { doomed->SetActive(true); };
    app.Step(0.001f);

    EXPECT_THAT(TakeTrace(),
                testing::EndsWith("a.disable b.disable a.destroy b.destroy a.update e.update d.late e.late "));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("The Engine.SceneObject has been destroyed. [c/d]"));
}

TEST_F(Scene, DelayedDestructionWaitsForScaledTime) {
    const auto object = SceneObject::Create("a");
    Destroy(object, 1);
    // 0.9 seconds fall short of the delay of 1, and 0.2 more pass it, so the result does not hang
    // on the exact frame.
    app.RunSeconds(0.9f);
    EXPECT_TRUE(object);
    app.RunSeconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(Scene, SearchesAndMessagesTreatInactiveObjectsDifferently) {
    const auto root = SpawnQuietly(R"(
        name: a
        Probe:
        children:
          - {name: b, Probe: , children: [{name: c, Probe: }]}
          - {name: never, active: false, Probe: }
          - {name: d, Probe: })");
    // b and c woke before this, while `never` has not woken at all. That is the difference the
    // broadcast below shows: it reaches b and c though they are inactive, but not `never`.
    root->FindChild("b")->SetActive(false);
    TakeTrace();

    // The search is by an interface that is no component itself. Without inactive objects it finds
    // a and d; with them, all five probes.
    EXPECT_EQ(root->GetComponentsInChildren<IMarker>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<IMarker>(true).size(), 5u);
    EXPECT_EQ(root->FindChild("b/c")->GetComponentsInParent<Probe>(true).size(), 3u);
    EXPECT_TRUE(SceneObject::Find("/a/d"));
    EXPECT_FALSE(SceneObject::Find("c"));

    EXPECT_TRUE(root->BroadcastMessage("Note", "hi"));
    EXPECT_EQ(TakeTrace(), "a.hi b.hi c.hi d.hi ");
    // Ping takes no argument, so the 3 is dropped. Note wants a string, and the number sent to it
    // below is an error.
    root->FindChild("b/c")->SendMessageUpwards("Ping", 3);
    EXPECT_EQ(TakeTrace(), "c.ping b.ping a.ping ");
    EXPECT_FALSE(root->SendMessage("Unheard"));
    root->SendMessage("Note", 3);
    EXPECT_TRUE(app.LoggedError("was sent a int"));
}

TEST_F(Scene, ScheduledCallsRepeatAtMostOnceAFrameUntilCancelled) {
    const auto probe = SpawnQuietly("{name: a, Probe: }")->GetComponent<Probe>();
    // The first call is due after 0.04 seconds. An interval of 0 must then mean once a frame, not
    // an endless loop within one: four frames give two calls.
    probe->InvokeRepeating("Ping", 0.04f, 0);
    app.RunFrames(4);
    EXPECT_EQ(TakeTrace(), "a.ping a.ping ");
    probe->CancelInvoke();
    app.RunFrames(4);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Scene, RoutinesSurviveDisablingButNotDeactivation) {
    const auto ticker = SceneObject::Create("a")->AddComponent<Ticker>();
    ticker->StartRoutine(ticker->Tick());
    // A disabled component keeps its routine, so two frames bring `working` to 2. Deactivating the
    // object ends the routine, and activating it again does not bring it back, so the count stays
    // at 2.
    ticker->SetEnabled(false);
    app.RunFrames(2);
    ticker->GetSceneObject().SetActive(false);
    ticker->GetSceneObject().SetActive(true);
    app.RunFrames(2);
    EXPECT_EQ(ticker->working, 2);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacementAndRefusesCircles) {
    const auto parent = app.Spawn("{name: p, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    const auto child = app.Spawn("{name: c, position: [3, 0, 0]}");
    const Transform& transform = child->GetTransform();
    child->SetParent(parent);
    // The child is 2 to the right of the parent. Turned back by 90 degrees and divided by the
    // scale of 2, that is 1 forward. Its world scale stays 1 under a parent of scale 2.
    EXPECT_TRUE(Approximately(transform.LocalPosition(), Vector3(0, 0, 1)));
    EXPECT_TRUE(Approximately(transform.LossyScale(), Vector3(1)));

    // The step is along the parent's own forward, which points to world x, and is not scaled. The
    // child goes along from 3 to 4.
    parent->GetTransform().Translate({0, 0, 1});
    EXPECT_TRUE(Approximately(transform.Position(), Vector3(4, 0, 0)));
    parent->SetParent(child);
    EXPECT_TRUE(app.LoggedError("below itself"));
}

TEST_F(Scene, ACloneRemapsWhatIsInsideAndSharesWhatIsNot) {
    const auto outside = SpawnQuietly("{name: out, Probe: }")->GetComponent<Probe>();
    const auto original = app.Load<Probe>("{name: a, Probe: {others: [b]}, children: [{name: b, Probe: }]}");
    original->others.push_back(outside);
    original->asset = CreateAsset<DataAsset>();
    original->working = 9;
    // What is loaded as an asset stays asleep: no hook runs until it is instantiated.
    EXPECT_EQ(TakeTrace(), "");

    const auto clone = Instantiate(original->GetSceneObject());
    const auto probe = clone->GetComponent<Probe>();
    EXPECT_EQ(TakeTrace(), "a(Clone).awake a(Clone).enable b.awake b.enable ");
    // The reference to b points into the copied tree and so leads to the clone's own b. The one to
    // `outside` stays as it was.
    EXPECT_THAT(probe->others, ElementsAre(clone->FindChild("b")->GetComponent<Probe>(), outside));
    EXPECT_EQ(probe->asset, original->asset);
    EXPECT_EQ(probe->working, 0);
}

TEST_F(Scene, ASingleLoadDestroysTheOldSceneFirstAndSparesWhatIsKept) {
    app.AddFile("scenes/One.yaml", "objects: [{name: one, Probe: }, {name: kept, children: [{name: leaf}]}]");
    app.AddFile("scenes/Two.yaml", "objects: [{name: two, Probe: }]");
    Scenes& scenes = Service<Scenes>();
    scenes.Load("One");
    // Keeping a leaf keeps the whole tree it belongs to, up to its root `kept`.
    scenes.KeepAcrossLoads(*SceneObject::Find("leaf"));
    TakeTrace();

    const auto loading = scenes.LoadAsync("Two");
    EXPECT_FALSE(loading->isDone);
    app.RunFrames(3);
    EXPECT_TRUE(loading->isDone);
    // The old scene is gone before anything in the new one wakes.
    EXPECT_EQ(TakeTrace(), "one.disable one.destroy two.awake two.enable ");
    EXPECT_TRUE(SceneObject::Find("kept"));

    scenes.Load("One", LoadSceneMode::Additive);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes.ActiveName(), "Two");
    scenes.Unload("One");
    EXPECT_TRUE(SceneObject::Find("two") && !SceneObject::Find("one"));

    // A load that fails still finishes, so nobody waits for it forever, and the current scene
    // stays.
    const auto unknown = scenes.LoadAsync("../Nowhere");
    app.RunFrames(3);
    EXPECT_TRUE(unknown->isDone && app.LoggedError("Nowhere") && SceneObject::Find("two"));
}

TEST(Quitting, IsAnnouncedBeforeAnythingIsDestroyed) {
    std::string trace;
    {
        Testing::TestApplication app;
        SceneObject::Create("a")->AddComponent<Probe>();
        SceneObject::Create("b")->AddComponent<Probe>();
        TakeTrace();
        // The trace is a service of the application, so it has to be fetched during teardown into
        // a string that outlives it. Every object hears of the quitting first, then they go in
        // reverse order of creation.
        app.onTeardown.Add([&trace] { trace = TakeTrace(); });
    }
    EXPECT_EQ(trace, "a.quit b.quit b.disable b.destroy a.disable a.destroy ");
}

}  // namespace
}  // namespace Engine
