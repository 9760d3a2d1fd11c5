#pragma once

#include <memory>
#include <optional>

#include "engine/core/multicast.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/general/interfaces.hpp"
#include "framework/media/playback/playlist.hpp"

namespace Kavo::General {
class Routine;
}

namespace Kavo::Playback {

// How many players a manager makes in advance.
inline constexpr int ReadyPlayers = 32;
inline constexpr Engine::HideFlags Hidden = Engine::HideFlags::HideInHierarchy | Engine::HideFlags::NotEditable;

// Returns a player's object to the pool.
void Recycle(Engine::Handle<Engine::Component> player);

// Runs a playlist as a job. A player is handed out again and again, so a handle to it stands for one playback only
// until it is recycled.
class AbstractPlayer : public General::CachedComponent, public General::IPausable {
public:
    static void Describe(Engine::Type<AbstractPlayer>& type);

    // False from the moment it is told to stop, although it may still be fading out.
    bool IsRunning() const { return isRunning; }
    bool IsPlaying() const { return playbackRoutine && !isPaused; }

    bool IsPaused() const final { return isPaused; }
    bool Pause() final;
    bool Continue() final;

protected:
    // `onCompleted` runs when the playlist ends, which may be inside this call, or a frame after KillPlayback.
    // It never runs once the playback has been abandoned.
    void StartPlayback(Playlist playlist, Engine::Callback<> onCompleted);
    // Starts no further entry. False when there is nothing to stop, or the application is shutting down.
    bool BeginStop();
    void KillPlayback();
    void AbandonPlayback();

    virtual Engine::Coroutine PlayEntry(Cue cue) = 0;
    virtual void PauseEntry() = 0;
    virtual void ContinueEntry() = 0;
    virtual void OnReturnedToPool() = 0;

private:
    Engine::Coroutine PlayAll(Playlist playlist);
    void HandleJobComplete(int playback, Engine::Callback<> onCompleted);

    std::shared_ptr<General::Routine> playbackRoutine;
    int currentPlayback = 0;
    int lastSequenceIndex = 0;
    bool isRunning = false;
    bool isPaused = false;
};

// The notices of a player. All handlers are dropped when it is recycled.
template <class Player>
class PlayerEvents {
public:
    using Event = Engine::Multicast<Engine::Handle<Player>>;
    using CompletionHandler = Engine::Callback<void(Engine::Handle<Player>)>;

    // The handler hears of every way in which a playback can end, so it may run twice.
    void AddEndHandler(const CompletionHandler& handler) {
        for (Event* event : {&OnRecycled, &OnStopped, &OnDestroyed}) event->Add(handler);
    }

    Event OnRecycled;
    Event OnDestroyed;
    Event OnStopped;

protected:
    void RaiseRecycled(Player& player) {
        OnRecycled(player);
        for (Event* event : {&OnRecycled, &OnStopped, &OnDestroyed}) event->Clear();
    }
};

}  // namespace Kavo::Playback
