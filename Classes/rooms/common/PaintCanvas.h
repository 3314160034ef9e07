#pragma once

#include "Classes/frame/PaintMask.h"
#include "Classes/frame/Props.h"

namespace wobbly {

/// A sheet that takes strokes as trails of stamps, and counts the detectors that they pass over.
class PaintCanvas {
public:
    struct Setup {
        /// The stamp. Its place does not matter.
        Prop tip{"White_Dot.png"};
        int z = 15;
        /// Each stamp is repeated across the window's vertical centre line.
        bool mirrored = false;
        /// With `alphaOnly` and an erasing tip, stamps cut holes in a picture drawn on the sheet.
        Channels channels = Channels::all;
        bool turnsTip = true;
        /// For a smaller sheet. Strokes and detectors are measured from its lower-left corner.
        Size size = window;
        GridPoint centre = gridCentre;
    };

    /// For props that must show over a sheet, and its mask, at the usual z-order.
    static constexpr int overMaskZ = 16;

    PaintCanvas() = default;
    PaintCanvas(Node& scene, const Setup& setup);

    RenderTexture& sheet() const { return *sheet_; }
    /// Tint it and set its blend to choose the paint.
    Sprite& tip() const { return *tip_; }
    /// Lays the mask over the sheet and draws it, so that paint shows only in its hole.
    PaintMask* showThrough(Ptr<PaintMask> mask) const;

    /// A detector is the box that the marker picture would have there at that scale.
    void addDetector(GridPoint at, Vec2 scale);
    void addDetector(const Rect& box) { detectors_.push_back(box); }
    /// Each counts once. Every stamp is tested, so what looks painted is counted, however fast the stroke.
    int detectorsMet() const { return detectorsMet_; }
    bool allDetectorsMet() const { return detectors_.empty(); }
    /// While off, as for an eraser, strokes pass over the detectors without meeting them.
    void setDetecting(bool detecting) { detecting_ = detecting; }

    void beginStroke(Vec2 point) { last_ = point; }
    /// Stamps at every point from the end of the stroke towards this one. Short moves add up until they pass a point.
    void strokeTo(Vec2 point);
    void stampAt(Vec2 point);

private:
    void drawTexture(Vec2 point);
    /// Stamps at the mirror image of the point.
    void drawTexture2(Vec2 point);
    void meetDetectors();

    Setup setup_;
    RenderTexture* sheet_ = nullptr;
    Ptr<Sprite> tip_;
    Vec2 last_;
    std::vector<Rect> detectors_;
    int detectorsMet_ = 0;
    bool detecting_ = true;
};

} // namespace wobbly
