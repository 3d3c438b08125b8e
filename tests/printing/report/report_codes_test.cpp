#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/results/report_free_texts.h"
#include "printing/report/report_codes.h"
#include "results/data_container.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ReportCodesTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    catalogue = std::make_unique<DataContainer>();
  }
  std::unique_ptr<DataContainer> catalogue;
};

TEST_F(ReportCodesTest, TheStatusStringHasOneDigitPerOption) {
  ReportSelection sel;
  sel.SelTimePart = 1;  // Night
  sel.SelPerSqM = 1;    // Total Value
  sel.SelPE = 1;        // Energy
  sel.SelSortIndex = 1;  // kWh
  sel.NrOfDigRow = 2;
  sel.AddSort = true;
  EXPECT_EQ(StatusString(sel), "111121");
  sel.NrOfDigRow = 12;  // above 9: written as 0
  EXPECT_EQ(StatusString(sel), "111101");
  sel.NrOfDigRow = -1;  // no row chosen
  sel.AddSort = false;
  EXPECT_EQ(StatusString(sel), "111100");
}

TEST_F(ReportCodesTest, LoadingAStatusSetsTheOptionsItsEntryOffers) {
  struct Case {
    const char* status;
    bool unitless;
    ReportStatusOptions expected;
    Integer timePart, perSqM, pe, sortIndex, row;
    bool addSort;
  };
  // Every group starts at 0, except Timeop at 2 and SquarX at 0, to see what is left alone.
  const Case cases[] = {
      // Timeop, DirectionOption, Squar, SquarX, PowerType, SortO
      {"311020", false, {3, 3, 1, 1, 1, 0}, 3, 1, 1, 0, 2, false},
      {"311020", true, {2, 3, 1, 0, 1, 0}, 3, 1, 1, 0, 2, false},  // no time options, no mirror
      {"411021", false, {2, 4, 1, 1, 1, 0}, 4, 1, 1, 0, 2, true},  // "Sum" facade: Timeop has no 4
      {"3x1021", false, {3, 3, 0, 0, 1, 0}, 3, 0, 1, 0, 2, true},  // an "x" reads as 0
      {"993921", false, {2, 0, 0, 0, 3, 0}, 9, 9, 3, 9, 2, true},   // no option 9 anywhere
  };
  for (const Case& c : cases) {
    ReportSelection sel;
    ReportStatusOptions options;
    options.Timeop = 2;
    SetFromStaus(c.status, c.unitless, sel, options);
    EXPECT_EQ(options.Timeop, c.expected.Timeop) << c.status;
    EXPECT_EQ(options.DirectionOption, c.expected.DirectionOption) << c.status;
    EXPECT_EQ(options.Squar, c.expected.Squar) << c.status;
    EXPECT_EQ(options.SquarX, c.expected.SquarX) << c.status;
    EXPECT_EQ(options.PowerType, c.expected.PowerType) << c.status;
    EXPECT_EQ(options.SortO, c.expected.SortO) << c.status;
    EXPECT_EQ(sel.SelTimePart, c.timePart) << c.status;
    EXPECT_EQ(sel.SelPerSqM, c.perSqM) << c.status;
    EXPECT_EQ(sel.SelPE, c.pe) << c.status;
    EXPECT_EQ(sel.SelSortIndex, c.sortIndex) << c.status;
    EXPECT_EQ(sel.NrOfDigRow, c.row) << c.status;
    EXPECT_EQ(sel.AddSort, c.addSort) << c.status;
  }
  // A status beginning with "x" touches only the unit box.
  ReportSelection sel;
  sel.SelTimePart = 2;
  ReportStatusOptions options;
  SetFromStaus("x0001100", false, sel, options);
  EXPECT_FALSE(sel.AddSort);
  EXPECT_EQ(sel.SelTimePart, 2);
  SetFromStaus("x0001", true, sel, options);
  EXPECT_TRUE(sel.AddSort);
  EXPECT_FALSE(UnitlessEntry(*catalogue, 12));  // m², unit code 4
}

TEST_F(ReportCodesTest, CodeStringsAndAutomaticNamesFollowTheCatalogue) {
  EXPECT_EQ(DataContainer::VariableName(7, 0, 0, 0, 0, 1, 1), "QN7\u00A4\u00A40007000011");
  EXPECT_EQ(DataContainer::VariableName(123, 3, 1, 1, 0, 2, 1), "QN7\u00A4\u00A40123311021");
  // The code names the value it was made from: characters 6..9 are the data number.
  ReportFreeTextStore().SetFreeText(2, "Tre");
  EXPECT_EQ(catalogue->VariableValue(DataContainer::VariableName(1502, 0, 0, 0, 0, 0, 0)), "Tre");

  struct Case {
    Integer style;
    Integer number;
    const char* status;
    bool facade;
    const char* name;
  };
  const Case cases[] = {
      {1, 123, "311021", false, "QN7_123_311021"},
      {1, 25, "111011", false, "QN7_25_111011"},
      // "Wall Facade Area", Indata/Design, per facade, East.
      {0, 12, "111021", true, "QN7_IDWall Facade Area_East"},
      {2, 12, "111021", true, "QN7_Indata_Design_Wall Facade Area_East"},
      // Indata/Information: no suffix, even with the facade options shown.
      {0, 1, "111021", true, "QN7_IICommission number"},
      // A result quantity (Results has no second-level groups): night, building, energy.
      {0, 1001, "111021", false, "QN7_RRadiator Heat_NBuildEng"},
      {2, 1001, "111021", false, "QN7_Results_Radiator Heat_Night_Building_Energy"},
      {0, 1001, "300021", false, "QN7_RRadiator Heat_TM2Pow"},
      {0, 1001, "411021", false, "QN7_RRadiator HeatBuildEng"},  // no time letter for 4
      // Per m² or whole building: Indata/Climate control, "Min flow".
      {0, 25, "001021", false, "QN7_ICMin flow_M2"},
      {2, 25, "011021", false, "QN7_Indata_Climate control_Min flow_Building"},
      {3, 25, "011021", false, ""},
      {-1, 25, "011021", false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CreateName(*catalogue, c.style, c.number, c.status, c.facade, 1), c.name) << c.number << " " << c.style;

  ReportFreeTextStore().SetFreeTextN(3, "Ort");
  EXPECT_EQ(FreeTextConstantName(ReportFreeTextStore(), 1503), "QN7_CONST_Ort");
  EXPECT_EQ(FreeTextConstantName(ReportFreeTextStore(), 2500), "QN7_CONST_");  // beyond free text 999
}

TEST_F(ReportCodesTest, ThePreviewAndTheAutomaticNameFollowTheSelection) {
  const ScopedLocaleSigns signs(defaultLocaleSigns());
  Bv().Bv_Totalyta = 1234.5f;
  ReportSelection sel;
  sel.SelVariableNr = 52;  // "Building total area", m²
  sel.NrOfDigRow = 1;
  sel.AddSort = true;
  catalogue->ActType1Nr = 1;
  ReportPreview p = PreviewOf(*catalogue, sel, true, ReportFreeTextStore());
  EXPECT_EQ(p.presentValue, "1234.5 m\u00B2");
  EXPECT_TRUE(p.helpVisible);
  EXPECT_EQ(p.helpText0, catalogue->Help(52));
  EXPECT_EQ(p.helpText1, "\"1234.5 m\u00B2\"");
  sel.AddSort = false;
  sel.NrOfDigRow = 3;
  p = PreviewOf(*catalogue, sel, false, ReportFreeTextStore());
  EXPECT_EQ(p.presentValue, "1234.500");
  EXPECT_FALSE(p.helpVisible);

  // Facade East of the wall area, named in the long style.
  sel = ReportSelection{};
  sel.SelVariableNr = 12;
  sel.SelTimePart = 1;
  EXPECT_EQ(AutoNameOf(*catalogue, sel, 0, true, ReportFreeTextStore()), "QN7_IDWall Facade Area_East");

  // While the free texts' group is the current one: the constant name and its label.
  ReportFreeTextStore().SetFreeTextN(2, "Ort");
  catalogue->ActType1Nr = 4;
  sel.SelVariableNr = 1502;
  EXPECT_EQ(AutoNameOf(*catalogue, sel, 0, false, ReportFreeTextStore()), "QN7_CONST_Ort");
  p = PreviewOf(*catalogue, sel, false, ReportFreeTextStore());
  EXPECT_TRUE(p.helpVisible);
  EXPECT_EQ(p.helpText0, "QN7_CONST_Ort");
  EXPECT_EQ(p.helpText1, "\"Ort\"");
}

TEST_F(ReportCodesTest, UnitStepCaptionsFollowBasisAndQuantity) {
  using Captions = std::array<std::string, 4>;
  EXPECT_EQ(SortStepCaptions(true, true), (Captions{"W/m2", "kW/m2", "MW/m2", "GW/m2"}));
  EXPECT_EQ(SortStepCaptions(true, false), (Captions{"Wh/m2", "kWh/m2", "MWh/m2", "GWh/m2"}));
  EXPECT_EQ(SortStepCaptions(false, true), (Captions{"W", "kW", "MW", "GW"}));
  EXPECT_EQ(SortStepCaptions(false, false), (Captions{"Wh", "kWh", "MWh", "GWh"}));
}

}  // namespace
}  // namespace qn7
