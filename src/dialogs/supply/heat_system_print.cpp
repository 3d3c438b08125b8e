#include "dialogs/supply/heat_system_print.h"

#include <algorithm>
#include <string>

#include "platform/form_access.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"

namespace qn7 {

int HeatSystemPrintBreakRow(int block, int k) {
  const int row = k == 1 ? 1 : k + 1;
  return block == 0 ? row : (row == 1 ? 11 : row + 10);
}

namespace {

void HsPrintRowVisible(FormAccess& page, int row, bool visible) {
  for (const char* name : {"OutDTemp", "FramTemp", "ReturTemp", "FrLeLabel"}) page.SetVisible({name, row}, visible);
  for (int s = 0; s < 3; ++s) page.SetVisible({"Sort", 3 * row + s}, visible);
}

void HsPrintRow(FormAccess& page, int row, const Primärenergi::Curve& curve, Integer point) {
  page.SetCaption({"OutDTemp", row}, CStr(curve.at(1, point)));
  page.SetCaption({"FramTemp", row}, CStr(curve.at(2, point)));
  page.SetCaption({"ReturTemp", row}, CStr(curve.at(3, point)));
  HsPrintRowVisible(page, row, true);
}

void HsPrintBlock(FormAccess& page, int block, const Primärenergi::Curve& curve, Integer breaks, Integer returnShown,
                  Integer lowConst, Integer highConst) {
  HsPrintRow(page, block == 0 ? 0 : 12, curve, 0);
  HsPrintRow(page, block == 0 ? 2 : 10, curve, -1);
  const Integer shown = std::clamp<Integer>(breaks, 0, kHeatSystemPrintBreakRows);
  for (int k = 1; k <= kHeatSystemPrintBreakRows; ++k) {
    const int row = HeatSystemPrintBreakRow(block, k);
    if (k <= shown) {
      HsPrintRow(page, row, curve, static_cast<Integer>(k));
      page.SetCaption({"FrLeLabel", row}, CaptionByLanguage("Brytpunkt ", "Break point ") + CStr(static_cast<Integer>(k)));
    } else {
      HsPrintRowVisible(page, row, false);
    }
  }
  page.SetCaption({"FramLedningsBryt", block}, CStr(breaks));
  page.SetValue({"ReturShow", block}, returnShown != 0 ? 1 : 0);
  page.SetValue({"LowConst", block}, lowConst != 0 ? 1 : 0);
  page.SetValue({"HighConst", block}, highConst != 0 ? 1 : 0);
}

}  // namespace

void Systemprint_PrintIt(FormAccess& page, const Primärenergi& supply, const Primärenergi::Curve& curve) {
  HsPrintBlock(page, 0, curve, supply.FrRadCurvFrBryt, supply.FrRadCurvReturShow, supply.FrRadCurvLowConst,
               supply.FrRadCurvHighConst);
  HsPrintBlock(page, 1, supply.FrVentCurv, supply.FrVentCurvFrBryt, supply.FrVentCurvReturShow,
               supply.FrVentCurvLowConst, supply.FrVentCurvHighConst);
  page.SetCaption("FramWater", CStr(supply.FrWaterFram));
}

}  // namespace qn7
