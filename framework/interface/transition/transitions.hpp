/*
 * Declares the transitions that can be put on an object, grouped by what they move: transforms,
 * rect transforms, alpha, colour, fill amount, or an animator's parameter. The abstract classes
 * hold the settings a group shares, and a concrete class mostly adds its target values and a
 * CreateTween. Those values are read when the tween is first needed, so they must be set before
 * that.
 */
#pragma once

#include "framework/interface/transition/abstract_transition.hpp"

namespace Engine {
class Animator;
}

// Each transition's values are those of its object when hidden.
namespace Kavo::UI::Transition {

// Base of the transitions that move a Transform. The derived classes hand Options to each property
// they tween, so both switches apply to all parts alike.
class AbstractTransformTransition : public AbstractTransition {
public:
    static void Describe(Engine::Type<AbstractTransformTransition>& type);

protected:
    // With the defaults, the target is an offset in the parent's space.
    Engine::TweenOptions Options() const { return {.relative = isRelativ, .local = islocal}; }

    bool islocal = true;
    // Relative values are offsets from the designed ones.
    bool isRelativ = true;
    // With no time given, a movement goes at this speed.
    float speed = -1;
};

// The one class of this group that makes use of `speed`; rotation, scale and the combined
// transition go by `time`.
class PositionTransition : public AbstractTransformTransition {
public:
    static void Describe(Engine::Type<PositionTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    Engine::Vector3 position;
};

class RotationTransition : public AbstractTransformTransition {
public:
    static void Describe(Engine::Type<RotationTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    Engine::Quaternion rotation;
};

class ScaleTransition : public AbstractTransformTransition {
public:
    static void Describe(Engine::Type<ScaleTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    Engine::Vector3 scale{1};
};

// Moves position, rotation and scale together, where separate transitions would each have their
// own delay, time and ease.
class TransformTransition : public AbstractTransformTransition {
public:
    static void Describe(Engine::Type<TransformTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Vector3 scale;
};

// Has no local switch like its Transform counterpart, only the relative one and the speed.
class AbstractRectTransformTransition : public AbstractTransition {
public:
    static void Describe(Engine::Type<AbstractRectTransformTransition>& type);

protected:
    bool isRelativ = true;
    float speed = -1;
};

// Also listens for a message that its resting position has changed, so a layout can move the
// object without the motion going back to the old place.
class AnchoredPositionTransition : public AbstractRectTransformTransition {
public:
    static void Describe(Engine::Type<AnchoredPositionTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    Engine::Vector2 position;
};

// Fades the object through its CanvasGroup, by default to fully transparent.
class CanvasGroupAlphaTransition : public AbstractTransition {
public:
    static void Describe(Engine::Type<CanvasGroupAlphaTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    float alpha = 0;
};

class GraphicColorTransition : public AbstractTransition {
public:
    static void Describe(Engine::Type<GraphicColorTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    // Keeps the graphic's own colour and goes to `alpha`.
    bool onlyAlpha = false;
    // Used when `onlyAlpha` is off, or when there is no graphic to take a colour from.
    Engine::Color color{0, 0, 0, 0};
    // Read only with `onlyAlpha` on.
    float alpha = 0;
};

class ImageFillAmountTransition : public AbstractTransition {
public:
    static void Describe(Engine::Type<ImageFillAmountTransition>& type);

protected:
    Engine::Tween& CreateTween() override;

private:
    float fillAmount = 0;
};

// Tells an animator when it starts, and completes after its time whatever the animator does.
class AbstractAnimatorTransition : public AbstractTransition {
public:
    static void Describe(Engine::Type<AbstractAnimatorTransition>& type);

    // An override has to call this one, or the parameter hash stays 0.
    void Awake() override;

protected:
    // Called when the motion starts, in either direction, before the caller's start notice.
    virtual void PerformAction() = 0;

    // No property is added, so the tween serves as a timer: it brings the delay, the start notice
    // and the completion after `time`.
    Engine::Tween& CreateTween() override { return StartTween(time); }
    void TweenInInternal(float delay, Notice onStart, Notice onComplete) override;
    void TweenOutInternal(float delay, Notice onStart, Notice onComplete) override;

    // The animator on its own object, unless another is set.
    Engine::Handle<Engine::Animator> Target() const;
    int ParameterHash() const { return parameterHash; }

private:
    Notice WithAction(Notice onStart);

    // Optional; Target falls back to the object's own animator when this is null.
    Engine::Handle<Engine::Animator> target;
    std::string parameterName;

    // Filled from `parameterName` in Awake, and 0 until then.
    int parameterHash = 0;
};

// Sets the named parameter as a trigger. Other kinds of parameter would need a sibling class with
// its own PerformAction.
class TriggerAnimatorTransition : public AbstractAnimatorTransition {
protected:
    void PerformAction() override;
};

}  // namespace Kavo::UI::Transition
