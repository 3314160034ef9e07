#pragma once

#include "Classes/frame/GlobalGameState.h"

namespace wobbly {

/// The bridge to the activity that embeds the game. The game never depends on what the host does with a call.
class demoClass {
public:
    static void KOVPromotion_ShowMoreButton();
    static void KOVPromotion_HideMoreButton();
    /// Whether the title screen is in front.
    static void setMainScreen(bool inFront);
    static void ShowIadFullScreenAd();
    /// Asks for a banner.
    static void show_ad();
    static void setPopupLanguage(Language language);
    /// The title screen's back key.
    static void getInstance();
};

} // namespace wobbly
