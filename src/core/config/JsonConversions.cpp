/*
 * Turns one JSON value into a number or a text and throws when it does not fit. Both integer
 * conversions share WholeNumber for JSON numbers, and numbers held as text go to TextNumber.
 * JsonTable::Read catches what is thrown here and adds the file, row and member name.
 */
#include "core/config/JsonConversions.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/config/TextNumber.h"

namespace Vexel {
namespace {

// Gives messages such as "a JSON boolean true is not a whole number".
[[noreturn]] void Refuse(const nlohmann::json& value, const char* wanted) {
    throw std::invalid_argument(std::string("a JSON ") + value.type_name() + " " + value.dump() + " is not " + wanted);
}

int64_t WholeNumber(const nlohmann::json& value) {
    // Tested first because is_number_integer is also true for unsigned values, and
    // 9223372036854775808 cast to int64_t would come out negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > uint64_t(std::numeric_limits<int64_t>::max()))
            throw std::out_of_range("number " + value.dump() + " is out of range");
        return int64_t(number);
    }
    // A real such as 2.0 does not count as an integer, so it is refused instead of truncated.
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) return TextNumber::ParseInt64(value.get_ref<const std::string&>());
    Refuse(value, "a whole number");
}

}  // namespace

int64_t JsonConversions::ToInt64(const nlohmann::json& value) {
    return WholeNumber(value);
}

int32_t JsonConversions::ToInt32(const nlohmann::json& value) {
    if (value.is_string()) return TextNumber::ParseInt32(value.get_ref<const std::string&>());
    const int64_t number = WholeNumber(value);
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("number " + value.dump() + " is out of range");
    return int32_t(number);
}

float JsonConversions::ToFloat(const nlohmann::json& value) {
    if (value.is_string()) return TextNumber::ParseFloat(value.get_ref<const std::string&>());
    if (!value.is_number()) Refuse(value, "a number");
    const double number = value.get<double>();
    // Checked before narrowing, because converting a double beyond the range of float is
    // undefined.
    if (std::fabs(number) > double(std::numeric_limits<float>::max()))
        throw std::out_of_range("number " + value.dump() + " is out of range");
    return float(number);
}

std::string JsonConversions::ToText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    // Reals are taken first, since is_number is true for them too; an integer 12 falls through and
    // becomes "12".
    if (value.is_number_float()) return TextNumber::FormatReal(value.get<double>());
    if (value.is_number()) return value.dump();
    Refuse(value, "a text");
}

}  // namespace Vexel
