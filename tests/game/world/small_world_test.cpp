/*
 * Starts the small game and runs it for a second, without expectations of its own.
 */
#include "tests/support/small_game.hpp"

TEST(SmallWorld, HasNoMistakes) {
    Testing::SmallGame game;
    game.Start();
    game.RunSeconds(1);
}
