// The requirement texts of the regulation check: number formatting, base values, and why an
// addition was or was not granted, read from the active version object's markers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/program.h"
#include "runtime/locale_signs.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/stub_regulation_version.h"

namespace qn7 {
namespace {

// Checks, character by character, the lines that BBR_Class composes about a building's limits and
// additions. A test writes a category, markers, recorded values and additions straight into the
// check and its version object, then compares the returned text, so no calculation runs first. The
// version object is a stub installed before each test and removed afterwards, with the global
// state reset on both sides. The decimal sign is pinned as well, since it shows up in almost every
// expected number.
class RequirementTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    versions_.emplace();
  }
  void TearDown() override {
    versions_.reset();
    ResetAllState();
  }
  // The markers and recorded values set through this reference are the ones the check's own texts
  // read. It dereferences the check's version object, so use it only while the stub versions are
  // installed.
  BBRVersionData& Version() { return *check_.VERSIONSDATA(); }

  // Holds the decimal point for the whole test. A test that wants a comma opens a second scope
  // inside its body, which ends before this one.
  ScopedLocaleSigns point_{defaultLocaleSigns()};
  // Optional so that the scope can start after SetUp has reset the state and end before TearDown
  // resets it again. A plain member would already be in place when the first reset runs.
  std::optional<test::ScopedStubRegulationVersions> versions_;
  BBR_Class check_;
};

// The size of the value picks the format: an exponent below 0.001, three decimals below 0.1, two
// below 10, one below 100, none below 10000, then three digits with an exponent. For example,
// 12345 becomes 123E002, that is 123 x 10^2.
TEST_F(RequirementTextsTest, Siff3KeepsAboutThreeSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // The number of decimals is chosen before rounding, so values just under a step keep the finer
  // format: 0.0999 gives 0.100, not 0.10, and 9.999 gives 10.00, not 10.0.
  for (const Case& k : {Case{0.0, "0"}, Case{0.001, "0.001"}, Case{0.0009, "9e-4"}, Case{-0.00012, "-1e-4"},
                        Case{0.05, "0.050"}, Case{0.0999, "0.100"}, Case{0.1, "0.10"}, Case{9.999, "10.00"},
                        Case{10.0, "10.0"}, Case{-12.34, "-12.3"}, Case{99.94, "99.9"}, Case{100.0, "100"},
                        Case{9999.4, "9999"}, Case{10000.0, "100E002"}, Case{12345.0, "123E002"},
                        Case{-2.5e7, "-250E005"}}) {
    EXPECT_EQ(BBR_Class::Siff_3(k.value), k.text) << k.value;
  }
  // A Single is formatted from its own 7 digits: 2.675 stays a half and rounds up, as the
  // nearest Double (2.67499995...) would not.
  EXPECT_EQ(BBR_Class::Siff_3(2.675f), "2.68");
  EXPECT_EQ(BBR_Class::Siff_3(0.3f), "0.30");
  ScopedLocaleSigns comma(swedishLocaleSigns());
  EXPECT_EQ(BBR_Class::Siff_3(0.35), "0,35");
  // The exponent form has no decimal sign, so the comma locale leaves it unchanged.
  EXPECT_EQ(BBR_Class::Siff_3(12345.0), "123E002");
}

// The sign of the threshold carries the direction: zero or above reads "högst" (at most), below
// zero reads "minst" (at least) with the sign dropped. The threshold is written plainly, as 50,
// while the value in brackets goes through the three-digit format, as 40.0.
TEST_F(RequirementTextsTest, KodTextNamesTheThresholdAndTheValue) {
  EXPECT_EQ(BBR_Class::KodText(50.0f, 40.0f), " högst 50 (40.0)");
  EXPECT_EQ(BBR_Class::KodText(-35.0f, 40.0f), " minst 35 (40.0)");
  EXPECT_EQ(BBR_Class::KodText(0.35f, 0.3f), " högst 0.35 (0.30)");
  EXPECT_EQ(BBR_Class::KodText(0.0f, 5.0f), " högst 0 (5.00)");
  ScopedLocaleSigns comma(swedishLocaleSigns());
  EXPECT_EQ(BBR_Class::KodText(-0.35f, 0.5f), " minst 0,35 (0,50)");
}

// The category code is rounded to a whole number and looked up by name; a code without a name,
// such as 400, is shown as the number itself. Codes 100 and 101 have no power requirement, so
// their text carries no value, whatever the geographic factor.
TEST_F(RequirementTextsTest, BaseValuesNameTheRecordedCategory) {
  Version().Begräns_Flöde_Energi_Value_Byggnads_Kod = 210.0f;
  check_.SpecifikEnergi_Max_UtanTillägg = 85.5f;
  EXPECT_EQ(check_.GrundVärdeText_Energi(), "Hustypen Flerbostadshus har grundvärde på 85.5");
  struct Case {
    Single code;
    Single geoFactor;
    const char* text;
  };
  // 4.5 + 1.7 * (1.3 - 1) = 5.01; a factor below 1 counts as 1.
  for (const Case& k :
       {Case{210, 1.3f, "Hustypen Flerbostadshus har grundvärde på 5.01"},
        Case{210, 0.8f, "Hustypen Flerbostadshus har grundvärde på 4.50"},
        Case{110, 1.0001f, "Hustypen Småhus har grundvärde på 4.50"},
        Case{101, 1.3f, "Hustypen Hus mindre än 50m², Eluppvärmt har inget krav på max installerad effekt"},
        Case{100, 2.0f, "Hustypen Hus mindre än 50m² har inget krav på max installerad effekt"},
        // Halves to even: 310.5 is 310.
        Case{310.5f, 1.0f, "Hustypen Lokal har grundvärde på 4.50"},
        Case{400, 1.0f, "Hustypen Byggnadstyp:400 har grundvärde på 4.50"}}) {
    Version().Begräns_Flöde_Energi_Value_Byggnads_Kod = k.code;
    // The power text takes its category from the energy family. 999 in the power family would
    // surface as an unknown building type if the text read that field instead.
    Version().Begräns_Flöde_Effekt_Value_Byggnads_Kod = 999.0f;  // not the one the text reads
    check_.Primärenergifaktor_Ort = k.geoFactor;
    EXPECT_EQ(check_.GrundVärdeText_Effekt(), k.text) << k.code;
  }
  // 40000 is above 32767, the largest 16-bit Integer, so converting the code raises error 6
  // (overflow) before any text is composed.
  Version().Begräns_Flöde_Energi_Value_Byggnads_Kod = 40000.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { check_.GrundVärdeText_Energi(); }), 6);
  EXPECT_EQ(test::ErrorNumberOf([&] { check_.GrundVärdeText_Effekt(); }), 6);
}

// The order of precedence is: an addition above 0 gives the granted text, even with the category
// marker set; next the category marker replaces the other reasons; otherwise each nonzero marker
// adds its reason in the order area, flow, flat. A marker of 0 means that condition did not stand
// in the way.
TEST_F(RequirementTextsTest, AirFlowTextsSayWhichConditionsStoodInTheWay) {
  struct Case {
    const char* what;
    Single addition, area, flow, flat, code;
    Single areaMarker, flowMarker, flatMarker, typeMarker;
    const char* energy;
  };
  const char* none = "Inget tillägg har gjorts för stort luftflöde.";
  const Case cases[] = {
      {"all three, in order", 0, 40, 0.3f, 40, 210, 50, 0.35f, -35, 0,
       "Inget tillägg har gjorts för stort luftflöde. Area är högst 50 (40.0) Flödet är högst 0.35 "
       "(0.30) Lägenhetsareor är minst 35 (40.0)"},
      {"the category overrides", 0, 40, 0.3f, 40, 110, 50, 0.35f, -35, 1,
       "Hustypen Småhus har inget påslag av stort luftflöde"},
      {"flow only", 0, 400, 0.3f, 60, 210, 0, 0.35f, 0, 0,
       "Inget tillägg har gjorts för stort luftflöde. Flödet är högst 0.35 (0.30)"},
      {"no marker", 0, 400, 0.5f, 60, 210, 0, 0, 0, 0, none},
      {"granted", 3.5f, 400, 0.6f, 60, 210, 50, 0, 0, 1,
       "Tillägg har gjorts för stort luftflöde(0.60l/s,m²) => 3.50 kWh/m²"},
      {"a negative addition is none", -1, 40, 0.3f, 40, 210, 50, 0, 0, 0,
       "Inget tillägg har gjorts för stort luftflöde. Area är högst 50 (40.0)"},
  };
  for (const Case& k : cases) {
    // The check and its version object are shared by all the cases, so every field the energy text
    // depends on is written anew each time. A field left out would carry over from the case
    // before.
    BBRVersionData& v = Version();
    v.Begräns_Flöde_Energi_Value_Flöde = k.flow;
    v.Begräns_Flöde_Energi_Value_ATemp = k.area;
    v.Begräns_Flöde_Energi_Value_Lägenhet = k.flat;
    v.Begräns_Flöde_Energi_Value_Byggnads_Kod = k.code;
    v.Begräns_Flöde_Energi_Atemp = k.areaMarker;
    v.Begräns_Flöde_Energi_Flöde = k.flowMarker;
    v.Begräns_Flöde_Energi_Lägenhet = k.flatMarker;
    v.Begräns_Flöde_Energi_Hustyp = k.typeMarker;
    check_.TillLägg_Flöde_Energi = k.addition;
    EXPECT_EQ(check_.TilläggsText_Energi_Flöde(), k.energy) << k.what;
    // The power text reads its own family, untouched here.
    EXPECT_EQ(check_.TilläggsText_Effekt_Flöde(), none) << k.what;
  }
  // The power family with its own unit.
  BBRVersionData& v = Version();
  v.Begräns_Flöde_Effekt_Value_Flöde = 0.9f;
  check_.TillLägg_Flöde_Effekt = 1.25f;
  EXPECT_EQ(check_.TilläggsText_Effekt_Flöde(), "Tillägg har gjorts för stort luftflöde(0.90l/s,m²) => 1.25 kW");
  // Back to 0, or the granted text would hide the reason. The recorded flow of 0.9 stays but is
  // not mentioned, because the flow marker is still 0.
  check_.TillLägg_Flöde_Effekt = 0.0f;
  // A positive flat marker reads "högst", where the -35 in the energy cases reads "minst".
  v.Begräns_Flöde_Effekt_Lägenhet = 35.0f;
  v.Begräns_Flöde_Effekt_Value_Lägenhet = 28.0f;
  EXPECT_EQ(check_.TilläggsText_Effekt_Flöde(),
            "Inget tillägg har gjorts för stort luftflöde. Lägenhetsareor är högst 35 (28.0)");
}

TEST_F(RequirementTextsTest, AreaTextsShowTheGrantedAreaOrWhyNone) {
  BBRVersionData& v = Version();
  EXPECT_EQ(check_.TilläggsText_Energi_Area(), "Inget tillägg har gjorts för stor area.");
  EXPECT_EQ(check_.TilläggsText_Effekt_Area(), "Inget tillägg har gjorts för stor area.");
  // Blocked: the area marker with the area the area addition recorded.
  v.Begräns_Area_Energi_Atemp = 130.0f;
  // The text shows the recorded area of 90 but not the threshold of 130.
  v.Begräns_Area_Energi_Value_ATemp = 90.0f;
  EXPECT_EQ(check_.TilläggsText_Energi_Area(),
            "Inget tillägg har gjorts för stor area. Area är för liten (90.0)");
  // Here the marker's sign does not affect the wording: -1 gives the same "för liten" as 130 does,
  // unlike the air-flow reasons.
  v.Begräns_Area_Effekt_Atemp = -1.0f;
  v.Begräns_Area_Effekt_Value_ATemp = 120.0f;
  EXPECT_EQ(check_.TilläggsText_Effekt_Area(),
            "Inget tillägg har gjorts för stor area. Area är för liten (120)");
  // Granted: the area the air-flow addition recorded is shown.
  v.Begräns_Flöde_Energi_Value_ATemp = 250.0f;
  // The area marker is still 130 from the blocked case; the positive addition takes precedence
  // over it.
  check_.TillLägg_Area_Energi = 12.5f;
  EXPECT_EQ(check_.TilläggsText_Energi_Area(), "Tillägg har gjorts för stor area(250m²) => 12.5 kWh/m²");
  v.Begräns_Flöde_Effekt_Value_ATemp = 300.0f;
  check_.TillLägg_Area_Effekt = 1.7f;
  EXPECT_EQ(check_.TilläggsText_Effekt_Area(), "Tillägg har gjorts för stor area(300m²) => 1.70 kW");
}

TEST_F(RequirementTextsTest, TheOlderSheetsTextsReadTheChecksOwnFields) {
  const char* noFlow = "Inget tillägg har gjorts för stort luftflöde.";
  EXPECT_EQ(check_.TilläggsText_Energi_1(), noFlow);
  // The second energy line is a single space, not an empty string, and stays so once the additions
  // are set below.
  EXPECT_EQ(check_.TilläggsText_Energi_2(), " ");
  EXPECT_EQ(check_.TilläggsText_Effekt_1(), "Inget tillägg har gjorts för stor ATemp area.");
  EXPECT_EQ(check_.TilläggsText_Effekt_2(), noFlow);
  check_.Luftflöde_ÄrVärde = 0.6f;
  check_.Luftflöde_Tillskott = 4.25f;
  check_.TillLägg_Area_Effekt = 2.25f;
  // The floor area comes from the project input, not from the check or the version object.
  projectInput().bv.Bv_Totalyta = 1234.5f;
  check_.Luftflöde_DVUT_ÄrVärde = 1.4f;
  check_.Luftflöde_DVUT_tillskott = 0.8f;
  EXPECT_EQ(check_.TilläggsText_Energi_1(), "Tillägg har gjorts för stort luftflöde(0.60l/s,m²) = 4.3 kWh/m²");
  EXPECT_EQ(check_.TilläggsText_Energi_2(), " ");
  EXPECT_EQ(check_.TilläggsText_Effekt_1(), "Tillägg har gjorts för stor area(1235m²) = 2.3 kW");
  EXPECT_EQ(check_.TilläggsText_Effekt_2(), "Tillägg har gjorts för stort luftflöde(1l/s,m²)  är 0.8 kW");
}

TEST_F(RequirementTextsTest, TheEnglishProgramComposesTheSameLinesInEnglish) {
  // The language is a global setting, which the reset in TearDown clears for the next test. It
  // changes the words only; the decimal sign still comes from the pinned locale signs.
  popt().Language().LanguageName = "english";
  BBRVersionData& v = Version();
  v.Begräns_Flöde_Energi_Value_Byggnads_Kod = 210.0f;
  check_.SpecifikEnergi_Max_UtanTillägg = 85.5f;
  EXPECT_EQ(check_.GrundVärdeText_Energi(), "The building type Multi-dwelling building has a base value of 85.5");
  // 4.5 + 1.7 * (1.3 - 1) = 5.01.
  check_.Primärenergifaktor_Ort = 1.3f;
  EXPECT_EQ(check_.GrundVärdeText_Effekt(), "The building type Multi-dwelling building has a base value of 5.01");
  v.Begräns_Flöde_Energi_Value_Byggnads_Kod = 101.0f;
  EXPECT_EQ(check_.GrundVärdeText_Effekt(),
            "The building type Building smaller than 50 m², electrically heated has no requirement on max. installed "
            "power");
  v.Begräns_Flöde_Energi_Value_Byggnads_Kod = 400.0f;
  // The geographic factor is still 1.3, hence 5.01 for the unnamed type too.
  EXPECT_EQ(check_.GrundVärdeText_Effekt(), "The building type Building type:400 has a base value of 5.01");
  // Each condition that stood in the way, with its threshold and the building's value.
  v.Begräns_Flöde_Energi_Value_Byggnads_Kod = 210.0f;
  v.Begräns_Flöde_Energi_Value_ATemp = 40.0f;
  v.Begräns_Flöde_Energi_Value_Flöde = 0.3f;
  v.Begräns_Flöde_Energi_Value_Lägenhet = 40.0f;
  v.Begräns_Flöde_Energi_Atemp = 50.0f;
  v.Begräns_Flöde_Energi_Flöde = 0.35f;
  v.Begräns_Flöde_Energi_Lägenhet = -35.0f;
  EXPECT_EQ(check_.TilläggsText_Energi_Flöde(),
            "No addition has been made for a large air flow. The area is at most 50 (40.0) The flow is at most "
            "0.35 (0.30) The flats' areas are at least 35 (40.0)");
  // The three markers set above remain, yet the category marker silences them.
  v.Begräns_Flöde_Energi_Hustyp = 1.0f;
  v.Begräns_Flöde_Energi_Value_Byggnads_Kod = 110.0f;
  EXPECT_EQ(check_.TilläggsText_Energi_Flöde(),
            "The building type One- or two-dwelling building has no addition for a large air flow");
  // The category marker is still 1; the granted addition outranks it, as in Swedish.
  check_.TillLägg_Flöde_Energi = 3.5f;
  v.Begräns_Flöde_Energi_Value_Flöde = 0.6f;
  EXPECT_EQ(check_.TilläggsText_Energi_Flöde(), "An addition has been made for a large air flow (0.60l/s,m²) => 3.50 kWh/m²");
  v.Begräns_Area_Effekt_Atemp = -1.0f;
  v.Begräns_Area_Effekt_Value_ATemp = 120.0f;
  EXPECT_EQ(check_.TilläggsText_Effekt_Area(), "No addition has been made for a large area. The area is too small (120)");
  check_.Luftflöde_DVUT_ÄrVärde = 1.4f;
  check_.Luftflöde_DVUT_tillskott = 0.8f;
  EXPECT_EQ(check_.TilläggsText_Effekt_2(), "An addition has been made for a large air flow (1l/s,m²) is 0.8 kW");
}

TEST_F(RequirementTextsTest, WithoutAVersionObjectTheTextsRaise) {
  // With no factory to create a version object, the texts that read markers or a category raise
  // error 91, object variable not set. The link is cleared before the new check is made, so that
  // check cannot already hold a version object.
  regulationVersionLinks().Create = nullptr;
  BBR_Class bare;
  EXPECT_EQ(test::ErrorNumberOf([&] { bare.GrundVärdeText_Energi(); }), 91);
  EXPECT_EQ(test::ErrorNumberOf([&] { bare.TilläggsText_Energi_Flöde(); }), 91);
  EXPECT_EQ(test::ErrorNumberOf([&] { bare.TilläggsText_Effekt_Area(); }), 91);
  // The older sheet's texts need none.
  EXPECT_EQ(bare.TilläggsText_Energi_2(), " ");
}

}  // namespace
}  // namespace qn7
