/*
 * Holds the parts of RecordJson that are not templates over the record: parsing, product rows and
 * the conversion of single members. Product rows go through Product::Fields() and JsonConversions,
 * while the Convert specialisations serve the members of records. Bad input leaves here as an
 * exception, which ReadMap and ReadList catch for each entry.
 */
#include "core/RecordJson.h"

#include <charconv>
#include <stdexcept>

#include "core/TextParse.h"
#include "core/config/JsonConversions.h"

namespace Vexel {
namespace {

// A float written with the fewest digits that read back as the same float ("0.05", not the
// digits of its double widening).
RecordJson::Json ShortestReal(float value) {
    char buffer[32];
    // Widening 0.05f directly gives about 0.0500000007; going through the text "0.05" gives the
    // double nearest to 0.05, which is written as 0.05.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return double(value);
    double widened = 0;
    std::from_chars(buffer, end, widened);
    return widened;
}

}  // namespace

RecordJson::Json RecordJson::Parse(std::string_view text) {
    // The false turns off the parser's own exceptions; bad text then comes back as a discarded
    // value, reported below as std::invalid_argument.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw std::invalid_argument("not JSON");
    return parsed;
}

RecordJson::Json RecordJson::WriteRow(const Product& row) {
    Json object = Json::object();
    for (const RowField<Product>& field : Product::Fields()) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(row.*member)>;
                // Only floats need the detour; integers and text are stored as they are.
                if constexpr (std::is_same_v<Value, float>) object[std::string(field.name)] = ShortestReal(row.*member);
                else object[std::string(field.name)] = row.*member;
            },
            field.member);
    }
    return object;
}

// Members absent from the object keep what the row already held, and a conversion that throws
// leaves the earlier ones changed.
void RecordJson::ReadRow(Product& row, const Json& object) {
    if (!object.is_object()) throw std::invalid_argument("a product must be a JSON object");
    for (const auto& [name, value] : object.items()) {
        for (const RowField<Product>& field : Product::Fields()) {
            if (field.name != name) continue;
            // JsonConversions is given the default json type, so the ordered value is converted
            // first.
            const nlohmann::json plain(value);
            std::visit(
                [&](auto member) {
                    using Value = std::remove_reference_t<decltype(row.*member)>;
                    if constexpr (std::is_same_v<Value, int32_t>) row.*member = JsonConversions::ToInt32(plain);
                    else if constexpr (std::is_same_v<Value, int64_t>) row.*member = JsonConversions::ToInt64(plain);
                    else if constexpr (std::is_same_v<Value, float>) row.*member = JsonConversions::ToFloat(plain);
                    else row.*member = JsonConversions::ToText(plain);
                },
                field.member);
            break;
        }
    }
}

template <>
int32_t RecordJson::Convert<int32_t>(const Json& value) {
    return JsonConversions::ToInt32(nlohmann::json(value));
}

template <>
int64_t RecordJson::Convert<int64_t>(const Json& value) {
    return JsonConversions::ToInt64(nlohmann::json(value));
}

template <>
bool RecordJson::Convert<bool>(const Json& value) {
    // Numbers are refused: true passes, text is left to ParseFlag, and 1 throws.
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return ParseFlag(value.get_ref<const std::string&>());
    throw std::invalid_argument("a JSON " + std::string(value.type_name()) + " is not a flag");
}

template <>
platform::DateTime RecordJson::Convert<platform::DateTime>(const Json& value) {
    // Checked first because get_ref requires a string.
    if (!value.is_string()) throw std::invalid_argument("a JSON " + std::string(value.type_name()) + " is not a date");
    auto date = platform::DateTime::Parse(value.get_ref<const std::string&>());
    if (!date) throw std::invalid_argument("\"" + value.get<std::string>() + "\" is not a date");
    return *date;
}

}  // namespace Vexel
