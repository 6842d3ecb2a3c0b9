#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/names.hpp"
#include "engine/formats/yaml.hpp"

namespace engine {

class SceneObject;
class Value;

/// Turns the object names in a template into the objects being built.
class ObjectLookup {
public:
    virtual SceneObject& Find(std::string_view path, const Value& mention) const = 0;

protected:
    ~ObjectLookup() = default;
};

/// A value as a template or a data asset gives it. To let fields have a type of your own, give the type a `Describe`
/// function (see schema.hpp) or put `void Read(const Value&, YourType&)` beside it.
class Value {
public:
    Value(const YamlNode& node, std::string_view file, const ObjectLookup* objects = nullptr)
        : node(&node), file(file), objects(objects) {}

    bool IsNull() const { return node->kind == YamlNode::Kind::Null; }
    bool IsScalar() const { return node->kind == YamlNode::Kind::Scalar; }
    bool IsList() const { return node->kind == YamlNode::Kind::List; }
    bool IsMap() const { return node->kind == YamlNode::Kind::Map; }

    /// Each of these fails when the value is of another kind. Nothing counts as an empty text, list or map.
    const std::string& Text() const;
    std::vector<Value> Items() const;
    std::vector<Value> Items(std::size_t count) const;
    std::vector<Value> Entries() const;

    /// The key under which this entry stands in its map.
    const std::string& Key() const { return node->key; }
    std::optional<Value> Find(std::string_view key) const;

    template <class T>
    T As() const {
        T result{};
        Read(*this, result);
        return result;
    }

    /// The object of this template that `path` names.
    SceneObject& ObjectAt(std::string_view path) const;
    /// The same value, with its object names looked up in `lookup`.
    Value Among(const ObjectLookup& lookup) const { return {*node, file, &lookup}; }
    const YamlNode& Node() const { return *node; }

    /// Throws a `DataError` that names this value's file and line.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> problem, Args&&... args) const {
        throw DataError(file, node->line, fmt::format(problem, std::forward<Args>(args)...));
    }

private:
    std::vector<Value> Children() const;

    const YamlNode* node;
    std::string_view file;
    const ObjectLookup* objects;
};

void Read(const Value& value, bool& result);
void Read(const Value& value, int& result);
void Read(const Value& value, std::uint32_t& result);
void Read(const Value& value, std::int64_t& result);
void Read(const Value& value, float& result);
void Read(const Value& value, std::string& result);
/// `[x, y]`, or one number for both.
void Read(const Value& value, Vec2& result);
/// `[x, y, z]` or `[x, y]`.
void Read(const Value& value, Vec3& result);
/// `[x, y, width, height]`.
void Read(const Value& value, Rect& result);
/// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]`.
void Read(const Value& value, Color& result);

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Value& value, Enum& result) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(value.Text());
    if (!parsed) value.Fail("'{}' is not a {}", value.Text(), TypeName<Enum>());
    result = *parsed;
}

template <class T>
void Read(const Value& value, std::optional<T>& result) {
    result.reset();
    if (!value.IsNull()) Read(value, result.emplace());
}

template <class T>
void Read(const Value& value, std::vector<T>& result) {
    result.clear();
    for (const Value& item : value.Items()) result.push_back(item.As<T>());
}

template <class T, std::size_t count>
void Read(const Value& value, std::array<T, count>& result) {
    const std::vector<Value> items = value.Items(count);
    for (std::size_t i = 0; i < count; ++i) Read(items[i], result[i]);
}

template <class T, class Compare>
void Read(const Value& value, std::map<std::string, T, Compare>& result) {
    for (const Value& entry : value.Entries()) Read(entry, result[entry.Key()]);
}

}  // namespace engine
