/*
 * Registers spans and dates as values that are shown and loaded as text, through one template that
 * relies on the ToString and Parse of each type.
 */
#include "engine/assets/content_reader.hpp"
#include "engine/time/date_time.hpp"

namespace Engine {
namespace {

// One indivisible value, which content gives as text.
template <class T>
void DescribeAsText(Type<T>& type, std::string_view form) {
    type.Property(TextProperty, [](const T& value) { return value.ToString(); });
    // The reader keeps a view of the form, not a copy, so callers must pass text that outlives it,
    // as the literals below do. Text that does not parse is reported and leaves the value
    // untouched.
    type.Reader([form](T& value, const ContentNode& node, ContentReader& reader) {
        const std::optional<T> parsed = T::Parse(node.Text());
        parsed ? void(value = *parsed) : reader.Error(node, fmt::format("expected {}", form));
    });
}

}  // namespace

void TimeSpan::Describe(Type<TimeSpan>& type) { DescribeAsText(type, "a time span as [days.]hh:mm:ss"); }

void DateTime::Describe(Type<DateTime>& type) { DescribeAsText(type, "a date as yyyy-MM-dd [hh:mm:ss]"); }

}  // namespace Engine
