// The catalogue: every text a user sees or hears passes through here, so that
// it can be shown in the user's language. No toolkit header: the rules, the
// sentences and the tests use it without Qt; the toolkit layer installs the
// translator that looks texts up in the compiled translation files.
//
// A text is written where it is used, as a whole sentence with numbered
// placeholders %1 .. %99, never glued from pieces, so that a translation can put
// the parts in its own order:
//
//     say(catalogue::format(NV_TEXT("messages", "element %1 is free"), {num(n)}));
//
// NV_TEXT(context, source) names a text of the catalogue. lupdate finds it as
// QT_TRANSLATE_NOOP (scripts/translations passes -tr-function-alias), and its
// context groups the texts of one concern in the translation files. The
// context "messages" holds every text the message line shows: a test measures
// each, in every language, against the line's width.
//
// A text that counts something is NV_PLURAL(context, plural, singular): the
// count stands as %n, and each language gives as many forms as its grammar
// has (Qt's numerus forms); English takes the singular for 1, else the plural:
//
//     say(catalogue::plural(NV_PLURAL("journal", "%n elements freed", "%n element freed"), n));
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// One text of the catalogue: its context and its English source.
struct TText {
    const char* context;
    const char* source;
};

// Whether a text is there: a table's entry that must hold one (a per-theme
// table) checks this when it is built.
constexpr bool present(const TText& text) {
    return text.context != nullptr && text.source != nullptr && *text.source != '\0';
}

// Looks a text up in the current language; returns nullptr when it has no
// translation there (the English source is used instead).
using TTranslator = const char* (*)(const char* context, const char* source);

// A counted text: its context, its English plural (which names it in the
// translation files) and its English singular.
struct TPlural {
    const char* context;
    const char* source;
    const char* singular;
};

// Looks a counted text up for the count n: the form the current language
// takes for n, or nullptr when it has none (English is used instead).
using TPluralTranslator = const char* (*)(const char* context, const char* source, const char* singular, int64_t n);

// Installs the translators (the toolkit layer's, at start); nullptr: English.
void setTranslator(TTranslator translator, TPluralTranslator pluralTranslator = nullptr);

// Whether a language other than English is in use: the window then explains
// the table's vocabulary (the journal's codes, the overview's abbreviations),
// which an English reader reads as words.
bool translating();

// The text in the current language.
std::string tr(TText text);

// The text in the current language with %1 .. %99 replaced by args[0] .. args[98].
// A placeholder with no argument is left as it stands; "%%" is one "%".
std::string format(TText text, std::initializer_list<std::string_view> args);

// The counted text in the current language for the count n, %n replaced by n
// and %1 .. %9 by args as format fills them.
std::string plural(TPlural text, int64_t n, std::initializer_list<std::string_view> args = {});

// A text of the catalogue looked up once and filled many times, as format
// fills it: for texts made in bulk, such as the cells of a table. It keeps the
// language of the moment it was made.
class TPattern {
public:
    explicit TPattern(TText text);
    std::string operator()(std::initializer_list<std::string_view> args) const;
    // The same into `out`, which keeps its room: no allocation once it has
    // held a text as long. No argument may point into `out`.
    void fill(std::string& out, std::initializer_list<std::string_view> args) const;
    // As fill with `to` as %1 and `item` as %2, into `to`: for a list made
    // one item at a time. Where the text opens with %1 and has it nowhere
    // else, the rest is added after what `to` holds, which is not copied
    // again; else the text is made in `scratch` and swapped into `to`.
    // `item` may not point into `to` or `scratch`.
    void fillOnto(std::string& to, std::string_view item, std::string& scratch) const;

private:
    // A run of text_ that stands as it is (arg -1) or a placeholder (0 .. 98).
    struct TPiece {
        uint32_t start, size;
        int8_t arg;
    };
    // The pieces from `first` on, with args, added to out.
    void append(std::string& out, size_t first, std::initializer_list<std::string_view> args) const;
    std::string text_;
    std::vector<TPiece> pieces_;
    bool opensWithFirst_ = false;
};

// A number as the catalogue's placeholders take it.
std::string num(int64_t n);

// Text from outside (a file's name, an argument) as it may stand in one line of a
// message: every control character is written as an escape, \n, \r, \t, \xNN for
// the others below U+0020 and U+007F, \uNNNN for U+0080 to U+009F. Everything else
// stays as it is.
std::string oneLine(std::string_view text);

// The languages the user reads, best first, as the C library chooses the
// language of messages: the locale is LC_ALL, else LC_MESSAGES, else LANG; unless
// that locale is C or POSIX, the languages of LANGUAGE (a list such as "de:fr")
// come before it. Each is "ll" or "ll_CC", without codeset or modifier. The
// list ends before the first English one, since English needs no
// translation: it is empty for English, C, POSIX and no locale at all.
// Null or empty arguments are unset.
std::vector<std::string> readerLanguages(const char* lcAll, const char* lcMessages, const char* lang,
                                         const char* language);

}  // namespace catalogue

#define NV_TEXT(context, source) (::catalogue::TText{context, source})
#define NV_PLURAL(context, source, singular) (::catalogue::TPlural{context, source, singular})
