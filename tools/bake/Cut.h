#pragma once

#include "Image.h"
#include "Sheet.h"

#include <functional>

namespace bake {

/// Cuts out each picture of a sheet and hands it to `take`, even if it has a fault, as long as it can be drawn.
void cutPictures(const Sheet& sheet, Faults& faults, const std::function<void(const Picture&, const Image&)>& take);

/// The whole sheet on a neutral ground, at one pixel per unit.
Image preview(const Sheet& sheet, bool outlineBoxes);

} // namespace bake
