#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "game/world/fwd.hpp"

// Where Pip's words stand while the grounds' own display shows: in their usual place near the top, or at the foot of
// the grounds while at the top they would hide a find on view or what they are about.
namespace Nestwell::UI::Dialogs {

// The rectangle round points on the screen; empty when one of them lies behind the camera.
Engine::Rect AroundOnScreen(const std::vector<Engine::Vector3>& points);

// Around what the object's models draw, as the camera shows them.
Engine::Rect ModelsOnScreen(const Engine::SceneObject& object, const Engine::Camera& camera);

// The guest as drawn: its figure, without the thoughts, drips and shadow that its other models put around it.
Engine::Rect FigureOnScreen(const GameLogic::Animals::AbstractAnimalAgent& guest, const Engine::Camera& camera);

// Where the guests in view may stand as they go about their pens, their faces too: one for each pen with guests.
std::vector<Engine::Rect> GuestsWalksOnScreen();

// The rectangle that a part of the interface takes on the screen; or an area in the space of one of its parts.
Engine::Rect OnScreen(const Engine::RectTransform& rect);
Engine::Rect OnScreen(const Engine::Transform& space, const Engine::Rect& area);

// Around what a part of the interface draws on the screen, with the pictures of its children, such as the icon that
// hangs over a counter's end. Empty while it is hidden.
Engine::Rect DrawnOnScreen(const Engine::RectTransform& rect);

// What words about the object must leave in view: a part of the interface itself, and a thing of the world with the
// house and pens that it belongs to. Empty when it lies behind the camera.
Engine::Rect SubjectOnScreen(const Engine::SceneObject& subject);

// The open houses with their pens, an empty one too, where guests stay or are soon to come: what the child looks after,
// and so what words leave in view where they can.
std::vector<Engine::Rect> OpenHousesOnScreen();

bool IsTheGroundsDisplayShown();

// The place for `words`, which holds `card` and now stands in one of the two: it moves only to a place that hides
// clearly less, so that it does not jump back and forth as the camera moves or guests stroll about, where a find
// outweighs the subjects and the subjects what else should stay in view; the usual one when they hide as much. A find
// is hidden where the words cover its tap box, which stays put as the find bobs.
Engine::Handle<Engine::Transform> PlaceOnTheGrounds(const Engine::Transform& words, const Engine::RectTransform& card,
                                                    Engine::Handle<Engine::Transform> usual,
                                                    Engine::Handle<Engine::Transform> atTheFoot,
                                                    std::span<const Engine::Rect> subjects,
                                                    std::span<const Engine::Rect> alsoInView = {});

// On the object that a lesson puts its words below: while the grounds' own display shows, each of its words moves to
// `atTheFoot` and back as they would hide less of the finds and of what the finger points at, a house with its pens,
// and then of the open houses.
class UILessonWordsPlace final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UILessonWordsPlace>& type);

    void LateUpdate() override;

private:
    Engine::Handle<Engine::Transform> atTheFoot;
    // The child of each of its words that covers the screen.
    std::string card = "Bubble";
};

}  // namespace Nestwell::UI::Dialogs
