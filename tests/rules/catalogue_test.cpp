#include "window/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A translator that knows one text, in an order of its own.
const char* swapped(const char* context, const char* source) {
    if (std::strcmp(context, "test") == 0 && std::strcmp(source, "%1 before %2") == 0) return "%2 nach %1";
    return nullptr;
}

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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue::format({"test", c.pattern}, c.args), c.expected) << c.pattern;
    }
}

TEST(Catalogue, UsesTheTranslationWhereThereIsOne) {
    TranslatorGuard guard(swapped);
    EXPECT_EQ(catalogue::format(NV_TEXT("test", "%1 before %2"), {"A", "B"}), "B nach A");
    EXPECT_EQ(catalogue::tr(NV_TEXT("test", "untranslated")), "untranslated");
    EXPECT_EQ(catalogue::tr(NV_TEXT("other", "%1 before %2")), "%1 before %2");
}

}  // namespace
