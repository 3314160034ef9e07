/*
 * Decides which machine's mouth a tool has met and which sentence answers it, using each tool's
 * own order of mouths.
 */
#include "Classes/rooms/room5/FeedingRules.h"

namespace wobbly {
namespace {

using enum MachineId;

// Indexed by the value of `MachineId`, so the entries must stay in the order red, green, yellow,
// blue.
constexpr GridPoint mouthPoints[] = {{132, 382}, {173, 686}, {906, 379}, {659, 552}};
constexpr float wide = 100;
constexpr float narrow = 50;

/// By the place of the mouth in the tool's order.
constexpr Sentence comments[] = {
    "Thats the correct order.mp3",
    "Put it at the correct plase.mp3",
    "Ooww thats wrong.mp3",
    "Watch carefully.mp3",
};

} // namespace

constexpr std::array<BeltTool, 4> beltTools{{
    {"view_25_object_tool_01.png", {848, 370}, {300, 370}, {green, yellow, red, blue}, wide},
    {"view_25_object_tool_02.png", {1148, 370}, {645, 370}, {red, yellow, green, blue}, wide},
    {"view_25_object_tool_03.png", {948, 370}, {420, 370}, {yellow, red, green, blue}, narrow},
    {"view_25_object_tool_04.png", {1048, 370}, {545, 370}, {blue, green, red, yellow}, narrow},
}};

Vec2 mouthPoint(MachineId machine) {
    return mouthPoints[static_cast<std::size_t>(machine)];
}

// The first mouth met wins, so a tool's own machine goes before the others. For the third tool
// that is yellow, tested from (906, 379) to (956, 429) because its size is 50. A hit there has
// place 0 and gets the first comment.
std::optional<Feed> judge(const BeltTool& tool, const Rect& box) {
    for (std::size_t place = 0; place < tool.mouths.size(); ++place) {
        const MachineId machine = tool.mouths[place];
        const float size = machine == yellow ? tool.yellowMouthSize : wide;
        const Vec2 corner = mouthPoint(machine);
        if (box.intersects(Rect::between(corner, corner + grid(size, size))))
            return Feed{machine, comments[place]};
    }
    return std::nullopt;
}

} // namespace wobbly
