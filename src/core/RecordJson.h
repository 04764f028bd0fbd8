#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/OrderedMap.h"
#include "core/RecordField.h"
#include "core/config/RowField.h"

namespace Vexel {

// The compact JSON of saved records: an object per record with its members in declaration order,
// maps as objects keyed by id text in map order, lists as arrays. Reading accepts any member
// order, skips unknown members, leaves missing ones at their defaults and converts numbers held
// as text; a member of the wrong kind throws std::invalid_argument.
class RecordJson {
public:
    using Json = nlohmann::ordered_json;
    // Told about an entry that cannot be read; the entry is left out.
    using BadEntry = std::function<void(const std::string& entry, const std::string& reason)>;

    template <class R>
    static Json Write(const R& record) {
        Json object = Json::object();
        for (const RecordField<R>& field : R::Fields())
            std::visit([&](auto member) { object[std::string(field.name)] = WriteMember(record, member); }, field.member);
        return object;
    }

    template <class R>
    static void Read(R& record, const Json& object) {
        if (!object.is_object()) throw std::invalid_argument("a record must be a JSON object");
        for (const auto& [name, value] : object.items()) {
            for (const RecordField<R>& field : R::Fields()) {
                if (field.name != name) continue;
                try {
                    std::visit([&](auto member) { ReadMember(record, member, value); }, field.member);
                } catch (const std::exception& error) {
                    throw std::invalid_argument("member \"" + name + "\": " + error.what());
                }
                break;
            }
        }
    }

    template <class V>
    static std::string WriteMap(const OrderedMap<V>& map) {
        Json object = Json::object();
        for (const auto& [key, value] : map) object[key] = WriteValue(value);
        return object.dump();
    }
    template <class V>
    static std::string WriteList(const std::vector<V>& list) {
        Json array = Json::array();
        for (const V& value : list) array.push_back(WriteValue(value));
        return array.dump();
    }

    // The map or list in the text; entries that do not read are reported and left out. A text
    // that is not the right JSON container throws std::invalid_argument.
    template <class V>
    static OrderedMap<V> ReadMap(std::string_view text, const BadEntry& bad) {
        const Json object = Parse(text);
        if (!object.is_object()) throw std::invalid_argument("not a JSON object");
        OrderedMap<V> map;
        for (const auto& [key, value] : object.items()) {
            try {
                map.Put(key, ReadValue<V>(value));
            } catch (const std::exception& error) {
                bad(key, error.what());
            }
        }
        return map;
    }
    template <class V>
    static std::vector<V> ReadList(std::string_view text, const BadEntry& bad) {
        const Json array = Parse(text);
        if (!array.is_array()) throw std::invalid_argument("not a JSON array");
        std::vector<V> list;
        for (size_t i = 0; i < array.size(); ++i) {
            try {
                list.push_back(ReadValue<V>(array[i]));
            } catch (const std::exception& error) {
                bad("#" + std::to_string(i), error.what());
            }
        }
        return list;
    }

    static Json WriteRow(const Product& row);
    static void ReadRow(Product& row, const Json& object);
    // Throws std::invalid_argument for text that is not JSON.
    static Json Parse(std::string_view text);

private:
    template <class>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    template <class V>
    static Json WriteValue(const V& value) {
        if constexpr (IsVector<V>::value) {
            Json array = Json::array();
            for (const auto& item : value) array.push_back(Write(item));
            return array;
        } else {
            return Write(value);
        }
    }
    template <class V>
    static V ReadValue(const Json& json) {
        V value{};
        if constexpr (IsVector<V>::value) {
            if (!json.is_array()) throw std::invalid_argument("not a JSON array");
            for (const Json& item : json) Read(value.emplace_back(), item);
        } else {
            Read(value, json);
        }
        return value;
    }

    template <class R, class T>
    static Json WriteMember(const R& record, T R::*member) {
        if constexpr (std::is_same_v<T, platform::DateTime>) return (record.*member).ToText();
        else if constexpr (std::is_same_v<T, Product>) return WriteRow(record.*member);
        else return record.*member;
    }
    template <class R, class T>
    static Json WriteMember(const R& record, Property<R, T> property) {
        return (record.*property.get)();
    }

    template <class R, class T>
    static void ReadMember(R& record, T R::*member, const Json& value) {
        if constexpr (std::is_same_v<T, Product>) ReadRow(record.*member, value);
        else record.*member = Convert<T>(value);
    }
    template <class R, class T>
    static void ReadMember(R& record, Property<R, T> property, const Json& value) {
        (record.*property.set)(Convert<T>(value));
    }

    template <class T>
    static T Convert(const Json& value);
};

template <>
int32_t RecordJson::Convert<int32_t>(const Json& value);
template <>
int64_t RecordJson::Convert<int64_t>(const Json& value);
template <>
bool RecordJson::Convert<bool>(const Json& value);
template <>
platform::DateTime RecordJson::Convert<platform::DateTime>(const Json& value);

}  // namespace Vexel
