// The thermal-bridge groups as the integrated mean U-value dialog lists and edits them: the row
// texts of the three families, the count label's limits, the scroll mapping of a long list, and
// Add / panel store / Cancel / Delete on a working set, with the UA they give.
#include "model/envelope/thermal_bridge_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class ThermalBridgeGroupLists : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // A language file without the dialog's texts: the built-in Swedish ones fill them.
    for (Integer n = 4132; n <= 4387; ++n) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
    popt().Language().SetStrings(4300, "Egen");
    RegisterUmItegatedTexts();
    // South wall 240 m² gross, 8 m² windows: 232 m² net. Roof 100 m².
    Bv().Bv_Wall(0, 0) = 240;
    Bv().Bv_Window(0, 0) = 8;
    Bv().Bv_Roof[0] = 100;
  }
  // n linear groups named L1.., psi 0.1 * g, length g, g on the roof.
  static void LinearGroups(UmClass& um, Integer n) {
    um.SetLength_Bridge_Nr(n);
    for (Integer g = 1; g <= n; ++g) {
      um.SetLength_Bridge_Name(g, "L" + std::to_string(g));
      um.SetLength_Bridge_Uvalue(g, 0.1f * static_cast<float>(g));
      um.SetLength_Bridge_Length(g, static_cast<float>(g));
      um.SetLength_Bridge_NumberPerDirection(0, g, static_cast<float>(g));
    }
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(ThermalBridgeGroupLists, ThreeLinearGroupsListTheirRowsAndDirectionCells) {
  UmClass um;
  um.SetLength_Bridge_Nr(3);
  um.SetLength_Bridge_Name(1, "Bjälklag");
  um.SetLength_Bridge_Uvalue(1, 0.05f);
  um.SetLength_Bridge_Length(1, 12);
  um.SetLength_Bridge_NumberPerDirection(1, 1, 4);
  um.SetLength_Bridge_Name(2, "Fönster");
  um.SetLength_Bridge_Uvalue(2, 1.2f);
  um.SetLength_Bridge_Length(2, 2.5f);
  // Group 3: mode 1, 0.05 per m² on the 232 m² south wall: 11.6 bridges, shown rounded.
  um.SetLength_Bridge_Name(3, "Per yta");
  um.SetLength_Bridge_Meas(3, kBridgeCountPerSquareM);
  um.SetLength_Bridge_NumberPerDirection(1, 3, 0.05f);
  um.SetLength_Bridge_NumberPerDirection(5, 3, -2);

  const BridgeListRows rows = BridgeFamilyRows(um, BridgeFamily::Linear, "3", 0);
  EXPECT_EQ(rows.numbering, "1\n\r2\n\r3\n\r");
  EXPECT_EQ(rows.names, (std::vector<std::string>{"Bjälklag", "Fönster", "Per yta"}));
  EXPECT_EQ(rows.values, (std::vector<std::string>{"0.05", "1.2", "0"}));
  EXPECT_EQ(rows.sizes, (std::vector<std::string>{"12", "2.5", "0"}));
  EXPECT_EQ(rows.directions[1], (std::vector<std::string>{"4", " ", "0.05(12)"}));
  // No quantity, or a negative one, keeps the row with one blank.
  for (int d : {0, 2, 3, 4, 5}) EXPECT_EQ(rows.directions[static_cast<std::size_t>(d)], (std::vector<std::string>{" ", " ", " "})) << d;
  EXPECT_FALSE(rows.scrollShown);

  // The same group as an area group and as a point group: brackets on the area page only.
  UmClass area;
  area.SetArea_Bridge_Nr(1);
  area.SetArea_Bridge_Meas(1, kBridgeCountPerSquareM);
  area.SetArea_Bridge_NumberPerDirection(1, 1, 0.05f);
  EXPECT_EQ(BridgeDirectionCell(area, BridgeFamily::Area, 1, 1), "0.05(12)");
  UmClass point;
  point.SetPoint_Bridge_Nr(1);
  point.SetPoint_Bridge_NumberPerDirection(1, 1, 0.05f);
  ASSERT_EQ(point.Point_Bridge_Meas(1), kBridgeCountPerSquareM);
  EXPECT_EQ(BridgeDirectionCell(point, BridgeFamily::Point, 1, 1), "0.05");
  EXPECT_TRUE(BridgeFamilyRows(point, BridgeFamily::Point, "1", 0).sizes.empty());

  ScopedLocaleSigns comma(swedishLocaleSigns());
  EXPECT_EQ(BridgeDirectionCell(um, BridgeFamily::Linear, 3, 1), "0,05(12)");
  EXPECT_EQ(BridgeFamilyRows(um, BridgeFamily::Linear, "3", 0).values[1], "1,2");
}

TEST_F(ThermalBridgeGroupLists, TheCountLabelAndTheScrollBarOfALongList) {
  UmClass um;
  LinearGroups(um, 20);
  um.SetArea_Bridge_Nr(18);
  um.SetPoint_Bridge_Nr(18);
  const struct {
    BridgeFamily family;
    const char* count;
    size_t rows;
    bool scroll;
    Integer max, value;
    const char* firstNumber;
  } cases[] = {
      {BridgeFamily::Linear, "17", 17, false, 0, 0, "1"},
      {BridgeFamily::Linear, "18", 17, true, 1, 0, "1"},
      // 1000 at most: 1000 - 17 = 983.
      {BridgeFamily::Linear, "1500", 17, true, 983, 0, "1"},
      {BridgeFamily::Linear, "-3", 0, false, 0, 0, ""},
      {BridgeFamily::Linear, "", 0, false, 0, 0, ""},
      {BridgeFamily::Linear, "tre", 0, false, 0, 0, ""},
      {BridgeFamily::Area, "18", 17, true, 1, 0, "1"},
      // The point list opens on its last page: 18 - 17 = 1, rows numbered 2..18.
      {BridgeFamily::Point, "18", 17, true, 1, 1, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const BridgeListRows rows = BridgeFamilyRows(um, c.family, c.count, 0);
    EXPECT_EQ(rows.names.size(), c.rows);
    for (const auto& column : rows.directions) EXPECT_EQ(column.size(), c.rows);
    EXPECT_EQ(rows.scrollShown, c.scroll);
    EXPECT_EQ(rows.scrollMax, c.max);
    EXPECT_EQ(rows.scrollValue, c.value);
    EXPECT_EQ(rows.numbering.substr(0, rows.numbering.find('\n')), c.firstNumber);
  }
  // A linear list keeps its scroll value within the new range.
  EXPECT_EQ(BridgeFamilyRows(um, BridgeFamily::Linear, "20", 2).scrollValue, 2);
  EXPECT_EQ(BridgeFamilyRows(um, BridgeFamily::Linear, "18", 2).scrollValue, 1);
}

TEST_F(ThermalBridgeGroupLists, AScrolledRowStandsForTheGroupItShows) {
  const struct {
    Integer v, row, group;
  } map[] = {{0, -1, 0}, {5, -1, 0}, {0, 0, 1}, {0, 16, 17}, {3, 0, 4}, {3, 16, 20}, {983, 16, 1000}};
  for (const auto& m : map) {
    EXPECT_EQ(BridgeGroupOfRow(m.v, m.row), m.group) << m.v << " " << m.row;
  }

  UmClass um;
  LinearGroups(um, 20);
  const BridgeListRows rows = BridgeRowsAt(um, BridgeFamily::Linear, 20, 3);
  ASSERT_EQ(rows.names.size(), 17u);
  EXPECT_EQ(rows.names.front(), "L4");
  EXPECT_EQ(rows.names.back(), "L20");
  EXPECT_EQ(rows.numbering.substr(0, 6), "4\n\r5\n\r");
  // Group 20: length 20, 20 on the roof.
  EXPECT_EQ(rows.sizes.back(), "20");
  EXPECT_EQ(rows.directions[0].back(), "20");
}

TEST_F(ThermalBridgeGroupLists, TheBuiltInTextsFillOnlyWhatTheLanguageFileLacks) {
  EXPECT_EQ(popt().Language().Strings(4132), "Köldbryggor är inräknade i de data som finns övriga menyer");
  EXPECT_EQ(popt().Language().Strings(4202), "U-värde fönster [W/m²·°C]");
  EXPECT_EQ(popt().Language().Strings(4371), "medel  U-värde exkl. köldbryggor   [W/m²·°C]");
  EXPECT_EQ(popt().Language().Strings(4387), "Summa");
  // Between the two ranges the dialog registers nothing.
  EXPECT_EQ(popt().Language().Strings(4300), "Egen");
  EXPECT_EQ(popt().Language().Strings(4203), "<4203>");
  popt().Language().SetStrings(4185, "Platta");
  RegisterUmItegatedTexts();
  EXPECT_EQ(popt().Language().Strings(4185), "Platta");
}

TEST_F(ThermalBridgeGroupLists, AddStoreAndCancelOfEachFamily) {
  UmClass um;
  // Linear: counted at once, with its defaults.
  EXPECT_EQ(AddBridgeGroup(um, BridgeFamily::Linear), 1);
  EXPECT_EQ(um.Length_Bridge_Nr(), 1);
  EXPECT_EQ(um.Length_Bridge_Name(1), "Värmegenomgångskoefficient per brygga1");
  EXPECT_EQ(um.Length_Bridge_Uvalue(1), 1.0f);
  EXPECT_EQ(um.Length_Bridge_Length(1), 1.0f);
  EXPECT_EQ(um.Length_Bridge_Meas(1), kBridgeCountPerPart);
  // Cancel takes it away again; the next Add takes the same number.
  DropAddedBridgeGroup(um, BridgeFamily::Linear, 1);
  EXPECT_EQ(um.Length_Bridge_Nr(), 0);
  EXPECT_EQ(AddBridgeGroup(um, BridgeFamily::Linear), 1);
  BridgePanelTexts typed;
  typed.name = "Balkong";
  typed.value = "0,06";
  typed.size = "2.5";
  typed.quantities = {"", "4", " ", "0", "0", "0"};
  EXPECT_EQ(StoreBridgeGroup(um, BridgeFamily::Linear, 1, true, typed), "");
  EXPECT_EQ(um.Length_Bridge_Nr(), 1);
  EXPECT_EQ(um.Length_Bridge_Name(1), "Balkong");
  EXPECT_EQ(um.Length_Bridge_Uvalue(1), 0.06f);
  EXPECT_EQ(um.Length_Bridge_Length(1), 2.5f);
  EXPECT_EQ(um.Length_Bridge_NumberPerDirection(1, 1), 4.0f);
  EXPECT_EQ(um.Length_Bridge_NumberPerDirection(2, 1), 0.0f);  // a blank facade has none
  // psi * l * n on the south wall: 0.06 * 2.5 * 4 = 0.6 W/K.
  um.IntegratedCalc(0);
  EXPECT_NEAR(um.Length_Bridge_Direction_UA(1), 0.6, 1e-6);
  EXPECT_NEAR(um.AllCoolBridge_ToFTemp_UA(), 0.6, 1e-6);

  // Point: counted at once, one per m² kept as its mode, no quantity yet.
  EXPECT_EQ(AddBridgeGroup(um, BridgeFamily::Point), 1);
  EXPECT_EQ(um.Point_Bridge_Nr(), 1);
  EXPECT_EQ(um.Point_Bridge_Name(1), "Ny punktformig köldbrygga som nr1");
  EXPECT_EQ(um.Point_Bridge_Meas(1), kBridgeCountPerSquareM);
  EXPECT_EQ(um.Point_Bridge_Detalj(1), 1);
  for (Integer d = 0; d < 6; ++d) EXPECT_EQ(um.Point_Bridge_NumberPerDirection(d, 1), 0.0f);
  DropAddedBridgeGroup(um, BridgeFamily::Point, 1);
  EXPECT_EQ(um.Point_Bridge_Nr(), 0);

  // Area: counted only by the panel's OK.
  EXPECT_EQ(AddBridgeGroup(um, BridgeFamily::Area), 1);
  EXPECT_EQ(um.Area_Bridge_Nr(), 0);
  EXPECT_EQ(um.Area_Bridge_Name(1), "Ny ytformad köldbrygga som nr1");
  DropAddedBridgeGroup(um, BridgeFamily::Area, 1);
  EXPECT_EQ(AddBridgeGroup(um, BridgeFamily::Area), 1);
  typed = {"Pelare", "0.5", "2", {"1", "0", "0", "0", "0", "0"}};
  StoreBridgeGroup(um, BridgeFamily::Area, 1, true, typed);
  EXPECT_EQ(um.Area_Bridge_Nr(), 1);
  // U * A * n on the roof: 0.5 * 2 * 1 = 1 W/K.
  um.IntegratedCalc(0);
  EXPECT_NEAR(um.Area_Bridge_Direction_UA(0), 1.0, 1e-6);

  // An existing group is edited in place; a cancelled edit drops nothing.
  typed = {"Balkong 2", "0.08", "2.5", {"0", "4", "0", "0", "0", "0"}};
  StoreBridgeGroup(um, BridgeFamily::Linear, 1, false, typed);
  EXPECT_EQ(um.Length_Bridge_Nr(), 1);
  EXPECT_EQ(um.Length_Bridge_Uvalue(1), 0.08f);
  AddBridgeGroup(um, BridgeFamily::Linear);
  DropAddedBridgeGroup(um, BridgeFamily::Linear, 1);  // not the newest: kept
  EXPECT_EQ(um.Length_Bridge_Nr(), 2);
}

// A value, a length or a count that is no number, or no physical one, is refused with a message
// naming its box and range, and nothing of the group is written (not even its name).
TEST_F(ThermalBridgeGroupLists, AStoreThatCannotReadANumberWritesNothing) {
  struct Case {
    const char* value;
    const char* size;
    const char* count;
    const char* named;  // a part of the message: the box's caption and its range
  };
  // The captions of the linear panel: 4144 the psi, 4145 the length, 4146 the roof's count.
  const Case cases[] = {
      {"0.2", "1e300", "0", "Längd per brygga i meter"},              // beyond a Double: no number
      {"-600", "1", "0", "Värmegenomgångskoefficient per meter"},     // a negative psi lowers the loss
      {"0.2", "1e30", "0", "Längd per brygga i meter"},               // a length beyond any building
      {"0.2", "1", "abc", "Antal linjära köldbryggor för tak"},      // a count that is no number
      {"1e30", "1", "0", "W/°C,m"},                                   // the unit beside the range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + c.size + " " + c.count);
    UmClass um;
    LinearGroups(um, 1);
    BridgePanelTexts typed{"Ny", c.value, c.size, {c.count, "0", "0", "0", "0", "0"}};
    const std::string refusal = StoreBridgeGroup(um, BridgeFamily::Linear, 1, false, typed);
    EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
    EXPECT_EQ(um.Length_Bridge_Name(1), "L1");
    EXPECT_FLOAT_EQ(um.Length_Bridge_Uvalue(1), 0.1f);
  }
  UmClass um;
  LinearGroups(um, 1);
  BridgePanelTexts typed{"Ny", "0.2", "1", {"0", "0", "0", "0", "0", "0"}};
  EXPECT_EQ(StoreBridgeGroup(um, BridgeFamily::Linear, 0, true, typed), "");  // no group: nothing
  EXPECT_EQ(um.Length_Bridge_Nr(), 1);
}

TEST_F(ThermalBridgeGroupLists, DeleteMovesTheLaterGroupsDownAndAsksByName) {
  UmClass um;
  LinearGroups(um, 3);
  EXPECT_EQ(BridgeDeleteQuestion(um, BridgeFamily::Linear, 2), "Ny punktformig köldbrygga som nr2indata enligtL2");
  EXPECT_EQ(DeleteBridgeGroup(um, BridgeFamily::Linear, 2), 1);
  EXPECT_EQ(um.Length_Bridge_Nr(), 2);
  EXPECT_EQ(um.Length_Bridge_Name(2), "L3");
  EXPECT_FLOAT_EQ(um.Length_Bridge_Uvalue(2), 0.3f);
  EXPECT_EQ(um.Length_Bridge_Length(2), 3.0f);
  EXPECT_EQ(DeleteBridgeGroup(um, BridgeFamily::Linear, 3), 0);

  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Name(1, "Pelare");
  EXPECT_EQ(BridgeDeleteQuestion(um, BridgeFamily::Area, 1), "Vill du ta bort spec nr1indata enligtPelare");
  EXPECT_EQ(DeleteBridgeGroup(um, BridgeFamily::Area, 1), 1);
  EXPECT_EQ(um.Area_Bridge_Nr(), 0);
  EXPECT_EQ(DeleteBridgeGroup(um, BridgeFamily::Area, 1), 0);
}

TEST_F(ThermalBridgeGroupLists, ThePanelShowsTheEnteredQuantitiesAndTheFamilysUnits) {
  UmClass um;
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Name(1, "Per yta");
  um.SetLength_Bridge_Uvalue(1, 0.25f);
  um.SetLength_Bridge_Length(1, 1.5f);
  um.SetLength_Bridge_Meas(1, kBridgeCountPerSquareM);
  um.SetLength_Bridge_NumberPerDirection(1, 1, 0.05f);
  const BridgePanelTexts t = BridgeGroupPanel(um, BridgeFamily::Linear, 1);
  EXPECT_EQ(t.name, "Per yta");
  EXPECT_EQ(t.value, "0.25");
  EXPECT_EQ(t.size, "1.5");
  EXPECT_EQ(t.quantities, (std::array<std::string, 6>{"0", "0.05", "0", "0", "0", "0"}));
  const BridgePanelLayout& linear = BridgePanelLayoutOf(BridgeFamily::Linear);
  EXPECT_EQ(popt().Language().Strings(linear.directionUnitText), "[St]");
  EXPECT_EQ(popt().Language().Strings(linear.directionTexts[4]), "Antal linjära köldbryggor på norr fasad");
  const BridgePanelLayout& point = BridgePanelLayoutOf(BridgeFamily::Point);
  EXPECT_EQ(point.sizeText, 0);
  EXPECT_EQ(popt().Language().Strings(point.directionUnitText), "[st/m²]");
  EXPECT_EQ(popt().Language().Strings(point.directionTexts[3]), "Antal punktformiga köldbryggor på väster fasad  per yta");
  EXPECT_EQ(popt().Language().Strings(BridgePanelLayoutOf(BridgeFamily::Area).valueText),
            "Värmegenomgångskoefficientper m² brygga");
}

TEST_F(ThermalBridgeGroupLists, ASetIsTheSameOnlyWithTheSameGroupsAndFlag) {
  UmClass a;
  LinearGroups(a, 2);
  a.SetPoint_Bridge_Nr(1);
  UmClass b;
  b.CopyOf(a);
  EXPECT_TRUE(SameThermalBridges(a, b));
  b.SetLength_Bridge_Length(2, 2.5f);
  EXPECT_FALSE(SameThermalBridges(a, b));
  b.CopyOf(a);
  b.SetPoint_Bridge_Meas(1, kBridgeCountPerPart);
  EXPECT_FALSE(SameThermalBridges(a, b));
  b.CopyOf(a);
  b.Exist = a.Exist == 1 ? 0 : 1;
  EXPECT_FALSE(SameThermalBridges(a, b));
  b.CopyOf(a);
  AddBridgeGroup(b, BridgeFamily::Area);  // not counted: the same groups
  EXPECT_TRUE(SameThermalBridges(a, b));
}

}  // namespace
}  // namespace qn7
