#pragma once

#include "Sheet.h"

#include <string>

// The build bakes in two steps. Each sheet is cut into a folder of its own, so that sheets never write over each other;
// then one step, which sees all names at once, gathers the flat folder and reports every sheet's faults.
namespace bake {

/// Fills `folder` with the pictures of the sheet, a list of its faults ("faults") and a depfile for that ("faults.d").
void cutSheet(const std::string& sheet, const std::string& folder);

/// Makes `output` hold just the sounds and property lists under `sources` and the pictures of the sheets there, where
/// the sheet sources/a/b.svg has been cut into the folder cuts/a/b.svg.
Faults gather(const std::string& sources, const std::string& cuts, const std::string& output);

/// Draws the whole sheet into one PNG file.
Faults previewSheet(const std::string& sheet, const std::string& output, bool outlineBoxes);

} // namespace bake
