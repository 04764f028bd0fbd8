/*
 * Maps the JSON columns of the text table to the fields that hold a key and its translations.
 */
#include "core/config/Language.h"

namespace Vexel {

std::span<const RowField<Language>> Language::Fields() {
    // The columns after ID are texts, so a JSON null in one of them loads as an empty text, not as
    // an error.
    static const RowField<Language> fields[] = {
        {"ID", &Language::ID},
        {"Key", &Language::Key},
        {"ChineseSimplified", &Language::ChineseSimplified},
        {"English", &Language::English},
        {"ChineseTraditional", &Language::ChineseTraditional},
        {"French", &Language::French},
        {"German", &Language::German},
        {"Spanish", &Language::Spanish},
        {"Turkish", &Language::Turkish},
        {"Portuguese", &Language::Portuguese},
        {"Russian", &Language::Russian},
    };
    return fields;
}

}  // namespace Vexel
