/*
 * Parses JSON text into a tree of Json values, reads and edits that tree, and writes it as compact
 * text. The library's parser only reports events; Parser assembles them on a stack of open
 * containers, and Parse hands over the root once the whole text is accepted. Reads test the stored
 * kind and fall back when it differs, so lookups can be chained without checks. Set and Append
 * instead turn a value into the container they need.
 */
#include "engine/formats/json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/formats/text.hpp"

namespace engine {
namespace {

/// Copying, writing and freeing a value recurse, so input from outside must not choose the depth.
constexpr std::size_t MAX_DEPTH = 64;
// 2 to the power 63, one past the largest int64. That largest value has no exact double, so the
// limit is compared with "less than".
constexpr double INT64_LIMIT = 0x1p63;

// Leaves escaping and number format to the library. Its default error handler would throw on bytes
// that are not UTF-8. An infinite or NaN double comes out as null.
template <class Scalar>
std::string Spelled(const Scalar& scalar) {
    return nlohmann::ordered_json(scalar).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

/// Builds a value from the library's parsing events.
class Json::Parser final : public nlohmann::ordered_json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Whole numbers are stored as int64, so 9223372036854775808, one past its top, becomes a
        // double.
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    // Adds the member with a null value, which the value's own events then fill in through Add. A
    // repeated key adds a second member, and lookups find the first.
    bool key(std::string& name) override {
        std::get<Object>(open.back().value).push_back({std::move(name), {}});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::ordered_json::exception&) override {
        return false;
    }

    Json root;

private:
    // False stops the parse, which happens at the 65th container nested inside the others.
    bool Open(Json container) {
        open.push_back(std::move(container));
        return open.size() <= MAX_DEPTH;
    }

    // The container leaves the stack before Add runs, so that Add sees its parent, or an empty
    // stack when it is the root.
    bool Close() {
        Json finished = std::move(open.back());
        open.pop_back();
        return Add(std::move(finished));
    }

    // Puts a finished value into the innermost open container. In {"a":[1]}, the 1 is appended to
    // the open array; Close then stores that array in the member that key made for "a".
    bool Add(Json item) {
        if (open.empty()) {
            root = std::move(item);
        } else if (auto* members = std::get_if<Object>(&open.back().value)) {
            // There is a last member here, because the key event comes before its value.
            members->back().value = std::move(item);
        } else {
            open.back().Append(std::move(item));
        }
        return true;
    }

    std::vector<Json> open;
};

// The shortest text that identifies the float is parsed again as a double, so 0.1f becomes "0.1"
// and then the double nearest to 0.1. A plain conversion would carry the float's rounding error
// along.
Json::Json(float number) : value(ParseNumber<double>(fmt::format("{}", number)).value_or(number)) {}

std::optional<Json> Json::Parse(std::string_view text) {
    Parser parser;
    // The result is false after a syntax error and also when a handler returns false, so a
    // half-built root is never given out.
    if (!nlohmann::ordered_json::sax_parse(text, &parser)) return std::nullopt;
    return std::move(parser.root);
}

std::string Json::Text() const {
    std::string text;
    WriteTo(text);
    return text;
}

void Json::WriteTo(std::string& text) const {
    std::visit(
        [&text]<class Kind>(const Kind& content) {
            if constexpr (std::is_same_v<Kind, std::monostate>) {
                text += "null";
            } else if constexpr (std::is_same_v<Kind, Array>) {
                text += '[';
                for (const Json& item : content) {
                    // The address marks the first item, not its content, so equal items still get
                    // their commas.
                    if (&item != &content.front()) text += ',';
                    item.WriteTo(text);
                }
                text += ']';
            } else if constexpr (std::is_same_v<Kind, Object>) {
                text += '{';
                for (const Member& member : content) {
                    if (&member != &content.front()) text += ',';
                    text += Spelled(member.key) + ':';
                    member.value.WriteTo(text);
                }
                text += '}';
            } else {
                // Flags, whole numbers, doubles and texts all end here.
                text += Spelled(content);
            }
        },
        value);
}

const Json& Json::operator[](std::string_view key) const {
    // Static, because the returned reference has to outlive the call. It is null, so a further
    // lookup on it gives null again.
    static const Json missing;
    const std::span<const Member> members = Members();
    const auto found = std::ranges::find(members, key, &Member::key);
    return found != members.end() ? found->value : missing;
}

std::span<const Json> Json::Items() const {
    const auto* items = std::get_if<Array>(&value);
    return items ? *items : std::span<const Json>();
}

std::span<const Json::Member> Json::Members() const {
    const auto* members = std::get_if<Object>(&value);
    return members ? *members : std::span<const Member>();
}

bool Json::Or(bool fallback) const {
    const auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

std::string Json::Or(std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string(fallback);
}

double Json::Or(double fallback) const {
    // 3 and 3.0 are stored as different kinds, and both count as numbers here.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&value);
    return real ? *real : fallback;
}

float Json::Or(float fallback) const {
    const double number = Or(static_cast<double>(fallback));
    // 1e300 is beyond a float and gives the fallback. So does NaN, for which the comparison is
    // false.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

std::optional<std::int64_t> Json::WholeNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    const auto* real = std::get_if<double>(&value);
    // The cast is defined only for values that fit, so the limit is tested first; NaN fails it
    // too. 2.9 gives 2 and -2.9 gives -2.
    if (real && std::abs(*real) < INT64_LIMIT) return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

Json& Json::Set(std::string_view key, Json member) {
    // For a value of another kind, emplace discards the old content.
    Object& members = IsObject() ? std::get<Object>(value) : value.emplace<Object>();
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found != members.end()) {
        found->value = std::move(member);
    } else {
        members.push_back({std::string(key), std::move(member)});
    }
    return *this;
}

Json& Json::Append(Json item) {
    (IsArray() ? std::get<Array>(value) : value.emplace<Array>()).push_back(std::move(item));
    return *this;
}

}  // namespace engine
