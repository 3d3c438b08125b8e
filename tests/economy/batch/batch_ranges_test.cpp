// The batch windows' boxes checked before anything is stored: the co-run zones, the studies'
// minimum, maximum and step with their bound on the number of calculations, the scenario's
// counts, the import's count of data and the multi-run columns. Each refusal names its box and
// says what is allowed.
#include "economy/batch/batch_ranges.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BatchRanges : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // The expected messages below are Swedish, so a failed load ends the test here instead of
    // giving a row of misleading mismatches.
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    popt().SDECIMAL = ",";
  }
  // Looks the text up at each call, so it follows the language loaded at that moment.
  std::string T(Integer n) const { return popt().Language().Strings(n); }
};

TEST_F(BatchRanges, TheirTextsStandInBothLanguages) {
  // The numbers are gathered into sets, so a count of 1 means only that the text is present in
  // that language's file.
  const std::set<int> swedish = test::ShippedTextNumbers("svenska.cod");
  const std::set<int> english = test::ShippedTextNumbers("english.cod");
  for (int n = 9249; n <= 9254; ++n) EXPECT_TRUE(swedish.count(n) == 1 && english.count(n) == 1) << n;
}

// One row of a table test. `value` is compared only when `ok` is true; the 0 in a refused row is a
// filler.
struct BoxCase {
  BatchField field;
  const char* text;
  bool ok;
  double value;
};

TEST_F(BatchRanges, EachBoxTakesItsRangeAndRefusesEitherSideOfIt) {
  const BoxCase cases[] = {
      // A zone's share: 0..100 %, both signs of decimal.
      {BatchField::ZoneAreaPercent, "40", true, 40},   {BatchField::ZoneAreaPercent, "12,5", true, 12.5},
      {BatchField::ZoneAreaPercent, "12.5", true, 12.5}, {BatchField::ZoneAreaPercent, "100", true, 100},
      {BatchField::ZoneAreaPercent, "100,01", false, 0}, {BatchField::ZoneAreaPercent, "-1", false, 0},
      {BatchField::ZoneAreaPercent, "", false, 0},     {BatchField::ZoneAreaPercent, "abc", false, 0},
      {BatchField::ZoneAreaPercent, "40 %", false, 0}, {BatchField::ZoneAreaSquareMetres, "1e30", false, 0},
      {BatchField::ZoneAreaSquareMetres, "1000000", true, 1e6},
      // A time zone: seven days at most; a share up to 100 %.
      {BatchField::ZoneTimeDays, "7", true, 7},        {BatchField::ZoneTimeDays, "7,5", false, 0},
      {BatchField::ZoneTimePercent, "100", true, 100}, {BatchField::ZoneTimePercent, "101", false, 0},
      {BatchField::ZoneTimePercent, "12,5", true, 12.5}, {BatchField::ZoneTimePercent, " 3.25 ", true, 3.25},
      {BatchField::ZoneTimePercent, "", false, 0},     {BatchField::ZoneTimePercent, "abc", false, 0},
      {BatchField::ZoneTimePercent, "12a", false, 0},  {BatchField::ZoneTimePercent, "1,2,3", false, 0},
      {BatchField::CoRunTotalArea, "-600", false, 0},
      // The study's step must move the value.
      {BatchField::StudyStep, "0", false, 0},          {BatchField::StudyStep, "0,001", true, 0.001},
      {BatchField::StudyAngle, "-360", true, -360},    {BatchField::StudyAngle, "361", false, 0},
      {BatchField::StudyGainFactor, "-0,1", false, 0},
      // A share of the stock left empty is none of it; a factor must be typed.
      {BatchField::ScenarioStockShare, "1,01", false, 0}, {BatchField::ScenarioFactor, "", false, 0},
      {BatchField::ScenarioCellValue, "", true, 0},    {BatchField::ScenarioCellValue, "1.2.3", false, 0},
      {BatchField::ImportDataCount, "2001", false, 0},
  };
  for (const BoxCase& c : cases) {
    const FieldCheck check = CheckBatchText(c.field, c.text, "Rutan");
    // The field is printed as a number because a scoped enum has no stream output of its own.
    EXPECT_EQ(check.ok, c.ok) << static_cast<int>(c.field) << " '" << c.text << "'";
    if (c.ok) {
      EXPECT_DOUBLE_EQ(check.value, c.value) << c.text;
    } else {
      // Named, told what is allowed, and that nothing changed.
      EXPECT_TRUE(Has(check.message, "Rutan:\n")) << check.message;
      EXPECT_TRUE(Has(check.message, "Tillåtet")) << check.message;
      EXPECT_TRUE(Has(check.message, T(9377))) << check.message;
    }
  }
  // One message is compared whole, which fixes the order of its parts: the box's name, the refused
  // text with the allowed range, then the closing sentence. The closing sentence is fetched by
  // number, so this holds even if its wording changes.
  const FieldCheck percent = CheckBatchText(BatchField::ZoneAreaPercent, "140", "YTA");
  EXPECT_EQ(percent.message, "YTA:\n" + std::string("140 ligger utanför det tillåtna.\nTillåtet: från 0 till 100 %.\n") + T(9377));
}

// Being whole is a rule besides the range: "2,5" lies between the accepted bounds of the site
// count and is still refused. Zero depends on the field, refused for sites but accepted for the
// import's count.
TEST_F(BatchRanges, ACountIsAWholeNumberInItsRange) {
  const BoxCase cases[] = {
      {BatchField::ScenarioSiteCount, "110", true, 110}, {BatchField::ScenarioSiteCount, "111", false, 0},
      {BatchField::ScenarioSiteCount, "0", false, 0},    {BatchField::ScenarioSiteCount, "2,5", false, 0},
      {BatchField::ScenarioSiteCount, "2abc", false, 0}, {BatchField::ScenarioFacadeCount, "5", true, 5},
      {BatchField::ScenarioFacadeCount, "6", false, 0},  {BatchField::ScenarioCount, "100000", true, 1e5},
      {BatchField::ImportDataCount, "0", true, 0},       {BatchField::ImportDataCount, "19,5", false, 0},
  };
  for (const BoxCase& c : cases) {
    const FieldCheck check = CheckBatchCount(c.field, c.text, "Antal");
    EXPECT_EQ(check.ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(check.value, c.value) << c.text;
    }
  }
  // 2,5 is inside 1..110, so only the whole-number rule can refuse it, and text 9249 must be the
  // one that says so.
  EXPECT_TRUE(Has(CheckBatchCount(BatchField::ScenarioSiteCount, "2,5", "Antal").message, T(9249)));
}

TEST_F(BatchRanges, AStudyRefusesTheBoxThatHoldsNoSweepOrTooManyCalculations) {
  // The order matters: `box` in the result is an index into these names, 0 for the minimum, 1 for
  // the maximum and 2 for the step.
  const std::array<std::string, 3> names = {"Minvärde", "Maxvärde", "Steg"};
  // `box` is the box expected to be blamed and is read only for refused rows.
  struct StudyCase {
    std::array<std::string, 3> texts;
    bool ok;
    int box;
  };
  const StudyCase cases[] = {
      {{"0,6", "1", "0,2"}, true, 0},
      {{"abc", "1", "0,2"}, false, 0},
      {{"0", "1e30", "1"}, false, 1},
      {{"-1", "10", "1"}, false, 0},
      {{"0", "10", "0"}, false, 2},
      {{"0", "10", "-1"}, false, 2},
      // A maximum below the minimum sweeps nothing: refused at the maximum; equal is one step.
      {{"5", "1", "1"}, false, 1},
      {{"20", "10", "1"}, false, 1},
      {{"5", "5", "1"}, true, 0},
      // 0..999 by 1 is 1000 calculations, 0..1000 by 1 is 1001.
      {{"0", "999", "1"}, true, 0},
      {{"0", "1000", "1"}, false, 2},
      {{"0", "10", "0,001"}, false, 2},
  };
  // Calculations are counted with both ends included: 0,6 to 1 by 0,2 gives 0.6, 0.8 and 1.0,
  // three in all. 0 to 10 by 0,001 gives 10001, and the step is blamed although each box is
  // acceptable by itself.
  for (const StudyCase& c : cases) {
    const StudyBoxesCheck check = CheckStudyBoxes(BatchField::StudyUFactor, c.texts, names);
    EXPECT_EQ(check.ok, c.ok) << c.texts[0] << " " << c.texts[1] << " " << c.texts[2];
    if (!c.ok) {
      EXPECT_EQ(check.box, c.box) << c.texts[2];
      EXPECT_TRUE(Has(check.message, names[static_cast<std::size_t>(c.box)] + ":\n")) << check.message;
    }
  }
  // 1001 calculations, one more than allowed; kept so that its message can be checked for the
  // limit.
  const StudyBoxesCheck many = CheckStudyBoxes(BatchField::StudyUFactor, {"0", "1000", "1"}, names);
  // The gains' factors end at 100.
  EXPECT_EQ(CheckStudyBoxes(BatchField::StudyGainFactor, {"0", "101", "1"}, names).box, 1);
  EXPECT_TRUE(Has(many.message, "Högst 1000 steg")) << many.message;
  EXPECT_EQ(CheckStudyBoxes(BatchField::StudyUFactor, {"20", "10", "1"}, names).message,
            "Maxvärde:\nStörsta värdet är mindre än det minsta (20): studien får inget steg.\nInget har ändrats i projektet.");
  // From here on the messages are English, so the Swedish comparisons have to stand above this
  // line. `names` still holds the Swedish captions, which is why the next call passes its own.
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  EXPECT_EQ(CheckStudyBoxes(BatchField::StudyUFactor, {"20", "10", "1"}, {"Min", "Max", "Step"}).message,
            "Max:\nThe largest value is less than the smallest (20): the study gets no step.\n"
            "Nothing has been changed in the project.");
  // An angle may start below zero, unlike the U-factor minimum of -1 refused above. The sweep has
  // 180 / 10 + 1 = 19 calculations, well within the limit.
  const StudyBoxesCheck fine = CheckStudyBoxes(BatchField::StudyAngle, {"-90", "90", "10"}, names);
  ASSERT_TRUE(fine.ok);
  // Exact comparison works because -90, 90 and 10 are represented exactly as floats; a step such
  // as 0,2 would need a tolerance.
  EXPECT_EQ(fine.min, -90.0f);
  EXPECT_EQ(fine.max, 90.0f);
  EXPECT_EQ(fine.step, 10.0f);
}

// The letters are read as digits in base 26 with A as 1, after trimming and without regard to
// case, so " c " is 3. A is a valid letter but lies before the first permitted column, and AAA
// would be 703, one past ZZ.
TEST_F(BatchRanges, AMultiRunColumnIsOfLettersFromBToZZ) {
  struct ColumnCase {
    const char* text;
    int column;  // 0: refused
  };
  // B = 2, Z = 26, AA = 27, ZZ = 26 × 26 + 26 = 702.
  const ColumnCase cases[] = {{"B", 2},  {" c ", 3}, {"Z", 26}, {"AA", 27}, {"ZZ", 702}, {"A", 0},
                              {"AAA", 0}, {"", 0},    {"1", 0},  {"B2", 0},  {"Å", 0}};
  for (const ColumnCase& c : cases) {
    const ColumnCheck check = CheckMultirunColumn(c.text, "Start Column");
    // A refused column comes back as an empty optional. Turning it into 0 is unambiguous, since
    // the lowest accepted column is 2.
    EXPECT_EQ(check.column.value_or(0), c.column) << c.text;
    if (c.column == 0) {
      // The same text answers every kind of refusal: too low, too long, empty, or holding
      // something other than the letters A to Z.
      EXPECT_TRUE(Has(check.message, T(9251))) << c.text;
    }
  }
  EXPECT_TRUE(CheckMultirunColumns("B", "D", {"Start", "End"}).ok);
  // Both columns are valid alone, 4 and 2, but the start lies after the end. The start box is
  // blamed here, whereas a study with its limits reversed blames the maximum.
  const ColumnsCheck backwards = CheckMultirunColumns("D", "B", {"Start", "End"});
  EXPECT_FALSE(backwards.ok);
  EXPECT_EQ(backwards.box, 0);
  EXPECT_TRUE(Has(backwards.message, T(9252)));
  // A is refused as a column in its own right, so the end box is blamed. It also lies before B,
  // but the order rule would have named box 0, which shows that each column is checked before the
  // two are compared.
  EXPECT_EQ(CheckMultirunColumns("B", "A", {"Start", "End"}).box, 1);
}

}  // namespace
}  // namespace qn7
