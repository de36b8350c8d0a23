#include "window/rules/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A translator that knows one text, in an order of its own.
const char* swapped(const char* context, const char* source) {
    // Context and source must both match. The same source under the context "other" gets null, and
    // the source text is then used as it stands.
    if (std::strcmp(context, "test") == 0 && std::strcmp(source, "%1 before %2") == 0) return "%2 nach %1";
    return nullptr;
}

// The destructor sets null, not the translator that was there before, so one guard inside another
// would leave the outer scope without its translator.
struct TranslatorGuard {
    explicit TranslatorGuard(catalogue::TTranslator t) { catalogue::setTranslator(t); }
    ~TranslatorGuard() { catalogue::setTranslator(nullptr); }
};

TEST(Catalogue, FillsNumberedPlaceholders) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"element %1 is free", {"4"}, "element 4 is free"},
        {"%2 then %1", {"a", "b"}, "b then a"},
        {"%1%1", {"x"}, "xx"},
        {"100%% sure", {}, "100% sure"},
        {"%3 has no argument", {"a"}, "%3 has no argument"},
        {"a trailing %", {}, "a trailing %"},
        {"%0 is no placeholder", {"a"}, "%0 is no placeholder"},
        {"%1 is not read again: %2", {"%2", "b"}, "%2 is not read again: b"},
        // Two digits, as in Qt's own texts: %10 is the tenth argument, not %1 and a 0.
        {"%10, %1, %9", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "j, a, i"},
        {"%12 has no argument", {"a", "b"}, "%12 has no argument"},
        {"a text longer than a short one is put together: %1 and %2, then the end",
         {"first", "second"},
         "a text longer than a short one is put together: first and second, then the end"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue::format({"test", c.pattern}, c.args), c.expected) << c.pattern;
        // A pattern looked up once fills the same, also over a longer text.
        const catalogue::TPattern pattern({"test", c.pattern});
        EXPECT_EQ(pattern(c.args), c.expected) << c.pattern;
        std::string out(100, 'x');
        pattern.fill(out, c.args);
        EXPECT_EQ(out, c.expected) << c.pattern;
    }
}

// A list made one item at a time reads as filled whole each time, whether the
// text opens with %1 (added in place), uses it twice, puts it later, or is a
// translation that puts it later.
TEST(Catalogue, FillsOntoAListAsAWholeFillWould) {
    TranslatorGuard guard(swapped);
    const char* patterns[] = {"%1, %2", "%1; %2 and %3", "%1%1 %2", "[%2] %1", "%1 before %2", "%1"};
    for (const char* text : patterns) {
        const catalogue::TPattern pattern({"test", text});
        std::string list = "a", scratch, whole = "a";
        for (const char* item : {"b", "a longer item, longer than a short text's room of sixty-four characters", "c"}) {
            whole = pattern({whole, item});
            pattern.fillOnto(list, item, scratch);
            EXPECT_EQ(list, whole) << text;
        }
    }
}

TEST(Catalogue, UsesTheTranslationWhereThereIsOne) {
    TranslatorGuard guard(swapped);
    EXPECT_EQ(catalogue::format(NV_TEXT("test", "%1 before %2"), {"A", "B"}), "B nach A");
    EXPECT_EQ(catalogue::TPattern(NV_TEXT("test", "%1 before %2"))({"A", "B"}), "B nach A");
    EXPECT_EQ(catalogue::tr(NV_TEXT("test", "untranslated")), "untranslated");
    EXPECT_EQ(catalogue::tr(NV_TEXT("other", "%1 before %2")), "%1 before %2");
}

// A translator whose language counts in three forms: one, a few (2 to 4),
// many, each with the count and the other placeholders where it wants them.
const char* threeForms(const char* context, const char* source, const char*, int64_t n) {
    if (std::strcmp(context, "test") != 0 || std::strcmp(source, "%n boxes in %1") != 0) return nullptr;
    return n == 1 ? "%1: jedna %n" : n >= 2 && n <= 4 ? "%1: %n krabice" : "%1: %n krabic";
}

TEST(Catalogue, CountsTakeTheFormOfTheirLanguage) {
    const catalogue::TPlural text = NV_PLURAL("test", "%n boxes in %1", "%n box in %1");
    const struct {
        int64_t n;
        const char *english, *translated;
    } cases[] = {
        {0, "0 boxes in A", "A: 0 krabic"},
        {1, "1 box in A", "A: jedna 1"},
        {3, "3 boxes in A", "A: 3 krabice"},
        {50, "50 boxes in A", "A: 50 krabic"},
    };
    for (const auto& c : cases) EXPECT_EQ(catalogue::plural(text, c.n, {"A"}), c.english) << c.n;
    catalogue::setTranslator(swapped, threeForms);
    for (const auto& c : cases) EXPECT_EQ(catalogue::plural(text, c.n, {"A"}), c.translated) << c.n;
    // A counted text the language has no forms for stays English.
    EXPECT_EQ(catalogue::plural(NV_PLURAL("test", "%n walks", "%n walk"), 1), "1 walk");
    catalogue::setTranslator(nullptr);
}

TEST(Catalogue, ReadsTheLanguagesFromTheLocale) {
    struct Case {
        const char *lcAll, *lcMessages, *lang, *language;
        std::vector<std::string> expected;
    };
    // In "fr::en:es" the empty entry is skipped and "en" ends the list, so "es" is not reached.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, {"de_DE"}},
        {nullptr, nullptr, "de_AT@euro", nullptr, {"de_AT"}},
        {nullptr, nullptr, "de", nullptr, {"de"}},
        // LC_ALL before LC_MESSAGES before LANG; an empty one is unset.
        {"de_CH.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", nullptr, {"de_CH"}},
        {"", "de_DE.UTF-8", "en_GB.UTF-8", nullptr, {"de_DE"}},
        {nullptr, "C.UTF-8", "de_DE.UTF-8", nullptr, {}},
        // English and the C locale need no translation.
        {nullptr, nullptr, "en_US.UTF-8", nullptr, {}},
        {nullptr, nullptr, "C", nullptr, {}},
        {nullptr, nullptr, "POSIX", nullptr, {}},
        {nullptr, nullptr, nullptr, nullptr, {}},
        // LANGUAGE comes first, up to its first English entry, but not in the C locale.
        {nullptr, nullptr, "en_US.UTF-8", "de:fr", {"de", "fr"}},
        {nullptr, nullptr, "de_DE.UTF-8", "fr::en:es", {"fr"}},
        {nullptr, nullptr, "C.UTF-8", "de", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue::readerLanguages(c.lcAll, c.lcMessages, c.lang, c.language), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-")
            << " " << (c.language ? c.language : "-");
    }
}

}  // namespace
