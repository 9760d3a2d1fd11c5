#include "framework/media/playback/pooled_player.hpp"

#include "engine/core/type.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo::Playback {

void Recycle(Engine::Handle<Engine::Component> player) {
    Pooling::SceneObjectPool::ReturnToPool(player->GetSceneObject());
}

void AbstractPlayer::Describe(Engine::Type<AbstractPlayer>& type) {
    type.Base<CachedComponent>().Message("OnReturnedToPool", &AbstractPlayer::OnReturnedToPool);
}

bool AbstractPlayer::Pause() {
    if (std::exchange(isPaused, true)) return false;
    if (playbackRoutine) playbackRoutine->Pause();
    PauseEntry();
    return true;
}

bool AbstractPlayer::Continue() {
    if (!std::exchange(isPaused, false)) return false;
    if (playbackRoutine) {
        playbackRoutine->Continue();
        ContinueEntry();
    }
    return true;
}

void AbstractPlayer::StartPlayback(Playlist playlist, Engine::Callback<> onCompleted) {
    AbandonPlayback();
    isRunning = true;
    if (!playlist.HasKnownLoopType()) return;
    // The job is in place before it starts, and held here, because it may complete in its first step.
    const auto job = playbackRoutine = General::Routine::Create(
        PlayAll(std::move(playlist)), false,
        Engine::Bind(this, &AbstractPlayer::HandleJobComplete, currentPlayback, std::move(onCompleted)));
    job->Start();
}

bool AbstractPlayer::BeginStop() { return std::exchange(isRunning, false) && !IsApplicationShuttingDown(); }

void AbstractPlayer::KillPlayback() {
    if (const auto job = std::exchange(playbackRoutine, nullptr)) job->KillRoutine();
}

void AbstractPlayer::AbandonPlayback() {
    KillPlayback();
    ++currentPlayback;
    isRunning = false;
    isPaused = false;
}

Engine::Coroutine AbstractPlayer::PlayAll(Playlist playlist) {
    while (isRunning) {
        const std::optional<Cue> cue = playlist.Next(lastSequenceIndex);
        if (!cue) break;
        const std::int64_t frame = Engine::Time::FrameCount();
        co_yield PlayEntry(*cue);
        // Entries that take no time would otherwise go round for ever within one frame.
        if (playlist.IsEndless() && frame == Engine::Time::FrameCount()) co_yield Engine::NextFrame();
    }
}

// A killed job completes a frame late, when the player may already be playing something else.
void AbstractPlayer::HandleJobComplete(int playback, Engine::Callback<> onCompleted) {
    if (playback != currentPlayback) return;
    playbackRoutine = nullptr;
    onCompleted();
}

}  // namespace Kavo::Playback
