#pragma once

#include <functional>
#include <memory>

#include "engine/formats/json.hpp"

namespace engine {

template <class T>
class JsonSchema;

/// A struct that lists its keys once, in the order in which they are written:
///
///     static void DescribeJson(JsonSchema<Score>& json) { json.Field("name", &Score::name).Field("goals", ...); }
///
/// Fields may be flags, numbers, texts, enumerations (as numbers), records, and vectors of and shared pointers to
/// these.
template <class T>
concept JsonRecord = requires(JsonSchema<T>& json) {
    T::DescribeJson(json);
};

template <class T>
Json ToJson(const T& source) {
    if constexpr (JsonRecord<T>) {
        return JsonSchema<T>::Of().Write(source);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(source);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return source;
    } else if constexpr (requires { typename T::element_type; }) {
        return source ? ToJson(*source) : Json();
    } else {
        Json::Array items;
        for (const auto& item : source) items.push_back(ToJson(item));
        return items;
    }
}

/// Unknown keys are ignored; what is missing or of the wrong kind keeps its value. Pointers never come out empty.
template <class T>
void FromJson(const Json& json, T& target) {
    if constexpr (JsonRecord<T>) {
        JsonSchema<T>::Of().Read(json, target);
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(json.Or(static_cast<std::underlying_type_t<T>>(target)));
    } else if constexpr (std::is_convertible_v<T, Json>) {
        target = json.Or(target);
    } else if constexpr (requires { typename T::element_type; }) {
        target = std::make_shared<typename T::element_type>();
        FromJson(json, *target);
    } else if (json.IsArray()) {
        target.clear();
        for (const Json& item : json.Items()) FromJson(item, target.emplace_back());
    }
}

/// Nothing unless `text` is a JSON object.
template <JsonRecord T>
std::optional<T> ParseRecord(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    T record{};
    FromJson(*json, record);
    return record;
}

template <class T>
class JsonSchema {
public:
    template <class Member, class Class>
    JsonSchema& Field(std::string_view key, Member Class::*member) {
        entries.push_back({key, [member](const T& record) { return ToJson(record.*member); },
                           [member](const Json& json, T& record) { FromJson(json, record.*member); }});
        return *this;
    }

    static const JsonSchema& Of() {
        static const JsonSchema made = [] {
            JsonSchema schema;
            T::DescribeJson(schema);
            return schema;
        }();
        return made;
    }

    Json Write(const T& record) const {
        Json::Object members;
        for (const Entry& entry : entries) members.push_back({std::string(entry.key), entry.write(record)});
        return members;
    }

    void Read(const Json& json, T& record) const {
        for (const Entry& entry : entries) entry.read(json[entry.key], record);
    }

private:
    struct Entry {
        std::string_view key;
        std::function<Json(const T&)> write;
        std::function<void(const Json&, T&)> read;
    };

    std::vector<Entry> entries;
};

}  // namespace engine
