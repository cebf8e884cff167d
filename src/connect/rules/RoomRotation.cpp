/*
 * Maps an environment and a variant to a plate, lists the rooms of a rotation and picks a picture
 * that exists. RoomRotation::next() shuffles the list between roomsOfRotation() and
 * keepShownRoomOffFront(), so the swap is made on the shuffled order.
 */
#include "connect/rules/RoomRotation.h"

#include <algorithm>
#include <utility>

namespace connect {

Room shownRoom(GameEnvironment environment, std::int64_t backgroundVariant) {
    const auto count =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(plates(environment).size()));
    // The remainder takes the sign of the variant, so adding count repairs a negative one: variant
    // -2 with 5 plates gives -2, then 3.
    return {environment, ((backgroundVariant % count) + count) % count};
}

std::vector<Room> roomsOfRotation(const std::set<GameEnvironment>& excluding) {
    std::vector<Room> rooms;
    for (const auto environment : kAllEnvironments) {
        if (excluding.contains(environment)) {
            continue;
        }
        // Unlike in shownRoom(), an environment without plates counts as zero here and adds no
        // room.
        const auto count = static_cast<std::int64_t>(plates(environment).size());
        for (std::int64_t plate = 0; plate < count; ++plate) {
            rooms.push_back({environment, plate});
        }
    }
    return rooms;
}

void keepShownRoomOffFront(std::vector<Room>& rooms, const Room& shown) {
    if (rooms.size() > 1 && rooms.front() == shown) {
        std::swap(rooms.front(), rooms.back());
    }
}

Plate roomBackdrop(GameEnvironment environment, std::int64_t backgroundVariant,
                   const std::function<bool(std::string_view)>& pictureExists) {
    const auto list = plates(environment);
    if (!list.empty()) {
        if (const Plate& chosen = plateAt(environment, backgroundVariant);
            pictureExists(chosen.name)) {
            return chosen;
        }
        for (const Plate& plate : list) {
            if (pictureExists(plate.name)) {
                return plate;
            }
        }
    }
    return {kFallbackBackground, Atmosphere::petals};
}

}  // namespace connect
