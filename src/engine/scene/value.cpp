/*
 * Gives checked, typed access to parsed YAML nodes. The accessors test a node's kind and fail with
 * its file and line; the `Read` overloads build on them, and vectors, rectangles and colours go
 * through float arrays. Child values inherit their parent's file and object lookup, so errors and
 * object names work at any depth.
 */
#include "engine/scene/value.hpp"

#include <charconv>

namespace engine {
namespace {

template <class Number>
void ReadNumber(const Value& value, Number& result) {
    const std::string& text = value.Text();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, result);
    // The whole text must be used up: "1.5" read as an int stops at the point and fails, as does
    // "12px". Out-of-range numbers set `error`. The last test is for floats, because from_chars
    // accepts "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(result))) {
        value.Fail("'{}' is not a {}number", text, std::is_integral_v<Number> ? "whole " : "");
    }
}

}  // namespace

const std::string& Value::Text() const {
    // Names the kinds to refuse rather than the one to accept, so that null gets through. The
    // other accessors without a count do the same.
    if (IsList() || IsMap()) Fail("expected a single value");
    return node->text;
}

std::vector<Value> Value::Items() const {
    if (IsScalar() || IsMap()) Fail("expected a list");
    return Children();
}

std::vector<Value> Value::Items(std::size_t count) const {
    // Unlike the overload without a count, this one refuses null, because a fixed number of items
    // is needed.
    if (!IsList() || node->items.size() != count) Fail("expected a list of {}", count);
    return Children();
}

std::vector<Value> Value::Entries() const {
    if (IsScalar() || IsList()) Fail("expected a map");
    return Children();
}

std::vector<Value> Value::Children() const {
    std::vector<Value> children;
    children.reserve(node->items.size());
    // Each child keeps a pointer to its node, so the parsed document must outlive the values made
    // from it.
    for (const YamlNode& item : node->items) children.emplace_back(item, file, objects);
    return children;
}

std::optional<Value> Value::Find(std::string_view key) const {
    const auto entry = std::ranges::find(node->items, key, &YamlNode::key);
    if (entry == node->items.end()) return std::nullopt;
    return Value(*entry, file, objects);
}

SceneObject& Value::ObjectAt(std::string_view path) const {
    // Only values read for a template carry a lookup.
    if (!objects) Fail("a data asset cannot refer to the object '{}'", path);
    return objects->Find(path, *this);
}

void Read(const Value& value, bool& result) {
    if (value.Text() != "true" && value.Text() != "false") value.Fail("'{}' is neither true nor false", value.Text());
    result = value.Text() == "true";
}

void Read(const Value& value, int& result) {
    ReadNumber(value, result);
}
void Read(const Value& value, std::uint32_t& result) {
    ReadNumber(value, result);
}
void Read(const Value& value, std::int64_t& result) {
    ReadNumber(value, result);
}
void Read(const Value& value, float& result) {
    ReadNumber(value, result);
}
void Read(const Value& value, std::string& result) {
    result = value.Text();
}

void Read(const Value& value, Vec2& result) {
    if (value.IsScalar()) {
        result = Vec2(value.As<float>());
        return;
    }
    const auto [x, y] = value.As<std::array<float, 2>>();
    result = {x, y};
}

void Read(const Value& value, Vec3& result) {
    // Two items leave z at 0. Any other count goes on to the array read, which insists on three.
    if (value.Node().items.size() == 2) {
        result = Vec3(value.As<Vec2>(), 0);
        return;
    }
    const auto [x, y, z] = value.As<std::array<float, 3>>();
    result = {x, y, z};
}

void Read(const Value& value, Rect& result) {
    const auto [x, y, width, height] = value.As<std::array<float, 4>>();
    // The file gives a size but the result holds two corners: [10, 20, 30, 40] becomes (10, 20)
    // and (40, 60).
    result = {{x, y}, {x + width, y + height}};
}

void Read(const Value& value, Color& result) {
    if (value.IsList()) {
        const auto [r, g, b, a] = value.As<std::array<float, 4>>();
        result = {r, g, b, a};
    } else if (const auto parsed = Color::Parse(value.Text())) {
        result = *parsed;
    } else {
        // The hint about quotes is there because an unquoted # after a space starts a comment in
        // YAML, which leaves the value empty.
        value.Fail("'{}' is not a colour such as \"#3ecf6a\" (in quotes)", value.Text());
    }
}

}  // namespace engine
