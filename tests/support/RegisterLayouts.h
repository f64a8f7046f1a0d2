#pragma once

namespace RegisterLayouts {

// The data rows for a test run in each register layout: columns "twoLine"
// (bool) and "percent" (the font size: Default 100, Large 130).
void addModeAndFontRows();

}
