#pragma once

#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Player {

// Makes the saves of a scope one step on disk: they are all written to the store, but it is flushed only when the
// outermost batch ends. So a game that is killed halfway through a purchase has neither paid nor received.
class [[nodiscard]] SaveBatch {
public:
    SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

    // Now, or at the end of the outermost batch.
    static void Flush();
};

}  // namespace Nestwell::GameLogic::Player
