#pragma once

#include <bit>
#include <tuple>

#include "engine/core/type_registry.hpp"
#include "framework/statemachine/action.hpp"
#include "framework/statemachine/settings.hpp"

// Actions and conditions that need no class of their own:
//
//   Family math(types, "Kavo.StateMachine.Actions.Math");
//   math.Function("Atan2", In<float>("x"), In<float>("y"), EveryFrame, Out<float>("result"),
//                 [](float x, float y) { return std::atan2(y, x); });
//
// The function comes last and takes the settings in their order. When the family's base class has a public Target(),
// the function first takes what that points at; while there is none, an action does nothing and a condition is false.
namespace Kavo::StateMachine {
namespace Detail {

class Body;

// What all objects of one declaration share.
struct Recipe {
    struct Made {
        std::unique_ptr<Engine::Object> object;
        Body& body;
    };

    void Add(const Setting& setting) { settings.push_back(setting); }
    void Add(Timing value) { timing = value; }
    void Add(SelfTag) {}
    void Add(IKLayerTag) {}

    template <class Function>
    requires(!std::is_base_of_v<Setting, Function>) void Add(Function given) {
        static_assert(std::is_trivially_copyable_v<Function> && sizeof given <= sizeof function,
                      "The function may capture only a few plain values.");
        new (function) Function(given);
    }

    Made (*make)(const Recipe&);
    bool (*call)(ParameterUser& self, Body& body);
    std::vector<Setting> settings;
    Timing timing;
    alignas(void*) std::byte function[4 * sizeof(void*)];
};

void Declare(Engine::TypeRegistry& types, std::string fullName, const Engine::TypeInfo& base, Recipe recipe);

// The part of a declared object that is the same for every base. The settings lie one after the other in `cells`, so
// that a declaration costs the compiler one function and no class.
class Body {
public:
    Body(const Recipe& recipe, std::byte* cells);
    Body(const Body&) = delete;
    ~Body();

    void Prepare();
    void Enter(ParameterUser& self);
    bool Call(ParameterUser& self) { return recipe.call(self, *this); }

    void Run(ParameterUser& self, Pass pass) {
        if (pass != recipe.timing.pass || (hasActed && !repeats)) return;
        hasActed = true;
        Call(self);
    }

    const Recipe& recipe;
    std::byte* const cells;
    bool repeats;
    bool hasActed;
    int layer = 0;
};

template <class Base, std::size_t Capacity>
class Declared : public Base {
public:
    explicit Declared(const Recipe& recipe) : body(recipe, cells) {}

    alignas(CellAlignment) std::byte cells[Capacity];
    Body body;
};

template <class Base, std::size_t Capacity>
class DeclaredAction final : public Declared<Base, Capacity> {
public:
    using Declared<Base, Capacity>::Declared;

    void OnStateEnter() override {
        Base::OnStateEnter();
        this->body.Enter(*this);
    }

    void OnStateExit() override {
        Base::OnStateExit();
        this->body.Run(*this, Pass::Exit);
    }

    void OnStateUpdated() override {
        Base::OnStateUpdated();
        this->body.Run(*this, Pass::Update);
    }

    void OnStateFixedUpdated() override {
        Base::OnStateFixedUpdated();
        this->body.Run(*this, Pass::PhysicsStep);
    }

    void OnStateLateUpdated() override {
        Base::OnStateLateUpdated();
        this->body.Run(*this, Pass::LateUpdate);
    }

    void OnAnimatorIK(int layer) override {
        Base::OnAnimatorIK(layer);
        this->body.layer = layer;
        this->body.Run(*this, Pass::AnimatorIK);
    }

    void OnAnimatorMove() override {
        Base::OnAnimatorMove();
        this->body.Run(*this, Pass::AnimatorMove);
    }
};

template <class Base, std::size_t Capacity>
class DeclaredCondition final : public Declared<Base, Capacity> {
public:
    using Declared<Base, Capacity>::Declared;

    void OnStateEntered() override {
        Base::OnStateEntered();
        this->body.Prepare();
    }

    bool Validate() override { return this->body.Call(*this); }
};

template <class Base, std::size_t Capacity>
Recipe::Made Make(const Recipe& recipe) {
    auto* made = new std::conditional_t<std::is_base_of_v<SerializedAction, Base>, DeclaredAction<Base, Capacity>,
                                        DeclaredCondition<Base, Capacity>>(recipe);
    return {std::unique_ptr<Engine::Object>(made), made->body};
}

template <class...>
struct List;

// A setting and where its cell lies.
template <class Part, std::size_t Offset>
struct Placed {
    static auto& Cell(Body& body) { return *reinterpret_cast<typename Part::Cell*>(body.cells + Offset); }

    template <class Base>
    static decltype(auto) Argument(Base& self, Body& body) {
        if constexpr (std::is_same_v<Part, SelfTag>) {
            return (self);
        } else if constexpr (std::is_same_v<Part, IKLayerTag>) {
            return body.layer;
        } else {
            return Part::Argument(Cell(body));
        }
    }
};

template <class Part>
inline constexpr std::size_t CellSize = 0;
template <std::derived_from<Setting> Part>
inline constexpr std::size_t CellSize<Part> = CellTypeOf<typename Part::Cell>.size;

// Sorts the parts of a declaration into the function's arguments and its results.
template <std::size_t Offset, class Arguments, class Results, class... Parts>
struct Signature;

template <std::size_t Offset, class... A, class Results, class Part, class Next, class... Rest>
struct Signature<Offset, List<A...>, Results, Part, Next, Rest...>
    : Signature<Offset + CellSize<Part>,
                std::conditional_t<std::is_same_v<Part, Timing>, List<A...>, List<A..., Placed<Part, Offset>>>, Results,
                Next, Rest...> {};

template <std::size_t Offset, class... A, class... R, class T, class Next, class... Rest>
struct Signature<Offset, List<A...>, List<R...>, Out<T>, Next, Rest...>
    : Signature<Offset + CellSize<Out<T>>, List<A...>, List<R..., Placed<Out<T>, Offset>>, Next, Rest...> {};

template <class... Results, class Value>
void WriteResults(Body& body, const Value& value) {
    if constexpr (requires { value.has_value(); }) {
        if (value) WriteResults<Results...>(body, *value);
    } else if constexpr (sizeof...(Results) == 1) {
        (Results::Cell(body).SetValue(value), ...);
    } else {
        std::apply([&body](const auto&... values) { (Results::Cell(body).SetValue(values), ...); }, value);
    }
}

template <std::size_t Size, class... A, class... R, class Function>
struct Signature<Size, List<A...>, List<R...>, Function> {
    // Few sizes, so that declarations share their classes.
    static constexpr std::size_t Capacity = std::bit_ceil(Size | 127);

    template <class Base>
    static bool Call(ParameterUser& user, Body& body) {
        auto& self = static_cast<Base&>(user);
        if constexpr (requires { self.Target(); }) {
            const auto target = self.Target();
            return target && Invoke(self, body, *target);
        } else {
            return Invoke(self, body);
        }
    }

    template <class Base, class... Target>
    static bool Invoke([[maybe_unused]] Base& self, Body& body, Target&... target) {
        const auto& function = *reinterpret_cast<const Function*>(body.recipe.function);
        if constexpr (std::is_base_of_v<SerializedCondition, Base>) {
            return static_cast<bool>(std::invoke(function, target..., A::Argument(self, body)...));
        } else if constexpr (sizeof...(R) == 0) {
            std::invoke(function, target..., A::Argument(self, body)...);
        } else {
            WriteResults<R...>(body, std::invoke(function, target..., A::Argument(self, body)...));
        }
        return true;
    }
};

}  // namespace Detail

// Declares the actions or the conditions of one namespace. Base gives them their kind, their shared fields and their
// target, and its hooks run before theirs.
template <class Base = GenericAction>
class Family {
public:
    Family(Engine::TypeRegistry& types, std::string_view namespaceName) : types(types), namespaceName(namespaceName) {}

    // The function may also be a function pointer, or a method of the target.
    template <class... Parts>
    void Function(std::string_view name, Parts... parts) const {
        using Signature = Detail::Signature<0, Detail::List<>, Detail::List<>, Parts...>;
        Detail::Recipe recipe{&Detail::Make<Base, Signature::Capacity>, &Signature::template Call<Base>};
        (recipe.Add(parts), ...);
        Detail::Declare(types, namespaceName + '.' + std::string(name), Engine::TypeOf<Base>(), std::move(recipe));
    }

private:
    Engine::TypeRegistry& types;
    std::string namespaceName;
};

}  // namespace Kavo::StateMachine
