/*
 * Fills a key's placeholders from its values in one pass from left to right, so inserted text is
 * not itself searched for placeholders.
 */
#include "classic-solo/rules/SoloText.h"

std::string SoloText::english() const {
    if (!lookedUp) {
        return key;
    }
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const bool integer = key.compare(i, 4, "%lld") == 0;
        const bool text = key.compare(i, 2, "%@") == 0;
        if (!integer && !text) {
            out += key[i];
            continue;
        }
        // A placeholder with no value left is dropped; surplus values are ignored.
        if (next < values.size()) {
            const SoloTextValue& value = values[next];
            out += value.isNumber ? std::to_string(value.number) : value.text;
        }
        ++next;
        i += integer ? 3 : 1;
    }
    return out;
}
