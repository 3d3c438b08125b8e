/*
 * Writes the result table as text: two caption lines, a column heading, then one line per
 * electricity and heat row. Each power is multiplied by a cost factor, converted to the chosen
 * unit and formatted before it is appended.
 */
#include "results/window/result_table_text.h"

#include <array>

#include "model/geometry/floor_area_units.h"
#include "model/results/fysikal_class.h"
#include "platform/form_access.h"
#include "results/window/result_window_rows.h"
#include "results/window/result_window_vars.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char TAB = '\t';
constexpr char CR = '\r';


// The electricity rows, then the heat rows.
constexpr std::array<Integer, 12> kTextRows = {5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4};

}  // namespace

std::string OUT_Text(FormAccess& Res) {
  const ProgramSettings& s = popt();
  // Costs follow whether an energy-cost sort is chosen, not the window's cost switches.
  const bool costs = !s.EnergyCostSort.empty();
  // Ordered heat, electricity, cooling to match PriceKind 1, 2, 3. Without a cost sort each factor
  // is 1 and the power stays unchanged.
  const std::array<Single, 3> factor = {costs ? s.PowerCostHeat : 1.0f, costs ? s.PowerCostElectr : 1.0f,
                                        costs ? s.PowerCostCool : 1.0f};
  const auto powerUnit = static_cast<double>(s.StaplesPropPSort);
  std::string text;
  text += ResText(2913) + Res.Caption({"Text1", 0}) + TAB + ResText(2914) + Res.Caption({"Text2", 0}) + CR;
  text += TAB + ResText(2875) + " " + s.StaplesPropPSortText + CR;
  text += TAB + ResText(481) + TAB + ResText(480) + TAB + ResText(2876) + CR;
  for (Integer row : kTextRows) {
    std::array<std::string, 3> figure;  // by period: 0 total, 1 day, 2 night
    for (Integer p = 0; p <= 2; ++p) {
      const FysikalClass* part = GetObject(row);
      // PriceKind is read anew for each figure, after GetObject. A value outside 1..3 makes at()
      // throw std::out_of_range.
      const Single power = part->Eff(p) * factor.at(ResVars().PriceKind - 1);
      figure[p] = FormatSignificant(s.ResDecimals, ToPowerUnit(power, powerUnit), 0, kFormatSignificantMode);
    }
    // The periods are stored total, day, night but written day, night, total, matching the heading
    // line above.
    text += Res.Caption({"Desc_E", row}) + TAB + figure[1] + TAB + figure[2] + TAB + figure[0] + TAB +
            s.StaplesPropPSortText + CR;
  }
  text += CR;
  text += TAB + ResText(2871) + " " + s.StaplesPropESortText + CR;
  return text;
}

}  // namespace qn7
