/*
 * Defines marks as small data types derived from Engine::Mark, to be attached to fields or
 * classes. Some say everything by being present; the others keep their constructor arguments in
 * public members for whoever reads the mark. Nothing is checked or applied here: a limit does not
 * limit, a reversed range is stored as it is, and the name of a field stays plain text until a
 * reader looks it up.
 */
#pragma once

#include <optional>
#include <typeindex>

#include "engine/core/type_info.hpp"

// Marks that tell a design tool what a field is and how to present it. They hold their arguments and nothing more.
namespace Kavo::Attributes {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// Names of things elsewhere

// `target` names the field that holds the animator.
struct AnimatorParameterAttribute : Engine::Mark {
    // Without a target the string stays empty, and a reader has to handle that as "no field
    // named".
    explicit AnimatorParameterAttribute(AnimatorParameterType type, std::string target = {})
        : type(type), target(std::move(target)) {}

    AnimatorParameterType type;
    std::string target;
};

struct AnimatorStateAttribute : Engine::Mark {
    // As with the animator parameter, the target may be left out and is then empty.
    explicit AnimatorStateAttribute(std::string target = {}) : target(std::move(target)) {}

    std::string target;
};

// These marks have no data: a reader can only ask whether one is there.
struct AreaIndexAttribute : Engine::Mark {};
struct AreaMaskAttribute : Engine::Mark {};
struct NavMeshAreaAttribute : Engine::Mark {};
struct GuidAttribute : Engine::Mark {};
struct LayerFieldAttribute : Engine::Mark {};
struct TagAttribute : Engine::Mark {};

struct LocalizedStringAttribute : Engine::Mark {
    explicit LocalizedStringAttribute(std::string comment = {}) : comment(std::move(comment)) {}

    std::string comment;
};

// The name of a subclass of `type`.
struct TypeSelectionAttribute : Engine::Mark {
    // A std::type_index can be copied and compared, which a std::type_info does not allow by copy,
    // so the mark can hold the type as a plain member.
    explicit TypeSelectionAttribute(std::type_index type) : type(type) {}

    std::type_index type;
};

// The name of a window of that type; none stands for every IWindow.
struct WindowFieldAttribute : Engine::Mark {
    // A std::type_index has no empty state, so the optional carries the case without a type.
    explicit WindowFieldAttribute(std::optional<std::type_index> type = {}) : type(type) {}

    std::optional<std::type_index> type;
};

// Numbers

struct NegativeAttribute : Engine::Mark {};
struct PositiveAttribute : Engine::Mark {};
struct EnumFlagMaskAttribute : Engine::Mark {};
struct TimeOfDayAttribute : Engine::Mark {};
struct TimeSpanAttribute : Engine::Mark {};

// Limits are doubles, so that every 32-bit integer is held exactly. As a float, 16777217 would
// become 16777216.
struct ClampAttribute : Engine::Mark {
    ClampAttribute(double min, double max) : min(min), max(max) {}

    double min;
    double max;
};

// Floats here, unlike the clamp: whole numbers are exact only up to 16777216.
struct MinMaxRangeAttribute : Engine::Mark {
    MinMaxRangeAttribute(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

struct MinMaxSliderAttribute : Engine::Mark {
    MinMaxSliderAttribute(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

struct RangeLabelAttribute : Engine::Mark {
    // Both numbers come first, then both names. The names have the same type, so swapping them
    // compiles and labels the wrong ends.
    RangeLabelAttribute(float min, float max, std::string minName, std::string maxName)
        : min(min), max(max), minName(std::move(minName)), maxName(std::move(maxName)) {}

    float min;
    float max;
    std::string minName;
    std::string maxName;
};

struct SpinnerAttribute : Engine::Mark {
    explicit SpinnerAttribute(float steps = 1) : steps(steps) {}

    float steps;
};

// Choices

struct IntPopupAttribute : Engine::Mark {
    // Order and duplicates are kept as given.
    explicit IntPopupAttribute(std::vector<int> values) : values(std::move(values)) {}

    std::vector<int> values;
};

struct StringPopupAttribute : Engine::Mark {
    explicit StringPopupAttribute(std::vector<std::string> strings) : strings(std::move(strings)) {}
    // The flag comes before the list. The constructor that takes only a list leaves it false.
    StringPopupAttribute(bool allowCustomValue, std::vector<std::string> strings)
        : allowCustomValue(allowCustomValue), strings(std::move(strings)) {}

    bool allowCustomValue = false;
    std::vector<std::string> strings;
};

// Presentation

struct AudioClipControlAttribute : Engine::Mark {};
struct HideInNormalInspectorAttribute : Engine::Mark {};
struct SerializedBinaryFormattedAttribute : Engine::Mark {};

// These three apply while the named sibling field has the value.
struct DisableIfAttribute : Engine::Mark {
    // The sibling is named by text, so the compiler does not notice when that field is renamed.
    // The value is the one that triggers the mark: ("isLooping", false) applies while isLooping is
    // false.
    DisableIfAttribute(std::string propertyName, bool value) : propertyName(std::move(propertyName)), value(value) {}

    std::string propertyName;
    bool value;
};

struct HideIfAttribute : Engine::Mark {
    HideIfAttribute(std::string propertyName, bool value) : propertyName(std::move(propertyName)), value(value) {}

    std::string propertyName;
    bool value;
};

// The same pair as in the two marks above, but under other member names, so code that reads those
// does not fit this one unchanged.
struct FadeGroupAttribute : Engine::Mark {
    FadeGroupAttribute(std::string targetProperty, bool targetValue)
        : targetProperty(std::move(targetProperty)), targetValue(targetValue) {}

    std::string targetProperty;
    bool targetValue;
};

struct NameAttribute : Engine::Mark {
    explicit NameAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

struct PostSpaceAttribute : Engine::Mark {
    explicit PostSpaceAttribute(float height) : height(height) {}

    float height;
};

struct PreviewAttribute : Engine::Mark {
    explicit PreviewAttribute(std::type_index type) : type(type) {}

    std::type_index type;
};

struct ReorderableListAttribute : Engine::Mark {
    // Four flags in a row are easy to mix up: (true, false, true, true) turns off the header
    // alone.
    ReorderableListAttribute(bool draggable, bool displayHeader, bool displayAddButton, bool displayRemoveButton)
        : draggable(draggable),
          displayHeader(displayHeader),
          displayAddButton(displayAddButton),
          displayRemoveButton(displayRemoveButton) {}

    bool draggable;
    bool displayHeader;
    bool displayAddButton;
    bool displayRemoveButton;
};

// Marks of classes

// At most one component of `type` on a scene object.
struct DisallowMultipleComponent : Engine::Mark {
    // The type is passed in, so it need not be the class that carries the mark.
    explicit DisallowMultipleComponent(std::type_index type) : type(type) {}

    std::type_index type;
};

// A setting that has a value for each quality level.
struct QualitySettingAttribute : Engine::Mark {
    // The std::any remembers the exact type of its argument, and std::any_cast converts nothing: a
    // default written as 1 is an int and can not be read as a float, and a bare literal is a const
    // char*, not a std::string. Nothing here compares it with the type given first.
    QualitySettingAttribute(std::type_index type, std::string key, std::any defaultValue)
        : type(type), key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    std::type_index type;
    std::string key;
    std::any defaultValue;
};

}  // namespace Kavo::Attributes
