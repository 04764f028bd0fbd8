#pragma once
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A Language table whose keys read the same in every language, whatever the test machine's.
inline std::string LanguageRows(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string json = "[";
    int id = 0;
    for (const auto& [key, text] : texts) {
        if (id > 0) json += ",";
        json += R"({"ID": )" + std::to_string(++id) + R"(, "Key": ")" + key + '"';
        for (const char* column : {"ChineseSimplified", "English", "ChineseTraditional", "French", "German", "Spanish",
                                   "Turkish", "Portuguese", "Russian"})
            json += std::string(R"(, ")") + column + R"(": ")" + text + '"';
        json += "}";
    }
    return json + "]";
}

}  // namespace testsupport
