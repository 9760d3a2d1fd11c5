#pragma once

#include <any>

#include "framework/statemachine/parameters/slots.hpp"

// The words in which an action or a condition is declared; declaration.hpp shows a whole one.
namespace Kavo::StateMachine {

// A setting's T is bool, int, float, std::string, a vector, Quaternion, Color, Engine::Object, Engine::SceneObject,
// AnyInstance or Trigger. The two kinds of object come and go as handles, a trigger as a bool.
struct Trigger;

namespace Detail {

template <class T>
struct SlotFor : std::type_identity<ValueParameter<T>> {};
template <std::derived_from<Engine::Object> T>
struct SlotFor<T> : std::type_identity<ValueParameter<Engine::Handle<T>>> {};
template <>
struct SlotFor<AnyInstance> : std::type_identity<InstanceParameter> {};
template <>
struct SlotFor<Trigger> : std::type_identity<TriggerParameter> {};

// How to make and end the storage of one setting.
struct CellType {
    std::size_t size;
    void (*construct)(void* cell, const std::any& initial);
    void (*destroy)(void* cell);
};

inline constexpr std::size_t CellAlignment = 8;

template <class Cell>
inline constexpr CellType CellTypeOf{(sizeof(Cell) + CellAlignment - 1) / CellAlignment * CellAlignment,
                                     [](void* cell, const std::any& initial) {
                                         static_assert(alignof(Cell) <= CellAlignment);
                                         const Cell* given = std::any_cast<Cell>(&initial);
                                         given ? new (cell) Cell(*given) : new (cell) Cell();
                                     },
                                     [](void* cell) { static_cast<Cell*>(cell)->~Cell(); }};

struct Setting {
    const CellType* type;
    // Working state has neither of these.
    std::string_view name;
    const Engine::ValueInfo* value = nullptr;
    std::any initial;
    std::shared_ptr<const Engine::Mark> mark;
    void (*enter)(void* cell) = nullptr;
};

template <class C>
struct Stored : Setting {
    using Cell = C;

    explicit Stored(std::string_view name) : Setting{&CellTypeOf<C>, name, &Engine::ValueOf<C>()} {}
    Stored(std::string_view name, C initial) : Stored(name) { this->initial = std::move(initial); }
};

std::shared_ptr<const Engine::Mark> ReferenceOnlyMark();

}  // namespace Detail

template <class T>
using SlotOf = typename Detail::SlotFor<T>::type;

// A slot whose value the function takes. It is read before anything is written.
template <class T>
struct In : Detail::Stored<SlotOf<T>> {
    using Detail::Stored<SlotOf<T>>::Stored;

    static auto Argument(const SlotOf<T>& slot) { return slot.Value(); }
};

// A slot that gets what the function returns: a value, a std::tuple or std::pair for several, or either in a
// std::optional, which writes nothing when it is empty.
template <class T>
struct Out : Detail::Stored<SlotOf<T>> {
    explicit Out(std::string_view name) : Detail::Stored<SlotOf<T>>(name) { this->mark = Detail::ReferenceOnlyMark(); }
};

// A slot that the function takes as it is, to ask whether it is set, or to write it only sometimes.
template <class T>
struct Slot : Detail::Stored<SlotOf<T>> {
    using Detail::Stored<SlotOf<T>>::Stored;

    static const SlotOf<T>& Argument(const SlotOf<T>& slot) { return slot; }
};

// A field that cannot be bound, of any type that can be described.
template <class T>
struct Plain : Detail::Stored<T> {
    using Detail::Stored<T>::Stored;

    template <class M>
    Plain Marked(M given) && {
        this->mark = Engine::Detail::MakeMark(std::move(given));
        return std::move(*this);
    }

    static const T& Argument(const T& field) { return field; }
};

// State that the function takes by reference. Each running machine has its own, and nothing ever resets it.
template <class T>
struct Working : Detail::Setting {
    using Cell = T;

    Working() : Setting{&Detail::CellTypeOf<T>} {}
    explicit Working(T initial) : Working() { this->initial = std::move(initial); }

    static T& Argument(T& state) { return state; }
};

// A text slot that is hashed when the state is entered. The function takes the hash, as an int.
struct Hashed : Detail::Setting {
    struct Cell : StringParameter {
        int hash = -1;
    };

    explicit Hashed(std::string_view name);

    static int Argument(const Cell& cell) { return cell.hash; }
};

// A trigger slot. The function takes an Engine::Callback<> that sets it, also after the state has been left.
struct FinishedTrigger : Detail::Stored<TriggerParameter> {
    explicit FinishedTrigger(std::string_view name = "finishedTrigger") : Stored(name) {}

    static Engine::Callback<> Argument(const TriggerParameter& trigger);
};

// The function takes the action or condition itself, as the family's base class.
inline constexpr struct SelfTag {
} Self;

// The function takes the layer of the inverse-kinematics pass, as an int.
inline constexpr struct IKLayerTag {
} IKLayer;

enum class Pass { None, Update, PhysicsStep, LateUpdate, AnimatorIK, AnimatorMove, Exit };

// When an action acts. It acts once for each entry: on entering, or else in the first `pass` after it. While it
// repeats, it acts in every `pass`. An action that names no timing acts only on entering.
struct Timing {
    bool onEnter = true;
    Pass pass = Pass::None;
    bool repeats = false;
    // The plain field by which designers change `repeats`, if there is one.
    std::string_view flag;

    constexpr Timing Spelled(std::string_view name) const { return {onEnter, pass, repeats, name}; }
};

inline constexpr Timing EveryFrame{true, Pass::Update, false, "everyFrame"};
inline constexpr Timing EveryFrameByDefault{true, Pass::Update, true, "everyFrame"};
inline constexpr Timing NextUpdate{false, Pass::Update, false, "everyFrame"};
inline constexpr Timing NextPhysicsStep{false, Pass::PhysicsStep, false, "everyFrame"};
// These have no `everyFrame`.
inline constexpr Timing NextPhysicsStepOnly{false, Pass::PhysicsStep};
inline constexpr Timing EnterAndEveryUpdate{true, Pass::Update, true};
inline constexpr Timing EveryUpdate{false, Pass::Update, true};
inline constexpr Timing EveryIKPass{false, Pass::AnimatorIK, true};
inline constexpr Timing EveryRootMotionPass{false, Pass::AnimatorMove, true};
inline constexpr Timing OnLeaving{false, Pass::Exit, true};

}  // namespace Kavo::StateMachine
