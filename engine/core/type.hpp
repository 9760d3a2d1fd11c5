#pragma once

#include <fmt/format.h>

#include "engine/core/math_types.hpp"
#include "engine/core/value_info.hpp"

namespace Engine {

class Component;

class RequiredMark : public Mark {
public:
    void Check(const ValueInfo& info, const void* value, std::vector<Finding>& findings) const override;
};

// Marks a reference that content must set.
inline constexpr struct RequiredTag {
} Required;

// A property of this name is the text of the whole value in the designers' reference.
inline constexpr std::string_view TextProperty = "ToString";

namespace Detail {

inline std::shared_ptr<const Mark> MakeMark(RequiredTag) { return std::make_shared<RequiredMark>(); }

template <class M>
std::shared_ptr<const Mark> MakeMark(M mark) {
    return std::make_shared<M>(std::move(mark));
}

template <class Method>
struct MessageParameter;
template <class Result, class Class, class Parameter>
struct MessageParameter<Result (Class::*)(Parameter)> : std::remove_cvref<Parameter> {};

}  // namespace Detail

// Writes the description of T, in `static void T::Describe(Engine::Type<T>&)` or in a free function of that name.
// A subclass that adds nothing needs no Describe. Names must be literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    // In place of the C++ name with dots.
    Type& Named(std::string fullName) {
        info.fullName = std::move(fullName);
        return *this;
    }

    template <class B>
    Type& Base() {
        info.Inherit(TypeOf<B>(), OffsetOf(static_cast<B*>(Sample())));
        return *this;
    }

    // A value that is loaded, cloned and saved. Whatever is not listed is working state.
    template <class Value, class Class, class... Marks>
    Type& Field(std::string_view name, Value Class::*member, Marks... marks) {
        info.AddField(name, ValueOf<Value>(), OffsetOf(&(Sample()->*member)));
        (info.fields.back().marks.push_back(Detail::MakeMark(std::move(marks))), ...);
        return *this;
    }

    template <class M>
    Type& Marked(M mark) {
        info.marks.push_back(Detail::MakeMark(std::move(mark)));
        return *this;
    }

    // A method with none or one parameter that named messages and scheduled calls can reach.
    template <class Method>
    Type& Message(std::string_view name, Method method) {
        info.messages.push_back({name, [method](void* object, [[maybe_unused]] const MessageArgument& argument) {
                                     if constexpr (std::is_invocable_v<Method, T&>) {
                                         std::invoke(method, Detail::Cast<T>(object));
                                     } else {
                                         using Parameter = typename Detail::MessageParameter<Method>::type;
                                         std::invoke(method, Detail::Cast<T>(object), argument.As<Parameter>());
                                     }
                                 }});
        return *this;
    }

    // A value that can be read by name, as text.
    template <class Getter>
    Type& Property(std::string_view name, Getter getter) {
        info.properties.push_back(
            {name, [getter](void* object) { return fmt::to_string(std::invoke(getter, Detail::Cast<T>(object))); }});
        return *this;
    }

    // A shorthand key in content. `read` takes (T&, const ContentNode&, ContentReader&), or is a method of T.
    template <class Read>
    Type& Key(std::string_view name, Read read) {
        info.keys.push_back(MakeReader(name, read));
        return *this;
    }

    // A form of its own in content. `read` is as for Key; it may fall back on ContentReader::ReadFields.
    template <class Read>
    Type& Reader(Read read) {
        info.reader = MakeReader({}, read);
        return *this;
    }

    template <class C>
    Type& Requires() {
        info.requirements.push_back(&TypeOf<C>);
        return *this;
    }

    TypeInfo& Info() { return info; }

private:
    // Never read: it only gives members an address.
    static T* Sample() { return reinterpret_cast<T*>(alignof(T) * 4096); }
    static std::ptrdiff_t OffsetOf(const void* part) {
        return reinterpret_cast<std::intptr_t>(part) - reinterpret_cast<std::intptr_t>(Sample());
    }

    template <class Read>
    static ReaderInfo MakeReader(std::string_view name, Read read) {
        return {name, [read](void* object, const ContentNode& node, ContentReader& reader) {
                    std::invoke(read, Detail::Cast<T>(object), node, reader);
                }};
    }

    TypeInfo& info;
};

namespace Detail {

struct Description {
    Description(const std::type_info& type, void (*describe)(TypeInfo&));
    ~Description();

    TypeInfo info;
};

template <class B>
B* DescribedBase(void (*)(Type<B>&));

template <class T>
void DescribeMaking(TypeInfo& info) {
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
        info.makeObject = +[] { return std::unique_ptr<Object>(new T()); };
    } else if constexpr (std::is_default_constructible_v<T>) {
        info.makeRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
}

// An inherited hook has the type of a member of Component; an override, even a hidden one, does not.
template <class T>
constexpr FrameHooks FrameHooksOf() {
    using Inherited = void (Component::*)();
    return {.update = !requires {requires std::is_same_v<decltype(&T::Update), Inherited>;
}
, .fixedUpdate = !requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; }
, .lateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; }
,
};  // namespace Detail
}  // namespace Engine

template <class T>
void DescribeInto(TypeInfo& info) {
    Type<T> type(info);
    DescribeMaking<T>(info);
    info.frameHooks = FrameHooksOf<T>();
    if constexpr (requires { T::Describe(type); }) {
        T::Describe(type);
    } else if constexpr (requires { Describe(type); }) {
        Describe(type);
    } else {
        type.template Base<std::remove_pointer_t<decltype(DescribedBase(&T::Describe))>>();
    }
}

}  // namespace Detail

// Descriptions are made on first use and never change, so they serve every application of the process.
template <class T>
const TypeInfo& TypeOf() {
    static const Detail::Description description(typeid(T), &Detail::DescribeInto<T>);
    return description.info;
}

}  // namespace Engine
