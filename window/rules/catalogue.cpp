#include "window/rules/catalogue.h"

#include <algorithm>

namespace catalogue {

namespace {

TTranslator currentTranslator = nullptr;
TPluralTranslator currentPluralTranslator = nullptr;

// The text in the current language, as the translator or the source holds it.
const char* lookUp(TText text) {
    if (*text.source != '\0' && currentTranslator != nullptr) {
        if (const char* translated = currentTranslator(text.context, text.source)) return translated;
    }
    return text.source;
}

}  // namespace

void setTranslator(TTranslator translator, TPluralTranslator pluralTranslator) {
    currentTranslator = translator;
    currentPluralTranslator = pluralTranslator;
}

bool translating() { return currentTranslator != nullptr; }

std::string tr(TText text) { return lookUp(text); }

namespace {

// Calls piece(text, arg) for each part of a pattern in order: arg -1 for text
// that stands as it is, 0 .. 98 for a placeholder, whose own text ("%3") stands
// when it has no argument.
template <class Piece>
void forPieces(std::string_view pattern, Piece&& piece) {
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t mark = pattern.find('%', i);
        if (mark == std::string_view::npos || mark + 1 == pattern.size()) {
            piece(pattern.substr(i), -1);
            return;
        }
        if (mark > i) piece(pattern.substr(i, mark - i), -1);
        const char d = pattern[mark + 1];
        if (d == '%') {
            piece(pattern.substr(mark, 1), -1);
            i = mark + 2;
        } else if (d >= '1' && d <= '9') {
            // One or two digits, as Qt reads its own: %1 .. %99.
            const bool two = mark + 2 < pattern.size() && pattern[mark + 2] >= '0' && pattern[mark + 2] <= '9';
            const int number = two ? (d - '0') * 10 + (pattern[mark + 2] - '0') : d - '0';
            piece(pattern.substr(mark, two ? 3 : 2), number - 1);
            i = mark + (two ? 3 : 2);
        } else {
            piece(pattern.substr(mark, 1), -1);
            i = mark + 1;
        }
    }
}

std::string_view pieceText(std::string_view text, int arg, std::initializer_list<std::string_view> args) {
    return arg >= 0 && static_cast<size_t>(arg) < args.size() ? *(args.begin() + arg) : text;
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
    size_t size = pattern.size();
    for (std::string_view a : args) size += a.size();
    std::string out;
    out.reserve(size);
    forPieces(pattern, [&](std::string_view piece, int arg) { out.append(pieceText(piece, arg, args)); });
    return out;
}

}  // namespace

std::string format(TText text, std::initializer_list<std::string_view> args) { return filled(lookUp(text), args); }

std::string plural(TPlural text, int64_t n, std::initializer_list<std::string_view> args) {
    const char* pattern = n == 1 ? text.singular : text.source;
    if (currentPluralTranslator != nullptr) {
        if (const char* translated = currentPluralTranslator(text.context, text.source, text.singular, n))
            pattern = translated;
    }
    // %n first, then the numbered placeholders; a count never holds a "%".
    std::string counted;
    const std::string count = num(n);
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] == 'n') {
            counted += count;
            ++c;
        } else {
            counted += *c;
        }
    }
    return filled(counted, args);
}

TPattern::TPattern(TText text) : text_(tr(text)) {
    forPieces(text_, [this](std::string_view piece, int arg) {
        pieces_.push_back({static_cast<uint32_t>(piece.data() - text_.data()), static_cast<uint32_t>(piece.size()),
                           static_cast<int8_t>(arg)});
    });
    opensWithFirst_ = !pieces_.empty() && pieces_.front().arg == 0 &&
                      std::none_of(pieces_.begin() + 1, pieces_.end(), [](const TPiece& p) { return p.arg == 0; });
}

std::string TPattern::operator()(std::initializer_list<std::string_view> args) const {
    std::string out;
    fill(out, args);
    return out;
}

// Each piece added in turn: out keeps its room, so once it has held a text
// as long nothing is allocated.
void TPattern::append(std::string& out, size_t first, std::initializer_list<std::string_view> args) const {
    const char* text = text_.data();
    const std::string_view* given = args.begin();
    const size_t count = args.size();
    const TPiece* end = pieces_.data() + pieces_.size();
    for (const TPiece* p = pieces_.data() + first; p < end; ++p) {
        if (p->arg >= 0 && static_cast<size_t>(p->arg) < count)
            out.append(given[p->arg]);
        else
            out.append(text + p->start, p->size);
    }
}

void TPattern::fill(std::string& out, std::initializer_list<std::string_view> args) const {
    out.clear();
    append(out, 0, args);
}

void TPattern::fillOnto(std::string& to, std::string_view item, std::string& scratch) const {
    if (opensWithFirst_) {
        append(to, 1, {std::string_view(), item});
        return;
    }
    fill(scratch, {to, item});
    to.swap(scratch);
}

std::string num(int64_t n) { return std::to_string(n); }

std::string oneLine(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F
            out += {'\\', 'u', '0', '0', hex[next >> 4], hex[next & 15]};
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

namespace {

bool isSet(const char* v) { return v != nullptr && *v != '\0'; }

// "de_DE.UTF-8@euro" -> "de_DE".
std::string withoutCodeset(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

bool isEnglish(std::string_view language) { return language == "en" || language.starts_with("en_"); }

}  // namespace

std::vector<std::string> readerLanguages(const char* lcAll, const char* lcMessages, const char* lang,
                                         const char* language) {
    const char* locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : isSet(lang) ? lang : "";
    const std::string own = withoutCodeset(locale);
    if (own.empty() || own == "C" || own == "POSIX") return {};
    std::vector<std::string> wanted;
    if (isSet(language)) {
        const std::string_view list = language;
        for (size_t start = 0; start <= list.size();) {
            size_t end = list.find(':', start);
            if (end == std::string_view::npos) end = list.size();
            if (end > start) wanted.push_back(withoutCodeset(list.substr(start, end - start)));
            start = end + 1;
        }
    }
    wanted.push_back(own);
    std::vector<std::string> languages;
    for (const std::string& l : wanted) {
        if (isEnglish(l)) break;
        if (!l.empty()) languages.push_back(l);
    }
    return languages;
}

}  // namespace catalogue
