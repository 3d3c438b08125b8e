#pragma once
// The printed page of the building and envelope input: per facade direction (and the roof
// column) the wall and window areas, U-values and classes, the shading and the doors; below them
// the building's totals, the slab on ground, heat storage and air leakage; and a note on the
// shading settings when any facade is shaded.
namespace qn7 {

inline constexpr const char* kConstructionErrorTitle = "PRINTOUT CONSTRUCTION";
// Top of the shading note, cm: under the last row of the lower blocks so that they stay readable.
inline constexpr double kConstructionShadingNoteTop = 22.9;

// Draws the page on the print target after the page frame; the caller ends the page.
void PrintConstruction();

}  // namespace qn7
