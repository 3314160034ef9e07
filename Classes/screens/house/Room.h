#pragma once

#include <array>
#include <cstddef>

namespace wobbly {

/// The rooms of the house, from left to right.
enum class Room { bedroom, bathroom, lampRoom, aquariumRoom, workshop };

inline constexpr std::array allRooms{Room::bedroom, Room::bathroom, Room::lampRoom, Room::aquariumRoom, Room::workshop};

/// One value for each room.
template <class T>
struct PerRoom {
    std::array<T, allRooms.size()> values{};

    constexpr T& operator[](Room room) { return values[static_cast<std::size_t>(room)]; }
    constexpr const T& operator[](Room room) const { return values[static_cast<std::size_t>(room)]; }
};

} // namespace wobbly
