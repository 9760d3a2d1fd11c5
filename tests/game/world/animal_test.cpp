/*
 * Follows the animals from their records to the agents in the scene: where they are placed, how
 * they are bound and released, and how they react to treats, pointer, sound and foam. Most tests
 * let guests move in through the world fixture and reach the agent through the record, while Spawn
 * builds a single animal from a model written in the test. Objects that were destroyed are usually
 * checked only after a few frames have run.
 */
#include "engine/particles/particle_system.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_manager.hpp"
#include "game/world/animals/animal_shower_effects.hpp"
#include "game/world/animals/species_agents.hpp"
#include "game/world/camera/shadow_controller.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/owners/owner.hpp"
#include "tests/game/world/world_test.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/test_sound.hpp"

namespace Nestwell {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using testing::ElementsAre;

class AnimalTest : public WorldTest {
protected:
    static Engine::Handle<AbstractAnimalAgent> AgentOf(const std::shared_ptr<AnimalRecord>& animal) {
        return animal->Agent().As<AbstractAnimalAgent>();
    }

    // Writes the model to a file of its own, builds settings that point to it and lets the manager
    // spawn a record with them. The counter gives each call a new path, so two models in one test
    // never share a file. The result is null when the manager returns no animal.
    Engine::Handle<AbstractAnimalAgent> Spawn(const std::string& model, const std::string& behaviours = "[]") {
        const std::string path = fmt::format("model-{}.yaml", ++models);
        game.AddFile(path, model);
        const auto variant = game.Load<AnimalSettings>(
            fmt::format("{{type: AnimalSettings, model: {}, behaviours: {}}}", path, behaviours));
        const auto animal = AnimalManager::SpawnAnimal(std::make_shared<AnimalRecord>(variant, "", Gender::Male));
        return animal ? animal->AnimalAgent() : nullptr;
    }

    int models = 0;
};

TEST_F(AnimalTest, GuestsStandAtTheSpawnPointsOfATurnedEnclosure) {
    MissionManager::StartMission(player, game.Enclosure("kennel", 1), FindAsset<MissionSettings>("pair"));
    game.screens.Close();
    Reload();
    player.InitializeWorld();

    auto dogs = Find("Kennel/Right")->GetComponentsInChildren<AbstractAnimalAgent>();
    ASSERT_EQ(dogs.size(), 2u);
    // The order in which the children are found is not part of the check, so the dogs are sorted
    // by z before they are compared with the two places.
    std::ranges::sort(dogs, {}, [](const auto& dog) { return dog->Transform().Position().z; });
    EXPECT_TRUE(Near(dogs[0]->Transform().Position(), {3, 0, -1}));
    EXPECT_TRUE(Near(dogs[0]->Transform().Forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(dogs[1]->Transform().Position(), {3, 0, 1}));
}

TEST_F(AnimalTest, AGuestWithoutASpawnPointTakesOneThatHasComeFree) {
    const auto first = MoveIn();
    // The first guests hold both spawn points, so an animal of the second group has a record but
    // no agent. The reload does not change that: there are still two agents.
    EXPECT_FALSE(MoveIn()->GetAnimal(0)->Agent());
    Reload();
    EXPECT_EQ(Engine::FindComponents<AbstractAnimalAgent>().size(), 2u);

    // The mission is looked up again by its GUID because the world was reloaded since it was
    // started.
    const auto due = game.Record().Missions().GetByGUID(first->Guid());
    due->OnDayCycled();
    player.FinishMission(due);
    Reload();
    const auto guests = game.Enclosure("kennel")->Guests();
    ASSERT_EQ(guests.size(), 2u);
    // Once the first group has left and the world is loaded again, the two guests that remain both
    // get an agent, each at a different spawn point.
    EXPECT_TRUE(guests[0]->Agent() && guests[1]->Agent());
    EXPECT_NE(guests[0]->GetSpawnpoint(), guests[1]->GetSpawnpoint());
}

TEST_F(AnimalTest, AnAgentThatIsDestroyedOrMissingLeavesItsRecordUnbound) {
    const auto dog = MoveIn()->GetAnimal(0);
    // The controller is kept from before the destruction on purpose. The record must have let go
    // of it a frame later, the manager must answer false for it, and a late call to React must do
    // no harm.
    const auto controller = dog->GetAnimalController();
    Engine::Destroy(AgentOf(dog)->GetSceneObject());
    game.RunFrames();
    EXPECT_FALSE(dog->Controller());
    EXPECT_FALSE(AnimalManager::DestroyAnimal(controller));
    controller->React();

    // A model without an agent component gives no animal at all, only an error in the log.
    EXPECT_FALSE(Spawn("tag: Untagged"));
    EXPECT_TRUE(game.LoggedError("no agent"));
}

TEST_F(AnimalTest, SatisfactionStaysInItsRangeButThePointsShowEitherWay) {
    const auto kennel = MoveIn()->Enclosure();
    EXPECT_TRUE(kennel->GetAnimal(0)->AddRemoveSatisfaction(2));
    // A call on the enclosure goes to both of its animals and shows one message for each, so three
    // calls make four messages. This call and the next return false and still show their points.
    EXPECT_FALSE(kennel->AddRemoveSatisfaction(1));
    EXPECT_FALSE(kennel->GetAnimal(1)->AddRemoveSatisfaction(-3));
    EXPECT_THAT(game.screens.messages, ElementsAre("+2", "+1", "+1", "-3"));
    EXPECT_EQ(kennel->GetAnimal(0)->Satisfaction(), 4);
    EXPECT_EQ(kennel->GetAverageSatisfaction(), 3);
}

TEST_F(AnimalTest, ATreatIsEnjoyedAndAPresentIsGivenWithoutASave) {
    const auto dog = MoveIn()->GetAnimal(0);
    dog->GetAnimalController()->DropRandomItem();
    dog->GetAnimalController()->DropItem(FindAsset<ItemSettings>("treat"));
    // The whole text is compared, so anything more that the journal had noted during the two drops
    // would fail here.
    EXPECT_EQ(journal.Take(), "record, item added");
    EXPECT_THAT(game.screens.messages, ElementsAre("x3 coins", "x1 treat"));
    player.GiveTreat(dog);
    EXPECT_TRUE(IsTriggered(AgentOf(dog)->GetSceneObject(), "Treat"));
}

TEST_F(AnimalTest, ThePointerReachesAnAnimalUntilItsColliderIsOff) {
    const auto dog = AgentOf(MoveIn()->GetAnimal(0));
    std::string heard;
    dog->OnPointerEnter.Add(&journal, [&] { heard += "enter "; });
    dog->OnPointerDown.Add(&journal, [&] { heard += "down "; });
    dog->OnPointerMove.Add(&journal, [&] { heard += "move "; });
    dog->OnPointerUp.Add(&journal, [&] { heard += "up "; });
    dog->OnPointerClick.Add(&journal, [&] { heard += "click "; });
    dog->OnPointerExit.Add(&journal, [&] { heard += "exit "; });

    // Aims half a unit above the animal's position, so that the ray meets its body and not the
    // ground at its feet.
    const Vector2 back = OnScreen(dog->Transform().Position() + Vector3(0, 0.5f, 0));
    Testing::MoveTo(back + Vector2(3, 0));
    // This move is made without a button held and leaves no "move" in the text below; only the one
    // after the press does.
    Testing::MoveTo(back);
    Testing::Press(back);
    game.RunFrames(3);
    // Two pixels are few enough for the release to count as a click as well.
    Testing::MoveTo(back + Vector2(2, 0));
    Testing::Release();
    // Taking the text also empties it, so the check after SetInteractable sees only what comes
    // later.
    EXPECT_EQ(std::exchange(heard, ""), "enter down move up click ");
    EXPECT_FALSE(MinigameRuntimeManager::Current());

    dog->SetInteractable(false);
    // With the collider off, the tap brings neither a press nor a click. All that is heard is the
    // exit that ends the earlier enter.
    Testing::Tap(back);
    EXPECT_EQ(heard, "exit ");
    EXPECT_FALSE(dog->IsInteractable());
}

TEST_F(AnimalTest, TheShadowHidesForTheFrameOfAMove) {
    const auto dog = AgentOf(MoveIn()->GetAnimal(0));
    dog->MovePosition({9, 0, 9});
    EXPECT_FALSE(dog->BlobShadow()->IsActiveAndEnabled());
    game.RunFrames();
    EXPECT_TRUE(dog->BlobShadow()->IsActiveAndEnabled());

    // The world is shut down right after a move, while the shadow is still waiting to come back.
    // There is nothing to compare; the frames only have to run without touching the agent that is
    // gone.
    dog->MovePosition({});
    player.Shutdown();
    game.RunFrames(2);
}

TEST_F(AnimalTest, EachSpeciesWearsItsSkinWithoutChangingTheSharedMaterials) {
    // Spawns an animal with three renderers and returns the names of its textures in the order of
    // the children: two for the body, then eyes and mane. Along the way it checks that the shared
    // material still has the plain texture, since other animals may use the same one.
    const auto worn = [&](const std::string& agent, const std::string& skins) {
        const auto animal = Spawn(agent + R"(
children:
  - {name: Body, SkinnedMeshRenderer: {materials: [{texture: {name: plain}}, {texture: {name: plain}}]}}
  - {name: Eyes, MeshRenderer: {material: {texture: {name: plain}}}}
  - {name: Mane, MeshRenderer: {material: {texture: {name: plain}}}})",
                                  skins);
        std::string textures;
        for (const auto& renderer : animal->GetComponentsInChildren<Engine::Renderer>()) {
            for (const auto& material : renderer->Materials()) textures += material->MainTexture()->Name() + " ";
            EXPECT_EQ(renderer->SharedMaterial()->MainTexture()->Name(), "plain");
        }
        return textures;
    };
    EXPECT_EQ(worn("DogAgent: {}", "[]"), "plain plain plain plain ");
    // The rat has its eyes on the second material of the body, so the separate Eyes renderer stays
    // plain.
    EXPECT_EQ(worn("RatAgent: {}", "[RatBehaviour: {mainTexture: {name: fur}, eyesTexture: {name: red}}]"),
              "fur red plain plain ");
    // The behaviour of another species comes first in the list and must be passed over for the
    // cat's own.
    EXPECT_EQ(worn("CatAgent: {catEyes: Eyes}", "[DogBehaviour, CatBehaviour: {eyesTexture: {name: green}}]"),
              "plain plain green plain ");
    // The pony's fur covers both body materials. No texture is given for its eyes, so they keep
    // theirs.
    EXPECT_EQ(worn("PonyAgent: {eyes: Eyes, forelock: Mane}",
                   "[PonyBehaviour: {mainTexture: {name: fur}, forelockTexture: {name: gold}}]"),
              "fur fur plain gold ");
}

TEST_F(AnimalTest, TheIdleSoundPausesAndEndsWithItsAnimal) {
    game.AddFile("pant.wav", Testing::Tone(1));
    const auto dog = Spawn("DogAgent: {idleAudio: {loopType: Clip, audioClips: pant.wav}}");
    for (const bool isActive : {true, false, true}) {
        dog->GetSceneObject().SetActive(isActive);
        game.RunFrames(2);
        // There is one player in each round, so an inactive animal pauses its sound and does not
        // end it, and waking up does not start a second one.
        ASSERT_EQ(Testing::ActivePlayers().size(), 1u);
        EXPECT_EQ(Testing::ActivePlayers().front()->IsPaused(), !isActive);
    }
    player.Shutdown();
    game.RunFrames(3);
    EXPECT_THAT(Testing::ActivePlayers(), testing::IsEmpty());
}

TEST_F(AnimalTest, FoamStartsOnTheMappedPartAndFadesOrVanishes) {
    using enum AnimalShowerEffects::Type;
    const auto dog = game.Spawn(R"(
AnimalShowerEffects: {effectsMapping: [{collider: Head, foamEffect: Head}]}
children:
  - {name: Head, SphereCollider: {}, ParticleSystem: {playOnAwake: false, rate: 30, lifetime: 5}}
  - {name: Tail, active: false, SphereCollider: {}})");
    const auto shower = dog->GetComponent<AnimalShowerEffects>();
    const auto foam = dog->GetComponentInChildren<Engine::ParticleSystem>();
    const auto bubblesLater = [&] {
        game.RunSeconds(0.5f);
        return foam->ParticleCount();
    };
    // Colliders on inactive children count too: Tail is found although it is switched off. It has
    // no entry in the mapping, so the calls below also cover a collider without an effect.
    ASSERT_EQ(shower->Collider().size(), 2u);
    shower->PlayEffect(Wet, shower->Collider());
    // The mapping names only a foam effect, so Wet finds nothing to play.
    EXPECT_EQ(bubblesLater(), 0);
    shower->PlayEffect(Foam, shower->Collider());
    const int bubbles = bubblesLater();
    EXPECT_GT(bubbles, 0);
    shower->StopEffect(Foam, false, shower->Collider());
    // Without the clearing flag only the emission ends. The bubbles live for 5 seconds and about
    // one has passed, so the count stays the same half a second later.
    EXPECT_EQ(bubblesLater(), bubbles);
    shower->StopEffect(Foam, true, shower->Collider());
    // The bubbles still had seconds to live, so a count of zero shows that the flag removed them.
    EXPECT_EQ(bubblesLater(), 0);
}

TEST_F(AnimalTest, NamesSuitTheKindAndTheGender) {
    // A family's name ignores the gender, a kid's uses it, and a fireman gets an adult's name,
    // male when no gender is given. Two kinds at once match no single list of names and give an
    // empty id.
    for (const auto& [fields, name] : {std::pair("ownerType: Family, gender: Female", "Owner.Name.Family.1"),
                                       {"ownerType: Kid, gender: Female", "Owner.Name.Kid.Female.1"},
                                       {"ownerType: Fireman", "Owner.Name.Adult.Male.1"},
                                       {"ownerType: [Kid, Adult]", ""}}) {
        const auto owner = game.Load<OwnerSettings>(fmt::format("{{type: OwnerSettings, {}}}", fields));
        EXPECT_EQ(OwnerSettings::GetRandomOwnerNameLocaId(owner), name);
    }
    EXPECT_EQ(AnimalSettings::GetRandomAnimalName(AnimalType::Cat, Gender::Male), "Animal.Name.Cat.Male.1");
    EXPECT_EQ(AnimalSettings::GetAnimalTypeLocaId(AnimalType::Cat | AnimalType::Dog), "");
}

}  // namespace
}  // namespace Nestwell
