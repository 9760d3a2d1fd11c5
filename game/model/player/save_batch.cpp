/*
 * Counts the open batches in one shared service and holds back the store's flush until none is
 * left.
 */
#include "game/model/player/save_batch.hpp"

#include "engine/core/application.hpp"
#include "framework/foundation/preferences/preference_store_manager.hpp"

namespace Nestwell::GameLogic::Player {
namespace {

struct OpenBatches {
    int count = 0;
    bool isFlushDue = false;
};

}  // namespace

SaveBatch::SaveBatch() { ++Engine::Service<OpenBatches>().count; }

SaveBatch::~SaveBatch() {
    auto& batches = Engine::Service<OpenBatches>();
    // Must precede Flush: going from 1 to 0 saves, while an inner batch, going from 2 to 1, leaves
    // the flush due.
    --batches.count;
    if (batches.isFlushDue) Flush();
}

void SaveBatch::Flush() {
    auto& batches = Engine::Service<OpenBatches>();
    batches.isFlushDue = batches.count > 0;
    if (!batches.isFlushDue) Kavo::Platform::PreferenceStoreManager::Save();
}

}  // namespace Nestwell::GameLogic::Player
