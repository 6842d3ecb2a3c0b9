/*
 * Command-line tool that synthesises the sound effects and tunes, masters them and writes them as
 * Ogg files below an assets folder. Names on the command line narrow what is written.
 */
#include <iostream>
#include <set>

#include "arranger.hpp"
#include "effects.hpp"
#include "ogg_writer.hpp"

namespace sounds {
namespace {

constexpr float EFFECT_QUALITY = 0.3F;
constexpr float MUSIC_QUALITY = 0.2F;

Channels Master(const Effect& effect) {
    if (!effect.name.ends_with("Loop")) return MasterEffect(effect.signal, effect.level);
    // Both ends fade, so the tail laid over the start goes out while the start comes in.
    return MasterLoop({effect.signal.Fade(LOOP_OVERLAP, LOOP_OVERLAP)}, LOOP_SECONDS, effect.level);
}

/// Writes the named sounds, or all when none is named.
void Generate(const std::filesystem::path& assets, std::set<std::string> names) {
    // `all` is settled before any name is erased; testing the shrinking set instead would write
    // every later recipe once the last name was found.
    const auto wanted = [&, all = names.empty()](const std::string& name) { return all || names.erase(name) > 0; };
    for (const auto& effects : {InterfaceSounds(), MatchSounds(), PropSounds()}) {
        for (const Effect& effect : effects) {
            if (wanted(effect.name))
                WriteOgg(assets / "Sounds" / (effect.name + ".ogg"), Master(effect), EFFECT_QUALITY);
        }
    }
    for (const Tune& tune : Tunes()) {
        if (wanted(tune.name)) WriteOgg(assets / "Music" / (tune.name + ".ogg"), Perform(tune), MUSIC_QUALITY);
    }
    // Names still here matched nothing. The recognised ones have been written by now.
    if (!names.empty()) throw std::invalid_argument("no recipe is named " + *names.begin());
}

}  // namespace
}  // namespace sounds

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << "usage: vorlak-sounds ASSETS_FOLDER [NAME...]\n";
        return 2;
    }
    try {
        sounds::Generate(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "vorlak-sounds: " << error.what() << '\n';
        return 1;
    }
}
