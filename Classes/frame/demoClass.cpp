/*
 * Passes the game's requests to the Android activity, naming a Java method and its signature in a
 * `HostCall`. Calls without arguments are built by `returningActivity`, and the full-screen ad
 * goes out as a URL instead. No result is read back here.
 */
#include "Classes/frame/demoClass.h"

#include "engine/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"

namespace wobbly {
namespace {

constexpr const char* activity = "com/dulvenhask/morvitlaqueb/morvitlaqueb";

HostCall returningActivity(const char* method) {
    // In JNI terms: no arguments, and an object of the activity's own class as the result.
    return {activity, method, fmt::format("()L{};", activity)};
}

} // namespace

void demoClass::KOVPromotion_ShowMoreButton() {
    logDebug("VORLAN Show More called");
    host().call(returningActivity("showMore"));
}

void demoClass::KOVPromotion_HideMoreButton() {
    logDebug("VORLAN Hide More called");
    host().call(returningActivity("hideMore"));
}

void demoClass::setMainScreen(bool inFront) {
    store().setBool("isMainScreen", inFront);
    // Flushed before the host is called, so the flag is already written when the activity hears of
    // the change.
    store().flush();
    logDebug("VORLAN Mainscreen {} called", inFront ? "True" : "false");
    host().call(returningActivity(inFront ? "mainScreenTrue" : "mainScreenFalse"));
}

void demoClass::ShowIadFullScreenAd() {
    logDebug("VORLAN Full Ads called");
    host().openUrl("admob" WOBBLY_AD_UNIT);
}

void demoClass::show_ad() {
    logDebug("Open Web View......");
    logDebug("VORLAN Banner Loaded ");
    HostCall call = returningActivity("getAd");
    call.thenOnResult = "adshow";
    host().call(call);
}

void demoClass::setPopupLanguage(Language language) {
    // The language travels as its enum number in decimal text, because the signature takes a
    // single string.
    host().call({activity, "call_multilang", "(Ljava/lang/String;)V", std::to_string(static_cast<int>(language))});
}

void demoClass::getInstance() {
    host().call(returningActivity("getInstance"));
}

} // namespace wobbly
