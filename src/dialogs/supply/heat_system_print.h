#pragma once
// The page "Systemprint" of the systems dialog: the supply and return temperature curves of the
// radiator circuit (upper block, from the dialog's curve table) and the ventilation circuit
// (lower block, from the working heat supply) and the hot-water supply temperature.
//
// Rows of a block: 0 the lowest outdoor temperature, 1 the first break point, 2 the highest
// outdoor temperature, 3..9 the further break points; the lower block's rows are 10 + the
// mirror: 12 lowest, 11 first break point, 10 highest, 13..19 further break points.
#include "model/supply/heat_supply.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kHeatSystemPrintForm[] = "Systemprint";
inline constexpr Integer kHeatSystemPrintBreakRows = 8;

// The page row of break point k (1..8) of block 0 or 1.
int HeatSystemPrintBreakRow(int block, int k);

// Fills the page from the curve table (upper block) and the heat supply (lower block, the
// break-point counts and the hot-water line). Break points beyond eight are not shown.
void Systemprint_PrintIt(FormAccess& page, const Primärenergi& supply, const Primärenergi::Curve& curve);

}  // namespace qn7
