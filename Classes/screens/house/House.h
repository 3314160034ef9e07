#pragma once

#include "Classes/characters/Characters.h"
#include "Classes/frame/RewardBurst.h"
#include "Classes/screens/house/Carousel.h"
#include "Classes/screens/house/Robots.h"
#include "Classes/screens/house/TaskTable.h"

#include <map>

namespace wobbly {

/// Both parents, then the child.
using FamilyMembers = std::array<Characters*, 3>;

/// The furnished rooms on their carousel, and the things in them that break, are tapped or get mended.
/// It is built with everything still to do.
struct House {
    void build(Node& screen);
    Layer& page(Room room) const { return carousel->page(room); }

    Carousel* carousel = nullptr;
    /// The bedroom has neither.
    PerRoom<Sprite*> room_shades;
    PerRoom<Sprite*> room_locks;

    Sprite* bed = nullptr;
    Sprite* bed_mended = nullptr;
    Sprite* stair = nullptr;
    Sprite* cupboard = nullptr;
    std::array<Sprite*, 2> cupboardWear{};
    Sprite* paint_can = nullptr;
    Sprite* chair_left = nullptr;
    Sprite* chair_right = nullptr;
    Sprite* chair_broken = nullptr;
    FamilyMembers room1_characters{};

    Sprite* shower = nullptr;
    /// The old door, and the three pieces that fall off it.
    Sprite* wall_object_1 = nullptr;
    Sprite* wall_object_2 = nullptr;
    Sprite* wall_object_3 = nullptr;
    Sprite* wall_object_4 = nullptr;
    Sprite* door_hotspot = nullptr;
    /// The last piece has fallen off the door, which may now be tapped.
    bool door_flag = false;
    FamilyMembers room2_characters{};

    Sprite* room3_bg = nullptr;
    Sprite* wall_hotspot = nullptr;
    Sprite* broken_pot = nullptr;
    Sprite* pot_piece_2 = nullptr;
    Sprite* pot_piece_3 = nullptr;
    Sprite* lamp = nullptr;

    Sprite* aquarium = nullptr;
    Sprite* aquarium_sand = nullptr;
    Sprite* floor_cement = nullptr;
    Sprite* picture_frame = nullptr;

    Sprite* toolkit_box = nullptr;
    Robots* robots = nullptr;

    /// What marks each task's broken object.
    std::map<Task, ParticleSystem*> sparkles;

private:
    void buildBedroom(Node& room);
    void buildBathroom(Node& room);
    void buildLampRoom(Node& room);
    void buildAquariumRoom(Node& room);
    void buildWorkshop(Node& room);
    /// The families of the bedroom and the bathroom, who take their real places in their rooms' intros.
    void RandomCharacters();
    void RandomCharacters_View2();
    void addSparkle(Task task);
    void addLocks();
};

/// The bedroom is free; every other room comes with a set of tools from the shop.
bool isBought(Room room);
/// The picture of the frame that the child last chose.
std::string chosenFrame();

} // namespace wobbly
