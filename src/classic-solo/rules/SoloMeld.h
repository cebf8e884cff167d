#pragma once
// A declared or claimed set of a Classic seat: a run, a pung, or a kong (open or concealed).

#include <vector>

#include "classic-solo/rules/SoloTile.h"

struct SoloMeld {
    std::vector<SoloTile> tiles;  // three, four for a kong
    bool isPung = false;          // a triplet or a kong rather than a run
    SoloTile claimed;             // the tile taken from a discard, or the kind of a kong
    bool isKong = false;
    bool hidden = false;  // a concealed kong

    friend bool operator==(const SoloMeld&, const SoloMeld&) = default;
};
