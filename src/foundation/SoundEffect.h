/*
 * Ties each effect's integer id to its name and turns a plain integer back into an effect only
 * when it is in range.
 */
#pragma once
// The eight sound effects, by id. Each name is also the base name of the effect's sound file.

#include <QString>
#include <array>
#include <optional>

enum class SoundEffect : int {
    click = 0,
    match = 1,
    error = 2,
    shuffle = 3,
    win = 4,
    restart = 5,
    hint = 6,
    notfound = 7,
};

inline constexpr std::array<SoundEffect, 8> kAllSoundEffects{
    SoundEffect::click, SoundEffect::match,   SoundEffect::error, SoundEffect::shuffle,
    SoundEffect::win,   SoundEffect::restart, SoundEffect::hint,  SoundEffect::notfound};

inline QString soundEffectName(SoundEffect effect) {
    // Indexed by the enumerator's value, so the order must match the enumeration: value 3 gives
    // "shuffle".
    static const std::array<const char*, 8> names{"click", "match",   "error", "shuffle",
                                                  "win",   "restart", "hint",  "notfound"};
    return QString::fromLatin1(names[static_cast<std::size_t>(effect)]);
}

inline std::optional<SoundEffect> soundEffectFromId(int id) {
    // The table's size serves as the upper bound because the ids run from 0 without gaps; -1 and 8
    // both give none.
    if (id < 0 || id >= static_cast<int>(kAllSoundEffects.size())) {
        return std::nullopt;
    }
    return static_cast<SoundEffect>(id);
}
