/*
 * Runs actions that deal with components, tags, hierarchy, transforms, messages, animators,
 * particles, cameras and materials on small spawned scenes, and checks the scene as well as the
 * values written to machine parameters. Most tests go through `Run` or its shortcut `Found`, which
 * returns the object stored as `$Found`. `Ear` is a component that records the messages it
 * receives, so that delivery and scheduling can be counted. The animator tests build on the same
 * fixture and add a controller and a child that plays it. Actions in one text run in the order
 * written, and several cases depend on that.
 */
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "tests/framework/actions/action_fixture.hpp"

namespace {

using namespace Engine;
using testing::ElementsAre;

// Receives messages and remembers them: `heard` keeps the arguments in order of arrival and
// `rings` counts calls without one.
struct Ear : Component {
    static void Describe(Type<Ear>& type) {
        // The messages are bound to names here, and the actions reach the methods by these names,
        // not by the C++ ones.
        type.Base<Component>().Named("Testing.Ear").Message("Hear", &Ear::Hear).Message("Ring", &Ear::Ring);
    }

    void Hear(int number) { heard.push_back(number); }
    void Ring() { ++rings; }

    std::vector<int> heard;
    int rings = 0;
};

struct SceneActionsTest : Testing::ActionFixture {
    // The type must be registered before a scene text or an action names it.
    SceneActionsTest() { app.Types().Add<Ear>(); }

    // Returns an empty handle if the action stored nothing, so a caller can test for a miss
    // directly.
    Handle<Object> Found(const std::string& action, Handle<Object> target, Handle<Object> other = {}) {
        return Run(action, target, other)->GetObject("Found");
    }
};

TEST_F(SceneActionsTest, ComponentsAreAddedAndFoundByTheNameOfTheirClass) {
    const auto hutch = app.Spawn("{SphereCollider: {}, children: [{name: Door, active: false, BoxCollider: {}}]}");
    // The class name may carry an assembly name after a comma, which doesn't hinder the lookup.
    const auto ear = Found("AddComponent: {@, type: 'Testing.Ear, Tests', result: $Found}", hutch);
    ASSERT_TRUE(ear);
    EXPECT_EQ(Found("GetComponent: {@, type: Ear, result: $Found}", hutch), ear);
    // A base class finds the derived SphereCollider.
    EXPECT_EQ(Found("GetComponent: {@, type: Collider, result: $Found}", hutch), hutch->GetComponent<Collider>());
    EXPECT_TRUE(Found("GetComponentInChildren: {@, type: Engine.Collider, result: $Found}", hutch));
    EXPECT_TRUE(
        Found("GetComponentInChildren: {@, type: Engine.BoxCollider, includeInactive: true, result: $Found}", hutch));

    // `Other` starts out as the ear. False means that it still holds an object after the action,
    // true that the action has overwritten it with nothing. The BoxCollider row gives nothing
    // because Door is inactive, in contrast to the search with includeInactive above.
    const std::pair<const char*, bool> misses[] = {
        {"AddComponent: {type: Ear", false},
        {"AddComponent: {type: Engine.Collider", false},
        {"AddComponent: {type: Engine.Material", false},
        {"GetComponentInChildren: {type: Testing.Ear", false},
        {"GetComponentInChildren: {type: Engine.BoxCollider", true},
        {"GetComponent: {type: Camera", true},
    };
    // The texts are left open so that the shared settings and the closing brace can be appended
    // here.
    for (const auto& [action, writesNone] : misses)
        EXPECT_EQ(!Run(action + std::string(", @, result: $Other}"), hutch, ear)->GetObject("Other"), writesNone)
            << action;
}

TEST_F(SceneActionsTest, TheClosestTaggedObjectIsNeverTheTargetAndTheEarlierOfTwo) {
    const auto yard = app.Spawn(R"(children: [{name: Own}, {name: Far, position: [9, 0, 0]},
        {name: Left, position: [-2, 0, 0]}, {name: Right, position: [2, 0, 0]}, {name: Hidden, active: false}])");
    const auto own = yard->FindChild("Own");
    const char* closest = "FindClosestWithTag: {@, tag: Toy, result: $Found}";
    own->SetTag("Toy");
    // Own is the sole object with the tag so far, and it is the target itself, so nothing is
    // found.
    EXPECT_FALSE(Found(closest, own));
    // The second SetTag takes the tag off the parent again but not off its children. Otherwise the
    // yard, at distance 0, would be the closest toy.
    Run("SetTag: {@, tag: Toy, includeChildren: true}, SetTag: {@, tag: Yard}", yard);
    EXPECT_EQ(yard->FindChild("Hidden")->Tag(), "Toy");
    // Left and Right are both 2 away, and the earlier one wins. Hidden has the tag and lies at
    // distance 0 but is inactive, so it doesn't count.
    EXPECT_EQ(Found(closest, own), yard->FindChild("Left"));
    EXPECT_EQ(Found("FindWithTag: {tag: Yard, result: $Found}", {}), yard);
}

TEST_F(SceneActionsTest, ACopyTakesWhatIsUnsetFromItsParent) {
    const auto ball = app.Load<SceneObject>("{name: Ball, scale: 3}");
    const auto shelf = app.Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    // Both ways of creating copies must place them alike; they differ only in how the copy goes
    // away.
    for (const bool usePool : {false, true}) {
        const auto make = [&](std::string_view settings) {
            const auto action =
                fmt::format("SceneObject.Instantiate: {{@, parentObject: $Other, usePool: {}, result: $Found, {}}}",
                            usePool, settings);
            return Found(action, ball, shelf).As<SceneObject>();
        };
        // `~` marks a value as unset, which is not the same as leaving the field out: the second
        // copy doesn't mention the position and gets its default, the world origin.
        const auto placed = make("position: ~, rotation: ~, localScale: ~"), atOrigin = make("localScale: [4, 4, 4]");
        EXPECT_EQ(placed->Parent(), shelf.Get());
        EXPECT_TRUE(Near(placed->GetTransform().LocalPosition(), {}));
        EXPECT_TRUE(Near(placed->GetTransform().LocalRotation(), {}));
        // The copy has a local scale of 1 and so the shelf's world scale of 2, not the scale of 3
        // that Ball brings along.
        EXPECT_TRUE(Near(placed->GetTransform().LocalScale(), Vector3(1)));
        // The parent is at [1, 2, 3], so this holds only if the default position is taken in world
        // space.
        EXPECT_TRUE(Near(atOrigin->GetTransform().Position(), {}));
        EXPECT_TRUE(Near(atOrigin->GetTransform().LocalScale(), Vector3(4)));

        Run(fmt::format("SceneObject.Destroy: {{@, time: 0.5, usePool: {}}}", usePool), placed);
        app.RunFrames();
        // A pooled object is switched off at once in spite of the delay of 0.5 s, while one
        // without a pool stays active until the time is up.
        EXPECT_EQ(placed->IsActiveInHierarchy(), !usePool);
        app.RunSeconds(0.6f);
        // After 0.6 s the plain copy is destroyed and its handle is empty. The pooled one still
        // exists, waiting inactive.
        EXPECT_EQ(bool(placed), usePool);
    }
}

TEST_F(SceneActionsTest, MessagesGoTheirWayWithTheChosenArgument) {
    const auto top = app.Spawn("{Ear: {}, children: [{name: Middle, Ear: {}, children: [{name: Bottom, Ear: {}}]}]}");
    // The numbers tell the routes apart: 1 goes to Middle alone, 2 to Middle and its parent, 3 to
    // Middle and its child. Ring takes no argument, so a call with a Vector3 doesn't reach it, and
    // a message without a receiver does no harm.
    Run(R"(SceneObject.SendMessage: {@, message: Hear, parameterType: Int, intParameter: 1},
           SendMessageUpwards: {@, message: Hear, parameterType: Int, intParameter: 2},
           BroadcastMessage: {@, message: Hear, parameterType: Int, intParameter: 3},
           BroadcastMessage: {@, message: Ring, parameterType: Vector3}, BroadcastMessage: {@, message: Unheard})",
        top->FindChild("Middle"));
    // The parent comes before its children: index 0 is the top, 1 is Middle and 2 is Bottom.
    const auto ears = top->GetComponentsInChildren<Ear>();
    EXPECT_THAT(ears[0]->heard, ElementsAre(2));
    EXPECT_THAT(ears[1]->heard, ElementsAre(1, 2, 3));
    EXPECT_THAT(ears[2]->heard, ElementsAre(3));
    EXPECT_EQ(ears[1]->rings, 0);
}

TEST_F(SceneActionsTest, TransformActionsWorkInTheirSpaces) {
    // The object stands at x = 1, is turned so that its z axis points along world x, and is scaled
    // by 2. A point is scaled, turned and moved (2 + 1 = 3), a vector is not moved (2), and a
    // direction is not scaled either. Translate works in the object's own space by default but
    // ignores the scale (1 + 1 = 2), while Rotate uses world axes unless told otherwise, hence 30
    // on z instead of x.
    const std::pair<const char*, Vector3> cases[] = {
        {"TransformPoint: {@, point: [0, 0, 1], result: $Vector}", {3, 0, 0}},
        {"TransformVector: {@, vector: [0, 0, 1], result: $Vector}", {2, 0, 0}},
        {"InverseTransformDirection: {@, direction: [1, 0, 0], result: $Vector}", {0, 0, 1}},
        {"Translate: {@, translation: [0, 0, 1]}, Transform.GetPosition: {@, result: $Vector}", {2, 0, 0}},
        {"RotateAround: {@, axis: [0, 1, 0], angle: 90}, Transform.GetPosition: {@, result: $Vector}", {0, 0, -1}},
        {"Rotate: {@, eulerAngles: [30, 0, 0]}, GetEulerAngles: {@, result: $Vector}", {0, 90, 30}},
        {"Rotate: {@, eulerAngles: [30, 0, 0], space: Self}, GetEulerAngles: {@, result: $Vector}", {30, 90, 0}},
        {"Transform.LookAt: {@, target: [2, 0, 1]}, GetEulerAngles: {@, result: $Vector}", {0, 45, 0}},
    };
    for (const auto& [actions, expected] : cases) {
        // The actions change the object, so each row needs a new one.
        const auto object = app.Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
        EXPECT_TRUE(Near(Run(actions, object)->GetVector3("Vector"), expected, 0.01f)) << actions;
    }
}

TEST_F(SceneActionsTest, HierarchyActionsMoveAmongParentsAndSiblings) {
    const auto shelf = app.Spawn("{position: [5, 0, 0], children: [{name: A}, {name: B}]}");
    const auto toy = app.Spawn("{name: Toy}");
    Run("Transform.SetParent: {@, sceneObjectParent: $Other, worldPositionStays: false}, SetAsFirstSibling: {@}", toy,
        shelf);
    // With worldPositionStays off, the toy keeps its local zero and thereby lands on the shelf.
    EXPECT_TRUE(Near(toy->GetTransform().Position(), {5, 0, 0}));
    EXPECT_EQ(toy->SiblingIndex(), 0);
    // GetRoot gives the transform, not the scene object, so the comparison is with the transform's
    // address.
    EXPECT_EQ(Found("SetAsLastSibling: {@}, GetRoot: {@, result: $Found}", toy).Get(), &shelf->GetTransform());
    EXPECT_EQ(toy->SiblingIndex(), 2);

    // The toy is a child of the shelf, so this would close a circle. It is refused with a single
    // error, and the toy stays where it is in the hierarchy.
    Run("Transform.SetParent: {@, sceneObjectParent: $Other}", shelf, toy);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    // Without a parent object the action detaches the toy. The world position is kept by default,
    // so it remains at x = 5.
    EXPECT_FALSE(Found("Transform.SetParent: {@}, GetParent: {@, result: $Found}", toy));
    EXPECT_TRUE(Near(toy->GetTransform().Position(), {5, 0, 0}));
}

TEST_F(SceneActionsTest, TheTurnRateIsSignedLevelAndKeepsItsTarget) {
    const auto dog = app.Spawn("{}"), bone = app.Spawn("{}");
    const auto machine =
        Run("Transform.GetAngularVelocity: {@, target: $Other, angleOffset: 10, responseTime: 2, result: $Number}", dog,
            bone);
    // The rate goes on following the bone after the parameter is cleared, because the target was
    // taken at entry.
    machine->SetObject("Other", nullptr);
    // The angle is the turn from the dog's forward z axis in the horizontal plane, plus the offset
    // of 10. A height of 7 changes nothing, and a target straight above counts as 0. The offset is
    // added last without wrapping, so a target behind gives 180 + 10 = 190.
    const std::pair<Vector3, float> cases[] = {{{1, 7, 0}, 100}, {{-1, 0, 1}, -35}, {{0, 3, 0}, 10}, {{0, 0, -1}, 190}};
    for (const auto& [place, degrees] : cases) {
        bone->GetTransform().SetPosition(place);
        app.RunFrames();
        // The angle is spread over the response time of 2 s: 100 degrees are 1.745 radians, which
        // gives 0.873 per second.
        EXPECT_NEAR(machine->GetFloat("Number"), degrees * Math::DegToRad / 2, 1e-4f);
    }
}

struct AnimatorActionsTest : SceneActionsTest {
    AnimatorActionsTest() {
        // The file must exist before the spawn below, which loads its controller by that name.
        app.AddFile("dog.yaml", R"(type: AnimatorController
parameters: {Walking: bool, Pace: float, Treat: trigger}
states: [{name: Idle}, {name: Walk}, {name: Eat}]
anyState: [{to: Eat, when: Treat}])");
        // The animator sits on a child, whereas the tests hand the parent to the actions, so these
        // have to search below their target.
        dog = app.Spawn("children: [{name: Body, Animator: {controller: dog.yaml}}]");
        animator = dog->GetComponentInChildren<Animator>();
    }

    Handle<SceneObject> dog;
    Handle<Animator> animator;
};

TEST_F(AnimatorActionsTest, PlaybackStartsWhereItIsTold) {
    const auto machine = Run(R"(Animator.Play: {@, stateName: Walk, useTime: true, normalizedTime: 0.5},
        Animator.Update: {@}, Animator.Play: {@, stateName: Walk, normalizedTime: 0.9},
        GetPlayingState: {@, result: $Count}, GetLayerCount: {@, layerCount: $Number})",
                             dog);
    // 0.5 from the first Play plus 0.01 that has passed since. The second Play names the state
    // that is already playing and doesn't set useTime, so its 0.9 is ignored.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.51f);
    // The hash covers the full path including the layer, not just the name of the state.
    EXPECT_EQ(machine->GetInt("Count"), NameHash("Base Layer.Walk"));
    EXPECT_EQ(machine->GetFloat("Number"), 1);

    const auto fading =
        Run(R"(Animator.CrossFade: {@, stateName: $Text, transitionDuration: 0.2, everyFrame: true})", dog);
    fading->SetString("Text", "Idle");
    fading.Reenter();
    // The new name arrives after the entry and must be ignored. Despite everyFrame the fade isn't
    // started anew each frame, or it could never finish: 0.1 s is within its 0.2 s, 0.3 s is past
    // them.
    fading->SetString("Text", "Eat");
    app.RunSeconds(0.1f);
    EXPECT_TRUE(animator->IsInTransition());
    app.RunSeconds(0.2f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorActionsTest, ParametersAreSetAndRead) {
    const auto machine = Run(R"(Animator.Parameters.SetBool: {@, parameterName: Walking},
        Animator.Parameters.GetBool: {@, parameterName: Walking, result: $Hit},
        Animator.Parameters.SetFloat: {@, parameterName: Pace, value: $Number, everyFame: true},
        Animator.Parameters.SetTrigger: {@, parameterName: Treat})",
                             dog);
    // Set after the entry, so Pace can become 3 only if the action writes again in the next frame.
    machine->SetFloat("Number", 3);
    app.RunFrames();
    EXPECT_TRUE(machine->GetBool("Hit"));
    EXPECT_EQ(animator->GetFloat("Pace"), 3);
    // Treat leads to Eat from any state, so this shows that the trigger was really set.
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Eat"));
}

TEST_F(SceneActionsTest, ParticleActionsReachTheSystemsBelowOnlyWhenAsked) {
    const auto fountain = app.Spawn(R"(children: [{name: Jet, ParticleSystem: {playOnAwake: false, rate: 9},
        children: [{name: Mist, ParticleSystem: {playOnAwake: false, rate: 9}}, {name: Foam, active: false, ParticleSystem: {}}]}])");
    // Includes inactive objects, which gives the order Jet, Mist, Foam.
    const auto systems = fountain->GetComponentsInChildren<ParticleSystem>(true);
    Run("ParticleSystem.Play: {@}", fountain);
    EXPECT_TRUE(systems[0]->IsPlaying());
    EXPECT_FALSE(systems[1]->IsPlaying());
    // Simulating reaches Jet and Mist, while Clear isn't told to include children and so empties
    // Jet alone.
    Run("Simulate: {@, time: 1, widthChildren: true, restart: true}, ParticleSystem.Clear: {@}", fountain);
    EXPECT_EQ(systems[0]->ParticleCount(), 0);
    EXPECT_GT(systems[1]->ParticleCount(), 0);
    Run("EnableEmission: {@}", fountain);
    // With its default settings the action switches the emission off, in both active systems. Foam
    // is inactive and keeps its own.
    EXPECT_THAT((std::array{systems[0]->emit, systems[1]->emit, systems[2]->emit}), ElementsAre(false, false, true));
}

TEST_F(SceneActionsTest, ScheduledCallsBelongToTheScriptComponent) {
    const auto bell = app.Spawn("{Ear: {}, BoxCollider: {}}");
    const auto ear = bell->GetComponent<Ear>();
    const auto machine = Run("InvokeRepeating: {component: $Target, methodName: Ring}", ear);
    // Entering again adds a second schedule beside the first, and stopping the machine ends
    // neither. Cancelling without a method name cancels nothing, so 3 frames with 2 calls each
    // make 6 rings.
    machine.Reenter();
    machine.runtime->Stop();
    Run("CancelInvoke: {component: $Target}", ear);
    app.RunFrames(3);
    EXPECT_EQ(ear->rings, 6);
    // With the name given, both schedules are gone.
    Run("CancelInvoke: {component: $Target, methodName: Ring}", ear);
    EXPECT_FALSE(ear->IsInvoking());

    // Left at its default, the action switches the script component off. A collider is no script
    // component and stays enabled.
    Run("Component.Enable: {component: $Target}, Component.Enable: {component: $Other}", ear,
        bell->GetComponent<Collider>());
    EXPECT_FALSE(ear->IsEnabled());
    EXPECT_TRUE(bell->GetComponent<Collider>()->IsEnabled());
}

TEST_F(SceneActionsTest, CameraConversionsDoWhatTheyAreNamedFor) {
    const auto eye = app.Spawn("{tag: MainCamera, position: [1, 0, 0], Camera: {}}");
    // The screen is 1280 by 720, so [640, 360] is its middle. Some fields are named after another
    // space than the one they hold, and the action's name decides the conversion. With a field of
    // view of 90 degrees the view reaches as high as it is deep, so the upper edge at depth 5 is y
    // = 5. A ray starts on the near plane at 0.3, not at the camera.
    const std::pair<const char*, Vector3> cases[] = {
        {"ScreenToViewportPoint: {screenPoint: [640, 360, 5], viewportPoint: $Vector", {0.5f, 0.5f, 5}},
        {"ScreenToWorldPoint: {screenPoint: [640, 360, 5], viewportPoint: $Vector", {1, 0, 5}},
        {"ViewportToScreenPoint: {viewportPoint: [1, 0.5, 5], screenPoint: $Vector", {1280, 360, 5}},
        {"ViewportToWorldPoint: {viewportPoint: [0.5, 1, 5], worldPoint: $Vector", {1, 5, 5}},
        {"WorldToScreenPoint: {viewportPoint: [1, 5, 5], worldPoint: $Vector", {640, 720, 5}},
        {"WorldToViewportPoint: {worldPoint: [1, 5, 5], viewportPoint: $Vector", {0.5f, 1, 5}},
        {"ScreenPointToRay: {screenPoint: [640, 360, 0], rayDirection: $Vector", {0, 0, 1}},
        {"ViewportPointToRay: {viewportPoint: [0.5, 0.5, 0], rayOrigin: $Vector", {1, 0, 0.3f}},
    };
    // GetMainCamera comes first because SetFOV uses what it stored. The rows below count on the
    // angle set here.
    Run("GetMainCamera: {mainCamera: $Found}, SetFOV: {cameraObject: $Found, fov: 90}");
    for (const auto& [action, expected] : cases) {
        const auto machine = Run(action + std::string(", cameraObject: $Target}"), eye);
        EXPECT_TRUE(Near(machine->GetVector3("Vector"), expected, 0.01f)) << action;
    }
}

TEST_F(SceneActionsTest, AMaterialActionEditsOneSlotOfTheOwnOrTheSharedMaterials) {
    const auto ball = app.Spawn("MeshRenderer: {mesh: Sphere}");
    const auto renderer = ball->GetComponent<Renderer>();
    const auto shared = Material::Create(Shader::Find("Lit"));
    shared->SetFloat("_Shininess", 1);
    // Both slots share one material, so an edit that reached the shared one would show up in both.
    renderer->SetSharedMaterials({shared, shared});
    const auto shininess = [&](int slot) { return renderer->Materials()[slot]->GetFloat("_Shininess"); };

    Run(R"(Material.SetFloat: {@, materialIndex: 1, value: 4}, Material.SetFloat: {@, materialIndex: 2, value: 5},
           Material.SetFloat: {@, materialIndex: -1, value: 6})",
        ball);
    // Slots 2 and -1 don't exist, so 5 and 6 are dropped. Slot 1 has changed without touching the
    // shared material, which still reads 1.
    EXPECT_THAT((std::array{shininess(0), shininess(1), shared->GetFloat("_Shininess")}), ElementsAre(1, 4, 1));
    Run("Material.SetInt: {@, useSharedMaterial: true, value: 7}", ball);
    // The edit of the shared material shows in both slots and takes the place of slot 1's own 4.
    EXPECT_THAT((std::array{shininess(0), shininess(1), shared->GetFloat("_Shininess")}), ElementsAre(7, 7, 7));

    const auto texture = RenderTexture::Create(2, 2);
    Run("Material.SetTexture: {@, texture: $Other}", ball, texture);
    EXPECT_EQ(renderer->GetMaterial()->MainTexture(), texture);
    // An object that is no texture clears the texture instead of leaving the old one.
    Run("Material.SetTexture: {@, texture: $Other}", ball, ball);
    EXPECT_FALSE(renderer->GetMaterial()->MainTexture());
}

}  // namespace
