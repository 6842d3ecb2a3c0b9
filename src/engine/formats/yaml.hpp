#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a template or a data asset.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// Reads "file:line: problem".
    DataError(std::string_view file, int line, std::string_view problem);
};

/// One node of a parsed YAML file.
struct YamlNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    /// Set on the entries of a map.
    std::string key;
    std::string text;
    /// The items of a list or the entries of a map, in file order.
    std::vector<YamlNode> items;
};

struct YamlDocument {
    std::string file;
    YamlNode root;
};

/// Throws a `DataError` when the text is not YAML or a map has a key twice. `file` is for the messages.
YamlDocument ParseYaml(const std::string& text, std::string file);

}  // namespace engine
