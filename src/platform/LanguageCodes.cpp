/*
 * Turns locale names into language numbers. LanguageFromLocale picks one variable and passes it to
 * LanguageFromTag, which splits it into lower-case subtags, looks up the first and uses the rest
 * only to choose the Chinese script.
 */
#include "platform/LanguageCodes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using enum SystemLanguage;

// Several codes may share a language, such as "he" and "iw". "zh" stands for simplified here and
// is adjusted after the lookup.
constexpr auto Codes = std::to_array<std::pair<std::string_view, SystemLanguage>>({
    {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan},
    {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese},
    {"fi", Finnish}, {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew}, {"iw", Hebrew},
    {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"in", Indonesian}, {"it", Italian},
    {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian},
    {"nn", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian},
    {"sh", SerboCroatian}, {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian},
    {"vi", Vietnamese}, {"zh", ChineseSimplified},
});

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// "zh_TW.UTF-8@stroke" -> {"zh", "tw"}: the codeset and modifier say nothing about the language.
std::vector<std::string> Subtags(std::string_view tag) {
    // Cuts at whichever mark comes first; with neither, both finds give npos and the whole tag
    // stays.
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= makes even an empty tag yield one empty part, so callers can rely on front(). For
    // "pt-BR", start goes 0, 3, 6 and the loop ends after "pt" and "br".
    while (start <= tag.size()) {
        size_t end = std::min(tag.find('_', start), tag.find('-', start));
        if (end == std::string_view::npos) end = tag.size();
        parts.push_back(Lower(tag.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// A named script wins over the region: "zh-Hans-HK" is simplified.
bool WritesTraditionalChinese(const std::vector<std::string>& subtags) {
    // Skips the language itself, so the list must not be empty.
    auto has = [&](std::string_view subtag) { return std::find(subtags.begin() + 1, subtags.end(), subtag) != subtags.end(); };
    if (has("hans")) return false;
    return has("hant") || has("tw") || has("hk") || has("mo");
}

}  // namespace

std::optional<int> LanguageFromTag(std::string_view tag) {
    const std::vector<std::string> subtags = Subtags(tag);
    const std::string& language = subtags.front();
    auto known = std::find_if(Codes.begin(), Codes.end(), [&](const auto& entry) { return entry.first == language; });
    if (known == Codes.end()) return std::nullopt;
    // Only Chinese depends on later subtags; "pt-BR" and "pt" give the same number.
    if (known->second == ChineseSimplified && WritesTraditionalChinese(subtags)) return int(ChineseTraditional);
    return int(known->second);
}

int LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    for (std::string_view variable : {lcAll, lcMessages, lang}) {
        if (variable.empty()) continue;
        // The first non-empty variable decides even when its language is unknown: "C" gives
        // English without consulting the later ones.
        return LanguageFromTag(variable).value_or(int(English));
    }
    return int(English);
}

}  // namespace platform
