/*
 * Bends the time of an action: `eased` turns elapsed time into a share, `shape` maps that through
 * a curve, and the inner tween gets the result as its own elapsed time. Only the "in" curves are
 * written out; `out` and `inOut` derive the others by mirroring.
 */
#include "engine/actions/Actions.h"

namespace engine {
namespace {

using Curve = double (*)(double);

constexpr double overshoot = 1.70158;

// Runs from 0 to 1 but is negative while t is below pull / (pull + 1). With `overshoot` it dips to
// about -0.1 near t = 0.42.
double back(double t, double pull) {
    return t * t * ((pull + 1) * t - pull);
}

double backIn(double t) {
    return back(t, overshoot);
}

// Each half has only half the way to go, so it pulls harder for the same overshoot.
double backInForHalves(double t) {
    // This dips to about -0.2, which `inOut` halves to -0.1.
    return back(t, overshoot * 1.525);
}

double exponentialIn(double t) {
    return std::exp2(10 * (t - 1));
}

/// Three growing hops, then the leap.
double bounceIn(double t) {
    struct Arc {
        double peakAt;
        double peak;
    };
    // On a time scale of 0 to 2.75 the arcs touch the ground at 0, 0.25, 0.75 and 1.75, each
    // beginning where the one before ends. Elsewhere an arc is negative, so the maximum picks the
    // current one: t = 0.5 gives 1.375 and a height of about 0.234.
    constexpr Arc arcs[] = {{0.125, 1.0 / 64}, {0.5, 1.0 / 16}, {1.25, 1.0 / 4}, {2.75, 1}};
    double height = 0;
    for (const Arc& arc : arcs)
        height = std::fmax(height, arc.peak - std::pow(2.75 * t - arc.peakAt, 2));
    return height;
}

double out(Curve in, double t) {
    return 1 - in(1 - t);
}

double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double shape(Ease ease, double t) {
    // Keeps both ends exact: `exponentialIn` alone would begin at 1/1024.
    if (t <= 0 || t >= 1)
        return t;
    switch (ease) {
    case Ease::none: return t;
    case Ease::backIn: return backIn(t);
    case Ease::backOut: return out(backIn, t);
    case Ease::backInOut: return inOut(backInForHalves, t);
    case Ease::bounceOut: return out(bounceIn, t);
    case Ease::bounceInOut: return inOut(bounceIn, t);
    case Ease::exponentialIn: return exponentialIn(t);
    case Ease::exponentialOut: return out(exponentialIn, t);
    case Ease::exponentialInOut: return inOut(exponentialIn, t);
    }
    return t;
}

} // namespace

Action eased(Ease ease, Action action) {
    const double duration = action.duration;
    if (duration <= 0)
        return action;
    return {duration, [ease, duration, start = std::move(action.start)](Playback& playback) -> Action::Tween {
                // The inner tween may get a time beyond its duration: `backOut` halfway through 2
                // seconds passes on about 2.18.
                return
                    [=, tween = start(playback)](double elapsed) { tween(shape(ease, elapsed / duration) * duration); };
            }};
}

} // namespace engine
