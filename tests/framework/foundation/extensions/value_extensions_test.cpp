/*
 * Exercises the extension helpers for text, numbers, time spans, lists, addresses and reflected
 * types by comparing literal inputs with exact results. The type helpers need something to reflect
 * on, so a small family of structs registers its members through static Describe functions, and
 * the last two tests query that registration. Tests that read the log or shuffle first create a
 * TestApplication, which collects what the helpers log. Failure takes several forms here, from a
 * logged message or an empty result to an exception, and the expectations fix which one a helper
 * uses.
 */
#include "engine/core/data_asset.hpp"
#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/extensions/number_extension.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/extensions/type_extension.hpp"
#include "framework/foundation/extensions/uri_extension.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Extensions {
namespace {

using namespace StringExtension;
using Engine::TimeSpan;

TEST(StringExtension, SubstitutesPlaceholders) {
    Testing::TestApplication app;
    // The second argument is the placeholder's name and the third its value, so both occurrences
    // of {0} become 5.
    EXPECT_EQ(Substitute("{0} and {0}", "0", 5), "5 and 5");
    // The inserted text is not searched again. Otherwise a value that contains its own placeholder
    // would keep growing.
    EXPECT_EQ(Substitute("{0}", "{0}", "{0}{0}"), "{0}{0}");
    // Names are matched by case, which leaves {Name} standing, and a bool is written as "True".
    EXPECT_EQ(Substitute("{Name} {name}", "name", true), "{Name} True");
    // The pairs are applied one after another to the running text: b turns "{a}{b}" into "{a}{a}",
    // then a turns that into "{b}{b}". A single simultaneous pass would give "{b}{a}".
    EXPECT_EQ(Substitute("{a}{b}", {{"b", "{a}"}, {"a", "{b}"}}), "{b}{b}");
    EXPECT_THAT(app.TakeWarnings(), testing::IsEmpty());

    // Two pairs on an empty text still produce one warning, not one per pair.
    EXPECT_EQ(Substitute("", {{"a", "1"}, {"b", "2"}}), "");
    EXPECT_THAT(app.TakeWarnings(), testing::ElementsAre("Trying to substitute string values on an empty string!"));
}

TEST(StringExtension, TakesTextsApart) {
    EXPECT_EQ(ToMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(StripComments(" id/* a\n* b **/x /**/ /*/ "), "idx  /*/");
    // Every comment found is followed by a line break, the last one included.
    EXPECT_EQ(GetComments("a/*1*/b/*2*/"), "/*1*/\n/*2*/\n");
    // A run of capitals stays together, except that its last capital starts the next word when a
    // small letter follows, hence "HUD Menu".
    EXPECT_EQ(CamelCaseToSpaces("OpenHUDMenuNow"), "Open HUD Menu Now");
    EXPECT_EQ(RemoveWhitespace(" a\u00A0b\tc\n"), "abc");
    EXPECT_EQ(CountWords("two  words 猫犬"), 5);
    EXPECT_EQ(CountWordsFast("ab"), 0);
    EXPECT_EQ(CountWordsFast("a b"), 2);
    EXPECT_TRUE(ContainsIgnoreCase("Mümmel", "ÜM"));
    EXPECT_TRUE(IsEmailAddress("zoë.b@example.co.uk"));
    EXPECT_FALSE(IsEmailAddress("zoe@example.info"));
    EXPECT_EQ(TryParseCurrency("$12"), 12);
    EXPECT_FALSE(TryParseCurrency("plenty"));
}

TEST(StringExtension, ReadsVersions) {
    // A part may have a leading space or plus sign, and parts left out count as 0.
    EXPECT_EQ(ParseVersion("1. +2"), (Version{1, 2, 0, 0}));
    EXPECT_EQ(ParseVersion("1.2.3.4"), (Version{1, 2, 3, 4}));
    // Between two and four parts are needed, and each must be a number that isn't negative.
    // TryParseVersion reports a refusal through its empty result, ParseVersion by throwing.
    for (const char* text : {"", "1", "1.2.3.4.5", "1.x", "1.", "1.-2"}) EXPECT_FALSE(TryParseVersion(text)) << text;
    EXPECT_THROW(ParseVersion("1.-2"), std::invalid_argument);
}

TEST(NumberExtension, FormatsByCulture) {
    // The language code alone gives commas here, while the full culture name in the next line
    // gives German dots.
    EXPECT_EQ(IntExtension::IntToStringCulture(1234567, "de"), "1,234,567");
    EXPECT_EQ(IntExtension::IntToStringCulture(1234567, "de-DE"), "1.234.567");
    EXPECT_EQ(FloatExtension::ToStringCulture(1234.5f, 2, "de-DE"), "1.234,50");
    EXPECT_EQ(FloatExtension::ToStringCultureCurrency(3.5f, "en-US"), "$3.50");
    // The result takes the sign of the divisor, where the built-in % would give -1.
    EXPECT_EQ(IntExtension::Mod(-1, 5), 4);
    EXPECT_EQ(IntExtension::Fibonacci(10), 55);
    // The true value, 2971215073, does not fit into 32 bits. Less 2^32 it is -1323752223, so
    // callers must stay at 46 or below for a real Fibonacci number.
    EXPECT_EQ(IntExtension::Fibonacci(47), -1323752223);
}

TEST(NumberExtension, FormatsTimeSpans) {
    using namespace TimeSpanExtension;
    EXPECT_EQ(ToTimeString(FloatExtension::ToTimeSpan(75.5f)), "01:15.50");
    // This format has no hours field, so two hours are shown as 120 minutes.
    EXPECT_EQ(ToTimeString(TimeSpan::FromHours(2)), "120:00.00");
    // Days are folded into the hours: 93723 seconds are 26 hours (93600), 2 minutes and 3 seconds.
    EXPECT_EQ(ToDayTimeString(TimeSpan::FromSeconds(93723)), "26:02:03");
    // Longer spans get coarser text. One second more than a day is already "2 D", because started
    // days are rounded up; below an hour the hours are left out.
    for (const auto& [seconds, text] : {std::pair{86401, "2 D"}, {3723, "1:02:03"}, {59, "00:59"}})
        EXPECT_EQ(ToDynamicTimeString(TimeSpan::FromSeconds(seconds)), text);
}

TEST(ListExtension, ShufflingReachesEveryOrder) {
    const Testing::TestApplication app;
    std::set<std::vector<int>> orders;
    // With six equally likely orders, the chance that 100 shuffles miss one is about 7 in 100
    // million, so the test is random but practically stable.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        ListExtension::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THROW(ListExtension::RandomElement(std::vector<int>()), std::out_of_range);
    // The search runs from the end, so it meets 2 before 1.
    EXPECT_EQ(ListExtension::FindLastOrDefault(std::vector{1, 2, 3}, [](int n) { return n < 3; }), 2);
    EXPECT_FALSE(ListExtension::ContainsAll<int>({1, 2}, {2, 3}));
}

TEST(UriExtension, FindsTheWayFromOneAddressToAnother) {
    // The base's last segment doesn't count as a directory: from /a/b/c the way to /a/d is up out
    // of b, then d. Host and path are compared without regard to case, port 80 is the http
    // default, and query, fragment and user name are ignored. Another port or scheme rules out a
    // relative way, so the target comes back whole.
    for (const auto& [to, way] : {std::pair{"http://HOST:80/a/d?q#f", "../d"},
                                  {"http://host/A/b/c", ""},
                                  {"http://host/a/b/", "./"},
                                  {"http://me@host", "../../"},
                                  {"http://host:81/a", "http://host:81/a"},
                                  {"https://host/a", "https://host/a"}})
        EXPECT_EQ(UriExtension::MakeRelativeUriNet("http://host/a/b/c", to), way) << to;
    EXPECT_THAT([] { UriExtension::MakeRelativeUriNet("/a/b", "http://host/"); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("net_uri_NotAbsolute")));
}

struct Part {
    static void Describe(Engine::Type<Part>&) {}
};

// Has no Describe of its own. It serves to show that a search for Part also finds fields of a
// derived type.
struct Knob : Part {};

// Registers one member twice, as the field "rings" and as the property "Rings", so names differing
// in case alone must be kept apart.
struct Bell : Engine::DataAsset {
    static void Describe(Engine::Type<Bell>& type) {
        type.Base<DataAsset>()
            .Field("rope", &Bell::rope)
            .Field("rings", &Bell::rings)
            .Property("Rings", &Bell::rings)
            .Message("Ring", [](Bell& bell) { ++bell.rings; });
    }

    Part rope;
    int rings = 0;
};

struct DoorBell : Bell {
    static void Describe(Engine::Type<DoorBell>& type) { type.Base<Bell>().Field("volume", &DoorBell::volume); }

    Knob volume;
};

// The mark set here belongs to the template's instances and reaches other types by inheritance
// alone. The base call needs the template keyword because the type depends on Parts.
template <class... Parts>
struct Chime : Bell {
    static void Describe(Engine::Type<Chime>& type) { type.template Base<Bell>().Marked(Engine::Required); }
};

// A plain struct with a generic base: it isn't generic itself, and it carries the Required mark
// just through Chime<int>.
struct WindChime : Chime<int> {};

TEST(TypeExtension, ReadsTemplateArgumentsAndInheritedMarks) {
    using namespace TypeExtension;
    using Engine::TypeOf;
    EXPECT_THAT(GetGenericArguments(TypeOf<Chime<int, std::pair<bool, float>>>()),
                testing::ElementsAre("int", "std.pair<bool, float>"));
    EXPECT_FALSE(IsGenericType(TypeOf<WindChime>()));
    EXPECT_TRUE(HasCustomAttribute<Engine::RequiredMark>(TypeOf<WindChime>()));
    // With false as the last argument the base types are not searched, so the inherited mark is
    // not found.
    EXPECT_FALSE(HasCustomAttribute<Engine::RequiredMark>(TypeOf<WindChime>(), false));
}

TEST(TypeExtension, FindsMembersByKindAndByName) {
    using namespace TypeExtension;
    Testing::TestApplication app;
    const auto bell = Engine::CreateAsset<DoorBell>();
    const auto named = [](std::string_view name) { return testing::Field(&Engine::FieldInfo::name, name); };
    // The derived type's own fields come before those of its base, and rings is left out because
    // an int is not a Part.
    EXPECT_THAT(GetAllFields<Part>(bell->GetType()), testing::ElementsAre(named("volume"), named("rope")));

    // The setter stores 4, the message adds one, and the getter returns the same member as text,
    // "5".
    CreatePropertySetterDelegate<int>(*bell, "rings")(4);
    CreateMethodDelegate(*bell, "Ring")({});
    EXPECT_EQ(CreatePropertyGetterDelegate(*bell, "Rings")(), "5");

    // A wrong value type throws when the delegate is created, not when it is called. An unknown
    // name gives an empty delegate and an Info entry, so the caller has to test it before use.
    EXPECT_THROW(CreatePropertySetterDelegate<float>(*bell, "rings"), std::invalid_argument);
    EXPECT_FALSE(CreatePropertyGetterDelegate(*bell, "Tone"));
    EXPECT_TRUE(app.Logged(Engine::LogLevel::Info, "could not find property with name: Tone"));
}

}  // namespace
}  // namespace Kavo::Extensions
