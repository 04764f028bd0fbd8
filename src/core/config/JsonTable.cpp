#include "core/config/JsonTable.h"

#include <algorithm>

#include "platform/JsonParse.h"

namespace Vexel {
namespace {

// Line and column (both from 1) of the byte at `offset`.
std::string Position(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const size_t line = 1 + size_t(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) + " (byte " +
           std::to_string(offset) + ")";
}

// The reader's own description without its prefix and position, which are given our own way.
std::string Reason(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const size_t column = what.find("column ");
    const size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

nlohmann::json JsonTable::ParseRows(std::string_view text, const std::string& file) {
    nlohmann::json array;
    try {
        array = platform::ParseJson(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The reader counts the offending byte as read; point at it.
        const size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        throw TableFormatException(file, "malformed JSON at " + Position(text, offset) + ": " + Reason(error));
    }
    if (!array.is_array()) throw TableFormatException(file, "the table is not a JSON array of rows");
    for (size_t index = 0; index < array.size(); ++index)
        if (!array[index].is_object()) throw TableFormatException(file, index, "", "the row is not a JSON object");
    return array;
}

}  // namespace Vexel
