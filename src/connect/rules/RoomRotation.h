#pragma once
// The rooms the backdrop moves through when a new game begins: every plate of every environment
// the caller leaves in, each shown once in a shuffled order before the rotation starts again, and
// a fresh rotation never begins with the room already on screen. And the picture a room shows:
// its own plate, else the first plate of its environment that exists, else the fallback.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "connect/rules/ConnectTypes.h"
#include "foundation/rules/Random.h"

namespace connect {

// An environment and one of its plates, by index.
struct Room {
    GameEnvironment environment = GameEnvironment::wetWindow;
    std::int64_t plate = 0;

    friend bool operator==(const Room&, const Room&) = default;
};

// The room on screen: the variant taken modulo the environment's plate count (no plate at all
// counts as one).
Room shownRoom(GameEnvironment environment, std::int64_t backgroundVariant);

// The rooms of a rotation before the shuffle: the environments left in, in case order, each
// with its plates in order.
std::vector<Room> roomsOfRotation(const std::set<GameEnvironment>& excluding);

// A shuffled rotation of more than one room that would begin with the room on screen swaps its
// first and last rooms.
void keepShownRoomOffFront(std::vector<Room>& rooms, const Room& shown);

class RoomRotation {
public:
    // The next room. A rotation used up is refilled with the rooms left in by `excluding`,
    // shuffled with the generator; with every environment excluded there is none, and nothing
    // changes. The exclusions are read only when the rotation is refilled.
    template <WordSource G>
    std::optional<Room> next(const std::set<GameEnvironment>& excluding, const Room& shown,
                             G& generator) {
        if (m_queue.empty()) {
            auto rooms = roomsOfRotation(excluding);
            randomShuffle(generator, rooms);
            keepShownRoomOffFront(rooms, shown);
            m_queue.assign(rooms.begin(), rooms.end());
            if (m_queue.empty()) {
                return std::nullopt;
            }
        }
        const Room room = m_queue.front();
        m_queue.pop_front();
        return room;
    }

    // Rooms still to come before the next refill.
    std::size_t remaining() const { return m_queue.size(); }

private:
    std::deque<Room> m_queue;
};

// The plate a room shows, given which pictures exist: the plate at the variant, else the first
// plate of the environment whose picture exists, else the fallback picture with petals.
Plate roomBackdrop(GameEnvironment environment, std::int64_t backgroundVariant,
                   const std::function<bool(std::string_view)>& pictureExists);

}  // namespace connect
