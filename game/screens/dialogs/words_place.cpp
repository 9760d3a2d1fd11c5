/*
 * Chooses which of two parents a card of words hangs under, by measuring on the screen what the
 * card would hide in each. World bounds and interface rectangles are both turned into screen
 * points and boxed by AroundOnScreen, so that one can be intersected with the other.
 * UILessonWordsPlace::LateUpdate gathers the subjects and the open houses and hands them to
 * PlaceOnTheGrounds, which shifts the card's rectangle to each place, adds up what it covers and
 * lets HidesClearlyLess compare. An empty rectangle means that there is nothing to see. The choice
 * keeps no state of its own: the words' present parent serves as the memory that stops them from
 * flickering between places.
 */
#include "game/screens/dialogs/words_place.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/type.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/interface/window/menu.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/menus/hud_menu.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Engine::Vector3;

// The three lowest bits of the corner number pick the sides: corner 5, binary 101, gives (1, -1,
// 1). All eight are needed, as any of them can be the outermost one once projected.
void AddCorners(const Engine::Bounds& bounds, const Engine::Camera& camera, std::vector<Vector3>& corners) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.push_back(camera.WorldToScreenPoint(bounds.center + side * bounds.extents));
    }
}

// Where the find is tapped, which stays put while the find bobs and glitters.
Engine::Rect TapBoxOnScreen(const GameLogic::World::Collectible& find, const Engine::Camera& camera) {
    // A find without an enabled collider leaves this list empty, and so gets an empty box.
    std::vector<Vector3> corners;
    for (const auto& box : find.GetComponentsInChildren<Engine::Collider>()) {
        if (box->IsActiveAndEnabled()) AddCorners(box->GetBounds(), camera, corners);
    }
    return AroundOnScreen(corners);
}

// Any overlap counts, however small, since a partly covered find already misses taps. Without a
// main camera no find counts as hidden.
bool HidesAFind(const Engine::Rect& onScreen) {
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    return camera &&
           std::ranges::any_of(Engine::FindComponents<GameLogic::World::Collectible>(), [&](const auto& find) {
               return find->IsActiveAndEnabled() && onScreen.Overlaps(TapBoxOnScreen(*find, *camera));
           });
}

// Width tells an empty rectangle from a real one. Neither side may enter the union while empty, or
// the result would stretch to wherever the empty one lies.
Engine::Rect WithModelsOf(const Engine::Rect& around, const Engine::SceneObject& object, const Engine::Camera& camera) {
    const Engine::Rect drawn = ModelsOnScreen(object, camera);
    if (drawn.width <= 0) return around;
    return around.width > 0 ? Engine::Union(around, drawn) : drawn;
}

// A pen's guests stand at its spots and go to its toys, between the bowls at its front and the toys at its back, and
// their faces rise above where they stand by as much as the tallest of them. Empty for a pen without guests.
Engine::Rect GuestsWalkOnScreen(const GameLogic::World::Buildings::Enclosure& pen, const Engine::Camera& camera) {
    Engine::Rect walk;
    // The greatest width and the greatest height are kept apart, so they may come from two
    // different guests.
    Engine::Vector2 largest{};
    for (const auto& guest : pen.GetComponentsInChildren<GameLogic::Animals::AbstractAnimalAgent>()) {
        if (!guest->IsActiveAndEnabled()) continue;
        const Engine::Rect figure = FigureOnScreen(*guest, camera);
        if (figure.width <= 0) continue;
        walk = walk.width > 0 ? Engine::Union(walk, figure) : figure;
        largest = glm::max(largest, figure.Size());
    }
    // Bowls and toys only widen a walk that some guest has begun; without a drawn guest they must
    // not make one.
    if (walk.width <= 0) return {};
    for (const auto& bowl : {pen.FoodBowl(), pen.WaterBowl()}) {
        if (bowl) walk = WithModelsOf(walk, bowl->GetSceneObject(), camera);
    }
    for (const auto& toy : pen.InteractableObjects()) {
        if (toy && toy->IsActiveAndEnabled()) walk = WithModelsOf(walk, toy->GetSceneObject(), camera);
    }
    // A guest whose middle stands at the edge of the walk sticks out by half its width. For a walk
    // from (100, 50) to (300, 150) and a largest size of 40 by 60, the result runs from (80, 50)
    // to (320, 210).
    const Engine::Vector2 aside(largest.x / 2, 0);
    return Engine::Rect::FromMinMax(walk.Min() - aside, walk.Max() + aside + Engine::Vector2(0, largest.y));
}

// An empty rectangle gives 0 without multiplying its sides, as two negative ones would make a
// positive area.
float Area(const Engine::Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

// Things that overlap each other are counted once each, so a spot of 100 covered over two of them
// adds 200.
float HiddenOf(const Engine::Rect& card, std::span<const Engine::Rect> things) {
    float hidden = 0;
    for (const Engine::Rect& thing : things) hidden += Area(Engine::Intersection(card, thing));
    return hidden;
}

// What words in a place hide: whether a find, how much of the subjects, and how much of what else should stay in view.
struct Hidden {
    bool find = false;
    float subjects = 0;
    float alsoInView = 0;
};

// Of the card's area, what a place must hide less than another to be worth the move: guests stroll about their pens,
// and the words must not jump back and forth under the finger as they do.
constexpr float MoveWorthShare = 0.05f;

// A find outweighs any area, the subjects what else should stay in view.
bool HidesClearlyLess(const Hidden& other, const Hidden& current, float slack) {
    // The slack plays no part here: a place that frees a find wins even if it hides far more of
    // everything else.
    if (other.find != current.find) return current.find;
    // A difference within the slack counts as a tie and passes the choice on. With a slack of 500,
    // subjects hidden by 1000 and 1400 tie, and the other place then wins only if it hides over
    // 500 less of the rest.
    if (std::abs(other.subjects - current.subjects) > slack) return other.subjects < current.subjects;
    return other.alsoInView < current.alsoInView - slack;
}

}  // namespace

Engine::Rect AroundOnScreen(const std::vector<Vector3>& points) {
    // Starting from the opposite extremes lets the first point set both corners.
    Engine::Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector3& point : points) {
        // A point behind the camera projects to a mirrored position, which would stretch the box
        // over the wrong part of the screen, so a single one voids the whole box.
        if (point.z < 0) return {};
        low = glm::min(low, Engine::Vector2(point));
        high = glm::max(high, Engine::Vector2(point));
    }
    // Without points the corners still hold their extremes and would make a rectangle turned
    // inside out.
    return points.empty() ? Engine::Rect{} : Engine::Rect::FromMinMax(low, high);
}

// The corners of each renderer's bounds are projected rather than its shape, so the rectangle can
// be larger than what is seen.
Engine::Rect ModelsOnScreen(const Engine::SceneObject& object, const Engine::Camera& camera) {
    std::vector<Vector3> corners;
    for (const auto& renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        if (renderer->IsActiveAndEnabled()) AddCorners(renderer->GetBounds(), camera, corners);
    }
    return AroundOnScreen(corners);
}

Engine::Rect FigureOnScreen(const GameLogic::Animals::AbstractAnimalAgent& guest, const Engine::Camera& camera) {
    const Engine::Handle<Engine::SceneObject> figure = guest.GetSceneObject().FindChild("Figure");
    // A guest without a child of that name is measured with all its models.
    return ModelsOnScreen(figure ? *figure : guest.GetSceneObject(), camera);
}

std::vector<Engine::Rect> GuestsWalksOnScreen() {
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    std::vector<Engine::Rect> walks;
    if (!camera) return walks;
    for (const auto& pen : Engine::FindComponents<GameLogic::World::Buildings::Enclosure>()) {
        if (!pen->IsActiveAndEnabled()) continue;
        // Pens without a drawn guest are left out, so each entry has a width and the list can be
        // shorter than the number of pens.
        if (const Engine::Rect walk = GuestsWalkOnScreen(*pen, *camera); walk.width > 0) walks.push_back(walk);
    }
    return walks;
}

Engine::Rect OnScreen(const Engine::Transform& space, const Engine::Rect& area) {
    const auto canvas = space.GetComponentInParent<Engine::Canvas>();
    // Without a canvas camera the transformed points are taken as screen points already. Their
    // depth is then set to 0, so that AroundOnScreen does not take them for points behind a
    // camera.
    const Engine::Handle<Engine::Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
    std::vector<Vector3> corners;
    // Two opposite corners would do only for an upright part: those of a square turned by 45
    // degrees lie on one line and would give a rectangle without width.
    for (const Engine::Vector2& local :
         {area.Min(), area.Max(), Engine::Vector2(area.x, area.YMax()), Engine::Vector2(area.XMax(), area.y)}) {
        const Vector3 corner = space.TransformPoint(Vector3(local, 0));
        corners.push_back(camera ? camera->WorldToScreenPoint(corner) : Vector3(Engine::Vector2(corner), 0));
    }
    return AroundOnScreen(corners);
}

Engine::Rect OnScreen(const Engine::RectTransform& rect) { return OnScreen(rect.GetTransform(), rect.GetRect()); }

Engine::Rect DrawnOnScreen(const Engine::RectTransform& rect) {
    if (!rect.GetSceneObject().IsActiveInHierarchy()) return {};
    // The part's own rectangle counts even if it draws nothing itself; the pictures can only widen
    // it.
    Engine::Rect drawn = OnScreen(rect);
    for (const auto& picture : rect.GetComponentsInChildren<Engine::Graphic>()) {
        const Engine::RectTransform* place = Engine::RectTransform::Of(&picture->GetSceneObject());
        if (picture->IsActiveAndEnabled() && place) drawn = Engine::Union(drawn, OnScreen(*place));
    }
    return drawn;
}

std::vector<Engine::Rect> OpenHousesOnScreen() {
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    std::vector<Engine::Rect> houses;
    if (!camera) return houses;
    for (const auto& house : Engine::FindComponents<GameLogic::World::Buildings::AbstractBuilding>()) {
        const auto record = house->Record();
        // A house behind the camera still adds its empty rectangle, which does no harm as HiddenOf
        // counts it as 0.
        if (record && record->IsUnlocked()) houses.push_back(ModelsOnScreen(house->GetSceneObject(), *camera));
    }
    return houses;
}

Engine::Rect SubjectOnScreen(const Engine::SceneObject& subject) {
    // Interface parts go first because they are measured through their own canvas and need no main
    // camera.
    if (const auto part = Engine::RectTransform::Of(&subject)) return OnScreen(*part);
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return {};
    const auto building = subject.GetComponentInParent<GameLogic::World::Buildings::AbstractBuilding>();
    return ModelsOnScreen(building ? building->GetSceneObject() : subject, *camera);
}

bool IsTheGroundsDisplayShown() {
    const auto manager = Kavo::UI::Window::MenuManager::Instance();
    return manager && manager->CurrentMenu() && manager->CurrentMenu()->Name() == Menus::HUD::UIHUDMenu::MenuName;
}

Engine::Handle<Engine::Transform> PlaceOnTheGrounds(const Engine::Transform& words, const Engine::RectTransform& card,
                                                    Engine::Handle<Engine::Transform> usual,
                                                    Engine::Handle<Engine::Transform> atTheFoot,
                                                    std::span<const Engine::Rect> subjects,
                                                    std::span<const Engine::Rect> alsoInView) {
    const Engine::Handle<Engine::Transform> current = words.Parent();
    const auto here = current ? Engine::RectTransform::Of(&current->GetSceneObject()) : nullptr;
    // Without both places or a parent to measure from there is nothing to compare. The result is
    // null if `usual` is.
    if (!here || !usual || !atTheFoot) return usual;
    const Engine::Rect cardHere = OnScreen(card);
    const auto hiddenIn = [&](const Engine::Handle<Engine::Transform>& place) {
        const auto there = Engine::RectTransform::Of(&place->GetSceneObject());
        // The card is measured without being moved, on the assumption that it keeps its size and
        // its offset from its parent. If the centres lie at (500, 950) and (500, 150), a card at
        // (300, 900) is judged at (300, 100).
        const Engine::Vector2 shift = there ? OnScreen(*there).Center() - OnScreen(*here).Center() : Engine::Vector2();
        const Engine::Rect cardThere = Engine::Rect::FromPositionSize(cardHere.Min() + shift, cardHere.Size());
        return Hidden{HidesAFind(cardThere), HiddenOf(cardThere, subjects), HiddenOf(cardThere, alsoInView)};
    };
    if (current == usual || current == atTheFoot) {
        const Engine::Handle<Engine::Transform> other = current == usual ? atTheFoot : usual;
        // A card of 400 by 250 covers 100000, so the other place must hide over 5000 less to win
        // by area.
        const float slack = MoveWorthShare * Area(cardHere);
        return HidesClearlyLess(hiddenIn(other), hiddenIn(current), slack) ? other : current;
    }
    // Words that stand in neither place have no position to hold on to, so the slack is 0 and a
    // tie goes to the usual place.
    return HidesClearlyLess(hiddenIn(atTheFoot), hiddenIn(usual), 0) ? atTheFoot : usual;
}

void UILessonWordsPlace::Describe(Engine::Type<UILessonWordsPlace>& type) {
    type.Base<CachedComponent>()
        .Field("atTheFoot", &UILessonWordsPlace::atTheFoot, Engine::Required)
        .Field("card", &UILessonWordsPlace::card);
}

void UILessonWordsPlace::LateUpdate() {
    const Engine::Handle<Engine::Transform> usual = GetTransform();
    if (!atTheFoot) return;
    // The words of both places are listed before any is moved, because SetParent changes the very
    // children that the loop walks through.
    std::vector<Engine::Handle<Engine::Transform>> words;
    for (const auto& place : {usual, atTheFoot}) {
        for (const auto& each : place->GetSceneObject().Children()) words.push_back(each->GetTransform());
    }
    // Leaves before the searches through the scene, which would otherwise run each frame for
    // nothing.
    if (words.empty()) return;
    std::vector<Engine::Rect> subjects;
    const auto finger = UITutorialFinger::Instance();
    if (finger && finger->IsActive() && finger->Target()) subjects.push_back(SubjectOnScreen(*finger->Target()));
    const bool onTheGrounds = IsTheGroundsDisplayShown();
    const std::vector<Engine::Rect> openHouses = onTheGrounds ? OpenHousesOnScreen() : std::vector<Engine::Rect>();
    for (const auto& each : words) {
        const auto cardPart = Engine::RectTransform::Of(each->GetSceneObject().FindChild(card).Get());
        // When another menu shows, or the words have no card part to measure, they go back to the
        // usual place.
        const auto place = onTheGrounds && cardPart
                               ? PlaceOnTheGrounds(*each, *cardPart, usual, atTheFoot, subjects, openHouses)
                               : usual;
        // Passing false keeps the local position, so the words take the same offset under the new
        // parent, as PlaceOnTheGrounds assumed. The check spares the hierarchy a change in each
        // frame.
        if (each->Parent() != place) each->SetParent(place, false);
    }
}

}  // namespace Nestwell::UI::Dialogs
