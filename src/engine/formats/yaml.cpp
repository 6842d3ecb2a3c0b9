/*
 * Converts YAML text into a tree of YamlNode values that carry line numbers for later messages.
 * Convert walks the library's nodes recursively. ParseYaml turns a library exception, whether from
 * loading or from Convert, into a DataError with file and line.
 */
#include "engine/formats/yaml.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

// An alias can make a node contain itself.
constexpr int DEEPEST_NESTING = 100;

YamlNode Convert(const YAML::Node& source, int depth) {
    if (depth > DEEPEST_NESTING) throw YAML::Exception(source.Mark(), "nested too deeply");

    // The library counts lines from 0, messages from 1. The kind stays Null when no branch below
    // applies.
    YamlNode node{.line = source.Mark().line + 1};
    if (source.IsScalar()) {
        node.kind = YamlNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = YamlNode::Kind::List;
        for (const YAML::Node& item : source) node.items.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
        node.kind = YamlNode::Kind::Map;
        for (const auto& pair : source) {
            YamlNode entry = Convert(pair.second, depth + 1);
            entry.key = pair.first.Scalar();
            // Replaces the line of the value, which may begin further down than its key.
            entry.line = pair.first.Mark().line + 1;
            // The entry itself is not in the list yet, so a single match is already a duplicate.
            if (std::ranges::count(node.items, entry.key, &YamlNode::key) > 0) {
                throw YAML::Exception(pair.first.Mark(), fmt::format("'{}' is given twice", entry.key));
            }
            node.items.push_back(std::move(entry));
        }
    }
    return node;
}

}  // namespace

DataError::DataError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

YamlDocument ParseYaml(const std::string& text, std::string file) {
    try {
        YamlNode root = Convert(YAML::Load(text), 0);
        // The name is moved only after Convert has succeeded, so the handler below can still use
        // it.
        return {std::move(file), std::move(root)};
    } catch (const YAML::Exception& failure) {
        throw DataError(file, failure.mark.line + 1, failure.msg);
    }
}

}  // namespace engine
