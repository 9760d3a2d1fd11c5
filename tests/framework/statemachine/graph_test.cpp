/*
 * Loads graphs written in YAML and checks the structure that results: identities, listing order,
 * links, shortest paths and the way names are resolved. Other tests run a machine on a loaded
 * graph to see that its clone drops links it may not follow and that faulty transitions stay idle.
 * Mistakes in the text are read back as logged errors, which each test takes out of the log.
 */
#include "framework/statemachine/graphs/path_search.hpp"
#include "framework/statemachine/scene_object_machine.hpp"
#include "tests/framework/statemachine/machine_fixture.hpp"

namespace {

using namespace Kavo::StateMachine;
using Engine::Handle;
using GraphTest = Testing::MachineFixture;

// Joins the names with blanks, so that a whole list and its order can be compared as one string.
// An empty list gives an empty string.
template <class List>
std::string Names(const List& list) {
    std::string names;
    for (const auto& item : list) names += (names.empty() ? "" : " ") + item->Name();
    return names;
}

// The asset's id and the state's key alone fix the identity: in the second graph the state has
// another name and sits in a sub-machine, yet keeps its hash and guid. The expected values are
// written out because saved records find their state by this hash, so a change in how it is
// derived would orphan them.
TEST_F(GraphTest, StateIdentitiesNeverChange) {
    for (const char* graph :
         {"states: [Waiting]", "states: [Other]\nmachines: [{name: M, states: [{name: Renamed, key: Waiting}]}]"}) {
        const auto machine = LoadGraph(app, std::string("id: care\n") + graph)->StateMachine();
        const Handle<SerializedState> state = machine->FindState(1081918924);
        ASSERT_TRUE(state) << graph;
        EXPECT_EQ(state->Guid(), "498e3765-5971-39cb-b8f9-d60d00664600");
    }
}

TEST_F(GraphTest, ListsItsPartsInOrder) {
    const auto root = LoadGraph(app, R"(
anyState: R
states: [{name: R, transitions: [b, {to: a, fromSlot: Side}, A]}]
machines:
  - {name: A, anyState: a, states: [{name: a, transitions: [a2, R]}], machines: [{name: A1, anyState: a1, states: a1}, {name: A2, states: a2}]}
  - {name: B, anyState: b, states: b, machines: {name: B1, states: b1}})")
                          ->StateMachine();
    // Graphs are listed level by level, whereas nodes and any-state transitions follow each
    // machine down to its end before the next one begins.
    EXPECT_EQ(Names(root->GraphsRecursive()), "A B A1 A2 B1");
    EXPECT_EQ(Names(root->NodesRecursive()), "R a a1 a2 b b1");
    EXPECT_EQ(Names(root->AnyStateTransitionsRecursive()), "to R to a to a1 to b");
    EXPECT_EQ(root->FindParent(root->GraphsRecursive().back())->Name(), "B");
    // R has three transitions and a has two. The four any-state transitions are not counted.
    EXPECT_EQ(root->TransitionCount(), 5);

    std::deque<Handle<Kavo::Graphs::SerializedNode>> walk;
    // The third transition of R leads to the machine A and so to its state a, which is already in
    // the list. Each state is listed once, and the way back from a to R adds nothing.
    root->GetOrderedNodesBreadthFirst(walk, root->DefaultNode());
    EXPECT_EQ(Names(walk), "R b a a2");

    Kavo::Graphs::TransitionList out;
    // The transition from the slot "Side" is left out, and those that name no slot belong to
    // "Out".
    root->DefaultNode()->GetTransitions(out, "Out");
    EXPECT_EQ(Names(out), "to b to A");
}

TEST_F(GraphTest, AClonesLinksStayWithinItsOwnAsset) {
    const auto other = LoadGraph(app, "states: [Foreign]");
    const auto asset = LoadGraph(app, "states: [{name: A, transitions: B}, B]\nmachines: [{name: M, states: C}]");
    const Handle<Kavo::Graphs::SerializedTransition> away = asset->StateMachine()->GetNode(0)->GetTransitionAt(0);
    // Both links are bent before the machine is made, because it runs on a clone taken from the
    // asset as it then stands. One now points into another asset, the other makes a state of the
    // root the default of M.
    away->SetDestination(other->StateMachine()->DefaultNode());
    asset->StateMachine()->GetGraph(0)->SetDefaultNode(asset->StateMachine()->GetNode(1));

    Testing::TestMachine machine(app, asset);
    machine.Start();
    app.RunFrames();
    // With its destination gone, the transition cannot fire and the machine stays in A.
    EXPECT_EQ(machine.State(), "A");
    EXPECT_FALSE(machine->StateMachine()->GetNode(0)->GetTransitionAt(0)->Destination());
    EXPECT_FALSE(machine->StateMachine()->GetGraph(0)->DefaultNode());
    // The asset keeps the link that its clone has lost.
    EXPECT_EQ(away->Destination(), other->StateMachine()->DefaultNode());
}

TEST_F(GraphTest, FindsThePathOfTheFewestTransitions) {
    const auto root = LoadGraph(app, R"(
states: [{name: A, transitions: [B, M]}, {name: B, transitions: [C, A]}, {name: C, transitions: D}, D]
machines: [{name: M, states: {name: m, transitions: exit}, leaving: D}])")
                          ->StateMachine();
    const auto path = [&](const char* from, const char* to) {
        Kavo::Graphs::NodeList list;
        Kavo::Graphs::GraphControllerExtension::GetPath(*root, list, root->FindNodeByName(from),
                                                        root->FindNodeByName(to));
        return Names(list);
    };
    // By way of M there are two steps: into m, then out through the machine's leaving transition
    // to D. By way of B and C there would be three.
    EXPECT_EQ(path("A", "D"), "A m D");
    EXPECT_EQ(path("B", "B"), "B");
    // D has no transitions, so the list stays empty. An unknown end also gives an empty list, but
    // logs an error.
    EXPECT_EQ(path("D", "A"), "");
    EXPECT_EQ(path("A", "Z"), "");
    EXPECT_TRUE(app.LoggedError("End node not found"));
}

// A name is looked up first in the transition's own machine, where states and sub-machines both
// count, and only then further down. From Start, "Brush" is therefore the machine and not the
// state inside it, and "Done" is the root's state. The nested Done can be reached from there by
// its key "inner", while inside Brush plain "Done" means the nested one.
TEST_F(GraphTest, ARepeatedNameMeansTheNearestPlace) {
    const auto root = LoadGraph(app, R"(
states: [{name: Start, transitions: [Brush, Done, inner]}, Done]
machines: [{name: Brush, states: [{name: Brush, transitions: Done}, {name: Done, key: inner}]}])")
                          ->StateMachine();
    const auto brush = root->GetGraph(0);
    EXPECT_EQ(root->GetNode(0)->GetTransitionAt(0)->DestinationGraph(), brush);
    EXPECT_EQ(root->GetNode(0)->GetTransitionAt(1)->Destination(), root->GetNode(1));
    EXPECT_EQ(root->GetNode(0)->GetTransitionAt(2)->Destination(), brush->GetNode(1));
    EXPECT_EQ(brush->GetNode(0)->GetTransitionAt(0)->Destination(), brush->GetNode(1));
}

TEST_F(GraphTest, ReportsEachMistakeOnceWithItsLine) {
    // Copy has a typed input and a result, which the rows below use to pass a trigger where a
    // float is due and a constant where a parameter must receive the result.
    actions.Function("Copy", In<float>("from"), Out<std::string>("to"), [](float) { return ""; });
    const std::pair<const char*, const char*> cases[] = {
        {"states: [{name: Feeding, transitions: Feedin}]", R"(there is no state "Feedin" (did you mean "Feeding"?))"},
        {"states: [{name: A, transitions: {when: []}}]", R"(a transition needs a "to")"},
        {"states: [{name: A, transitions: {to: A, conditions: []}}]", R"(write "when" in place of "conditions")"},
        {"states: [{name: A, transitions: {to: A, when: $Goo}}]",
         R"(there is no parameter "Goo" (did you mean "Go"?))"},
        {"states: [{name: A, transitions: {to: A, when: Note}}]", "Testing.Note cannot stand here"},
        {"states: [{name: A, actions: Not}]", R"(there is no type "Not" (did you mean "Note"?))"},
        {"states: [{name: A, actions: {Note: {labl: x}}}]", R"(Note has no field "labl")"},
        {"states: [{name: A, actions: {Copy: {from: $Go}}}]", "expected a parameter of the type float"},
        {"states: [{name: A, actions: {Copy: {to: Go}}}]", "to: expected a parameter"},
        {"states: [{name: A, type: Note}]", "Testing.Note cannot stand here"},
        {"states: [A, {name: B, key: A}]", R"("A" is also the key of the state at line 2)"},
        {"states: [S17992, S37370]", R"("S37370" has the same hash)"},
        {"states: [{actions: Note}]", R"(needs a "name")"},
        {"machines: [{name: M, default: A}]\nstates: A", R"("A" lies outside "M")"},
        {"stats: []", R"(has no field "stats")"},
    };
    for (const auto& [graph, mistake] : cases) {
        LoadGraph(app, std::string("parameters: {Go: trigger}\n") + graph);
        // Exactly one error may appear for each graph, so a mistake must not cause further
        // messages. Taking the errors also empties the log for the next row.
        EXPECT_THAT(app.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(".yaml:2: "), testing::HasSubstr(mistake))));
    }
}

// One transition has an unknown destination, the other an unknown condition. If only the condition
// were dropped, the second would be unconditional and would move the machine to B in the first
// frame.
TEST_F(GraphTest, ATransitionWithAMistakeNeverFires) {
    Testing::TestMachine machine(app, "states: [B, {name: A, transitions: [Bb, {to: B, when: Unheard}]}]");
    EXPECT_EQ(app.TakeErrors().size(), 2u);
    machine.runtime->Play("A");
    app.RunFrames();
    EXPECT_EQ(machine.State(), "A");
}

// Base of a family of actions that is not derived from GenericAction, so a state of this
// controller does not admit them.
class Foreign : public SerializedAction {};

// Both families have a Note, but only the admitted one is considered, so the short name is not
// ambiguous. Bark exists only as a foreign action and is refused, without costing the state its
// other action.
TEST_F(GraphTest, AStateAdmitsOnlyItsKindsAndNamesAreResolvedAmongThose) {
    const Family<Foreign> foreign(app.Types(), "Foreign");
    foreign.Function("Note", [] {});
    foreign.Function("Bark", [] {});
    const auto asset = app.Load<StateMachineController>(
        "type: SceneObjectController\nid: x\nstates: [{name: A, actions: [Note, Bark]}]");
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Foreign.Bark cannot stand here")));
    EXPECT_TRUE(asset->StateMachine()->DefaultState()->GetAction<Testing::Note>());
}

// The function returns its field unchanged, so the result shows what loading stored there: the
// guid of Idle, not the written name.
TEST_F(GraphTest, AFieldForAStatesGuidTakesItsName) {
    actions.Function("Name", Plain<std::string>("state").Marked(Attributes::StateGuidAttribute()),
                     Out<std::string>("result"), [](const std::string& guid) { return guid; });
    auto machine = Testing::TestMachine::WithActions(app, "Guid: string", "Name: {state: Idle, result: $Guid}");
    machine.Start();
    EXPECT_EQ(machine->GetString("Guid"), machine->StateMachine()->FindStateByName("Idle")->Guid());
}

}  // namespace
