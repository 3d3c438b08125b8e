// The result rows of an analysis in the measures window's lists: the kind texts of column 0,
// the base case's row, the stored trial lists and their limits.
#include "economy/measures/result_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using namespace analysis;

class ResultRows : public test::StateTest {
 protected:
  MapForms forms;
  std::unique_ptr<ScopedForms> scoped;
  MapFormAccess* window = nullptr;
  TotalAnalysClass a;

  void SetUp() override {
    test::StateTest::SetUp();
    scoped = std::make_unique<ScopedForms>(forms);
    window = &forms.Open(kAnalysisWindow);
    for (int k = 0; k < kResultColumns; ++k) {
      window->Add("Resultatlista", "ListBox", k);
      window->Add("Resultatlistap", "ListBox", k);
    }
    for (int m = 1; m <= 12; ++m) a.Åtgärd(m).Namn = "Åtgärd " + std::to_string(m);
    // The outcomes' texts as the Swedish language file has them.
    popt().Language().SetStrings(9603, "Ingen vinst");
    popt().Language().SetStrings(9604, "Internränta är mindre än kravet");
  }
  void TearDown() override {
    scoped.reset();
    test::StateTest::TearDown();
  }
  std::string Cell(const char* list, int column, int row) const { return window->List(ControlId(list, column), row); }
  int Rows(const char* list) const { return window->ListCount(ControlId(list, 0)); }
};

TEST_F(ResultRows, TheFirstCellNamesTheEntryAndItsKind) {
  // A candidate's label is its outcome in the entry it was tried in, whatever the step number:
  // limits 6 % for a measure's own rate and 4 % for the package's.
  a.LägstaLönsamhetInd = 6.0f;
  a.LägstaLönsamhet = 4.0f;
  const struct {
    Integer step;
    Single own, package;
    Integer useAll;
    const char* label;
  } cases[] = {
      {2, 8.0f, 5.0f, 0, "12 - S2"},  // passes both limits at step 2: not "Ingen vinst"
      {3, 8.0f, 5.0f, 0, "12 - S3"},
      {7, 0.0f, 5.0f, 0, "12 - Ingen vinst"},
      {7, -2.0f, 5.0f, 1, "12 - Ingen vinst"},  // a loss is no gain even when every measure is used
      {7, 5.9f, 5.0f, 0, "12 - Internränta är mindre än kravet"},
      {7, 6.0f, 3.9f, 0, "12 - Internränta är mindre än kravet"},
      {7, 6.0f, 4.0f, 0, "12 - S7"},  // exactly at both limits
      {7, 5.9f, 3.9f, 1, "12 - S7"},  // the limits do not apply when every measure is used
  };
  int row = 0;
  for (const auto& c : cases) {
    IntRänta(a, c.step) = c.own;
    IntRäntaTot(a, c.step) = c.package;
    a.UseAllMeasure = c.useAll;
    WriteResult(a, 12, c.step);
    EXPECT_EQ(Cell("Resultatlistap", 0, row), c.label) << row;
    ++row;
  }
  EXPECT_EQ(Cell("Resultatlistap", 1, 1), "Åtgärd 12");
  a.UseAllMeasure = 0;
  a.ValdÅtgärd(4) = 9;
  kostnad(a, 4) = 12500.0f;
  DriftKostnad(a, 1, 4) = 4499.0f;
  IntRänta(a, 4) = 7.125f;
  WriteResultFin(a, 4, 2);
  EXPECT_EQ(Rows("Resultatlistap"), 0);  // an accepted row clears the trial rows
  EXPECT_EQ(Cell("Resultatlista", 0, 0), "4 - Ingen vinst");
  EXPECT_EQ(Cell("Resultatlista", 1, 0), "Åtgärd 9");  // the measure the step took
  EXPECT_EQ(Cell("Resultatlista", 3, 0), "12.5");     // 12500 kr in kkr to a tenth
  EXPECT_EQ(Cell("Resultatlista", 12, 0), "4.5");     // the electricity's 4499 kr in an accepted row
  EXPECT_EQ(Cell("Resultatlista", 18, 0), "7.13");
  EXPECT_EQ(a.KolumnText(0), "4 - Ingen vinst");
}

// The English program names a tried measure's outcome in English, in the trial rows and in an
// accepted step's row.
TEST_F(ResultRows, TheEnglishProgramNamesTheOutcomesInEnglish) {
  const std::string kept = popt().Language().LanguageName;
  popt().Language().LanguageName = "english";
  // As the English language file has them.
  popt().Language().SetStrings(9603, "No gain");
  popt().Language().SetStrings(9604, "Internal rate below the requirement");
  a.LägstaLönsamhetInd = 6.0f;
  a.LägstaLönsamhet = 4.0f;
  IntRänta(a, 7) = 0.0f;
  WriteResult(a, 12, 7);
  EXPECT_EQ(Cell("Resultatlistap", 0, 0), "12 - No gain");
  IntRänta(a, 7) = 5.9f;
  IntRäntaTot(a, 7) = 5.0f;
  WriteResult(a, 12, 7);
  EXPECT_EQ(Cell("Resultatlistap", 0, 1), "12 - Internal rate below the requirement");
  a.ValdÅtgärd(4) = 9;
  WriteResultFin(a, 4, 3);
  EXPECT_EQ(Cell("Resultatlista", 0, 0), "4 - Internal rate below the requirement");
  popt().Language().LanguageName = kept;
}

TEST_F(ResultRows, TheBaseCaseRowShowsItsEnergiesAndCostsAndDashes) {
  EnergiResult(a, 1, 0) = 41106.4f;
  EnergiResult(a, 2, 0) = 8369.6f;
  DriftKostnad(a, 2, 0) = 4184.8f;
  WriteResult(a, 0, 0);
  EXPECT_EQ(Cell("Resultatlistap", 0, 0), "0 - S0");
  EXPECT_EQ(Cell("Resultatlistap", 1, 0), "Byggnad före åtgärd");
  // Heat under "Värme", electricity under "El".
  EXPECT_EQ(Cell("Resultatlistap", 4, 0), "8370");
  EXPECT_EQ(Cell("Resultatlistap", 6, 0), "41106");
  EXPECT_EQ(Cell("Resultatlistap", 10, 0), "4.2");  // 4184.8 kr under a [kkr/år] heading
  for (int k : {2, 3, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20}) EXPECT_EQ(Cell("Resultatlistap", k, 0), "-") << k;
}

// Each column shows what its heading names: heat, electricity and district cooling with their own
// energy saving and money saving, and the measure's own running cost under "Övriga kostnader".
TEST_F(ResultRows, EachColumnShowsWhatItsHeadingNames) {
  const struct {
    int carrier;
    Single energy, energySaved, cost, saved;
  } carriers[] = {{2, 20000.0f, 2000.0f, 16000.0f, 1600.0f},
                  {1, 10000.0f, 1000.0f, 12000.0f, 1200.0f},
                  {3, 5000.0f, 500.0f, 4000.0f, 400.0f}};
  for (const auto& c : carriers) {
    EnergiResult(a, c.carrier, 3) = c.energy;
    EnergiBesparing(a, c.carrier, 3) = c.energySaved;
    DriftKostnad(a, c.carrier, 3) = c.cost;
    Besparing(a, c.carrier, 3) = c.saved;
  }
  EnergiBesparing(a, 0, 3) = 3500.0f;
  BesparingTot(a, 0, 3) = 3200.0f;
  a.Åtgärd(9).DriftKostnad = 2600.0f;  // kr a year
  a.Åtgärd(9).DriftKostnadSort = 0;
  a.ValdÅtgärd(3) = 9;
  EnergiResult(a, kCarrierMeanU, 3) = 0.169f;  // the building after the measure, not the open one
  WriteResultFin(a, 3, 5);
  WriteResult(a, 9, 3);
  // Money in kkr to a tenth in both lists, as the headings say: 16000 kr reads 16.0.
  const struct {
    int column;
    const char* accepted;
    const char* trial;
  } columns[] = {{4, "20000", "20000"}, {5, "2000", "2000"}, {6, "10000", "10000"}, {7, "1000", "1000"},
                 {8, "5000", "5000"},   {9, "500", "500"},   {10, "16.0", "16.0"},  {11, "1.6", "1.6"},
                 {12, "12.0", "12.0"},  {13, "1.2", "1.2"},  {14, "4.0", "4.0"},    {15, "0.4", "0.4"},
                 {16, "2.6", "2.6"},    {17, "3.2", "3.2"},  {21, "0.169", "0.169"}};
  for (const auto& c : columns) {
    EXPECT_EQ(Cell("Resultatlista", c.column, 0), c.accepted) << c.column;
    EXPECT_EQ(Cell("Resultatlistap", c.column, 0), c.trial) << c.column;
  }
}

// Amounts in kkr keep a tenth: 249 kr a year is 0.2 kkr, 1238 kr 1.2, -129 kr -0.1 (whole kkr
// read 0, 1 and -0). A rate where the money never comes back shows the text, not its marker: a
// measure saving nothing (-100) and a package without saving (-9999); -99.9 % is a rate.
TEST_F(ResultRows, KkrKeepATenthAndANeverRepayingRateSaysSo) {
  popt().Language().SetStrings(kNeverRepaysText, "Betalar sig aldrig");
  const struct {
    double kr;
    const char* text;
  } amounts[] = {{249, "0.2"},    {1238, "1.2"},   {-129, "-0.1"},   {0, "0.0"},      {-40, "0.0"},
                 {12500, "12.5"}, {-2460, "-2.5"}, {999949, "999.9"}, {40, "0.0"}};
  for (const auto& c : amounts) EXPECT_EQ(KkrText(c.kr), c.text) << c.kr;
  const struct {
    Single rate;
    const char* text;
  } rates[] = {{-100.0f, "Betalar sig aldrig"}, {-9999.0f, "Betalar sig aldrig"}, {-99.9f, "-99.90"},
               {-2.037f, "-2.04"},              {0.0f, "0.00"},                  {7.125f, "7.13"}};
  for (const auto& c : rates) EXPECT_EQ(RateText(c.rate), c.text) << c.rate;

  // In a row: the investment, the running costs and savings in kkr, and the two rates.
  a.ValdÅtgärd(2) = 5;
  kostnad(a, 2) = 1238.0f;
  DriftKostnad(a, 2, 2) = 249.0f;
  Besparing(a, 2, 2) = -129.0f;
  BesparingTot(a, 0, 2) = -129.0f;
  IntRänta(a, 2) = kNeverRepaysRate;
  IntRäntaTot(a, 2) = -9999.0f;
  WriteResultFin(a, 2, 5);
  EXPECT_EQ(Cell("Resultatlista", 3, 0), "1.2");
  EXPECT_EQ(Cell("Resultatlista", 10, 0), "0.2");
  EXPECT_EQ(Cell("Resultatlista", 11, 0), "-0.1");
  EXPECT_EQ(Cell("Resultatlista", 17, 0), "-0.1");
  EXPECT_EQ(Cell("Resultatlista", 18, 0), "Betalar sig aldrig");
  EXPECT_EQ(Cell("Resultatlista", 19, 0), "Betalar sig aldrig");
  a.AntalÅtgärderValda = 2;
  EXPECT_NE(PackageSummary(a, 2).find(" Besparing = -0.1 kkr "), std::string::npos);
  EXPECT_NE(PackageSummary(a, 2).find("Internränta = Betalar sig aldrig Medelbrukstid"), std::string::npos);
}

// A free measure stores 99999 as its rate and profitability, a package of free steps 9999: no
// figure, but nothing invested to earn on, in words in the rows and the package's summary.
TEST_F(ResultRows, WhatCostsNothingSaysSoInPlaceOfARate) {
  popt().Language().SetStrings(kNoInvestmentText, "ingen investering");
  for (const Single marker : {99999.0f, 9999.0f}) EXPECT_EQ(RateText(marker), "ingen investering") << marker;
  EXPECT_EQ(RateText(9998.5f), "9998.50");  // a rate near the marker is a rate
  a.ValdÅtgärd(1) = 5;
  IntRänta(a, 1) = 99999.0f;
  IntRäntaTot(a, 1) = 99999.0f;
  WriteResultFin(a, 1, 5);
  EXPECT_EQ(Cell("Resultatlista", 18, 0), "ingen investering");
  EXPECT_EQ(Cell("Resultatlista", 19, 0), "ingen investering");
  a.AntalÅtgärderValda = 2;
  LönsamhetTot(a, 2) = 9999.0f;
  IntRäntaTot(a, 2) = 9999.0f;
  const std::string summary = PackageSummary(a, 2);
  EXPECT_NE(summary.find("Lönsamhet = ingen investering Besparing = "), std::string::npos) << summary;
  EXPECT_NE(summary.find("Internränta = ingen investering Medelbrukstid"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("9999"), std::string::npos) << summary;
}

TEST_F(ResultRows, TrialRowsAreStoredAfterTheAcceptedRowsAndShownAgain) {
  // Rows written while the accepted list held 0, 1 and 2 rows are rows 0, 1 and 2 of list 5.
  // Steps 1 and 2 pass; step 3 falls below a measure's own limit.
  a.LägstaLönsamhetInd = 5.0f;
  IntRänta(a, 1) = 6.0f, IntRänta(a, 2) = 6.0f, IntRänta(a, 3) = 4.0f;
  for (int step = 1; step <= 3; ++step) {
    WriteResult(a, 5, static_cast<Integer>(step));
    window->AddItem(ControlId("Resultatlista", 0), "accepted");
    for (int k = 1; k < kResultColumns; ++k) window->AddItem(ControlId("Resultatlista", k), "");
  }
  EXPECT_EQ(a.ResultatListText(5, 3, 0), kEndOfList);
  window->Clear(ControlId("Resultatlistap", 0));
  Print_Selection(a, 5);
  ASSERT_EQ(Rows("Resultatlistap"), 3);
  EXPECT_EQ(Cell("Resultatlistap", 0, 0), "5 - S1");
  EXPECT_EQ(Cell("Resultatlistap", 0, 1), "5 - S2");
  EXPECT_EQ(Cell("Resultatlistap", 0, 2), "5 - Internränta är mindre än kravet");
  // A list whose first row is the end marker shows nothing.
  a.ResultatListText(6, 0, 0) = kEndOfList;
  Print_Selection(a, 6);
  EXPECT_EQ(Rows("Resultatlistap"), 0);
  // List numbers past 99 are shown and not stored; nothing fails.
  WriteResult(a, 0, 0);
  Print_Col(a, 100, 2, 0, "x");
  Print_Selection(a, 100);
  EXPECT_EQ(Rows("Resultatlistap"), 0);
}

// A row into a list of the caller's own: the measure's number and name with the entry's figures
// and the package's summary, or, for a measure that could not be applied, the next error number
// with its text. Only the boxes each kind names get a line.
TEST_F(ResultRows, ThePackagesSummaryInEitherLanguage) {
  a.AntalÅtgärderValda = 2;
  EnergiBesparingTot(a, 0, 2) = 5000.0f;
  LönsamhetTot(a, 2) = 0.5f;
  BesparingTot(a, 0, 2) = 6533.0f;  // kr a year: 6.5 kkr
  EnergiResult(a, 0, 2) = 35000.0f;
  IntRäntaTot(a, 2) = 4.5f;
  BruksTidTot(a, 2) = 25.0f;
  EXPECT_EQ(PackageSummary(a, 2),
            "Totalt antal åtgärder 2 Energibesparing = 5000 kWh Lönsamhet = 0.500 kr/kr Besparing = 6.5 kkr "
            "Energi efter = 35000 kWh Internränta = 4.50 % Medelbrukstid = 25.00 år ");
  const std::string kept = popt().Language().LanguageName;
  popt().Language().LanguageName = "english";
  const std::string english = PackageSummary(a, 2);
  popt().Language().LanguageName = kept;
  EXPECT_EQ(english,
            "Total number of measures 2 Energy saving = 5000 kWh Profitability = 0.500 kr/kr Saving = 6.5 kkr "
            "Energy after = 35000 kWh Internal rate of return = 4.50 % Mean service life = 25.00 years ");
}

}  // namespace
}  // namespace qn7
