// The window in every language it ships: each message fits the message line,
// and in German the window shows and tells German while the names it shows
// (mode captions, button captions, field labels) stay as they are.
#include <set>

#include "platform/translation.h"
#include "tests/support/translation_files.h"
#include "tests/window/window_fixture.h"

namespace {

// The texts in one language while it lives; "" is English, the sources.
struct Language {
    explicit Language(const std::string& language) {
        if (language.empty()) return;
        EXPECT_EQ(loadTranslation({language}, NORVANT_TRANSLATIONS_BUILD_DIR), language);
        catalogue::setTranslator(translateText);
    }
    ~Language() {
        catalogue::setTranslator(nullptr);
        loadTranslation({}, "");
    }
};

std::vector<std::string> shippedLanguages() {
    std::vector<std::string> languages{""};
    for (const std::string& l : translation_files::languages(NORVANT_TRANSLATION_SOURCES)) languages.push_back(l);
    return languages;
}

}  // namespace

// Each placeholder is filled with the widest number the window can name.
TEST_F(MainWindow, EveryMessageFitsTheMessageLineInEveryLanguage) {
    TBitmap bitmap;
    TCanvas* c = bitmap.Canvas();
    c->Font = form->msglabel->Font();
    const int width = form->msglabel->Width();
    const std::vector<translation_files::TEntry> entries = translation_files::readAll(NORVANT_TRANSLATION_SOURCES);
    std::set<std::string> messages;
    for (const auto& e : entries) {
        if (e.context == "messages") messages.insert(e.source);
    }
    ASSERT_FALSE(messages.empty());
    for (const std::string& language : shippedLanguages()) {
        Language guard(language);
        for (const std::string& source : messages) {
            const catalogue::TText text{"messages", source.c_str()};
            const std::string shown = catalogue::format(text, {"50", "50", "50", "50", "50", "50", "50", "50", "50"});
            EXPECT_LE(c->TextWidth(shown), width) << (language.empty() ? "en" : language) << ": " << shown;
        }
    }
    // The compiled translations are the ones written.
    for (const auto& e : entries) {
        if (!e.finished) continue;
        Language guard(e.language);
        EXPECT_EQ(catalogue::tr({e.context.c_str(), e.source.c_str()}), e.translation)
            << e.language << ": " << e.source;
    }
}

// The test above measures the texts of the message line's context: every
// refusal's message is one of them.
TEST(Messages, EveryRefusalMessageIsAMessageLineText) {
    for (int r = 0; r <= 255; ++r) {
        const catalogue::TText m = rules::refusalMessage(static_cast<rules::TRefusal>(r));
        if (*m.source == '\0') continue;
        EXPECT_STREQ(m.context, "messages") << m.source;
    }
}

struct GermanWindow : MainWindow {
    Language german{"de"};
    std::string sentence() const { return form->msglabel->Accessible.text; }
};

TEST_F(GermanWindow, ShowsAndTellsGermanAndKeepsTheNames) {
    chooseMode(emPlaceA);
    dragOnto(1, 1);
    EXPECT_EQ(message(), "Für Element 1 nicht möglich");
    EXPECT_EQ(sentence(), "Für Element 1 nicht möglich");

    const std::vector<TAccessibleItem> modes = listItems(form->menuBtn->Accessible);
    ASSERT_EQ(modes.size(), 7u);
    EXPECT_EQ(modes[emPlaceChildB].name, "placeChild-B");
    EXPECT_EQ(modes[emPlaceChildB].description,
              "Taste 4; ein Kästchen auf ein anderes ziehen oder auf beiden die Leertaste drücken: Es wird das erste "
              "Kind des Ziels");
    EXPECT_EQ(form->initBtn->Caption(), "init");
    EXPECT_EQ(form->Label6->Caption(), "parent");
}
