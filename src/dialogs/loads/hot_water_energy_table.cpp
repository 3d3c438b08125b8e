/*
 * Fills a table window, reached only through its abstract interface, with the shares, factors and
 * powers of the hot-water model. The outdoor-temperature classes are worked out first, one per
 * part of year, because the average powers are read at them. Old rows are then cleared, the
 * description lines and headings written, and last the cells. The model is only read, so the table
 * can be filled again after it changes.
 */
#include "dialogs/loads/hot_water_energy_table.h"

#include <cmath>
#include <string>

#include "model/loads/hot_water_class.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {
constexpr Single kUnsetLimit = -999;
constexpr int kLowestClass = -100, kHighestClass = 100;

// Takes twice a temperature, so neighbouring classes lie half a degree apart and -100 to 100 spans
// -50 to 50 °C. The range is tested before the conversion, as a double too large for an int has no
// defined result there.
std::optional<int> ClassOf(double twiceTemperature) {
  // Halves round to the even class.
  const double rounded = std::nearbyint(twiceTemperature);
  if (rounded < kLowestClass || rounded > kHighestClass) return std::nullopt;
  return static_cast<int>(rounded);
}
}  // namespace

// The sum of the limits is already twice their midpoint, so it is not halved. With a summer limit
// of 17 and a winter limit of 5 the classes are 22 (11 °C), 36 (18 °C) and 8 (4 °C). With only one
// limit set, that limit's own class is still found.
std::array<std::optional<int>, 3> YearPartClasses(const HotWater_Class& model) {
  std::array<std::optional<int>, 3> classes{};
  const bool summerSet = model.SommerTemp != kUnsetLimit;
  const bool winterSet = model.WinterTemp != kUnsetLimit;
  if (summerSet && winterSet) classes[0] = ClassOf(static_cast<double>(model.SommerTemp + model.WinterTemp));
  if (summerSet) classes[1] = ClassOf(static_cast<double>(2 * model.SommerTemp + 2));
  if (winterSet) classes[2] = ClassOf(static_cast<double>(2 * model.WinterTemp - 2));
  return classes;
}

void FillHotWaterEnergyTable(HotWaterEnergyTable& table, const HotWater_Class& m, double floorArea) {
  const std::array<std::optional<int>, 3> classes = YearPartClasses(m);
  table.Color3D();
  table.ClearRows();

  const Single wa = m.WinterTempAndel, sa = m.SommerTempAndel, ba = m.BetweenTempAndel;
  const auto L = [](const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); };
  const auto hours = [&L](double h) { return Format(static_cast<Single>(h), "0") + L(" tim", " h"); };
  table.SuperHead(1, L("När utetemp är under ", "When the outdoor temperature is below ") + Format(m.WinterTemp, "0.0") +
                         L("°C (det motsvarar ", "°C (that is ") + Format(static_cast<Single>(wa * 100), "0") +
                         L("% eller ", "% or ") + hours(wa * 8760) + ")");
  table.SuperHead(2, L("När utetemp är över ", "When the outdoor temperature is above ") + Format(m.SommerTemp, "0.0") +
                         L("°C (det motsvarar ", "°C (that is ") + Format(static_cast<Single>(sa * 100), "0") +
                         L("% eller ", "% or ") + hours(sa * 8760) + ")");
  // The part in between is shared equally by the two half-years, so their hours add up to the year
  // when the three shares add up to 1: winter 0.4, summer 0.2 and between 0.4 give 5256 and 3504
  // hours, together 8760.
  table.SuperHead(0, L("Med mellanliggande del ", "With ") + Format(static_cast<Single>(ba * 100), "0") +
                         L("% består vinterhalvåret av ", "% in between, the winter half-year has ") +
                         hours((ba / 2 + wa) * 8760) + L(" och sommarhalvåret av ", " and the summer half-year ") +
                         hours((ba / 2 + sa) * 8760));

  struct Heading {
    int column;
    std::string head;
    std::string unit;
    int mode;
  };
  const Heading headings[] = {{0, L("Fördelning", "Distribution"), "[%]", 1},
                              {1, L("Fördelning/100", "Distribution/100"), "[%]", 1},
                              {2, L("Fördelning komp.", "Distribution comp."), "[%]", 1},
                              {3, L("Fördelning visad", "Distribution shown"), "[%]", 1},
                              {4, L("Part", "Part"), "[%]", 1},
                              {9, L("Tid", "Time"), L("[tim]", "[h]"), 1},
                              {6, L("Andel av året", "Share of the year"), "%", 2}};
  for (const Heading& h : headings) {
    table.SetHead(h.column, h.mode, h.head);
    table.SetSort(h.column, h.mode, h.unit);
  }

  // Columns 6 and 7 get values only in these few cells; the loop further down writes neither
  // column, so it cannot overwrite them.
  table.SetData(1, 1, 2, 6, 2, sa);
  table.SetData(2, 1, 2, 6, 2, wa);
  table.SetData(0, 1, 2, 6, 2, ba);
  table.SetData(1, 0, 2, 6, 2, static_cast<Single>(m.SommerPart * m.GetPartOfFactors(1, 0, 0)));
  table.SetData(2, 0, 2, 6, 2, static_cast<Single>(m.WinterPart * m.GetPartOfFactors(1, 0, 0)));
  table.SetData(1, 0, 2, 7, 2, m.GetPartOfFactors(2, 0, 0));
  table.SetData(2, 0, 2, 7, 2, m.GetPartOfFactors(1, 0, 0));

  table.SetHead(5, 1, Format(m.Annly_Power, "0.0"));
  table.SetHead(8, 2, Format(m.Annly_AveragePower, "0.0"));
  table.SetSort(8, 1, "[W/m²]");

  for (int y = 0; y <= 2; ++y)
    for (int w = 0; w <= 2; ++w)
      for (int d = 0; d <= 2; ++d) {
        const Single factor = m.GetDistrubFactors(y, w, d);
        table.SetData(y, w, d, 0, 1, static_cast<Single>(factor * 100));
        table.SetData(y, w, d, 1, 1, factor);
        table.SetData(y, w, d, 2, 1, m.GetDistrubFactorsC(y, w, d));
        table.SetData(y, w, d, 3, 1, m.GetDistrubFactorsShow(y, w, d));
        table.SetData(y, w, d, 4, 1, m.GetPartOfFactors(y, w, d));
        const std::optional<int>& c = classes[static_cast<std::size_t>(y)];
        // An unset limit has no class to read the average power at.
        const std::optional<double> power =
            c ? std::optional<double>(m.AveragePower(w, d, *c)) : std::nullopt;
        table.SetData(y, w, d, 8, 1, power);
        // Part hours are dropped, not rounded: a factor of 0.25 gives 2190 hours, one of 0.0001
        // gives 0.
        table.SetData(y, w, d, 9, 1, std::floor(static_cast<Single>(factor * 8760)));
        // An average of 1 W/m² over 8760 hours is 8.76 kWh/m², and the floor area over 1000 makes
        // it MWh for the building: 2 W/m² on 1000 m² gives 17.52. Without a class this cell stays
        // empty together with the power in column 8.
        table.SetData(y, w, d, 5, 2,
                      power ? std::optional<double>(static_cast<double>(static_cast<Single>(*power)) * 8.76 * floorArea / 1000)
                            : std::nullopt);
      }
}

}  // namespace qn7
