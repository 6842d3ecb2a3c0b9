#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A template, so that it can hold a value of a class that is still being defined.
template <class Value>
struct Keyed {
    std::string key;
    Value value;
};

/// A JSON value whose objects keep their keys in order. Reading never fails: what is missing or of another kind gives
/// the fallback, as in `reply["ad"]["weight"].Or(1)`. For whole records see json_record.hpp.
class Json {
public:
    using Member = Keyed<Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    Json(double number) : value(number) {}
    /// Written with the digits that a float has: 0.1, not 0.10000000149.
    Json(float number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    /// `Json::Object{{"ok", true}, {"count", 3}}`
    Json(Object members) : value(std::move(members)) {}

    /// Nothing when the text is malformed, is not UTF-8 or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// Compact text. Bytes that are not UTF-8 become replacement characters.
    std::string Text() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    /// Null when there is no such key.
    const Json& operator[](std::string_view key) const;
    /// Empty for a value of another kind.
    std::span<const Json> Items() const;
    std::span<const Member> Members() const;

    bool Or(bool fallback) const;
    std::string Or(std::string_view fallback) const;
    std::string Or(const char* fallback) const { return Or(std::string_view(fallback)); }
    double Or(double fallback) const;
    float Or(float fallback) const;
    /// A fraction is cut off; a number that does not fit gives the fallback.
    template <std::integral Integer>
    Integer Or(Integer fallback) const {
        const std::optional<std::int64_t> number = WholeNumber();
        return number && std::in_range<Integer>(*number) ? static_cast<Integer>(*number) : fallback;
    }

    /// Replaces or appends a key; a value of another kind becomes an object first.
    Json& Set(std::string_view key, Json member);
    /// Appends an item; a value of another kind becomes an array first.
    Json& Append(Json item);

private:
    class Parser;

    std::optional<std::int64_t> WholeNumber() const;
    void WriteTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace engine
