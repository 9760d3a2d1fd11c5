#pragma once

#include <span>

#include "game/world/buildings/drag_target.hpp"
#include "game/world/shared/pooled_models.hpp"

namespace Engine {
class Animator;
}

namespace Nestwell::GameLogic::World::Buildings {

// One way that a piece of furniture can look: the animator's state, and the trigger that leads there.
struct Look {
    std::string_view state;
    std::string_view trigger;
};

void ShowLook(Engine::Animator& animator, std::span<const Look> looks, std::size_t shown, bool immediately);

// Shows a bowl's state through the first animator below it. Without one it shows nothing, and is never hidden.
class Bowl final : public AbstractModelHolder, public IEnclosureDragTarget {
public:
    static void Describe(Engine::Type<Bowl>& type);

    // A locked enclosure shows no bowls.
    void UpdateState(BowlState state, bool unlocked, bool immediately);

    DragTargetType DragTarget() const override { return dragTarget; }
    void ShowHighlight(bool show) override;

    void Awake() override;

private:
    Engine::Handle<Engine::SceneObject> InitialModel() const override { return model; }
    Engine::Handle<Engine::Animator> FindAnimator() const;

    DragTargetType dragTarget = DragTargetType::Food;
    Engine::Handle<Engine::SceneObject> model;
    std::string emptyState;
    std::string halfFilledState;
    std::string filledState;
    std::string emptyTrigger;
    std::string halfFilledTrigger;
    std::string filledTrigger;
    Engine::Handle<Engine::SceneObject> highlightFX;
    Engine::Vector3 highlightOffset;

    Highlight highlight;
};

// Where the broom is dropped. The enclosure plays its dirty and clean looks.
class Dirt final : public Kavo::General::CachedComponent, public IEnclosureDragTarget {
public:
    static void Describe(Engine::Type<Dirt>& type);

    DragTargetType DragTarget() const override { return DragTargetType::Enclosure; }
    void ShowHighlight(bool show) override;

private:
    Engine::Handle<Engine::SceneObject> highlightFX;
    Engine::Vector3 highlightOffset;

    Highlight highlight;
};

}  // namespace Nestwell::GameLogic::World::Buildings
