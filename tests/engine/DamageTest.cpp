#include "engine/graphics/Damage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::UnorderedElementsAreArray;

TEST(Damage, BoxesJoinWhereThatCostsLittleAndStayApartWhereItWouldCostMuch) {
    const struct {
        std::string_view what;
        std::vector<PixelBox> added;
        std::size_t most;
        std::vector<PixelBox> gathered;
    } cases[] = {
        {"none", {}, 8, {}},
        {"one, cut to the screen", {{-5, 10, 30, 900}}, 8, {{0, 10, 30, 768}}},
        {"off the screen", {{-50, -50, -1, -1}}, 8, {}},
        {"overlapping", {{0, 0, 100, 100}, {20, 20, 120, 120}}, 8, {{0, 0, 120, 120}}},
        {"overlapping a little", {{0, 0, 100, 100}, {50, 50, 150, 150}}, 8, {{0, 0, 100, 100}, {50, 50, 150, 150}}},
        {"side by side", {{0, 0, 100, 100}, {100, 0, 200, 100}}, 8, {{0, 0, 200, 100}}},
        {"far apart", {{0, 0, 100, 100}, {900, 600, 1000, 700}}, 8, {{0, 0, 100, 100}, {900, 600, 1000, 700}}},
        {"a chain that joins once two of it have",
         {{0, 0, 100, 100}, {300, 0, 400, 100}, {90, 0, 310, 100}},
         8,
         {{0, 0, 400, 100}}},
        {"more than may be, the closest joined",
         {{0, 0, 10, 10}, {500, 0, 510, 10}, {1000, 700, 1010, 710}},
         2,
         {{0, 0, 510, 10}, {1000, 700, 1010, 710}}},
    };
    for (const auto& [what, added, most, gathered] : cases) {
        Damage damage({0, 0, 1152, 768});
        for (const PixelBox& box : added)
            damage.add(box);
        EXPECT_THAT(damage.gather(most), UnorderedElementsAreArray(gathered)) << what;
    }
}

} // namespace
} // namespace engine
