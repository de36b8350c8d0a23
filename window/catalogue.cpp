#include "window/catalogue.h"

namespace catalogue {

namespace {
TTranslator currentTranslator = nullptr;
}

void setTranslator(TTranslator translator) { currentTranslator = translator; }

std::string tr(TText text) {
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

}  // namespace catalogue
