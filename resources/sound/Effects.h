#pragma once
// The eight sound effects of the game, by the base names of their files: short, soft and
// never harsh (plucked strings, bells and wood blocks, in the games' pentatonic colour).

#include <string>
#include <vector>

#include "sound/Synth.h"

namespace sound {

// "click", "match", "error", "shuffle", "win", "restart", "hint", "notfound".
const std::vector<std::string>& effectNames();
// The effect of that name (empty for an unknown name), mono at kRate.
Mono renderEffect(const std::string& name);

}  // namespace sound
