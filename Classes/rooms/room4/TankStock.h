#pragma once

#include "Classes/rooms/common/DragToTarget.h"
#include "Classes/rooms/common/ScrollChoicePanel.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "Classes/rooms/room4/Fish.h"

namespace wobbly {

/// What goes into the aquarium, and the strip that it is taken from. Items 1 to 5 are fish, 6 to 14 ornaments.
class TankStock {
public:
    /// `onSwim` is called whenever a fish starts to swim.
    void build(TaskSceneFrame& scene, std::function<void()> onSwim);

    /// Takes the item whose button this touch has just pressed, or else the last one in the tank under the point.
    void take(Vec2 point);
    void dragTo(Vec2 point);
    /// Into the tank if the point is over the water, else back to the strip.
    void drop(Vec2 point);
    /// Takes the strip away, and with it an item that is still in the hand.
    void close();
    /// Everything stops where it is.
    void freeze();

    bool allFishSwim() const;
    Fish& randomFish() const;

private:
    void set_panel_object();
    Node& picture(int item) { return *items_.piece(item - 1).node; }
    void halt(int item);
    void showButton(int item, bool shown) const;
    void dropFish(int item, float x);
    void dropOrnament(int item, float x);
    void sendBack(int item);
    void set_animation(int item);

    TaskSceneFrame* scene_ = nullptr;
    std::function<void()> onSwim_;
    ScrollChoicePanel* panel_ = nullptr;
    DragToTarget items_{{.returnSeconds = 0.5, .returnEase = Ease::backIn}};
    std::vector<Fish*> fish_;
    std::optional<int> pressed_;
    bool heldFromPanel_ = false;
    bool pickedBefore_ = false;
};

} // namespace wobbly
