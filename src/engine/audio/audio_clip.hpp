#pragma once

#include "engine/scene/resources.hpp"

namespace engine {

/// A sound among the assets, or none. In a template: its resource path, such as `Sounds/Kick`.
class AudioClip {
public:
    /// Reads the file's header only. Throws a `DataError` when it is missing or not Ogg Vorbis.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return header != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// The last part of its path; empty for no clip.
    std::string Name() const { return File().stem().string(); }
    std::filesystem::path File() const { return header ? header->file : std::filesystem::path(); }
    /// In seconds, with or without a sound device; 0 for no clip.
    float Length() const { return header ? header->length : 0; }

private:
    struct Header {
        std::filesystem::path file;
        float length;
    };

    Asset<Header> header;
};

void Read(const Value& value, AudioClip& clip);

}  // namespace engine
