#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <functional>
#include <bit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/run_driver.h"
#include "calc/run_driver_fixture.h"
#include "calc/solarcells/solar_cell_calc.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_to_load.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/field_hours_of_year.h"
#include "model/supply/production_unit.h"
#include "model/run/balance_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/run_dump_writer.h"
#include "support/solar_cell_unit.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

// Whole runs of a shipped type building on its shipped hourly climate year.
// A horizon that lets half the sun through in its first row and a quarter in its second, for
// every direction and day part.
void SetHalfAndQuarterHorizon() {
  ShadingFactor& horizon = BuildingHorizon();
  horizon.Actual = 1;
  for (Integer g = 0; g <= 4; ++g)
    for (int period = 1; period <= 2; ++period) {
      horizon.ShadingFactors(1, g, period) = 0.5f;
      horizon.ShadingFactors(2, g, period) = 0.25f;
    }
}

class SolarCellRuns : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The test years are found when the program starts.
    fs::create_directories(folder_.path() / "Climate");
    fs::create_directory_symlink(fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "Sveby16",
                                 folder_.path() / "Climate" / "Sveby16");
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
    popt().SROOTDIR = folder_.path().string();
    resetMyClimate();
    settingsStartupState().Ps_TempFolder = folder_.path().string();
  }

  // A type building (the office unless named) on a test-year site (Lund unless named), whose
  // hourly year the calculation reads.
  void OfficeInLund(const char* building = "Kontor.QN7", const char* siteName = "Lund") {
    ASSERT_TRUE(LoadTypeBuilding(building));
    ASSERT_NO_FATAL_FAILURE(OnSite(siteName));
  }
  // The project moved to the test-year site of that name, its hourly year loaded.
  void OnSite(const char* siteName) {
    SVEBY16_DataClass& sites = MyClimate().D();
    Integer site = 0;
    for (int i = 1; i <= sites.NrOfSite; ++i)
      if (sites.SiteName(i, 0) == siteName) site = static_cast<Integer>(i);
    ASSERT_GT(site, 0) << siteName;
    projectInput().SVEBY16 = site;
    projectInput().SVEBY16_SiteName = siteName;
    projectInput().SVEBY16_Generation = 0;
    ClimateToBeLoad().SiteNr = MyClimate().SiteNr;
    LoadSvebyClimate();
    for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
    boxes_.Clear();
  }

  struct Figures {
    double specific, primary;
  };
  Figures RunFigures() {
    Run();
    for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
    boxes_.Clear();
    BBR_Class& check = RegulationCheck();
    check.Calc();
    return {YearResult().BBR().Ene(0), check.Byggnadens_primärenergital};
  }

  // The supply given the catalogue's standard `first` unit (none for 0) of 10 kW before its
  // district heating, then 60 m2 of cells facing south, tilted 30 degrees; the cells' place.
  static Integer CellsAfterDistrictHeating(Integer first) {
    constexpr Integer kDistrictHeating = 2;
    Primärenergi& supply = *MyPrimEnergy();
    for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
    supply.UnitNr = 0;
    for (const Integer heater : {first, kDistrictHeating})
      if (heater != 0) test::AddSupplyUnit(supply, heater).SetStandardValues(HeatCatalogue(), heater);
    if (first != 0) supply.Unit(1).LimitedPower = 10.0f;  // kW: the district heating takes the rest
    const Integer place = test::AddSouthFacingSolarCells(supply);
    supply.Unit(place).SolarArea = 60.0f;
    supply.Unit(place).SolarInClin = 30;
    supply.NrOfUnits = supply.UnitNr;
    return place;
  }
};

// 10 m2 of collector without losses or storage, at 0.8 of the direct and 0.7 of the diffuse sun.
PrimärEnergiUnits LosslessCollector() {
  PrimärEnergiUnits collector;
  collector.Heater_TypeNr = 3;
  collector.SolarArea = 10.0f;
  collector.SolarEfficiencyDirect = 0.8f;
  collector.SolarEfficiencyDiffuse = 0.7f;
  collector.SolarUValue = 0.0f;
  collector.SolarMediaMass = 0.0f;
  collector.UseHorisont = 0;
  return collector;
}

TEST_F(SolarCellRuns, EveryRunComputesTheSolarCellsAndLeavesTheFiguresAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  ASSERT_GT(MyClimate().D().SVEBYFIL().STRL(1), 0.0f);
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());

  const Figures without = RunFigures();
  InstallSolarCellRun();
  const Figures with = RunFigures();
  EXPECT_DOUBLE_EQ(with.specific, without.specific);
  EXPECT_DOUBLE_EQ(with.primary, without.primary);

  const SolarcellDetailedClass& calc = SolarcellDetailed();
  // Energy in = energy out over the year: produced = covered + exported.
  double produced = 0.0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= SolarcellDetailedClass::NrOfDays(m, 2017); ++d)
      for (int h = 0; h <= 23; ++h) produced += calc.COLLECTED_Pos(m, d, h) / 1000.0;
  const double year = calc.YearSums(place, 96);
  EXPECT_NEAR(year, produced, 1e-3 * produced);
  EXPECT_NEAR(calc.YearSums(place, 95) + calc.YearSums(place, -1), year, 1e-3 * year);
  // 50 m2 at 15 % in Sweden: some 1000 kWh/m2 a year on the panel's plane, times 0.15 and the
  // 0.79 of the losses: 6000 kWh; between half and twice that.
  EXPECT_GT(year, 3000.0);
  EXPECT_LT(year, 12000.0);
  // The office's lighting and fans take part of it; an office needs power in every hour.
  EXPECT_GT(calc.YearSums(place, 95), 0.0);
  EXPECT_GT(calc.YearSums(0, 0), calc.YearSums(place, 95));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "qn7_collectedsol.txt"));
}

// A hand sum of a field's year from the hourly radiation on the horizontal (W/m2 of clock hour
// h:00-h:59, standard time UTC+1): the sun taken at `moments` evenly spaced moments of the hour
// (the middle alone for 1), the direct part across the beam the horizontal's over the hour's mean
// sin(altitude) (never above 1367 W/m2), times each moment's cos i; the cover glass passing of it
// the share F(z) = 1 - 8 z^5.9 - 0.25 z^2 + 7.25 z^5.99 at z = i / 90 (none beyond 85 degrees);
// the diffuse of an isotropic sky times (1 + cos tilt) / 2 and the ground's reflection of the
// whole horizontal sun times (1 - cos tilt) / 2. W per m2 of plane and efficiency, summed over
// the year: kWh per m2.
double HandPlaneSun(const SVEBY16_ClimateClass& year, double latitude, double longitude, double tilt,
                    double azimuthFromSouthWest, double ground, double etaDirect, double etaDiffuse, int moments = 1) {
  constexpr double kPi = 3.14159265358979323846;
  const double rad = kPi / 180.0;
  const double beta = tilt * rad, gamma = azimuthFromSouthWest * rad;
  const double nSouth = std::sin(beta) * std::cos(gamma), nWest = std::sin(beta) * std::sin(gamma);
  const double nUp = std::cos(beta);
  const double phi = latitude * rad;
  double sum = 0.0;
  int n = 0;
  for (int m = 1; m <= 12; ++m) {
    const int days = m == 2 ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
    for (int d = 1; d <= days; ++d) {
      ++n;
      // The sun's declination at noon of day n of 2017 by its ecliptic longitude (the almanac's
      // low-precision sun, a hundredth of a degree): mean anomaly g and mean longitude q, days
      // from 2000-01-01 12:00.
      const double days = 6209.0 + n;
      const double g = (357.529 + 0.98560028 * days) * rad, q = 280.459 + 0.98564736 * days;
      const double eclipticLongitude = (q + 1.915 * std::sin(g) + 0.020 * std::sin(2.0 * g)) * rad;
      const double decl = std::asin(std::sin(23.439 * rad) * std::sin(eclipticLongitude));
      const double B = 2.0 * kPi * (n - 81) / 364.0;
      const double equationOfTime = 9.87 * std::sin(2 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B);  // minutes
      // The day's sines and cosines, once for all its moments (this code is unoptimised).
      const double sinPhi = std::sin(phi), cosPhi = std::cos(phi), sinDecl = std::sin(decl), cosDecl = std::cos(decl);
      for (int h = 0; h <= 23; ++h) {
        const double Ib = year.Radiation_Clean(1, m, h, d);
        const double Id = year.Radiation_Clean(2, m, h, d);
        double upSum = 0.0, onSum = 0.0;
        for (int k = 0; k < moments; ++k) {
          const double solarTime = h + (k + 0.5) / moments + (4.0 * (longitude - 15.0) + equationOfTime) / 60.0;
          const double omega = (solarTime - 12.0) * 15.0 * rad;
          const double cosOmega = std::cos(omega);
          const double up = sinPhi * sinDecl + cosPhi * cosDecl * cosOmega;
          const double south = sinPhi * cosDecl * cosOmega - cosPhi * sinDecl;
          const double west = cosDecl * std::sin(omega);
          const double cosIncidence = nUp * up + nSouth * south + nWest * west;
          // One moment alone: a sun just above the horizon would blow the beam up.
          if (up <= (moments == 1 ? 0.02 : 0.0)) continue;
          upSum += up;
          if (cosIncidence <= 0.0) continue;
          const double z = std::acos(std::min(1.0, cosIncidence)) / rad / 90.0;
          const double cover =
              z >= 85.0 / 90.0 ? 0.0
                               : std::clamp(1.0 - 8.0 * std::pow(z, 5.9) - 0.25 * z * z + 7.25 * std::pow(z, 5.99), 0.0, 1.0);
          onSum += cosIncidence * cover;
        }
        const double beam = Ib > 0.0 && upSum > 0.0 ? std::min(Ib * moments / upSum, 1367.0) * onSum / moments : 0.0;
        const double diffuse = Id * (1.0 + nUp) / 2.0 + (Ib + Id) * ground * (1.0 - nUp) / 2.0;
        sum += beam * etaDirect + diffuse * etaDiffuse;
      }
    }
  }
  return sum / 1000.0;
}

// The hours of the site's own test year, which the run stands on (not the reference station's,
// whose radiation only scales the windows' curves).
const SVEBY16_ClimateClass& SitesTestYear() {
  const SVEBY16_ClimateClass* year = MyClimate().D().TestYear();
  if (year == nullptr) throw std::runtime_error("the site's test year was not loaded");
  return *year;
}

// The fields of the tables: south, south-east, east, west and north (the collector's compass
// angles 0, 315, 270, 90, 180; azimuth from south, west positive), each tilted 10, 30, 45 and 90
// degrees; the ground reflecting 0.2.
struct FieldCase {
  Integer tilt, direction;
  double azimuth;
};
std::vector<FieldCase> FieldCases() {
  std::vector<FieldCase> cases;
  const std::pair<Integer, double> facing[] = {{0, 0.0}, {315, -45.0}, {270, -90.0}, {90, 90.0}, {180, 180.0}};
  for (const Integer tilt : {10, 30, 45, 90})
    for (const auto& [direction, azimuth] : facing) cases.push_back({tilt, direction, azimuth});
  return cases;
}
constexpr Single kGroundReflection = 0.2f;

// The yield the results book (by outdoor-temperature class) is the sun the field's plane gets:
// within 3 % of the hand sum, and of the field's own hour-by-hour yield, for every field of the
// table. 20 m2 at 15 %, 0.79 of it reaching the building.
TEST_F(SolarCellRuns, TheClassYieldIsTheHourlyYieldOfTheField) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  projectInput().Kv_MarkReflektion = kGroundReflection;
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
  cells.SolarArea = 20.0f;
  // Everything the cells give counts, used or not: the yield alone is compared.
  cells.Solceller_Export = 1;
  InstallSolarCellRun();
  for (const FieldCase& c : FieldCases()) {
    SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", direction " << c.direction);
    cells.SolarInClin = c.tilt;
    cells.SolarDirection = c.direction;
    RunFigures();
    const double hourly = SolarcellDetailed().YearSums(place, 96);
    const double booked = YearResult().SolCellPart().Ene(0) / 1000.0 * Bv().Bv_Totalyta;
    const double hand = HandPlaneSun(SitesTestYear(), MyClimate().Latitude, MyClimate().Longitude,
                                     c.tilt, c.azimuth, kGroundReflection, 0.15, 0.15) *
                        20.0 * 0.79;
    // 20 m2 x 0.15 x 0.79 x some 300 (north, steep) to 1150 kWh/m2 a year on the plane.
    EXPECT_GT(hand, 500.0);
    EXPECT_NEAR(booked, hand, 0.03 * hand);
    EXPECT_NEAR(booked, hourly, 0.03 * hourly);
  }
}

// The plane's kept hours are the year's hours in order, as the cells' levelling and their hours'
// distribution read them: hour h of day d of month m has the year's temperature (tenths of a
// degree), its class floor(2 T + 0.5) within -100..100, its part the clock's (8-17 the day's, 1,
// the rest the night's, 2) and the month; its sky's sun Id (1 + cos b) / 2 + (Ib + Id) 0.2
// (1 - cos b) / 2 on the plane tilted b = 45 degrees; no beam where the year has no direct sun.
// Each part's class holds as many hours as the year has of that part and class, its sums the
// hours' beams and sky's, and each part's month the horizontal's sun Ib + Id of its hours.
TEST_F(SolarCellRuns, ThePlanesKeptHoursAreTheYearsHoursInOrder) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  projectInput().Kv_MarkReflektion = kGroundReflection;
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
  cells.SolarInClin = 45;
  InstallSolarCellRun();
  RunFigures();
  const FieldHoursOfYear* field = cells.PlaneSunOfHours();
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->hours.size(), 8760u);
  const SVEBY16_ClimateClass& year = SitesTestYear();
  const double up = std::cos(45.0 * 3.14159265358979323846 / 180.0);
  std::vector<double> hours(2 * 201), direct(2 * 201), sky(2 * 201);
  double horizon[2][12] = {};
  int wrong = 0, beams = 0, i = 0;
  for (int m = 1; m <= 12; ++m) {
    const int days = m == 2 ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
    for (int d = 1; d <= days; ++d)
      for (int h = 0; h < 24; ++h, ++i) {
        const FieldHoursOfYear::Hour& kept = field->hours[static_cast<std::size_t>(i)];
        const double T = year.Temp(m, d, h) / 10.0;
        const int c = std::clamp(static_cast<int>(std::floor(2.0 * T + 0.5)), -100, 100);
        const int part = h >= 8 && h < 18 ? 1 : 2;
        const double Ib = year.Radiation_Clean(1, m, h, d), Id = year.Radiation_Clean(2, m, h, d);
        const double onSky = Id * (1.0 + up) / 2.0 + (Ib + Id) * 0.2 * (1.0 - up) / 2.0;
        const bool same = kept.temperature == static_cast<float>(T) && kept.outdoorClass == c && kept.part == part &&
                          kept.month == m && std::fabs(kept.sky - onSky) <= 1e-4 * (1.0 + onSky) &&
                          (Ib > 0.0 || kept.beam == 0.0f);
        if (!same && ++wrong <= 5) {
          ADD_FAILURE() << m << "-" << d << " " << h << ": " << kept.temperature << " " << kept.outdoorClass << " "
                        << int{kept.part} << " " << int{kept.month} << " " << kept.sky << " " << kept.beam << ", the year "
                        << T << " " << c << " " << part << " " << onSky << " " << Ib;
        }
        beams += kept.beam > 0.0f;
        const std::size_t k = static_cast<std::size_t>((part - 1) * 201 + c + 100);
        hours[k] += 1.0;
        direct[k] += kept.beam;
        sky[k] += kept.sky;
        horizon[part - 1][m - 1] += Ib + Id;
      }
  }
  EXPECT_EQ(wrong, 0);
  // Sunny hours enough for a real test.
  EXPECT_GT(beams, 3000);
  for (std::size_t k = 0; k < hours.size(); ++k) {
    EXPECT_EQ(field->classHours[k], hours[k]) << k;
    EXPECT_NEAR(field->direct[k], direct[k], 1e-5 * (1.0 + direct[k])) << k;
    EXPECT_NEAR(field->diffuse[k], sky[k], 1e-5 * (1.0 + sky[k])) << k;
  }
  for (int part = 0; part < 2; ++part)
    for (int m = 0; m < 12; ++m) {
      // The kept table holds the day's part first (index 0) as the run's parts 1 and 2 do.
      EXPECT_NEAR(field->monthHorizon[static_cast<std::size_t>(12 * part + m)], horizon[part][m], 1e-9 * horizon[part][m])
          << part << " " << m;
    }
}

// A run after an edit of the field produces the edited field's year, whatever the runs before it
// produced: each edit of the table (area, efficiency, tilt, direction, and back to the first)
// against the hand sum of its plane, times area, efficiency and the 0.79 reaching the building,
// within 3 %, hour by hour and as the results book it by class; each edit moves the yield by far
// more than that. The last field is the first again, so its hours and its booked year are the
// first's to the bit.
TEST_F(SolarCellRuns, AnEditedFieldProducesItsOwnYearWhateverTheRunsBeforeProduced) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  projectInput().Kv_MarkReflektion = kGroundReflection;
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
  cells.Solceller_Export = 1;
  InstallSolarCellRun();
  const struct {
    Integer tilt, direction;
    double azimuth;
    Single area, efficiency;
  } edits[] = {{40, 0, 0.0, 50.0f, 0.15f},  {40, 0, 0.0, 100.0f, 0.15f}, {40, 0, 0.0, 100.0f, 0.2f},
               {90, 0, 0.0, 100.0f, 0.2f},  {90, 90, 90.0, 100.0f, 0.2f}, {40, 0, 0.0, 50.0f, 0.15f}};
  std::vector<Single> firstHours;
  Single firstBooked = 0.0f;
  for (const auto& e : edits) {
    SCOPED_TRACE(testing::Message() << "tilt " << e.tilt << ", direction " << e.direction << ", " << e.area
                                    << " m2 at " << e.efficiency);
    cells.SolarInClin = e.tilt;
    cells.SolarDirection = e.direction;
    cells.SolarArea = e.area;
    cells.SolarEfficiencyDirect = cells.SolarEfficiencyDiffuse = e.efficiency;
    RunFigures();
    const SolarcellDetailedClass& calc = SolarcellDetailed();
    std::vector<Single> hours;
    double produced = 0.0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= SolarcellDetailedClass::NrOfDays(m, 2017); ++d)
        for (int h = 0; h <= 23; ++h) {
          hours.push_back(calc.COLLECTED_Pos(m, d, h));
          produced += hours.back() / 1000.0;
        }
    const double hand = HandPlaneSun(SitesTestYear(), MyClimate().Latitude, MyClimate().Longitude, e.tilt, e.azimuth,
                                     kGroundReflection, e.efficiency, e.efficiency) *
                        e.area * 0.79;
    EXPECT_NEAR(produced, hand, 0.03 * hand);
    EXPECT_NEAR(calc.YearSums(place, 96), produced, 1e-3 * produced);
    const Single booked = YearResult().SolCellPart().Ene(0);
    EXPECT_NEAR(booked / 1000.0 * Bv().Bv_Totalyta, hand, 0.03 * hand);
    if (firstHours.empty()) {
      firstHours = hours;
      firstBooked = booked;
    } else if (&e == &edits[std::size(edits) - 1]) {
      EXPECT_TRUE(hours == firstHours);
      EXPECT_EQ(booked, firstBooked);
    }
  }
}

// Where the site's test year says its hours were made: the "Latitud 67,856;Longitud 20,225" of
// its file's first line, read here from the file itself.
std::pair<double, double> PlaceInTheTestYearsHead(const std::string& siteName) {
  SVEBY16_DataClass& sites = MyClimate().D();
  for (int i = 1; i <= sites.NrOfSite; ++i) {
    if (sites.SiteName(i, 0) != siteName) continue;
    std::ifstream file(sites.Fileplace(sites.Generation) + sites.FileName(i, sites.Generation), std::ios::binary);
    std::string head;
    std::getline(file, head);
    std::replace(head.begin(), head.end(), ',', '.');
    const std::size_t lat = head.find("Latitud "), lon = head.find("Longitud ");
    if (lat == std::string::npos || lon == std::string::npos) break;
    return {std::stod(head.substr(lat + 8)), std::stod(head.substr(lon + 9))};
  }
  throw std::runtime_error("no place in the head of " + siteName + "'s test year");
}

// Far from their reference station (Jokkmokk, 66.606 N 19.843 E) the cells and collectors stand on
// the site's own test year, and their sun on the place where its hours were made: Kiruna lies
// 1.25 degrees north of the station, Arjeplog 0.55 south and 2 west. Every field of the table
// against the hand sum at the test year's place, the sun at 12 moments an hour (the station's
// place gives the upright fields facing south, east or west 2 to 7 % more or less), 20 m2 at
// 15 %, 0.79 of it reaching the building: the hour-by-hour year and the year the results book by
// class each within 0.5 %; a lossless collector's heat of 10 m2 at 0.8 / 0.7 by class within
// 2.5 %.
TEST_F(SolarCellRuns, FarFromItsReferenceStationTheSunStandsWhereTheTestYearWasMade) {
  for (const char* site : {"Kiruna", "Arjeplog"}) {
    SCOPED_TRACE(site);
    ASSERT_NO_FATAL_FAILURE(OfficeInLund("Kontor.QN7", site));
    projectInput().Kv_MarkReflektion = kGroundReflection;
    const auto [latitude, longitude] = PlaceInTheTestYearsHead(site);
    ASSERT_GT(std::fabs(latitude - 66.606) + std::fabs(longitude - 19.843), 0.5) << "a site far from its station";
    const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
    PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
    cells.SolarArea = 20.0f;
    cells.Solceller_Export = 1;
    InstallSolarCellRun();
    PrimärEnergiUnits collector = LosslessCollector();
    for (const FieldCase& c : FieldCases()) {
      SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", direction " << c.direction);
      cells.SolarInClin = c.tilt;
      cells.SolarDirection = c.direction;
      RunFigures();
      const double hourly = SolarcellDetailed().YearSums(place, 96);
      const double booked = YearResult().SolCellPart().Ene(0) / 1000.0 * Bv().Bv_Totalyta;
      const double hand = HandPlaneSun(SitesTestYear(), latitude, longitude, c.tilt, c.azimuth, kGroundReflection,
                                       0.15, 0.15, 12) *
                          20.0 * 0.79;
      // 20 m2 x 0.15 x 0.79 x some 250 (north, steep) to 1000 kWh/m2 a year on the plane.
      EXPECT_GT(hand, 500.0);
      EXPECT_NEAR(hourly, hand, 0.005 * hand);
      EXPECT_NEAR(booked, hand, 0.005 * hand);

      collector.SolarInClin = c.tilt;
      collector.SolarDirection = c.direction;
      ASSERT_EQ(collector.Right(), 0);
      const RunTables& run = runTables();
      double heat = 0.0;  // kWh
      for (int t = kClassMin; t <= kClassMax; ++t) {
        const double hours = static_cast<double>(run.Kv_EffectiveHours.at(1, t)) * run.Kv_EffectiveHoursScale.at(1) +
                             static_cast<double>(run.Kv_EffectiveHours.at(2, t)) * run.Kv_EffectiveHoursScale.at(2);
        heat += static_cast<double>(collector.SolarProdFast(static_cast<Integer>(t))) * hours / 1000.0;
      }
      const double collected =
          HandPlaneSun(SitesTestYear(), latitude, longitude, c.tilt, c.azimuth, kGroundReflection, 0.8, 0.7, 12) * 10.0;
      EXPECT_NEAR(heat, collected, 0.025 * collected);
    }
  }
}

// Behind a horizon the field's own hour-by-hour year (its window's figure) is the year the
// results book: with every surface's direct sun shaded to 0.5 and its diffuse to 0.25, the two
// within 3 % of each other, and each about half the unshaded year (the window once showed the
// unshaded year).
TEST_F(SolarCellRuns, BehindAHorizonTheFieldsHourlyYearIsTheYearTheResultsBook) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
  cells.Solceller_Export = 1;
  InstallSolarCellRun();
  RunFigures();
  const double open = SolarcellDetailed().YearSums(place, 96);
  SetHalfAndQuarterHorizon();
  cells.UseHorisont = 1;
  RunFigures();
  const double hourly = SolarcellDetailed().YearSums(place, 96);
  const double booked = YearResult().SolCellPart().Ene(0) / 1000.0 * Bv().Bv_Totalyta;
  EXPECT_NEAR(hourly, booked, 0.03 * booked);
  EXPECT_GT(hourly, 0.25 * open);
  EXPECT_LT(hourly, 0.5 * open);
  BuildingHorizon().Actual = 0;
}

// A solar collector takes the same sun: with no heat loss and no medium to warm, its heat over
// the classes of a run (each class's mean power times its hours) is its efficiency times the
// sun on its plane, the hand sum above; 10 m2 at 0.8 of the direct and 0.7 of the diffuse.
// Every field of the table, within 3 %.
TEST_F(SolarCellRuns, ACollectorsHeatIsItsEfficiencyTimesTheRadiationOnItsPlane) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  projectInput().Kv_MarkReflektion = kGroundReflection;
  RunFigures();
  PrimärEnergiUnits collector = LosslessCollector();
  const RunTables& run = runTables();
  for (const FieldCase& c : FieldCases()) {
    SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", direction " << c.direction);
    collector.SolarInClin = c.tilt;
    collector.SolarDirection = c.direction;
    ASSERT_EQ(collector.Right(), 0);
    double heat = 0.0;  // kWh
    for (int t = kClassMin; t <= kClassMax; ++t) {
      const double hours = static_cast<double>(run.Kv_EffectiveHours.at(1, t)) * run.Kv_EffectiveHoursScale.at(1) +
                           static_cast<double>(run.Kv_EffectiveHours.at(2, t)) * run.Kv_EffectiveHoursScale.at(2);
      heat += static_cast<double>(collector.SolarProdFast(static_cast<Integer>(t))) * hours / 1000.0;
    }
    const double hand = HandPlaneSun(SitesTestYear(), MyClimate().Latitude, MyClimate().Longitude,
                                     c.tilt, c.azimuth, kGroundReflection, 0.8, 0.7) *
                        10.0;
    // 10 m2 x some 0.75 x 300 (north, steep) to 1150 kWh/m2 a year on the plane.
    EXPECT_GT(hand, 2000.0);
    EXPECT_NEAR(heat, hand, 0.03 * hand);
  }
}

// The horizon's shading of a field's plane on the hourly year: with every surface's direct sun
// shaded to 0.5 and its diffuse to 0.25 (summer and winter alike), the collector's heat is half
// its heat from the direct sun alone plus a quarter of that from the diffuse alone, tilted or
// upright, east or south.
TEST_F(SolarCellRuns, TheHorizonShadesTheFieldsOwnSunByItsKind) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  RunFigures();
  SetHalfAndQuarterHorizon();
  PrimärEnergiUnits collector;
  collector.Heater_TypeNr = 3;
  collector.SolarArea = 10.0f;
  collector.SolarUValue = 0.0f;
  collector.SolarMediaMass = 0.0f;
  const RunTables& run = runTables();
  const auto heat = [&](Integer horizonChoice, Single direct, Single diffuse) {
    collector.UseHorisont = horizonChoice;
    collector.SolarEfficiencyDirect = direct;
    collector.SolarEfficiencyDiffuse = diffuse;
    EXPECT_EQ(collector.Right(), 0);
    double sum = 0.0;
    for (int t = kClassMin; t <= kClassMax; ++t)
      sum += static_cast<double>(collector.SolarProdFast(static_cast<Integer>(t))) *
             (static_cast<double>(run.Kv_EffectiveHours.at(1, t)) + run.Kv_EffectiveHours.at(2, t));
    return sum;
  };
  for (const FieldCase& c : {FieldCase{30, 0, 0.0}, FieldCase{45, 270, -90.0}, FieldCase{90, 0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", direction " << c.direction);
    collector.SolarInClin = c.tilt;
    collector.SolarDirection = c.direction;
    const double direct = heat(0, 0.8f, 0.0f);
    const double diffuse = heat(0, 0.0f, 0.8f);
    ASSERT_GT(direct, 0.0);
    ASSERT_GT(diffuse, 0.0);
    EXPECT_NEAR(heat(1, 0.8f, 0.8f), 0.5 * direct + 0.25 * diffuse, 1e-4 * (direct + diffuse));
  }
  BuildingHorizon().Actual = 0;
}

// 20 m2 of cells, south 30 degrees, on the office: each kWh they deliver lowers the primary-energy
// number once, at the weight of the use it covers (property electricity at the version's factor
// for electricity, the chillers' electricity at the cooling multiplier times the weight of
// electricity), and never by more than the whole output at the largest of those weights.
TEST_F(SolarCellRuns, TheCellsLowerThePrimaryEnergyNumberOnceByTheUsesTheyCover) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
  cells.SolarInClin = 30;
  cells.SolarArea = 0.0f;
  const Figures without = RunFigures();
  cells.SolarArea = 20.0f;
  const Figures with = RunFigures();
  BBR_Class& check = RegulationCheck();
  ASSERT_GT(check.Solceller_Tot_ÄrVärde, 1.0f);  // kWh/m2
  ASSERT_GT(check.Kyla_Solceller_ÄrVärde, 0.0f) << "the office's chillers take a share";
  EXPECT_EQ(check.Värmeel_Solceller_ÄrVärde, 0.0f);  // district heating: no electric heat to cover
  BBRVersionData& v = *check.VERSIONSDATA();
  const double property = v.Primärenergifaktor("El");
  const double cooling = static_cast<double>(check.KylUppräkning) * v.Viktningsfaktor("El");
  const double byHand = check.Fastighetsel_Solceller_ÄrVärde_Tot * property + check.Kyla_Solceller_ÄrVärde * cooling;
  const double drop = without.primary - with.primary;
  EXPECT_NEAR(drop, byHand, 0.01);
  EXPECT_LE(drop, check.Solceller_Tot_ÄrVärde * std::max(property, cooling) + 0.01);
  // What the cells cover and what they export is their whole output.
  EXPECT_NEAR(check.Fastighetsel_Solceller_ÄrVärde_Tot + check.Kyla_Solceller_ÄrVärde +
                  check.Brukarel_Solceller_ÄrVärde_Tot + check.Solceller_Export_ÄrVärde,
              check.Solceller_Tot_ÄrVärde, 0.02f * check.Solceller_Tot_ÄrVärde);
}

// The regulation check's solar-cell electricity is the figure the total electricity takes off
// (the result's SolCellPart), by day part and over the day: 60 m2 south 30 degrees on the office
// (two user days, whose week the result weighs) and on the flats, with the cells' electricity
// exported and with only what the building uses counted (then the weekend, which uses less,
// gives less than a weekday).
TEST_F(SolarCellRuns, TheRegulationCheckReadsTheCellsElectricityTheTotalElectricityReads) {
  for (const char* building : {"Kontor.QN7", "Hyresfast.QN7"})
    for (const Integer exported : {0, 1}) {
      SCOPED_TRACE(testing::Message() << building << ", export " << exported);
      ASSERT_NO_FATAL_FAILURE(OfficeInLund(building));
      const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
      PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
      cells.SolarArea = 60.0f;
      cells.SolarInClin = 30;
      cells.Solceller_Export = exported;
      RunFigures();
      const BBR_Class& check = RegulationCheck();
      const FysikalClass& part = YearResult().SolCellPart();
      ASSERT_GT(part.Ene(0), 5000.0);  // Wh/m2: 60 m2 x 0.15 x 0.79 x some 1000 kWh/m2 / 600 m2
      EXPECT_NEAR(check.Solceller_Tot_ÄrVärde, part.Ene(0) / 1000.0, 1e-5 * part.Ene(0) / 1000.0);
      for (Integer p = 1; p <= 2; ++p)
        EXPECT_NEAR(check.Solceller_Produktion(p, 0), part.Ene(p) / 1000.0, 1e-5 * part.Ene(0) / 1000.0) << p;
    }
}

// Exporting the cells' electricity changes what leaves the building, not what it uses: the
// primary-energy number and the uses the cells cover are those of the same cells kept, and what
// the exported field collects is what the building uses plus its export (120 m2 south 30 degrees
// on the office and on the flats in Lund: the office's appliances take most of a smaller field's
// summer).
TEST_F(SolarCellRuns, ExportedElectricityIsNoUseTheCellsCover) {
  for (const char* building : {"Kontor.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(building);
    ASSERT_NO_FATAL_FAILURE(OfficeInLund(building));
    const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
    PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
    cells.SolarArea = 120.0f;
    cells.SolarInClin = 30;
    struct Outcome {
      double primary, covered, collected, exported;
    };
    const auto run = [&](Integer exported) {
      cells.Solceller_Export = exported;
      const Figures f = RunFigures();
      const BBR_Class& check = RegulationCheck();
      return Outcome{f.primary,
                     static_cast<double>(check.Fastighetsel_Solceller_ÄrVärde_Tot) + check.Kyla_Solceller_ÄrVärde +
                         check.Brukarel_Solceller_ÄrVärde_Tot + check.Värmeel_Solceller_ÄrVärde,
                     check.Solceller_Tot_ÄrVärde, check.Solceller_Export_ÄrVärde};
    };
    const Outcome kept = run(0);
    const Outcome exported = run(1);
    ASSERT_GT(kept.covered, 1.0);  // kWh/m2
    EXPECT_GT(exported.exported, 0.1 * exported.collected) << "a field this large exports in summer";
    EXPECT_NEAR(exported.primary, kept.primary, 1e-3 * kept.primary);
    EXPECT_NEAR(exported.covered, kept.covered, 1e-3 * kept.covered);
    EXPECT_NEAR(exported.covered + exported.exported, exported.collected, 1e-3 * exported.collected);
  }
}

// A run dump without the tables a run keeps from the run before it, with or without cells (the
// type buildings as shipped carry them too): the run summary, which compares with the previous
// run, and the air handling's moving factor, recovery efficiency and class recovery.
std::string WithoutCarriedTables(const std::string& dump) {
  static const char* const kCarried[] = {"Lv_MovingFactor ", "Lv_HxEfficiency ", "Lv_ClassRecovery ", "Ps_RunSummary ",
                                         "Ps_KeepPreviousRun "};
  std::string kept;
  kept.reserve(dump.size());
  bool skipping = false;
  std::size_t at = 0;
  while (at < dump.size()) {
    std::size_t end = dump.find('\n', at);
    end = end == std::string::npos ? dump.size() : end + 1;
    const std::string_view line(dump.data() + at, end - at);
    if (!line.empty() && line[0] != ' ')
      skipping = std::any_of(std::begin(kCarried), std::end(kCarried), [&](const char* name) { return line.starts_with(name); });
    if (!skipping) kept.append(line);
    at = end;
  }
  return kept;
}

// The cells' use in a class counts the electricity the heat units bought in that class in the
// same run, so the first run of a project with cells is every later run, to the last bit of every
// result, table and report variable: the flats with their district heating, the flats with a
// ground heat pump before it, the office (two user days) with an electric boiler before it.
TEST_F(SolarCellRuns, TheFirstRunOfAProjectWithCellsIsEveryLaterRun) {
  constexpr Integer kGroundHeatPump = 1, kElectricBoiler = 3;
  const struct {
    const char* building;
    Integer first;  // a unit before the district heating, 0 for none
  } cases[] = {{"Hyresfast.QN7", 0}, {"Hyresfast.QN7", kGroundHeatPump}, {"Kontor.QN7", kElectricBoiler}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.building << ", heater " << c.first << " first");
    ASSERT_NO_FATAL_FAILURE(OfficeInLund(c.building));
    CellsAfterDistrictHeating(c.first);
    const auto dump = [this] {
      std::string d = WithoutCarriedTables(test::WithoutRunStars(test::RunDump([] { return std::vector<std::string>{}; })));
      boxes_.Clear();  // what the report variables say of data no run sets
      return d;
    };
    RunFigures();
    const std::string first = dump();
    RunFigures();
    const std::string second = dump();
    EXPECT_TRUE(first == second) << test::FirstDumpDifference(first, second);
    ASSERT_GT(YearResult().SolCellPart().Ene(0), 1000.0);  // Wh/m2
  }
}

// The consumers' powers the demand's rows are kept by are the same only while every value a power
// is made of is: each one changed alone in what the run left (a fan's power, a cooling power, an
// operating group's month share and whether the shares are in use, two user days, an extra
// user's electricity, the heat pump's power in a class and whether it buys electricity), the
// powers taken again are not the kept ones; taken again from the same run they are.
TEST_F(SolarCellRuns, TheKeptPowersDifferWhenAnyValueTheyAreMadeOfDoes) {
  constexpr Integer kGroundHeatPump = 1;
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  CellsAfterDistrictHeating(kGroundHeatPump);
  MyPrimEnergy()->Unit(1).FuelNr = HeatCatalogue().Heaters.Unit(kGroundHeatPump).HeatersFuelNr();
  InstallSolarCellRun();
  RunFigures();
  const auto taken = [] {
    InternalUser_Class powers;
    powers.FillRoomTypeLoads();
    powers.ClearUnAware();
    powers.TakeRunValues();
    return powers;
  };
  const InternalUser_Class kept = taken();
  ASSERT_TRUE(taken().SamePowersAs(kept));
  const Integer c = 0;  // the class of 0 degC, which the year has hours in
  ASSERT_LE(balanceTables().Kv_LowestUsedClass.at(0), c);
  ASSERT_GE(balanceTables().Kv_HighestUsedClass.at(0), c);
  // What the changes below change, to put back after each.
  RunTables& rt = runTables();
  PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(1);
  const auto fan = rt.Lv_FanPowerTable;
  const auto cool = balanceTables().CoolPowerByClass;
  const MonthDistrubInput months = MonthDistrub();
  const bool twoUserDays = rt.Bl_TwoUserDays;
  const BvInput bv = Bv();
  const auto dayPower = pump.DayPower;
  const Integer fuel = pump.FuelNr;
  const struct {
    const char* name;
    std::function<void()> change;
  } values[] = {
      {"fan power", [&] { rt.Lv_FanPowerTable.at(1, 1, c) += 0.25f; }},
      {"cooling power", [] { balanceTables().CoolPowerByClass.cells[100] += 0.25f; }},
      {"month share", [] { MonthDistrub().MonthDistrub_Factors.at(3, 5) += 0.25f; }},
      {"month shares in use", [] { MonthDistrub().MonthDistrub_Control.at(1) = MonthDistrub().MonthDistrub_Control.at(1) == 1 ? 0 : 1; }},
      {"two user days", [&] { rt.Bl_TwoUserDays = !rt.Bl_TwoUserDays; }},
      {"extra user",
       [] {
         BvInput& b = Bv();
         ExtraElRecord& user = b.Bv_ExtraEl.at(b.Bv_Antal_ExtraEl++);
         user.Antal = 1;
         user.Effekt = 3.0f;       // kW
         user.Drifttid = 4000.0f;  // h a year
       }},
      {"heat pump's power", [&] { pump.DayPower(1, 1, 1, c) += 0.25f; }},
      {"heat pump's fuel",
       [&] {
         constexpr Integer kDistrictHeating = 2;
         pump.FuelNr = HeatCatalogue().Heaters.Unit(kDistrictHeating).HeatersFuelNr();
       }},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(v.name);
    v.change();
    EXPECT_FALSE(taken().SamePowersAs(kept));
    rt.Lv_FanPowerTable = fan;
    balanceTables().CoolPowerByClass = cool;
    MonthDistrub() = months;
    rt.Bl_TwoUserDays = twoUserDays;
    Bv() = bv;
    pump.DayPower = dayPower;
    pump.FuelNr = fuel;
    EXPECT_TRUE(taken().SamePowersAs(kept)) << "put back";
  }
}

// The cells keep the demand's rows of the run before while what they are made of is the same:
// after each edit of something they are made of (the floor the powers are per m2 of, the monthly
// operating shares, an extra user's electricity, the site's outdoor temperatures and with them
// the heat pump's power by class) the hourly demand, the cells' sums of every channel by month
// and year and every result of the run are those of a calculation that keeps nothing, to the last
// bit; and the edit moves the demand and what the cells cover of it, so that a row kept past it
// would show.
TEST_F(SolarCellRuns, AKeptDemandIsTheDemandOfEverythingItIsMadeOf) {
  constexpr Integer kGroundHeatPump = 1;
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  const Integer place = CellsAfterDistrictHeating(kGroundHeatPump);
  // A field large enough to give more than the users take in spring and autumn, when the heat
  // pump's electricity is part of what it covers.
  MyPrimEnergy()->Unit(place).SolarArea = 600.0f;
  // The pump buys electricity, as the supply window gives it its heater's fuel.
  MyPrimEnergy()->Unit(1).FuelNr = HeatCatalogue().Heaters.Unit(kGroundHeatPump).HeatersFuelNr();
  ASSERT_EQ(MyPrimEnergy()->Unit(1).FuelNr, kElectricityFuel);
  InstallSolarCellRun();
  struct Outcome {
    std::string dump;
    std::vector<Single> demand, sums;
  };
  const auto outcome = [&] {
    Outcome o{WithoutCarriedTables(test::WithoutRunStars(test::RunDump([] { return std::vector<std::string>{}; }))), {}, {}};
    boxes_.Clear();
    const SolarcellDetailedClass& cells = SolarcellDetailed();
    for (Integer m = 1; m <= 12; ++m)
      for (Integer d = 1; d <= SolarcellDetailedClass::NrOfDays(m, cells.ThisYear_p()); ++d)
        for (Integer h = 0; h <= 23; ++h)
          for (Integer c = 0; c <= 86; ++c) o.demand.push_back(cells.EnergiDemand(0, m, d, h, c));
    for (Integer c = -1; c <= 100; ++c) {
      o.sums.push_back(cells.YearSums(place, c));
      for (Integer m = 1; m <= 12; ++m) o.sums.push_back(cells.MonthSums(place, m, c));
    }
    return o;
  };
  const auto same = [](const std::vector<Single>& a, const std::vector<Single>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Single)) == 0;
  };
  RunFigures();
  Outcome before = outcome();
  const struct {
    const char* name;
    std::function<void()> edit;
  } edits[] = {
      {"floor area", [] { Bv().Bv_Totalyta *= 1.25f; }},
      {"monthly operating shares",
       [] {
         // Every operating group in use all year but the building's, half of each summer month.
         MonthDistrub().MonthDistrub_Control.at(1) = 1;
         for (Integer g = 0; g <= 6; ++g)
           for (Integer m = 0; m <= 12; ++m)
             MonthDistrub().MonthDistrub_Factors.at(g, m) = g == 0 && m >= 6 && m <= 8 ? 0.5f : 1.0f;
       }},
      {"extra user",
       [] {
         BvInput& bv = Bv();
         ExtraElRecord& user = bv.Bv_ExtraEl.at(bv.Bv_Antal_ExtraEl);
         user.Antal = 1;
         user.Effekt = 3.0f;       // kW
         user.Drifttid = 4000.0f;  // h a year
         ++bv.Bv_Antal_ExtraEl;
       }},
      {"site", [this] { ASSERT_NO_FATAL_FAILURE(OnSite("Kiruna")); }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    e.edit();
    // Twice: the first run after an edit also takes the tables a run carries from the one before.
    RunFigures();
    RunFigures();
    const Outcome kept = outcome();
    SolarcellDetailed().StartAfresh();
    RunFigures();
    const Outcome fresh = outcome();
    EXPECT_TRUE(same(kept.demand, fresh.demand)) << "the hourly demand";
    EXPECT_TRUE(same(kept.sums, fresh.sums)) << "the cells' sums";
    EXPECT_FALSE(same(fresh.demand, before.demand)) << "the edit leaves the demand as it was";
    EXPECT_FALSE(same(fresh.sums, before.sums)) << "the edit leaves what the cells cover as it was";
    before = fresh;
  }
}

// By hand, for the flats (one user day) with a ground heat pump before the district heating: in
// each class and day part the cells' used electricity is at most what the building uses there,
// the users' electricity over the class's hours and the heat pump's bought power of the class
// (the supply's own per-class table, per m2 of floor) times those hours, which over the classes
// make the pump's bought energy of the year. The heat pump's electricity is part of it: in some
// class the cells cover more than the users take.
TEST_F(SolarCellRuns, TheCellsUseAtMostTheBuildingsElectricityTheHeatPumpsIncluded) {
  constexpr Integer kGroundHeatPump = 1;
  ASSERT_NO_FATAL_FAILURE(OfficeInLund("Hyresfast.QN7"));
  const Integer place = CellsAfterDistrictHeating(kGroundHeatPump);
  Primärenergi& supply = *MyPrimEnergy();
  RunFigures();
  ASSERT_FALSE(runTables().Bl_TwoUserDays);
  const PrimärEnergiUnits& cells = supply.Unit(place);
  const RunTables& rt = runTables();
  const HeatGenPowerTable& power = runHeatGenPower();
  int beyondTheUsers = 0;
  double pumpYear = 0.0;
  for (Integer c = balanceTables().Kv_LowestUsedClass.at(0); c <= balanceTables().Kv_HighestUsedClass.at(0); ++c)
    for (int p = 1; p <= 2; ++p) {
      const double hours = rt.Kv_EffectiveHours.at(p, c);
      // Quantities 4..6 of the day part: the energy the unit bought for the three consumers.
      double pump = 0.0;
      for (int s = 4; s <= 6; ++s) pump += power.KVI_HEATGENW(1, 1, s + 6 * (p - 1), c);
      pumpYear += pump * hours;
      const double users = rt.Lv_UserElEnergy.at(1, p, c);
      const double used = cells.SolCellEnergysVärme.at(p, c);
      EXPECT_LE(used, (users + pump * hours) * (1.0 + 1e-5) + 1e-6) << "class " << c << ", day part " << p;
      if (used > 1.05 * users) ++beyondTheUsers;
    }
  // The pump's bought electricity over the classes is what the supply booked for it over the year.
  EXPECT_NEAR(pumpYear, supply.Energy(0, 0, 3, 1), 1e-3 * pumpYear);
  EXPECT_GT(pumpYear, 1000.0);  // Wh/m2
  EXPECT_GT(beyondTheUsers, 0);
}

// The cells' yield, the total electricity less it and the bought heat's primary-energy records,
// month by month: the months of every user day add up to the year (within rounding of Single
// sums), for an office of two user days and for flats.
TEST_F(SolarCellRuns, TheMonthsOfTheCellsAndOfTheElectricityAddUpToTheYear) {
  for (const char* building : {"Kontor.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(building);
    ASSERT_NO_FATAL_FAILURE(OfficeInLund(building));
    const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
    MyPrimEnergy()->Unit(place).SolarArea = 60.0f;
    RunFigures();
    for (ResultPart part : {ResultPart::SolCellPart, ResultPart::ElTotal, ResultPart::PrimEnergy_Total,
                            ResultPart::PrimEnergy_Hotwater}) {
      const double year = YearResult().Part(part).Ene(0);
      double months = 0.0;
      for (int u = 1; u <= 2; ++u)
        for (int m = 1; m <= 12; ++m) months += MonthResults(u, m).Part(part).Ene(0);
      ASSERT_GT(year, 1000.0);
      EXPECT_NEAR(months, year, 1e-3 * year) << static_cast<int>(part);
    }
    // No sun in a Swedish December is as much as a June's.
    EXPECT_GT(MonthResults(1, 6).SolCellPart().Ene(0), 3.0 * MonthResults(1, 12).SolCellPart().Ene(0));
    // The unit's months, which its production window shows, are the results' months, by day
    // part, and add up to the year the regulation check reads.
    const PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
    for (int k = 0; k <= 2; ++k) {
      double unitMonths = 0.0;
      for (int m = 1; m <= 12; ++m) {
        double results = 0.0;
        for (int u = 1; u <= 2; ++u) results += MonthResults(u, m).SolCellPart().Ene(k);
        EXPECT_NEAR(cells.SolCellMonthEnergy(k, m), results, 1e-3 * results + 1e-3) << "month " << m << ", part " << k;
        unitMonths += cells.SolCellMonthEnergy(k, m);
      }
      EXPECT_NEAR(unitMonths, cells.SolarCellEnergy.at(k), 1e-3 * cells.SolarCellEnergy.at(k)) << "part " << k;
      EXPECT_NEAR(cells.SolCellMonthEnergy(k, 0), cells.SolarCellEnergy.at(k), 1e-3 * cells.SolarCellEnergy.at(k));
    }
  }
}

// A solar collector for hot water first and the district heating after it, in the flats and in
// the office of two user days: each kWh of hot water is delivered once. The units' hot-water
// deliveries and what none of them delivered add up to the hot-water need offered to the first
// unit, over the year and in each month, and the collector delivers no more than that need. The
// primary-energy records' months, the collectors' among them, add up to their year.
TEST_F(SolarCellRuns, ACollectorBeforeTheDistrictHeatingSharesTheHotWaterWithIt) {
  for (const char* building : {"Hyresfast.QN7", "Kontor.QN7"}) {
    SCOPED_TRACE(building);
    ASSERT_NO_FATAL_FAILURE(OfficeInLund(building));
    Primärenergi& supply = *MyPrimEnergy();
    ASSERT_EQ(supply.UnitNr, 1);
    supply.CheckAndSetDim_Units(2);
    supply.UnitNr = 2;
    supply.Units(2) = std::make_shared<PrimärEnergiUnits>(supply.Unit(1));
    supply.Units(1) = std::make_shared<PrimärEnergiUnits>(supply.Unit(1));
    PrimärEnergiUnits& collector = supply.Unit(1);
    collector.Name = "Solfångare";
    collector.Heater_Nr = 10;
    collector.Heater_TypeNr = 3;
    collector.DoRad = collector.DoVent = 0;
    collector.DoWater = 1;
    collector.SolarOptimation = 1.0f;
    collector.SolarArea = 40.0f;
    collector.SolarDirection = 0;
    collector.SolarInClin = 45;
    collector.SolarEfficiencyDirect = 0.75f;
    collector.SolarEfficiencyDiffuse = 0.6f;
    collector.SolarUValue = 3.5f;
    collector.SolarMediaTemp = 45.0f;
    collector.SolarMediaMass = 20.0f;
    collector.SolarCirkPumpCap = 0.04f;
    collector.SolarCirkPumpEff = 0.5f;
    collector.OutdoorTempMin = -31.0f;
    collector.OutdoorTempMax = 31.0f;
    RunFigures();

    const double need = supply.EnergyTable(0, 3, 1, 1);
    ASSERT_GT(need, 1000.0);  // kWh: 25 kWh/m2 on 600 m2 in the flats, 2 in the office
    const double byCollector = supply.EnergyTable(0, 3, 2, 1);
    const double byDistrictHeating = supply.EnergyTable(0, 3, 2, 2);
    EXPECT_GT(byCollector, 0.1 * need);
    EXPECT_GT(byDistrictHeating, 0.1 * need);
    EXPECT_NEAR(byCollector + byDistrictHeating + supply.UncoveredHeatEnergy(0, 3), need, 1e-3 * need);
    for (int m = 1; m <= 12; ++m) {
      const double monthNeed = supply.EnergyMonthTable(0, 3, 1, 1, m);
      EXPECT_LE(supply.EnergyMonthTable(0, 3, 2, 1, m), monthNeed * 1.001) << m;
      EXPECT_NEAR(supply.EnergyMonthTable(0, 3, 2, 1, m) + supply.EnergyMonthTable(0, 3, 2, 2, m), monthNeed,
                  1e-3 * monthNeed + 0.1)
          << m;
    }
    // District heating at efficiency 1 buys what it delivers, no more.
    EXPECT_NEAR(supply.EnergyTable(0, 3, 3, 2), byDistrictHeating, 1e-3 * byDistrictHeating);
    // The regulation sheet's collector column and the result window's row are the same figure.
    EXPECT_NEAR(RegulationCheck().Solfångare_ÄrVärde, byCollector / 600.0, 1e-3 * byCollector / 600.0);
    EXPECT_NEAR(YearResult().PrimEnergy_SolarCollector().Ene(0), byCollector / 600.0 * 1000.0, byCollector * 1e-3);
    // Each primary-energy record's months, the collectors' among them, add up to its year.
    for (ResultPart part : {ResultPart::PrimEnergy_Radiator, ResultPart::PrimEnergy_Ventilation,
                            ResultPart::PrimEnergy_Hotwater, ResultPart::PrimEnergy_Total,
                            ResultPart::PrimEnergy_SolarCollector}) {
      for (int d = 0; d <= 2; ++d) {
        const double year = YearResult().Part(part).Ene(d);
        double months = 0.0;
        for (int u = 1; u <= 2; ++u)
          for (int m = 1; m <= 12; ++m) months += MonthResults(u, m).Part(part).Ene(d);
        EXPECT_NEAR(months, year, 1e-3 * std::abs(year) + 1e-3) << static_cast<int>(part) << " part " << d;
      }
    }
  }
}

}  // namespace
}  // namespace qn7
