/*
 * Checks the conversion of air flows between the internal unit, l/s per m², and the display units
 * numbered 0 to 11, in both directions. The functions form two pairs: FlowToDisplayUnit with
 * FlowTextToInternal, and AirFlowText with ConvertAirFlowUnit. The pairs use slightly different
 * cfm factors, so one table holds an expected value for each, and both directions are tested
 * against it. The other tests cover typed text, zero quantities, unknown sorts, placeholders and
 * the decimal sign.
 */
#include "calc/air_flow_units.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class AirFlowUnits : public test::StateTest {};

// The number AirFlowText writes (in the fixture's decimal point).
double Shown(Integer sort, Single value, Single& A, Single& V, Single& R) {
  // std::stod with a decimal point stops at a comma and would read "0,6" as 0, so this helper does
  // not suit the test that switches to Swedish signs.
  return std::stod(AirFlowText(sort, Variant(value), A, V, R));
}

// x = 0.5 l/s m² with A = 100 m², V = 250 m³, R = 0.5 l/s m², worked by hand.
struct DisplayCase {
  Integer sort;
  float textPair;     // FlowToDisplayUnit, 2.119 cfm per l/s
  float numericPair;  // AirFlowText, 60 * 0.0353083 = 2.118498
};
constexpr DisplayCase kDisplayCases[] = {
    {0, 0.5f, 0.5f},
    {1, 0.03f, 0.03f},             // 0.06 * 0.5
    {2, 1.8f, 1.8f},               // 3.6 * 0.5
    {3, 50.f, 50.f},               // 100 * 0.5
    {4, 3000.f, 3000.f},           // 60 * 100 * 0.5
    {5, 0.05f, 0.05f},             // 100 * 0.5 / 1000
    {6, 3.f, 3.f},                 // 0.06 * 100 * 0.5
    {7, 180.f, 180.f},             // 3.6 * 100 * 0.5
    {8, 0.72f, 0.72f},             // 180 / 250 air changes
    {9, 100.f, 100.f},             // 0.5 of 0.5 is 100 %
    {10, 105.95f, 105.9249f},      // 2.119 * 50; 2.118498 * 50
    {11, 0.0984812f, 0.09845786f},  // 1.0595 / 3.28² = 0.09848119; 1.059249 / 3.28² = 0.09845786
};

TEST_F(AirFlowUnits, EverySortConvertsFromTheInternalUnitWithItsPairsCfmFactor) {
  for (const DisplayCase& c : kDisplayCases) {
    // AirFlowText takes A, V and R by reference and may overwrite them, so each row starts from
    // fresh ones.
    Single A = 100.f, V = 250.f, R = 0.5f;
    // The comparison allows 4 units in the last place, about 3e-5 near 106, so a mix-up of the cfm
    // factors, 0.025 apart in row 10, still fails.
    EXPECT_FLOAT_EQ(FlowToDisplayUnit(0.5f, c.sort, A, V, R), c.textPair) << c.sort;
    EXPECT_FLOAT_EQ(Shown(c.sort, 0.5f, A, V, R), c.numericPair) << c.sort;
  }
}

TEST_F(AirFlowUnits, EachPairTakesItsOwnDisplayValuesBack) {
  for (const DisplayCase& c : kDisplayCases) {
    // Only sorts 10 and 11 tell the pairs apart: 105.95 read back with the factor 2.118498 would
    // give 0.500118.
    EXPECT_FLOAT_EQ(FlowTextToInternal(CStr(c.textPair), c.sort, 100.f, 250.f, 0.5f), 0.5f) << c.sort;
    EXPECT_FLOAT_EQ(ConvertAirFlowUnit(c.sort, c.numericPair, 100.f, 250.f, 0.5f), 0.5f) << c.sort;
  }
  // Whole-building litres per minute: 60 * 100 * 0.35 = 2100, and back.
  EXPECT_EQ(FlowToDisplayUnit(0.35f, 4, 100.f, 0.f, 0.f), 2100.f);
  // Sort 4 needs the area alone, so the zero V and R must not force the result to 0.
  EXPECT_EQ(FlowTextToInternal("2100", 4, 100.f, 0.f, 0.f), 0.35f);
  // Percentage of R = 2: 1 is 50 %, and 50 % of 2 is 1.
  EXPECT_EQ(FlowToDisplayUnit(1.f, 9, 0.f, 0.f, 2.f), 50.f);
  EXPECT_EQ(ConvertAirFlowUnit(9, 50.f, 0.f, 0.f, 2.f), 1.f);
}

TEST_F(AirFlowUnits, TypedTextsTakeCommaOrPointAndAreRoundedToASingleFirst) {
  EXPECT_EQ(FlowTextToInternal("0,35", 0, 0.f, 0.f, 0.f), 0.35f);
  EXPECT_EQ(FlowTextToInternal("0.35", 0, 0.f, 0.f, 0.f), 0.35f);
  EXPECT_EQ(FlowTextToInternal("", 2, 0.f, 0.f, 0.f), 0.f);
  // Text that holds no number counts as zero flow.
  EXPECT_EQ(FlowTextToInternal("abc", 1, 0.f, 0.f, 0.f), 0.f);
  // The Single 0.1f over 0.06 is 1.66666675; the Double 0.1 over 0.06 would give 1.66666663.
  EXPECT_EQ(FlowTextToInternal("0.1", 1, 0.f, 0.f, 0.f), 1.66666675f);
}

TEST_F(AirFlowUnits, AZeroAreaVolumeOrReferenceGivesZeroNotAFailure) {
  // On the way back these sorts divide by the area, sort 8 too: x = n * V / (3.6 * A). Sort 9 only
  // multiplies by R.
  for (Integer sort : {3, 4, 5, 6, 7, 8, 10}) {
    EXPECT_EQ(FlowTextToInternal("12", sort, 0.f, 250.f, 1.f), 0.f) << sort;
    EXPECT_EQ(ConvertAirFlowUnit(sort, 12.f, 0.f, 250.f, 1.f), 0.f) << sort;
  }
  // On the way out the divisors are the volume for sort 8 and R for sort 9.
  EXPECT_EQ(FlowToDisplayUnit(0.5f, 8, 100.f, 0.f, 1.f), 0.f);
  EXPECT_EQ(FlowToDisplayUnit(0.5f, 9, 100.f, 250.f, 0.f), 0.f);
  Single A = 100.f, V = 0.f, R = 0.f;
  EXPECT_EQ(AirFlowText(8, Variant(0.5f), A, V, R), "0");
  EXPECT_EQ(AirFlowText(9, Variant(0.5f), A, V, R), "0");
}

TEST_F(AirFlowUnits, UnknownSortsConvertNothingAndNameThemselves) {
  popt().Language().SetStrings(3850, "av maxflöde");
  // The nearest numbers on either side of the known range 0 to 11.
  for (Integer sort : {-1, 12}) {
    Single A = 100.f, V = 250.f, R = 2.f;
    EXPECT_EQ(FlowToDisplayUnit(0.7f, sort, A, V, R), 0.7f);
    EXPECT_EQ(FlowTextToInternal("0,7", sort, A, V, R), 0.7f);
    EXPECT_EQ(ConvertAirFlowUnit(sort, 0.7f, A, V, R), 0.7f);
    // An unconverted Single keeps its short text; widened to a Double it would read
    // 0.699999988079071.
    EXPECT_EQ(AirFlowText(sort, Variant(0.7f), A, V, R), "0.7");
  }
  EXPECT_EQ(AirFlowUnitLabel(12), "<Class:AirFlow Unknown sort:12>");
  EXPECT_EQ(AirFlowUnitLabel(-1), "<Class:AirFlow Unknown sort:-1>");
  EXPECT_EQ(AirFlowUnitLabel(9), "% av maxflöde");
  EXPECT_EQ(AirFlowUnitLabel(0), "l/s m²");
  EXPECT_EQ(AirFlowUnitLabel(2), "m³/h m²");
  EXPECT_EQ(AirFlowUnitLabel(8), "1/h");
  EXPECT_EQ(AirFlowUnitLabel(11), "cfm/ft²");
}

TEST_F(AirFlowUnits, PlaceholdersBecomeTheProjectsQuantitiesInTheCallersVariables) {
  Bv().Bv_Totalyta = 200.f;
  Bv().Bv_VOLYM = 600.f;
  Single A = kAirFlowDefaultQuantity, V = kAirFlowDefaultQuantity, R = kAirFlowDefaultQuantity;
  // 3.6 * 200 * 0.5 / 600 = 0.6 air changes.
  EXPECT_FLOAT_EQ(Shown(8, 0.5f, A, V, R), 0.6f);
  EXPECT_EQ(A, 200.f);
  EXPECT_EQ(V, 600.f);
  EXPECT_EQ(R, 1.f);

  // Even a sort that needs none of them takes them.
  A = kAirFlowDefaultQuantity;
  // The call above replaced the placeholder, so it has to be set again; V keeps its 600.
  R = kAirFlowDefaultQuantity;
  EXPECT_EQ(AirFlowText(0, Variant(0.5f), A, V, R), "0.5");
  EXPECT_EQ(A, 200.f);
  EXPECT_EQ(R, 1.f);
  // A value of its own is left alone.
  A = 50.f;
  // 50 * 0.5 = 25; the project's 200 m² would give 100.
  EXPECT_EQ(AirFlowText(3, Variant(0.5f), A, V, R), "25");
  EXPECT_EQ(A, 50.f);
}

TEST_F(AirFlowUnits, AirFlowTextKeepsATypedTextAndWritesComputedFlowsInFullPrecision) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  Single A = 100.f, V = 250.f, R = 1.f;
  // With nothing to compute, the text comes back character for character, even when it is no
  // number.
  EXPECT_EQ(AirFlowText(0, Variant("0,35"), A, V, R), "0,35");
  EXPECT_EQ(AirFlowText(12, Variant("abc"), A, V, R), "abc");
  // 3.6 * 100 * 0.5 in double precision, with the system's decimal comma.
  EXPECT_EQ(AirFlowText(7, Variant(0.5), A, V, R), "180");
  EXPECT_EQ(AirFlowText(1, Variant(0.35), A, V, R), "0,021");
  // Not rounded to a Single: the Single 0.35f is 0.3499999940395355..., times 0.06.
  EXPECT_EQ(AirFlowText(1, Variant(0.35f), A, V, R), "0,0209999996423721");
}

}  // namespace
}  // namespace qn7
