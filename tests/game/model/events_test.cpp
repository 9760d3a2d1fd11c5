/*
 * Fills pooled events, returns them and checks that player, item, enclosure and type are cleared,
 * so that the next user of the same object finds nothing left over.
 */
#include "game/model/events.hpp"

#include "game/model/items/item_record.hpp"
#include "tests/game/model/model_test.hpp"

namespace Nestwell {
namespace {

using EventTest = ModelTest;

TEST_F(EventTest, AnEventGoesBackToThePoolWithNoneOfItsValues) {
    ItemAddedEvent added;
    added.Player = &player;
    added.Type = PlayerRecordEvent::RecordChangeType::Inventory;
    added.Item = game.NewItem("coins");
    // Called directly, so the test needs no pool.
    added.OnReturnedToPool();
    EXPECT_FALSE(added.Player);
    EXPECT_EQ(added.Type, PlayerRecordEvent::RecordChangeType::None);
    EXPECT_FALSE(added.Item);

    PlayerGiveFoodEvent food;
    food.Player = &player;
    food.Enclosure = game.Enclosure("kennel");
    food.OnReturnedToPool();
    EXPECT_FALSE(food.Player);
    EXPECT_FALSE(food.Enclosure);
}

}  // namespace
}  // namespace Nestwell
