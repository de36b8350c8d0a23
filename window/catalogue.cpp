#include "window/catalogue.h"

namespace catalogue {

namespace {
TTranslator currentTranslator = nullptr;
}

void setTranslator(TTranslator translator) { currentTranslator = translator; }

std::string tr(TText text) {
    if (*text.source == '\0') return {};
    if (currentTranslator != nullptr) {
        if (const char* translated = currentTranslator(text.context, text.source)) return translated;
    }
    return text.source;
}

std::string format(TText text, std::initializer_list<std::string_view> args) {
    const std::string pattern = tr(text);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); i++) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        const char d = pattern[i + 1];
        if (d == '%') {
            out += '%';
            i++;
        } else if (d >= '1' && d <= '9' && static_cast<size_t>(d - '1') < args.size()) {
            out += *(args.begin() + (d - '1'));
            i++;
        } else {
            out += c;
        }
    }
    return out;
}

std::string num(int64_t n) { return std::to_string(n); }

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
