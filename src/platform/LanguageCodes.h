#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The engine's language numbers of the languages a locale can name.
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41,
};

// The language number for a language tag ("en", "zh-Hant", "pt-BR") or a POSIX locale name
// ("zh_TW.UTF-8", "sr_RS@latin"), letter case ignored; none for a language we do not know.
// Chinese is simplified unless the tag names the traditional script or a region that writes it.
std::optional<int> LanguageFromTag(std::string_view tag);

// The device language from the locale variables, the first one set winning as in the C library
// (LC_ALL, LC_MESSAGES, LANG); English when none names a known language.
int LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

}  // namespace platform
