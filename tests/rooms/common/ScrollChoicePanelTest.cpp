/*
 * Drives a scrolling strip of choice buttons with simulated touches and gathers what its callback
 * reports. The fixture adds the panel to a bare scene and gives its automatic scroll 1.1 seconds,
 * and the tests then compare `chosen` with the buttons they touched, in order.
 */
#include "Classes/rooms/common/ScrollChoicePanel.h"

#include "engine/scene/Director.h"
#include "tests/support/Player.h"

namespace wobbly {
namespace {

class Strip : public testing::Test {
protected:
    Strip() {
        play.open([] { return make<Scene>(make<Layer>()); });
        const ScrollChoicePanel::Setup setup{.panelPicture = "view_7_panel.png",
                                             .choicePictures = "view_7_panel_object{}.png"};
        strip = director().runningScene()->layer().add(
            make<ScrollChoicePanel>(setup, [this](int choice) { chosen.push_back(choice); }));
        strip->scrollautomatic();
        play.wait(1.1);
    }

    GridPoint button(int choice) { return {60, play.find(fmt::format("view_7_panel_object{}.png", choice)).y}; }

    Player play;
    ScrollChoicePanel* strip = nullptr;
    std::vector<int> chosen;
};

TEST_F(Strip, AButtonFiresAsTheFingerComesDownAndTheSameTouchScrolls) {
    const GridPoint fourth = button(4);
    play.down(fourth);
    EXPECT_THAT(chosen, ElementsAre(4));
    play.slideTo({60, fourth.y - 200});
    EXPECT_NEAR(button(4).y, fourth.y - 200, 1);

    // Finger 1 comes down on the button while the finger that scrolled is still held, and the last
    // release is that first finger's.
    play.down(button(4), 1);
    play.up(1);
    play.up();
    EXPECT_THAT(chosen, ElementsAre(4)) << "neither a second finger on it nor the release fires";
    play.tap(button(5));
    EXPECT_THAT(chosen, ElementsAre(4, 5));
}

TEST_F(Strip, HiddenOrDismissedItTakesNoChoice) {
    // The place is looked up while the strip still shows, because the tap comes after it is
    // hidden.
    const GridPoint first = button(1);
    strip->setVisible(false);
    play.tap(first);
    strip->setVisible(true);
    strip->dismiss();
    play.tap(first);
    EXPECT_THAT(chosen, IsEmpty());
}

} // namespace
} // namespace wobbly
