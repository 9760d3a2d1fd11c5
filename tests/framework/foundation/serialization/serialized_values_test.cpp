/*
 * Checks that the serializable counterparts of engine values convert both ways without mixing up
 * their components, and that dates and dictionaries keep their rules through conversion and
 * saving. SerializedTime holds plain fields and builds a real date when an operation needs one, so
 * errors appear late. The dictionary is read from content, extended, and sent through the binary
 * formatter and back.
 */
#include "framework/foundation/serialization/serialized_values.hpp"

#include "framework/foundation/collections/serializable_dictionary.hpp"
#include "framework/foundation/serialization/binary_formatter.hpp"
#include "framework/foundation/serialization/serialized_time.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Serialization {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(SerializedValues, KeepTheirComponentsApart) {
    const SerializedColor color = Engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
    // This constructor takes alpha first, unlike the engine's color, so 0.4 moves from the last
    // place to the first.
    EXPECT_EQ(color, SerializedColor(0.4f, 0.1f, 0.2f, 0.3f));
    EXPECT_EQ(color.ToColor(), Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));

    const Engine::Quaternion rotation = SerializedQuaternion(1, 2, 3, 4);
    EXPECT_EQ(rotation.w, 4);
    EXPECT_EQ(SerializedQuaternion(rotation), SerializedQuaternion(1, 2, 3, 4));

    // The conversion drops z, and the way back fills in 0 for it.
    const SerializedVector2 flat = SerializedVector3(1, 2, 3);
    const Engine::Vector3 raised = flat;
    EXPECT_EQ(raised, Engine::Vector3(1, 2, 0));
}

TEST(SerializedTime, ChecksItsFieldsOnlyWhenItNeedsADate) {
    // A tick is 100 nanoseconds. The value is 736,023 whole days less one minute.
    EXPECT_EQ(SerializedTime(2016, 2, 29, 23, 59).Ticks(), 635'923'871'400'000'000);
    // Constructing the impossible date succeeds; Ticks is what throws. The date is checked apart
    // from the time of day, each with its own message.
    EXPECT_THAT([] { SerializedTime(2015, 2, 29, 0, 0).Ticks(); },
                ThrowsMessage<std::out_of_range>(StrEq("BadYearMonthDay")));
    EXPECT_THAT([] { SerializedTime(2015, 1, 1, 24, 0).Ticks(); },
                ThrowsMessage<std::out_of_range>(StrEq("BadHourMinuteSecond")));
    // Equals compares the fields and works for a default value. The operator needs dates, which
    // the default fields don't form, so it throws.
    EXPECT_TRUE(SerializedTime().Equals({}));
    EXPECT_THROW(void(SerializedTime() == SerializedTime()), std::out_of_range);
}

TEST(SerializedTime, CountsByTheCalendarToTheMinute) {
    const SerializedTime time(2015, 1, 31, 10, 0);
    // 31 January plus a month is held to the last day of February.
    EXPECT_EQ(time.AddMonths(1), SerializedTime(2015, 2, 28, 10, 0));
    // The result is 9:59:59, and the seconds are cut off, not rounded.
    EXPECT_EQ(time - Engine::TimeSpan::FromSeconds(1), SerializedTime(2015, 1, 31, 9, 59));
    EXPECT_LT(time, time.AddMinutes(1));
    EXPECT_THROW(time.AddYears(8000), std::out_of_range);
}

TEST(SerializableDictionary, ComesFromContentAndSurvivesSaving) {
    using Prices = General::SerializableDictionary<std::string, int>;
    const Testing::TestApplication app;
    Engine::ContentReader reader(Engine::Service<Engine::Content>());
    // In content a repeated key replaces the earlier value but keeps its place, so hay stays first
    // with 3. Add, by contrast, refuses a key that exists.
    auto prices = reader.Read<Prices>(Engine::ContentNode::Parse("[[hay, 1], [oats, 2], [hay, 3]]", "prices.yaml"));
    prices.Add("bran", 4);

    const auto read = BinaryFormatter::Deserialize<Prices>(BinaryFormatter::Serialize(prices));
    EXPECT_THAT(std::vector(read->begin(), read->end()), ElementsAre(Pair("hay", 3), Pair("oats", 2), Pair("bran", 4)));
    // Unlike std::map, looking up a missing key throws instead of inserting it.
    EXPECT_THROW((*read)["figs"], std::out_of_range);
    EXPECT_THROW(read->Add("hay", 0), std::invalid_argument);
}

}  // namespace
}  // namespace Kavo::Serialization
