#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

#include "engine/scene/scene_object.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

// Something on the screen: an object, or a path such as "Care/Back", in which each name lies anywhere below the one
// before it. A path means the first active object that fits.
class Thing {
public:
    Thing(const char* path) : path(path) {}
    Thing(std::string path) : path(std::move(path)) {}
    Thing(Engine::Handle<Engine::SceneObject> object) : path(object->Path()), object(object) {}
    Thing(Engine::SceneObject& object) : Thing(Engine::Handle<Engine::SceneObject>(object)) {}

    // Empty while it is not active.
    Engine::Handle<Engine::SceneObject> Find() const;
    const std::string& Path() const { return path; }

private:
    std::string path;
    std::optional<Engine::Handle<Engine::SceneObject>> object;
};

// Plays the shipped game from its first scene, as a player would: through the input queue alone. A gesture first waits
// until its things have come to rest, take input and lie on top. What does not happen in time throws, and says why.
//
// With NESTWELL_SCREENSHOTS set to a folder, Photograph saves its pictures there.
class Driver : public TestApplication {
public:
    using Predicate = std::function<bool()>;
    // Texts by path, which hide the shipped files.
    using Files = std::map<std::string, std::string>;

    static constexpr float Patience = 10;

    // For a game that starts with empty hands, and with nothing locked.
    static Files WithoutTutorial();

    explicit Driver(Engine::ApplicationSettings settings = {}, int width = 1280, int height = 720,
                    const Files& files = {});

    void Tap(const Thing& thing);
    void Drag(const Thing& item, const Thing& target);
    // These move to and fro over the target, the bare finger or a tool, and let go once `isDone`.
    void Stroke(const Thing& target, const Predicate& isDone);
    void Rub(const Thing& tool, const Thing& target, const Predicate& isDone);
    // Drags the grounds until a thing of the world is near the middle, or as near as the camera goes.
    void PanTo(const Thing& thing);
    void PressBackKey();

    // Waits until the tutorial asks for something. False when it is over instead.
    bool WaitForLesson();
    // Does what it asks, once: closes the guide's dialog, or copies the finger's tap or swipe.
    void DoLesson();
    // From anywhere after the title to its end, at which the second guest rings the bell.
    void FollowTutorial();
    static std::string TutorialState();

    void WaitUntil(std::string_view what, const Predicate& holds, float seconds = Patience);
    // Until it is the current one, and fully in.
    void WaitForMenu(std::string_view name);
    // Until a gesture could begin on it; gives the point.
    Engine::Vector2 WaitFor(const Thing& thing);
    void WaitUntilGone(const Thing& thing);
    // Until the world takes taps again after the camera moved by itself, as a child taps what it brought only then.
    void WaitForTheView();

    static bool Shows(const Thing& thing) { return static_cast<bool>(thing.Find()); }
    // Whether a child sees the tutorial's finger, which may be on its way in.
    static bool FingerIsSeen();
    // Whether a finger could reach it now.
    static bool CanReach(const Thing& thing) { return WhatKeepsFrom(thing).empty(); }
    // Why a finger could not reach it now, or nothing when it could.
    static std::string WhatKeepsFrom(const Thing& thing);
    // Where a finger would aim for it now, whatever lies on top.
    static Engine::Vector2 PointOf(const Thing& thing);
    // How opaque those shown, laid one over another as copies of one button, look together: two half-faded ones add up
    // to three quarters.
    static float OpacityOfStack(std::initializer_list<Thing> copies);

    void Photograph(std::string_view name) const;

private:
    Engine::Vector2 WaitForTarget(const Thing& target);
    void MoveToAndFro(Engine::Vector2 middle, const Thing& target, const Predicate& isDone);

    void CopySwipe();

    std::filesystem::path screenshotFolder;
    std::optional<Offscreen> offscreen;
};

}  // namespace Testing
