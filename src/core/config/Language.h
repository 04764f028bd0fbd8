#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// One text key with its text in each interface language.
struct Language {
    static constexpr std::string_view TableName = "Language";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Language>> Fields();

    int32_t ID = 0;
    std::string Key;                // compared exactly, case-sensitive
    std::string ChineseSimplified;  // also the text of a language without a column
    std::string English;
    std::string ChineseTraditional;
    std::string French;
    std::string German;
    std::string Spanish;
    std::string Turkish;
    std::string Portuguese;
    std::string Russian;
};

}  // namespace Vexel
