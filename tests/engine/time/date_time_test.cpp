/*
 * Covers the arithmetic, text forms and clock of TimeSpan and DateTime. The two treat overflow
 * differently: a TimeSpan stops at its limits, while a DateTime outside its range throws
 * std::out_of_range. Text that names no real time makes Parse return a result that tests false.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "engine/assets/content_reader.hpp"
#include "engine/time/wall_clock.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

TEST(TimeSpan, SplitsIntoPartsAndSaturates) {
    // 93,784.5 s is 86,400 + 7,200 + 180 + 4.5, that is 1 day, 2 hours, 3 minutes and 4.5 seconds.
    const TimeSpan span = -TimeSpan::FromSeconds(93'784.5);
    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::Parse("-1.2:03:04.5"), span);
    EXPECT_FALSE(TimeSpan::Parse("0:60:00"));
    EXPECT_EQ(TimeSpan::FromSeconds(1e30) + TimeSpan(1), TimeSpan::Max());
    EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
}

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // The last tick shows .999 because the fraction is cut off; rounding it up would need the year
    // 10000.
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToString("yyyyMMdd HH:mm:ss.fff"), "99991231 23:59:59.999");
    EXPECT_EQ(DateTime::Parse("2016-02-29T23:59"), DateTime(2016, 2, 29, 23, 59));
    // The day falls back to the last one of a shorter month, and the time of day is kept.
    EXPECT_EQ(DateTime(2015, 1, 31, 10).AddMonths(1), DateTime(2015, 2, 28, 10));
    EXPECT_EQ(DateTime(2016, 2, 29).AddMonths(-14), DateTime(2014, 12, 29));
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
    EXPECT_FALSE(DateTime::Parse("2015-02-29"));
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2015, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime().AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2015, 1, 1) + TimeSpan::Max(), std::out_of_range);
}

TEST(TimeForms, ReadClockTextAndDates) {
    Testing::TestApplication application;
    ContentReader reader(Service<Content>());
    const auto yaml = [](const char* text) { return ContentNode::Parse(text, "times.yaml"); };
    EXPECT_EQ(reader.Read<TimeSpan>(yaml("1:30:00")), TimeSpan::FromHours(1.5));
    EXPECT_EQ(reader.Read<DateTime>(yaml("2020-05-01 08:00")), DateTime(2020, 5, 1, 8));
}

TEST(WallClock, IsLocalSystemTimeUntilSetAndThenFollowsTheFrames) {
    Application application;
    const std::time_t seconds = std::time(nullptr);
    char local[32];
    std::strftime(local, sizeof local, "%F %T", std::localtime(&seconds));
    // The local text has whole seconds and the clock runs on meanwhile, hence the tolerance of a
    // minute.
    EXPECT_NEAR((DateTime::Now() - DateTime::Parse(local).value()).TotalMinutes(), 0, 1);

    application.Step(0.25f);
    SetWallClock({2020, 5, 1});
    // With scaled time stopped, the set clock must still advance by the real frame length. The
    // step before SetWallClock must not count, so 0.25 s is expected, not 0.5.
    Time::SetScale(0);
    application.Step(0.25f);
    EXPECT_EQ(DateTime::Now(), DateTime(2020, 5, 1).AddSeconds(0.25));
}

}  // namespace
}  // namespace Engine
