#pragma once
// A text the rules hand to a screen, kept as its English key and its values so that the rules
// stay free of the language tables: the model layer looks it up (localizedString) when it shows
// it, and tests and logs read its English form.
//
// A key with values writes "%lld" for each integer and "%@" for each text, in value order
// ("+%lld faan", "%@ triplet 箭刻"); a text value is itself a key and is looked up too.

#include <cstdint>
#include <string>
#include <vector>

struct SoloTextValue {
    bool isNumber = true;
    std::int64_t number = 0;
    std::string text;  // a key of its own when not a number

    static SoloTextValue integer(std::int64_t n) { return {true, n, {}}; }
    static SoloTextValue localized(std::string key) { return {false, 0, std::move(key)}; }

    friend bool operator==(const SoloTextValue&, const SoloTextValue&) = default;
};

struct SoloText {
    std::string key;
    std::vector<SoloTextValue> values;
    bool lookedUp = true;  // false: shown as it stands (numbers, names)

    static SoloText localized(std::string key, std::vector<SoloTextValue> values = {}) {
        return {std::move(key), std::move(values), true};
    }
    static SoloText verbatim(std::string text) { return {std::move(text), {}, false}; }

    // The English text with its values filled in.
    std::string english() const;

    friend bool operator==(const SoloText&, const SoloText&) = default;
};
