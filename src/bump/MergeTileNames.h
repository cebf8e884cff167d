#pragma once
// The localised names of Bump's suits and tiles, looked up by their English literals.

#include <QString>
#include <cstdint>

#include "bump/rules/TileLadder.h"

// "Bing", "Bamboo", "Wan", "Winds", "Dragons" in the chosen language.
QString mergeSuitDisplayName(MergeSuit suit);

// "East" ... "White Dragon" for the honours; the face number and the suit name ("4 Wan") for the
// numbered tiles.
QString mergeTileName(std::int64_t level);
