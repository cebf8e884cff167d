#pragma once
// Hands written the way players note them: digits followed by a suit letter, m for characters,
// s for bamboo, p for circles, z for honours (1-4 East, South, West, North; 5-7 Red, Green,
// White dragons) and f for seasons (1-4). "111m 234s 77p" is 1-1-1 of characters, 2-3-4 of
// bamboo and a pair of 7 of circles. Spaces are ignored.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "classic-solo/rules/SoloTile.h"

inline std::vector<SoloTile> tiles(std::string_view notation) {
    std::vector<SoloTile> out;
    std::vector<int> digits;
    for (char c : notation) {
        if (c == ' ') {
            continue;
        }
        if (c >= '0' && c <= '9') {
            digits.push_back(c - '0');
            continue;
        }
        for (int d : digits) {
            switch (c) {
                case 'm':
                    out.push_back(SoloTile::number(SoloSuit::character, d));
                    break;
                case 's':
                    out.push_back(SoloTile::number(SoloSuit::bamboo, d));
                    break;
                case 'p':
                    out.push_back(SoloTile::number(SoloSuit::circle, d));
                    break;
                case 'z':
                    out.push_back(d <= 4 ? SoloTile::wind(d - 1) : SoloTile::dragon(d - 5));
                    break;
                case 'f':
                    out.push_back(SoloTile::season(d - 1));
                    break;
                default:
                    throw std::invalid_argument("unknown suit letter");
            }
        }
        if (digits.empty()) {
            throw std::invalid_argument("suit letter without digits");
        }
        digits.clear();
    }
    if (!digits.empty()) {
        throw std::invalid_argument("digits without a suit letter");
    }
    return out;
}

inline SoloTile tile(std::string_view notation) {
    return tiles(notation).at(0);
}

// The notation of a list, one group per suit in order ("123m5z").
inline std::string notation(const std::vector<SoloTile>& list) {
    std::string out;
    char suit = 0;
    for (SoloTile t : list) {
        char letter = 'z';
        int digit = 0;
        if (t.isNumber()) {
            letter = "msp"[static_cast<int>(t.suit())];
            digit = t.rank();
        } else if (t.isWind()) {
            digit = t.payload() + 1;
        } else if (t.isDragon()) {
            digit = t.payload() + 5;
        } else {
            letter = 'f';
            digit = t.payload() + 1;
        }
        if (suit != 0 && letter != suit) {
            out += suit;
        }
        suit = letter;
        out += static_cast<char>('0' + digit);
    }
    if (suit != 0) {
        out += suit;
    }
    return out;
}
