// The measure editor's input panels: choosing a type switches the editor-wide controls; choosing a
// subtype shows the rows, captions, units and stored values of that type's panel; the value
// handlers store what is typed, refuse what is no number, and a rebuild never changes a stored
// value. Captions and units are the texts of the panels' tables, values worked by hand.
#include "economy/editor/measure_panels.h"
#include "economy/editor/measure_scopes.h"
#include "economy/editor/measure_editor_english.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "economy/measures/analysis_files.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/loads/qvv_class.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/started_program.h"
#include "support/two_roof_measures.h"

namespace qn7 {
namespace {

class MeasurePanelsTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  TotalAnalysClass a;
  ScriptedMessageBoxes shown;
  std::string d;

  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    a.SetCatalogueAndDefaults();
    d = currentLocaleSigns().decimal;
    Lv().Ll_Max_rumstyper = 1.0f;
  }
  // Measure 1 of the analysis made a measure of `type` and `subtype` with the stored values.
  TotalAnalysÅtgärdClass& Measure(Integer type, Integer subtype, const std::vector<std::pair<int, std::string>>& data = {}) {
    TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
    m = TotalAnalysÅtgärdClass();
    m.typ = type;
    m.UnderTyp = subtype;
    for (const auto& [k, text] : data) m.Data(k, text);
    return m;
  }
  // "a.b" with the system's decimal sign.
  std::string N(std::string s) const {
    const std::size_t p = s.find('.');
    if (p != std::string::npos) s.replace(p, 1, d);
    return s;
  }
};

TEST(MeasureNumberReading, CommaAndPointReadAlikeAndNumWritesTheSystemsSign) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& c : {Case{"1,5", 1.5}, {"1.5", 1.5}, {"12 500", 12500.0}, {"3,5 kW", 3.5}, {"abc", 0.0}, {"", 0.0},
                        {"1.2.3", 1.2}, {"1,234.5", 1.234}}) {
    EXPECT_DOUBLE_EQ(NumValueH(c.text), c.value) << c.text;
  }
  {
    ScopedLocaleSigns comma(swedishLocaleSigns());
    EXPECT_EQ(Num("2,50"), "2,5");
    EXPECT_EQ(Num("abc"), "0");
  }
  ScopedLocaleSigns point(defaultLocaleSigns());
  EXPECT_EQ(Num("2,50"), "2.5");
}

TEST_F(MeasurePanelsTest, ChoosingATypeSwitchesTheEditorWideControls) {
  Measure(2, 0, {});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(1));
  const MeasureScreen& s = panels.Screen();
  EXPECT_EQ(s.typeNr, "2");
  EXPECT_EQ(s.selTyp, 2);
  EXPECT_EQ(editor.Working().UnderTyp, 1);  // 0 brought into 1..5
  EXPECT_EQ(panels.Panel(1).subtypes.index, 0);
  EXPECT_EQ(panels.Panel(1).subtypes.entries.size(), 5u);
  EXPECT_TRUE(s.shareShown);
  EXPECT_TRUE(s.inputReady);
  EXPECT_FALSE(s.dayTypesEnabled);
  EXPECT_FALSE(s.horizonShown);

  editor.Working().UnderTyp = 9;  // beyond the five subtypes: the last
  ASSERT_TRUE(panels.ChooseType(1));
  EXPECT_EQ(editor.Working().UnderTyp, 5);
  EXPECT_EQ(panels.Panel(1).subtypes.index, 4);

  ASSERT_TRUE(panels.ChooseType(7));  // the heating system has no share of the building
  EXPECT_FALSE(panels.Screen().shareShown);
  ASSERT_TRUE(panels.ChooseType(2));
  EXPECT_TRUE(panels.Screen().shareShown);

  // Day types for the systems and the loads; detailed input for the losses and the person heat.
  struct DayCase {
    Integer type;
    bool days, detailed;
  };
  for (const DayCase& c : {DayCase{6, true, false}, {7, true, false}, {9, true, false}, {10, true, false},
                           {11, true, false}, {12, true, false}, {14, false, true}, {15, false, true}, {3, false, false},
                           {16, false, false}}) {
    editor.Working().Detajed_indata = 1;
    ASSERT_TRUE(panels.ChooseType(static_cast<Integer>(c.type - 1))) << c.type;
    EXPECT_EQ(panels.Screen().dayTypesEnabled, c.days) << c.type;
    EXPECT_EQ(panels.Screen().detailedEnabled, c.detailed) << c.type;
    EXPECT_EQ(editor.Working().Detajed_indata, c.detailed ? 1 : 0) << c.type;
  }
  EXPECT_TRUE(shown.Records().empty());
}

TEST_F(MeasurePanelsTest, ATypeWithoutSubtypesCoversTheWindowAndChangesNothingElse) {
  a.ÅtgärdsSubTypAntal(13) = 0;
  Measure(3, 1, {});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(2));
  for (Integer position : {Integer{12}, Integer{-1}}) {
    panels.Screen().inputReady = false;
    EXPECT_FALSE(panels.ChooseType(position));
    EXPECT_TRUE(panels.Screen().notImplementedShown);
    EXPECT_EQ(panels.Screen().selIndex, 2);  // the window panel and state stay
    EXPECT_EQ(editor.Working().typ, 3);
    EXPECT_FALSE(panels.Screen().inputReady);
  }
  ASSERT_TRUE(panels.ChooseType(2));
  EXPECT_FALSE(panels.Screen().notImplementedShown);
}

TEST_F(MeasurePanelsTest, RoomsZonesAndHorizonFollowTheType) {
  Measure(7, 1, {});
  a.Åtgärd(1).UseHorisont = 2;
  MeasureEditor editor(a, 1);
  {
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(6));
    EXPECT_FALSE(panels.Screen().roomEnabled);  // one room type, no composite building
    EXPECT_FALSE(panels.Screen().batchButtonShown);
    ASSERT_TRUE(panels.ChooseType(13));
    EXPECT_TRUE(panels.Screen().horizonShown);
    EXPECT_TRUE(panels.Screen().horizonFileShown);
  }
  MeasurePanels batch(editor, true, false);
  ASSERT_TRUE(batch.ChooseType(8));  // appliances on a composite building
  EXPECT_TRUE(batch.Screen().roomEnabled);
  EXPECT_TRUE(batch.Screen().batchEnabled);
  ASSERT_TRUE(batch.ChooseType(1));
  EXPECT_FALSE(batch.Screen().roomEnabled);
  EXPECT_FALSE(batch.Screen().horizonShown);
  Lv().Ll_Max_rumstyper = 3.0f;
  MeasurePanels rooms(editor, false, false);
  ASSERT_TRUE(rooms.ChooseType(6));
  EXPECT_TRUE(rooms.Screen().roomButtonShown);
}

// One row of a built panel: what shows and what it says.
struct RowCase {
  Integer type, subtype;
  int row;
  const char* caption;  // nullptr: the caption label is hidden
  const char* unit;     // nullptr: the unit label is hidden
  bool valueShown;
};

TEST_F(MeasurePanelsTest, EachSubtypeShowsItsRowsCaptionsAndUnits) {
  const char* U = "[W/m²·°C]";
  const RowCase cases[] = {
      {2, 1, 1, "Ange förhållande mellan nytt U-värde och gammalt", "[-]", true},
      {2, 2, 1, "Ange U-värde för material som adderas till vägg", U, true},
      {2, 3, 1, "Ange nytt U-värde för vägg", U, true},
      {2, 4, 1, "Ange förbättring av U-värde", "[%]", true},
      {2, 5, 1, "Ange mm mineralull(0.037) som adderas till fasaden", "[mm]", true},
      {2, 5, 2, "Minskning av luftläckage i byggnaden pga åtgärden", "[%]", true},
      {3, 1, 1, "Solfaktor", "[-]", true},
      {3, 1, 2, "U-värde", U, true},
      {3, 1, 3, "Glasandel", "[%]", true},
      {4, 2, 1, "Ange U-värde för material som adderas till tak", U, true},
      {4, 3, 1, "Ange nytt U-värde för tak", U, true},
      {4, 5, 1, "Ange mm mineralull(0.037) som adderas till taket", "[mm]", true},
      {5, 2, 1, "Ange U-värde för material som adderas till bottenplatta", U, true},
      {5, 3, 1, "Ange nytt U-värde för bottenplatta", U, true},
      {5, 5, 1, "Ange mm mineralull(0.037) som adderas till bottenplattan", "[mm]", true},
      {6, 1, 1, nullptr, nullptr, false},
      {6, 2, 1, "Ny Verkningsgrad", "[%]", true},
      {6, 3, 1, "Nytt maxflöde", "[l/s.m²]", true},
      {6, 3, 2, "minskning av SFP", nullptr, true},
      {6, 5, 2, "minskning av SFP", "[%]", true},
      {6, 3, 3, nullptr, nullptr, false},
      {7, 2, 1, "Dagtid sommar", "[W]", true},
      {7, 4, 4, "Nattid vinter", "[%]", true},
      {9, 1, 2, "Nattid sommar", "[-]", true},
      {9, 3, 3, "Dagtid vinter", "[W]", true},
      {15, 2, 1, "Dagtid sommar", "[W]", true},
      {8, 1, 1, "Ange fil till lagrat uppvärmningssystem", nullptr, true},
      {8, 2, 1, "Ange fil till lagrat uppvärmningssystemsdel", nullptr, true},
      {8, 2, 3, "Plats för ny enhet", nullptr, false},
      {8, 2, 4, "Gammal enhet att ta bort", nullptr, false},
      {8, 3, 1, nullptr, nullptr, false},
      {8, 3, 3, nullptr, nullptr, false},
      {8, 4, 4, nullptr, nullptr, false},
      {10, 1, 1, "Ökning av max Inomhustemperatur", "[°C]", true},
      {10, 1, 2, "Ökning av börvärde inomhus kyla", "[°C]", false},
      {10, 2, 3, "Min Inomhustemperatur", "[°C]", true},
      {10, 2, 5, nullptr, nullptr, true},
      {11, 1, 1, "Ange förhållande mellan ny varmvattenförbrukning och gammal", "[-]", true},
      {11, 2, 1, "Ange minskning av varmvattenförbrukning", "[kWh/år.m²]", true},
      {11, 3, 1, "Ange ny varmvattenförbrukning", "[kWh/år.m²]", true},
      {11, 4, 1, "Ange minskning av varmvattenförbrukning i procent", "[%]", true},
      {11, 4, 2, nullptr, nullptr, false},
      {12, 1, 1, "Direkt", "Solskydd vid låg temperatur", true},
      {12, 1, 2, "Diffus", "Solskydd vid hög temperatur", true},
      {12, 1, 3, "", "[-]", true},
      {12, 4, 4, "", "[%]", true},
      {12, 3, 5, "Temperatur", "[°C]", true},
      {12, 3, 6, "", "[°C]", true},
      {12, 2, 5, nullptr, nullptr, false},
      {14, 1, 1, "Absolut mängd extra radiatorvärme", "[kWh/år.m²]", true},
      {14, 1, 2, "Relativ mängd extra radiatorvärme", "[%]", false},
      {14, 1, 3, nullptr, nullptr, true},
      {16, 1, 1, "Ange minskning av läckage", "[-]", true},
      {16, 2, 1, "Ange minskning av läckage", "[oms/h]", true},
      {16, 3, 1, "Läckage vid liten tempdiff", "[oms/h]", true},
      {16, 3, 2, "Läckage vid stor tempdiff", "[oms/h]", true},
      {16, 4, 1, "Ange minskning av läckage", "[%]", true},
      {16, 4, 2, nullptr, nullptr, false},
      {17, 1, 1, "U-värde", U, true},
      {17, 1, 2, nullptr, nullptr, false},
      {17, 1, 3, nullptr, nullptr, false},
  };
  for (const RowCase& c : cases) {
    Measure(c.type, c.subtype, {});
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(static_cast<Integer>(c.type - 1))) << c.type;
    const PanelRow& r = panels.Panel(static_cast<Integer>(c.type - 1)).rows[static_cast<std::size_t>(c.row)];
    const std::string where = std::to_string(c.type) + "/" + std::to_string(c.subtype) + " row " + std::to_string(c.row);
    EXPECT_EQ(r.caption.shown, c.caption != nullptr) << where;
    if (c.caption != nullptr) {
      EXPECT_EQ(r.caption.text, c.caption) << where;
    }
    EXPECT_EQ(r.unit.shown, c.unit != nullptr) << where;
    if (c.unit != nullptr) {
      EXPECT_EQ(r.unit.text, c.unit) << where;
    }
    EXPECT_EQ(r.value.shown, c.valueShown) << where;
  }
  EXPECT_TRUE(shown.Records().empty());
}

TEST_F(MeasurePanelsTest, PanelsShowTheStoredValuesAndTheirLists) {
  {  // a new measure shows 0 everywhere; the manual unit lists select "%"
    Measure(1, 1, {{6, "1"}});
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(0));
    const MeasurePanel& p = panels.Panel(0);
    EXPECT_EQ(p.rows[1].value.text, "0");
    EXPECT_EQ(p.lists[1].entries, (std::vector<std::string>{"%", "MWh/år", "kWh/m².år"}));
    EXPECT_EQ(p.lists[1].index, 0);
    EXPECT_EQ(p.lists[2].index, 1);  // Data(6) = 1: MWh/år
    EXPECT_EQ(panels.Screen().subSelTyp, 1);
  }
  {  // a stored place beyond a list's entries shows no selection and stays stored
    Measure(1, 1, {{5, "7"}, {7, "2,6"}});
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(0));
    EXPECT_EQ(panels.Panel(0).lists[1].index, -1);
    EXPECT_EQ(panels.Panel(0).lists[3].index, 2);  // the leading number 2 (point only)
    EXPECT_EQ(editor.Working().Data(5), "7");
    Measure(8, 3, {{6, "30"}});
    MeasureEditor heating(a, 1);
    MeasurePanels hp(heating, false, false);
    ASSERT_TRUE(hp.ChooseType(7));
    EXPECT_EQ(hp.Panel(7).lists[2].index, -1);
    EXPECT_EQ(heating.Working().Data(6), "30");
  }
  {
    Measure(2, 4, {{1, "12,5"}});
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(1));
    EXPECT_EQ(panels.Panel(1).rows[1].value.text, N("12.5"));
  }
  {  // a stored file name as stored; the method list and its value box by Data(4)
    Measure(6, 1, {{1, "0012.50"}, {4, "2"}});
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(5));
    MeasurePanel& p = panels.Panel(5);
    EXPECT_EQ(p.rows[0].value.text, "0012.50");
    EXPECT_TRUE(p.fileButton.shown);
    EXPECT_FALSE(p.methodList.shown);
    ASSERT_TRUE(panels.ChooseSubtype(5, 3));  // subtype 4
    EXPECT_FALSE(p.rows[0].value.shown);
    EXPECT_TRUE(p.methodList.shown);
    EXPECT_EQ(p.methodList.index, 2);
    EXPECT_EQ(p.methodList.entries[2], "minskning enligt flödesminskning");
    EXPECT_FALSE(p.rows[2].value.shown);
    EXPECT_EQ(editor.Working().Data(1), "0012.50");  // type 6 skips the refresh of the first value
  }
  {  // the heating system: 26 places, the stored place, the path as stored
    Measure(8, 3, {{1, "C:/sys/a.qnh"}, {6, "7"}});
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(7));
    MeasurePanel& p = panels.Panel(7);
    EXPECT_EQ(p.lists[2].entries.size(), 26u);
    EXPECT_EQ(p.lists[2].entries[0], "Ta inte bort något system");
    EXPECT_EQ(p.lists[2].entries[25], "enhet på plats nr 25");
    EXPECT_EQ(p.lists[2].index, 7);
    EXPECT_FALSE(p.lists[1].shown);
    EXPECT_FALSE(p.fileButton.shown);
    ASSERT_TRUE(panels.ChooseSubtype(7, 1));  // subtype 2 shows both lists
    EXPECT_TRUE(p.lists[1].shown);
    EXPECT_EQ(p.lists[1].index, 0);
    EXPECT_EQ(p.lists[1].entries[3], "på plats nr 3");
    ASSERT_TRUE(panels.ChooseSubtype(7, 0));
    EXPECT_FALSE(p.lists[1].shown);
    EXPECT_FALSE(p.lists[2].shown);
    EXPECT_EQ(p.rows[1].value.text, "C:/sys/a.qnh");
    EXPECT_EQ(editor.Working().Data(1), "C:/sys/a.qnh");
  }
  EXPECT_TRUE(shown.Records().empty());
}

TEST_F(MeasurePanelsTest, ColumnsAndRowCaptionsFollowTheStoredTicksWithoutChangingThem) {
  struct Case {
    const char* tick1;
    const char* tick2;
    bool two;
    Integer unitLeft;
    const char* firstRow;
  };
  for (Integer type : {Integer{7}, Integer{9}, Integer{15}}) {
    for (const Case& c : {Case{"0", "0", false, 5520, "Dagtid sommar"}, {"1", "0", false, 5520, "Dagtid vardag"},
                          {"0", "1", true, 6600, "Dagtid vardag"}, {"1", "1", true, 6600, "Dagtid vardag"}}) {
      Measure(type, 2, {{5, "7"}, {9, c.tick1}, {10, c.tick2}});
      MeasureEditor editor(a, 1);
      MeasurePanels panels(editor, false, false);
      ASSERT_TRUE(panels.ChooseType(static_cast<Integer>(type - 1)));
      const MeasurePanel& p = panels.Panel(static_cast<Integer>(type - 1));
      const std::string where = std::to_string(type) + " " + c.tick1 + c.tick2;
      EXPECT_EQ(p.head1.shown, c.two) << where;
      EXPECT_EQ(p.rows[5].value.shown, c.two) << where;
      EXPECT_EQ(p.rows[5].value.text, "7") << where;
      EXPECT_EQ(p.rows[1].unitLeft, c.unitLeft) << where;
      EXPECT_EQ(p.rows[1].caption.text, c.firstRow) << where;
      EXPECT_EQ(p.check.value, std::string(c.tick1) == "1" ? 1 : 0) << where;
      EXPECT_EQ(editor.Working().Data(9), c.tick1) << where;
      EXPECT_EQ(editor.Working().Data(10), c.tick2) << where;
    }
  }
  // A user's tick stores both boxes and rebuilds the grid.
  Measure(7, 1, {});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(6));
  panels.ClickCheck(6, 2, 1);
  EXPECT_EQ(editor.Working().Data(10), "1");
  EXPECT_EQ(editor.Working().Data(9), "0");
  EXPECT_TRUE(panels.Panel(6).head2.shown);
  EXPECT_EQ(panels.Panel(6).rows[4].caption.text, "Nattid helg");
  EXPECT_EQ(panels.Panel(6).description.text, "Ange faktor för minskad elförbrukning");
}

TEST_F(MeasurePanelsTest, TheIndoorClimateShowsTheHolidayColumnByItsTick) {
  Measure(10, 2, {{1, "26"}, {2, "27"}, {7, "0"}});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(9));
  MeasurePanel& p = panels.Panel(9);
  EXPECT_FALSE(p.rows[2].value.shown);
  EXPECT_EQ(p.rows[2].value.text, "27");
  EXPECT_EQ(p.rows[1].unitLeft, kPanelSecondColumnLeft);  // where the holiday column would begin
  panels.ClickCheck(9, 1, 1);
  EXPECT_EQ(editor.Working().Data(7), "1");
  EXPECT_TRUE(p.rows[2].value.shown);
  EXPECT_TRUE(p.head2.shown);
  EXPECT_EQ(p.rows[1].unitLeft, 2 * 5520 - 4320);  // one column step right of the holiday column
}

TEST_F(MeasurePanelsTest, TheLossesPanelKeepsItsCoveredValuesAndStoresItsTicks) {
  std::vector<std::pair<int, std::string>> data;
  for (int k = 1; k <= 16; ++k) data.emplace_back(k, std::to_string(10 + k));
  data.emplace_back(17, "0");
  Measure(14, 1, data);
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(13));
  MeasurePanel& p = panels.Panel(13);
  for (int k = 5; k <= 16; ++k) {
    EXPECT_EQ(p.rows[static_cast<std::size_t>(k)].value.text, std::to_string(10 + k)) << k;
    EXPECT_EQ(editor.Working().Data(k), std::to_string(10 + k)) << k;
  }
  EXPECT_FALSE(p.rows[2].value.shown);  // night boxes hidden without the tick
  EXPECT_FALSE(p.head1.shown);
  EXPECT_TRUE(p.cover);
  panels.ClickCheck(13, 1, 1);
  EXPECT_TRUE(p.rows[2].value.shown);
  EXPECT_TRUE(p.rows[16].value.shown);
  EXPECT_TRUE(p.head2.shown);
  EXPECT_EQ(editor.Working().Data(17), "1");
  for (int k = 2; k <= 16; ++k) EXPECT_EQ(editor.Working().Data(k), std::to_string(10 + k)) << k;
  ASSERT_TRUE(panels.SetDataText(13, 12, "-9999"));
  EXPECT_EQ(editor.Working().Data(12), "-9999");
  panels.ClickCheck(13, 2, 1);
  EXPECT_EQ(editor.Working().Data(18), "1");
  ASSERT_TRUE(panels.ChooseType(13));  // a rebuild shows the stored ticks
  EXPECT_EQ(p.check.value, 1);
  EXPECT_EQ(p.check2.value, 1);
  EXPECT_TRUE(p.rows[2].value.shown);
}

TEST_F(MeasurePanelsTest, SubtypesAnotherPanelDoesNotKnowAreReportedAndChangeNothing) {
  Measure(17, 1, {});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(16));
  const PanelRow before = panels.Panel(16).rows[1];
  EXPECT_FALSE(panels.ChooseSubtype(16, 1));
  EXPECT_EQ(shown.Prompts(), (std::vector<std::string>{"Fel i initsiering av meny Typ =17 Undertyp =2"}));
  EXPECT_EQ(panels.Panel(16).rows[1].caption.text, before.caption.text);
  ASSERT_TRUE(panels.ChooseType(1));
  EXPECT_FALSE(panels.ChooseSubtype(1, -1));  // no entry chosen
  EXPECT_EQ(shown.Prompts().back(), "Fel i initsiering av meny Typ =2 Undertyp =0");
  // Shading: the temperature rows of subtype 3 go again with subtype 4.
  Measure(12, 3, {});
  MeasureEditor shading(a, 1);
  MeasurePanels sp(shading, false, false);
  ASSERT_TRUE(sp.ChooseType(11));
  EXPECT_TRUE(sp.Panel(11).rows[5].value.shown);
  ASSERT_TRUE(sp.ChooseSubtype(11, 3));
  EXPECT_FALSE(sp.Panel(11).rows[5].value.shown);
  EXPECT_FALSE(sp.Panel(11).rows[6].caption.shown);
  EXPECT_EQ(sp.Panel(11).rows[3].unit.text, "[%]");
  EXPECT_EQ(sp.Panel(11).rows[4].unit.text, "[%]");
}

TEST_F(MeasurePanelsTest, RowsOutsideTheirRangeAreReportedWithTheirNumber) {
  Measure(2, 1, {});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(1));
  panels.showit(3, 1, "C", "V", "U", 0);
  EXPECT_TRUE(panels.Panel(1).rows[3].value.shown);
  EXPECT_FALSE(panels.Panel(1).rows[3].caption.shown);  // row 0 leaves the captions
  panels.Hideit(7, 1);
  panels.showit(17, 1, "C", "V", "U", 2);
  ASSERT_EQ(shown.Records().size(), 2u);
  EXPECT_EQ(shown.Records()[0].prompt, "Wrong index in TotalAnalyticAss:Show:Step7");
  EXPECT_EQ(shown.Records()[0].title, "QN7-2017-TotalAnalyticAss:Show");
  EXPECT_EQ(panels.Panel(1).rows[2].caption.text, "C");  // the captions are set before the message
}

TEST_F(MeasurePanelsTest, TypedValuesReachTheMeasureOnlyOnceThePanelIsReady) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);  // the message quotes what was typed
  Bv().Bv_Roof[2] = 0.5f;
  Measure(4, 5, {{1, "10"}});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(3));
  // 37 mm of wool at 0.037 W/m·°C: R = 1, the layer alone 1.000, in series 1/(1/0.5 + 1) = 0.33.
  ASSERT_TRUE(panels.SetDataText(3, 1, "37"));
  EXPECT_EQ(editor.Working().Data(1), "37");
  EXPECT_EQ(panels.Panel(3).help, "Gammalt U-värde är " + N("0.50") + " [W/m²·°C] Nytt U-värde (med tillägg av " + N("1.000") + ") blir " +
                                      N("0.33") + " [W/m²·°C]");
  // A text that is no number is refused: the measure keeps its value, the box the text for a
  // correction.
  EXPECT_FALSE(panels.SetDataText(3, 1, "abc"));
  EXPECT_EQ(editor.Working().Data(1), "37");
  EXPECT_EQ(panels.Panel(3).rows[1].value.text, "abc");
  ASSERT_EQ(shown.MsgBoxCount(), 1u);
  EXPECT_NE(shown.Prompts()[0].find("abc"), std::string::npos);

  // While the panel is being filled a later box stores nothing but still refreshes the text.
  Measure(3, 1, {{2, "2"}});
  Bv().Bv_Window(0, 2) = 2.0f;
  MeasureEditor windows(a, 1);
  MeasurePanels wp(windows, false, false);
  ASSERT_TRUE(wp.ChooseType(2));
  EXPECT_EQ(wp.Panel(2).help, "Gammalt U-värde är " + N("2.00") + " [W/m²·°C] Nytt U-värde blir " + N("2.00") + " [W/m²·°C]");
  Bv().Bv_Window(0, 2) = 3.0f;
  wp.Screen().inputReady = false;
  ASSERT_TRUE(wp.SetDataText(2, 3, "70"));
  EXPECT_EQ(windows.Working().Data(3), "0");
  EXPECT_EQ(wp.Panel(2).help, "Gammalt U-värde är " + N("3.00") + " [W/m²·°C] Nytt U-värde blir " + N("2.00") + " [W/m²·°C]");
  wp.Screen().inputReady = true;
  ASSERT_TRUE(wp.SetDataText(2, 2, "1,2"));
  EXPECT_EQ(windows.Working().Data(2), N("1.2"));
  EXPECT_EQ(wp.Panel(2).help, "Gammalt U-värde är " + N("3.00") + " [W/m²·°C] Nytt U-värde blir " + N("1.20") + " [W/m²·°C]");
}

TEST_F(MeasurePanelsTest, SharesListsAndTheBuildingsValuesStoreAsTyped) {
  Bv().Bv_Roof[2] = 0.25f;
  Measure(3, 1, {});
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(2));
  ASSERT_TRUE(panels.SetFacadePart(2, 2, "0,5"));
  EXPECT_FLOAT_EQ(editor.Working().fasad(2), 0.5f);
  EXPECT_FALSE(panels.SetFacadePart(2, 3, "1,5"));  // a share is 0..1
  EXPECT_FLOAT_EQ(editor.Working().fasad(3), 1.0f);
  EXPECT_FALSE(panels.SetRoofPart(2, "x"));
  EXPECT_FLOAT_EQ(editor.Working().ROOF, 1.0f);
  ASSERT_TRUE(panels.SetRoofPart(2, "0.75"));
  EXPECT_FLOAT_EQ(editor.Working().ROOF, 0.75f);
  EXPECT_EQ(shown.MsgBoxCount(), 2u);

  // The roof as it is: a ratio of new to old U-value of 1 for subtype 1, the roof's own U-value
  // where a new U-value is asked (subtype 3); no layer added leaves it as it is (subtype 2).
  Measure(4, 1, {});
  MeasureEditor roof(a, 1);
  MeasurePanels rp(roof, false, false);
  ASSERT_TRUE(rp.ChooseType(3));
  ASSERT_TRUE(rp.CanInsertCurrentValues(3));
  rp.InsertCurrentValues(3);
  EXPECT_EQ(rp.Panel(3).rows[1].value.text, "1");
  EXPECT_DOUBLE_EQ(NumValueH(roof.Working().Data(1)), 1.0);
  ASSERT_TRUE(rp.ChooseSubtype(3, 2));
  ASSERT_TRUE(rp.CanInsertCurrentValues(3));
  rp.InsertCurrentValues(3);
  EXPECT_EQ(rp.Panel(3).rows[1].value.text, N("0.25"));
  EXPECT_DOUBLE_EQ(NumValueH(roof.Working().Data(1)), 0.25);
  ASSERT_TRUE(rp.ChooseSubtype(3, 1));
  EXPECT_FALSE(rp.CanInsertCurrentValues(3));

  // Each manual unit list keeps its row's unit, the third too.
  Measure(1, 1, {});
  MeasureEditor manual(a, 1);
  MeasurePanels mp(manual, false, false);
  ASSERT_TRUE(mp.ChooseType(0));
  mp.ChooseDataList(0, 1, 2);
  mp.ChooseDataList(0, 3, 1);
  EXPECT_EQ(manual.Working().Data(5), "2");
  EXPECT_EQ(manual.Working().Data(7), "1");

  // Doors: half the south doors at U 1 beside old doors at U 2 give 0.5 × 1 + 0.5 × 2 = 1.5.
  for (int n = 0; n < 4; ++n) Bv().Bv_PortUVal[n] = 2.0f;
  Measure(17, 1, {});
  MeasureEditor doors(a, 1);
  MeasurePanels dp(doors, false, false);
  ASSERT_TRUE(dp.ChooseType(16));
  ASSERT_TRUE(dp.SetFacadePart(16, 1, "0,5"));
  ASSERT_TRUE(dp.SetDataText(16, 1, "1"));
  EXPECT_EQ(dp.Panel(16).doorTexts[0], "U-värde=" + N("1.50"));
  EXPECT_EQ(dp.Panel(16).doorTexts[1], "U-värde=" + N("1.00"));  // share 1: all new doors
}

// A new manual measure: its subtype "Manuell indata" already names the type "Manuell", which the
// name then holds once.
TEST_F(MeasurePanelsTest, ANewManualMeasureNamesItsTypeOnce) {
  MeasureEditor editor(a, static_cast<Integer>(a.AntalÅtgärder + 1));
  MeasurePanels panels(editor, false, true);
  ASSERT_TRUE(panels.ChooseType(0));
  ASSERT_TRUE(panels.ChooseSubtype(0, 0));
  EXPECT_EQ(editor.Working().Namn, "Manuell indata");
  ASSERT_TRUE(panels.ChooseSubtype(0, 1));
  EXPECT_EQ(editor.Working().Namn, "Manuell indata (specifierat för olika delar)");
  // The English program names it in English.
  popt().Language().LanguageName = "english";
  ASSERT_TRUE(panels.ChooseSubtype(0, 0));
  EXPECT_EQ(editor.Working().Namn, "Manual input");
  ASSERT_TRUE(panels.ChooseSubtype(0, 1));
  EXPECT_EQ(editor.Working().Namn, "Manual input (given by part)");
  popt().Language().LanguageName = "svenska";
}

TEST_F(MeasurePanelsTest, NamesDayTypesAndDetailFollowTheUsersChoices) {
  const Integer n = a.AntalÅtgärder;
  MeasureEditor editor(a, static_cast<Integer>(n + 1));
  MeasurePanels panels(editor, false, true);
  ASSERT_TRUE(panels.ChooseType(1));
  ASSERT_TRUE(panels.ChooseSubtype(1, 2));
  EXPECT_EQ(editor.Working().Namn, a.GetÅtgärdsTypNamn(2, 0) + " Ange nytt uvärde");
  panels.NameFocused();
  editor.SetName("Egen");
  ASSERT_TRUE(panels.ChooseSubtype(1, 0));
  EXPECT_EQ(editor.Working().Namn, "Egen");

  ASSERT_TRUE(panels.ChooseType(5));
  panels.SetAutoName(true);
  panels.SetFileText(5, "/hus/system/FTX ny.qns");
  EXPECT_EQ(editor.Working().Data(1), "/hus/system/FTX ny.qns");
  EXPECT_EQ(editor.Working().Namn, a.GetÅtgärdsTypNamn(6, 0) + " Byte av ventilationssystem FTX ny");

  panels.ClickDayType(false, 1);  // weekends only
  EXPECT_EQ(editor.Working().WeekEndAction, 1);
  EXPECT_EQ(editor.Working().WorkDayAction, 0);
  EXPECT_FALSE(panels.Screen().workDayEnabled);
  panels.ClickDayType(false, 0);
  EXPECT_TRUE(panels.Screen().workDayEnabled);
  EXPECT_EQ(editor.Working().WorkDayAction, 0);

  ASSERT_TRUE(panels.ChooseType(13));
  panels.ClickDetailed(1);
  EXPECT_EQ(editor.Working().Detajed_indata, 1);
  EXPECT_TRUE(panels.Screen().detailButtonShown);
  panels.ClickDetailed(0);
  EXPECT_FALSE(panels.Screen().detailButtonShown);
  EXPECT_EQ(a.AntalÅtgärder, n);  // nothing reaches the analysis before OK
}

TEST_F(MeasurePanelsTest, RoomTypesFillColumnsOfTwentyAfterAFirstOfTwentyOne) {
  Lv().Ll_Max_rumstyper = 25.0f;
  Ps().Ps_Typename[22] = "Kontor";
  TotalAnalysÅtgärdClass& m = Measure(7, 1);
  m.RumVal(22, 1.0f);
  const std::vector<RoomBox> boxes = RoomBoxes(m);
  ASSERT_EQ(boxes.size(), 25u);
  // Box n in column c and row r stands at left 5000c + 200 and top 400r + 200 twips.
  EXPECT_EQ(boxes[20].left, 200);
  EXPECT_EQ(boxes[20].top, 400 * 20 + 200);
  EXPECT_EQ(boxes[21].left, 5200);
  EXPECT_EQ(boxes[21].top, 200);
  EXPECT_EQ(boxes[24].top, 400 * 3 + 200);
  EXPECT_EQ(boxes[21].caption, "Rumstyp 22 Kontor");
  EXPECT_EQ(boxes[21].value, 1);
  // In English the box says what it is in English; the room type keeps the name it was given.
  popt().Language().LanguageName = "English";
  EXPECT_EQ(RoomBoxes(m)[21].caption, "Room type 22 Kontor");
  popt().Language().LanguageName = "svenska";
  std::vector<RoomBox> ticked = boxes;
  ticked[21].value = 0;
  ticked[3].value = 1;
  StoreRoomBoxes(m, ticked);
  EXPECT_EQ(m.RumVal(22), 0.0f);  // unticked boxes store 0 too
  EXPECT_EQ(m.RumVal(4), 1.0f);
  Lv().Ll_Max_rumstyper = 300.0f;  // beyond the names' table: no more boxes than names
  EXPECT_EQ(RoomBoxes(m).size(), static_cast<std::size_t>(kMostRoomBoxes));
}

TEST_F(MeasurePanelsTest, ZonesShowTheAreasProjectFilesAndDetailsRefuseWhatIsNoNumber) {
  EXPECT_EQ(ShortName("C:\\Hus\\Kontor.qn7"), "Kontor");
  EXPECT_EQ(ShortName("hus/Skola.QN7"), "Skola");
  EXPECT_EQ(ShortName("Villa"), "Villa");
  Bv().Bv_BatchFiler(1, 2).Filname = "/zon/Vinge.qn7";
  const ZoneGrid grid = Zones(3, 2);
  EXPECT_EQ(grid.areas, 3);
  EXPECT_EQ(grid.times, 2);
  ASSERT_EQ(grid.areaCaptions.size(), 3u);
  EXPECT_EQ(grid.areaCaptions[1], "Zon area 2 : Vinge");
  EXPECT_EQ(Zones(12, 9).areas, 10);  // the measure keeps ten area and seven time zones
  EXPECT_EQ(Zones(12, 9).times, 7);

  TotalAnalysÅtgärdClass& m = Measure(14, 1);
  const std::vector<DetailRow> rows = DetailRows(m);
  ASSERT_EQ(static_cast<Integer>(rows.size()), m.AntalDetaljer());
  // Figures in every row's range (an optical efficiency is 0..1).
  std::vector<std::string> values(rows.size(), "0,5");
  values[1] = "x";
  const Single before = m.Detalj(1);
  EXPECT_FALSE(StoreDetailRows(m, values));
  EXPECT_EQ(m.Detalj(1), before);  // nothing stored
  EXPECT_EQ(shown.MsgBoxCount(), 1u);
  values[1] = "1,5";
  ASSERT_TRUE(StoreDetailRows(m, values));
  EXPECT_FLOAT_EQ(m.Detalj(2), 1.5f);

  // The information screen's OK on the losses panel stores what the panel shows.
  for (int k = 1; k <= 16; ++k) m.Data(k, std::to_string(k));
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(13));
  StoreInformation(editor.Working(), "Info", "Ref", panels);
  EXPECT_EQ(editor.Working().Help(3), "Info");
  EXPECT_EQ(editor.Working().Help(2), "Ref");
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(editor.Working().Data(k), std::to_string(k)) << k;
  EXPECT_EQ(editor.Working().Data(17), "0");
}

// Each row refuses what the quantity of its unit cannot be (U-values 0..10, percentages 0..100,
// factors on radiation 0..1, indoor temperatures −60..60 °C, leakage 0..50 changes an hour, and
// no number at all) with a message that starts with the row's caption, and keeps the measure's
// value; a figure in range is taken.
TEST_F(MeasurePanelsTest, EachRowRefusesAFigureOutsideWhatItsUnitHoldsAndTakesOneInside) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  struct Case {
    Integer type, subtype;
    std::vector<std::pair<int, std::string>> data;
    int row;
    const char* caption;
    std::vector<const char*> refused;
    const char* taken;
    double value;
  };
  const Case cases[] = {
      // no part that is there lets all heat through: a U-value of 0 was taken
      {2, 3, {}, 1, "Ange nytt U-värde för vägg", {"", "abc", "-0,1", "0", "10,5", "1e30"}, "0,3", 0.3},
      {2, 2, {}, 1, "Ange U-värde för material som adderas till vägg", {"0", "-1"}, "0,5", 0.5},
      {2, 4, {}, 1, "Ange förbättring av U-värde", {"-1", "101"}, "30", 30.0},
      {2, 5, {}, 1, "Ange mm mineralull(0.037) som adderas till fasaden", {"-10", "1e30"}, "100", 100.0},
      {2, 1, {}, 2, "Minskning av luftläckage i byggnaden pga åtgärden", {"-5", "120"}, "20", 20.0},
      // a wall, roof or slab that is there keeps a U-value above 0, as the construction window
      // has it: no ratio of new to old of 0, no improvement of 100 %, no new U-value or added
      // layer of U 0 (a ratio of 0,001 and 99,9 % are parts that let little through, taken)
      {2, 1, {}, 1, "Ange förhållande mellan nytt U-värde och gammalt", {"0", "-0,5", "10,5"}, "0,001", 0.001},
      {4, 1, {}, 1, "Ange förhållande mellan nytt U-värde och gammalt", {"0", "-1"}, "0,5", 0.5},
      {5, 1, {}, 1, "Ange förhållande mellan nytt U-värde och gammalt", {"0", "0,0"}, "1", 1.0},
      {2, 4, {}, 1, "Ange förbättring av U-värde", {"100", "100,0", "-0,1"}, "99,9", 99.9},
      {4, 4, {}, 1, "Ange förbättring av U-värde", {"100", "150"}, "0", 0.0},
      {5, 4, {}, 1, "Ange förbättring av U-värde", {"100"}, "50", 50.0},
      {4, 3, {}, 1, "Ange nytt U-värde för tak", {"0", "-0,1"}, "0,1", 0.1},
      {5, 3, {}, 1, "Ange nytt U-värde för bottenplatta", {"0"}, "0,2", 0.2},
      {4, 2, {}, 1, "Ange U-värde för material som adderas till tak", {"0"}, "0,3", 0.3},
      {5, 2, {}, 1, "Ange U-värde för material som adderas till bottenplatta", {"0"}, "0,3", 0.3},
      {4, 5, {}, 1, "Ange mm mineralull(0.037) som adderas till taket", {"-1"}, "0", 0.0},
      {5, 5, {}, 1, "Ange mm mineralull(0.037) som adderas till bottenplattan", {"-1"}, "200", 200.0},
      {3, 1, {}, 1, "Solfaktor", {"1,1", "-0,2"}, "0.45", 0.45},
      {3, 1, {}, 2, "U-värde", {"0", "-1", "10,5"}, "1,1", 1.1},
      {3, 1, {}, 3, "Glasandel", {"100,5"}, "80", 80.0},
      {6, 2, {}, 1, "Ny Verkningsgrad", {"-1", "150"}, "80", 80.0},
      {6, 3, {}, 1, "Nytt maxflöde", {"-0,5"}, "1,2", 1.2},
      {6, 3, {{4, "0"}}, 2, "minskning av SFP", {"25", "-1"}, "1,5", 1.5},
      {7, 4, {}, 1, "Dagtid sommar", {"101", "-1"}, "25", 25.0},
      {7, 2, {}, 5, "Dagtid sommar", {"-100"}, "500", 500.0},
      {10, 2, {}, 1, "Max Inomhustemperatur", {"61", "-61"}, "26", 26.0},
      {10, 1, {}, 2, "Ökning av max Inomhustemperatur", {"70"}, "-2", -2.0},
      {11, 4, {}, 1, "Ange minskning av varmvattenförbrukning i procent", {"-1", "101"}, "10", 10.0},
      {12, 1, {}, 1, "Direkt", {"1,5", "-0,5"}, "0,6", 0.6},
      {12, 3, {}, 5, "Temperatur", {"61"}, "15", 15.0},
      // -9999 leaves the building's losses as they are
      {14, 1, {}, 1, "Absolut mängd extra radiatorvärme", {"abc", "1e30"}, "-9999", -9999.0},
      {14, 1, {}, 3, "Relativ mängd extra radiatorvärme", {"1e30"}, "-9999", -9999.0},
      // the night boxes and the covered pairs: in turn an absolute extra heat (0..10 000 kWh/m²)
      // and a relative one (0..100 %), as the losses window takes them
      {14, 1, {}, 2, "Absolut mängd extra radiatorvärme", {"-600", "-0,5", "10001"}, "12", 12.0},
      {14, 1, {}, 4, "Relativ mängd extra radiatorvärme", {"-600", "101"}, "50", 50.0},
      {14, 1, {}, 7, "Förluster", {"-1", "100,5"}, "-9999", -9999.0},
      {14, 1, {}, 9, "Förluster", {"-600"}, "5", 5.0},
      {14, 1, {}, 16, "Förluster", {"150"}, "100", 100.0},
      {16, 2, {}, 1, "Ange minskning av läckage", {"-0,1", "51"}, "0,3", 0.3},
      {16, 3, {}, 2, "Läckage vid stor tempdiff", {"60"}, "1,5", 1.5},
      {17, 1, {}, 1, "U-värde", {"-1", "0", "12"}, "1,2", 1.2},
      // a saving in percent of the use; without a unit one in MWh a year, a use added negative
      {1, 1, {{5, "0"}}, 1, "Besparing av värme", {"150", "-101"}, "20", 20.0},
      {1, 1, {}, 1, "Besparing av värme", {"1e30", "abc"}, "-50", -50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype) + " row " + std::to_string(c.row));
    Measure(c.type, c.subtype, c.data);
    a.Åtgärd(1).Data(c.row, "7");
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(static_cast<Integer>(c.type - 1)));
    const Integer index = static_cast<Integer>(c.type - 1);
    for (const char* text : c.refused) {
      SCOPED_TRACE(text);
      shown.Clear();
      EXPECT_FALSE(panels.SetDataText(index, c.row, text));
      ASSERT_EQ(shown.Prompts().size(), 1u);
      EXPECT_EQ(shown.Prompts()[0].rfind(std::string(c.caption) + ":\n", 0), 0u) << shown.Prompts()[0];
      EXPECT_EQ(NumValueH(editor.Working().Data(c.row)), 7.0);
    }
    shown.Clear();
    ASSERT_TRUE(panels.SetDataText(index, c.row, c.taken));
    EXPECT_EQ(shown.MsgBoxCount(), 0u);
    EXPECT_NEAR(NumValueH(editor.Working().Data(c.row)), c.value, 1e-6);
  }
}

// The editor's OK refuses while a box of the panel shown holds a refused text, and writes
// nothing; a correction, or a rebuild from the measure (another type chosen and back), ends it.
TEST_F(MeasurePanelsTest, OkWritesNothingWhileABoxOfThePanelShownHoldsARefusedText) {
  const Single north = Measure(2, 3, {{1, "0.3"}}).fasad(4);
  MeasureEditor editor(a, 1);
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(1));
  EXPECT_FALSE(panels.SetDataText(1, 1, "-0,2"));  // a U-value is 0..10
  EXPECT_FALSE(panels.SetFacadePart(1, 4, "1,5"));  // a share 0..1
  shown.Clear();
  EXPECT_FALSE(panels.Ok());
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0].rfind("Ange nytt U-värde för vägg:\n", 0), 0u) << shown.Prompts()[0];
  ASSERT_TRUE(panels.SetDataText(1, 1, "0,2"));
  shown.Clear();
  EXPECT_FALSE(panels.Ok());
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0].rfind("Norr:\n", 0), 0u) << shown.Prompts()[0];
  EXPECT_EQ(a.Åtgärd(1).Data(1), "0.3");
  EXPECT_EQ(a.Åtgärd(1).fasad(4), north);
  // The window panel shown: the wall panel's refused share is not the measure's any more. The
  // window's own boxes, never typed in, are judged as typed ones: the measure held no window
  // U-value, and none is refused until one is typed.
  ASSERT_TRUE(panels.ChooseType(2));
  shown.Clear();
  EXPECT_FALSE(panels.Ok());
  ASSERT_EQ(shown.Prompts().size(), 1u);
  ASSERT_TRUE(panels.SetDataText(2, 2, N("1.2")));
  ASSERT_TRUE(panels.SetDataText(2, 3, "30"));
  ASSERT_TRUE(panels.Ok());
  EXPECT_EQ(a.Åtgärd(1).typ, 3);
  EXPECT_EQ(NumValueH(a.Åtgärd(1).Data(1)), 0.2);
}

// A new window measure opens with the building's window as the Fönster window shows it (its
// solar factor, U-value and glazed share), and a window of solar factor 0, U-value 0 and 0 % glass,
// which the Fönster window refuses, is refused at OK and never stored.
TEST_F(MeasurePanelsTest, ANewWindowMeasureStartsFromTheBuildingAndAWindowOfZerosIsRefused) {
  const Integer before = a.AntalÅtgärder;
  MeasureEditor editor(a, before + 1);
  ASSERT_TRUE(editor.IsNew());
  MeasurePanels panels(editor, false, false);
  ASSERT_TRUE(panels.ChooseType(2));
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NE(Bv().Bv_Window(0, k), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(NumValueH(panels.Panel(2).rows[static_cast<std::size_t>(k)].value.text)), Bv().Bv_Window(0, k));
  }
  shown.Clear();
  for (int k = 1; k <= 3; ++k) panels.SetDataText(2, k, "0");
  shown.Clear();
  EXPECT_FALSE(panels.Ok());
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(a.AntalÅtgärder, before);
}

// A measure that would leave a wall, roof or slab at U 0 is refused at OK whichever way it is
// stated, with the box, its range and unit, and the analysis on disk and in memory stay as they
// were, byte for byte.
TEST_F(MeasurePanelsTest, AMeasureThatWouldTakeAPartsUValueToZeroIsRefusedAndTheFileStaysAsItWas) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  test::ScratchFolder folder;
  const std::string path = (folder.path() / "analys.tot").string();
  test::TwoRoofMeasures(a);
  ASSERT_TRUE(SaveAnalysis(a, 0, path));
  const std::string before = test::ReadFile(path);
  ASSERT_FALSE(before.empty());
  struct Case {
    Integer type, subtype;
    const char* text;
    const char* message;  // the refusal's start: the box and its range
  };
  const Case cases[] = {
      {2, 1, "0", "Ange förhållande mellan nytt U-värde och gammalt:\n"},
      {4, 1, "0", "Ange förhållande mellan nytt U-värde och gammalt:\n"},
      {5, 1, "0", "Ange förhållande mellan nytt U-värde och gammalt:\n"},
      {2, 4, "100", "Ange förbättring av U-värde:\n"},
      {4, 4, "100", "Ange förbättring av U-värde:\n"},
      {5, 4, "100", "Ange förbättring av U-värde:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype) + " " + c.text);
    for (const Integer number : {Integer{1}, Integer{3}}) {  // a measure edited, a new one
      SCOPED_TRACE(number);
      MeasureEditor editor(a, number);
      MeasurePanels panels(editor, false, number == 3);
      const Integer index = static_cast<Integer>(c.type - 1);
      ASSERT_TRUE(panels.ChooseType(index));
      ASSERT_TRUE(panels.ChooseSubtype(index, static_cast<Integer>(c.subtype - 1)));
      shown.Clear();
      EXPECT_FALSE(panels.SetDataText(index, 1, c.text));
      shown.Clear();
      EXPECT_FALSE(panels.Ok());
      ASSERT_EQ(shown.Prompts().size(), 1u);
      const std::string message = shown.Prompts()[0];
      EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
      EXPECT_NE(message.find(c.subtype == 1 ? "10" : "100"), std::string::npos) << message;
      if (c.subtype == 4) {
        EXPECT_NE(message.find('%'), std::string::npos) << message;
      }
      EXPECT_EQ(a.AntalÅtgärder, 2);
      EXPECT_EQ(a.Åtgärd(1).typ, 4);
      EXPECT_EQ(a.Åtgärd(1).UnderTyp, 1);
      EXPECT_EQ(a.Åtgärd(1).Data(1), "0,5");
    }
  }
  // In English the message names the box in English.
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  for (const auto& [subtype, text, box] : {std::tuple{Integer{1}, "0", "Enter the ratio of the new U-value to the old one:\n"},
                                           std::tuple{Integer{4}, "100", "Enter the improvement of the U-value:\n"}}) {
    SCOPED_TRACE(text);
    MeasureEditor editor(a, 1);
    MeasurePanels panels(editor, false, false);
    ASSERT_TRUE(panels.ChooseType(3));
    ASSERT_TRUE(panels.ChooseSubtype(3, static_cast<Integer>(subtype - 1)));
    shown.Clear();
    EXPECT_FALSE(panels.SetDataText(3, 1, text));
    ASSERT_EQ(shown.Prompts().size(), 1u);
    const std::string message = shown.Prompts()[0];
    EXPECT_EQ(message.rfind(box, 0), 0u) << message;
  }
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  ASSERT_TRUE(SaveAnalysis(a, 0, path));
  EXPECT_EQ(test::ReadFile(path), before);
}

// A new wall, roof or slab measure opens with the part as it is: OK at once stores a ratio of new
// to old U-value of 1, which leaves the part's U-value, and with it its heat loss, as it was; a
// new lighting, appliance, person-heat, hot-water or sealing measure a factor 1 likewise.
// Another way of stating it chosen, the box holds a value of that way's unit, never the old
// figure read anew: the roof's U-value where a new U-value is asked, 0 % improvement, 0 mm of
// wool, and a layer's U-value left for the user to give.
TEST_F(MeasurePanelsTest, ANewMeasureOpensAsTheBuildingIsAndChangesNothingAtOkUnchanged) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  BvInput& bv = Bv();
  bv.Bv_Roof[2] = 0.12f;
  bv.Bv_Base[2] = 0.25f;
  for (const Integer type : {Integer{2}, Integer{4}, Integer{5}}) {
    SCOPED_TRACE(type);
    const Integer index = static_cast<Integer>(type - 1);
    const Integer number = static_cast<Integer>(a.AntalÅtgärder + 1);
    const Single walls[4] = {bv.Bv_Wall(0, 2), bv.Bv_Wall(1, 2), bv.Bv_Wall(2, 2), bv.Bv_Wall(3, 2)};
    const Single roof = bv.Bv_Roof[2], slab = bv.Bv_Base[2];
    MeasureEditor editor(a, number);
    ASSERT_TRUE(editor.IsNew());
    MeasurePanels panels(editor, false, true);
    ASSERT_TRUE(panels.ChooseType(index));
    EXPECT_EQ(panels.Panel(index).subtypes.index, 0);
    EXPECT_EQ(panels.Panel(index).rows[1].value.text, "1");
    shown.Clear();
    ASSERT_TRUE(panels.Ok());
    EXPECT_EQ(shown.MsgBoxCount(), 0u);
    ASSERT_EQ(a.AntalÅtgärder, number);
    EXPECT_EQ(a.Åtgärd(number).typ, type);
    EXPECT_DOUBLE_EQ(NumValueH(a.Åtgärd(number).Data(1)), 1.0);
    ASSERT_TRUE(SetTotalAnalysFaktorer(a, number));
    for (int d = 0; d < 4; ++d) EXPECT_EQ(bv.Bv_Wall(d, 2), walls[d]) << d;
    EXPECT_EQ(bv.Bv_Roof[2], roof);
    EXPECT_EQ(bv.Bv_Base[2], slab);
  }
  // The loads, the hot water and the leakage alike: a new measure of each at OK unchanged leaves
  // the building's loads in every day part and season, its hot water and its leakage as they were.
  for (const Integer type : {Integer{7}, Integer{9}, Integer{15}, Integer{11}, Integer{16}}) {
    SCOPED_TRACE(type);
    const Integer number = static_cast<Integer>(a.AntalÅtgärder + 1);
    const LvInput loads = Lv();
    const Single hotWater[2] = {QVV().Ene(1), QVV().Ene(2)};
    const Single leakage[2] = {bv.Bv_Leaking, bv.Bv_Leaking2};
    MeasureEditor editor(a, number);
    MeasurePanels panels(editor, false, true);
    ASSERT_TRUE(panels.ChooseType(static_cast<Integer>(type - 1)));
    EXPECT_EQ(panels.Panel(type - 1).rows[1].value.text, "1");
    shown.Clear();
    ASSERT_TRUE(panels.Ok());
    EXPECT_EQ(shown.MsgBoxCount(), 0u);
    ASSERT_TRUE(SetTotalAnalysFaktorer(a, number));
    for (int K = 1; K <= 3; ++K)
      for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
          for (int z = 1; z <= 2; ++z)
            EXPECT_EQ(Lv().Lv_Load.at(d, K, p, z, 1), loads.Lv_Load.at(d, K, p, z, 1)) << K << d << p << z;
    EXPECT_EQ(QVV().Ene(1), hotWater[0]);
    EXPECT_EQ(QVV().Ene(2), hotWater[1]);
    EXPECT_EQ(bv.Bv_Leaking, leakage[0]);
    EXPECT_EQ(bv.Bv_Leaking2, leakage[1]);
  }
  // The roof's subtypes in turn, as the user chooses them in the list.
  MeasureEditor editor(a, static_cast<Integer>(a.AntalÅtgärder + 1));
  MeasurePanels panels(editor, false, true);
  ASSERT_TRUE(panels.ChooseType(3));
  struct Step {
    Integer position;
    std::string shown;
  };
  const Step steps[] = {{2, N("0.12")}, {1, ""}, {3, "0"}, {4, "0"}, {0, "1"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.position);
    ASSERT_TRUE(panels.PickSubtype(3, step.position));
    EXPECT_EQ(panels.Panel(3).rows[1].value.text, step.shown);
    EXPECT_EQ(NumValueH(editor.Working().Data(1)), NumValueH(step.shown));
  }
  // The layer's U-value not given is refused at OK, naming its box.
  ASSERT_TRUE(panels.PickSubtype(3, 1));
  shown.Clear();
  EXPECT_FALSE(panels.Ok());
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0].rfind("Ange U-värde för material som adderas till tak:\n", 0), 0u) << shown.Prompts()[0];
  // The lighting's eight boxes follow its subtype alike: a new load left for the user to give,
  // and refused at OK until given; 0 % less.
  MeasureEditor lighting(a, static_cast<Integer>(a.AntalÅtgärder + 1));
  MeasurePanels lp(lighting, false, true);
  ASSERT_TRUE(lp.ChooseType(6));
  ASSERT_TRUE(lp.PickSubtype(6, 1));
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(lighting.Working().Data(k), "") << k;
  EXPECT_EQ(lp.Panel(6).rows[1].value.text, "");
  shown.Clear();
  EXPECT_FALSE(lp.Ok());
  EXPECT_EQ(shown.Prompts().size(), 1u);
  ASSERT_TRUE(lp.PickSubtype(6, 3));
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(lighting.Working().Data(k), "0") << k;
  // A measure's own figure stays while the user looks at another type and comes back.
  Measure(4, 1, {{1, "0,5"}});
  MeasureEditor edited(a, 1);
  MeasurePanels ep(edited, false, false);
  ASSERT_TRUE(ep.ChooseType(3));
  ASSERT_TRUE(ep.ChooseType(1));
  ASSERT_TRUE(ep.ChooseType(3));
  EXPECT_DOUBLE_EQ(NumValueH(edited.Working().Data(1)), 0.5);
  EXPECT_EQ(ep.Panel(3).rows[1].value.text, N("0.5"));
}

// A climate-system or heating measure that names a stored system reads the file at every run of
// the analysis: none named, or a name of no file, is refused at OK with a message naming the box
// and the file, and nothing is stored; a file that is there is taken.
TEST_F(MeasurePanelsTest, AStoredSystemThatIsNoFileIsRefusedAtOk) {
  test::ScratchFolder folder;
  const std::string there = (folder.path() / "system.qns").string();
  { std::ofstream(there) << "x"; }
  const std::string missing = (folder.path() / "saknas.qns").string();
  struct Case {
    Integer type, subtype;
    const char* caption;
  };
  const Case cases[] = {
      {8, 1, "Ange fil till lagrat uppvärmningssystem"},
      {8, 2, "Ange fil till lagrat uppvärmningssystemsdel"},
      {8, 4, "Ange fil till lagrat uppvärmningssystemsdel"},
      {6, 1, "Ange fil till lagrat ventilationssystem"},
  };
  for (const char* language : {"svenska", "english"}) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    const bool english = language[0] == 'e';
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(c.type) + "/" + std::to_string(c.subtype));
      const Integer before = a.AntalÅtgärder;
      const Integer index = static_cast<Integer>(c.type - 1);
      MeasureEditor editor(a, before + 1);
      MeasurePanels panels(editor, false, true);
      ASSERT_TRUE(panels.ChooseType(index));
      ASSERT_TRUE(panels.ChooseSubtype(index, static_cast<Integer>(c.subtype - 1)));
      const std::string box = MeasureEditorTextShown(c.caption);
      EXPECT_EQ(box.rfind(english ? "Enter the file of a stored " : "Ange fil till lagrat ", 0), 0u) << box;
      for (const std::string& path : {std::string(), missing}) {
        SCOPED_TRACE(path);
        panels.SetFileText(index, path);
        shown.Clear();
        EXPECT_FALSE(panels.Ok());
        ASSERT_EQ(shown.Prompts().size(), 1u);
        const std::string expected =
            path.empty() ? (english ? "No file is given." : "Ingen fil är angiven.")
                         : (english ? "The file \"" + missing + "\" does not exist." : "Filen \"" + missing + "\" finns inte.");
        EXPECT_EQ(shown.Prompts()[0], box + ":\n" + expected);
        EXPECT_EQ(a.AntalÅtgärder, before);
      }
      panels.SetFileText(index, there);
      shown.Clear();
      EXPECT_TRUE(panels.Ok());
      EXPECT_EQ(shown.MsgBoxCount(), 0u);
      ASSERT_EQ(a.AntalÅtgärder, before + 1);
      EXPECT_EQ(a.Åtgärd(before + 1).Data(1), there);
    }
  }
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
}

// The solar measures' horizon row names a horizon file: a text kept as chosen, "ingen" when
// empty; their number rows keep their ranges (directions −180..180°, tilts 0..90°, optical
// efficiencies 0..1), and a refused row stores nothing.
TEST_F(MeasurePanelsTest, TheSolarMeasuresHorizonDetailIsATextRowAndTheNumberRowsKeepTheirRanges) {
  for (const Integer type : {Integer{14}, Integer{15}}) {
    SCOPED_TRACE(type);
    TotalAnalysÅtgärdClass& m = Measure(type, 1);
    m.SetStandardDetalj();
    const std::vector<DetailRow> rows = DetailRows(m);
    ASSERT_GE(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].text, i == 5) << i;
    EXPECT_EQ(rows[5].value, "ingen");
    std::vector<std::string> values;
    for (const DetailRow& r : rows) values.push_back(r.value);
    values[1] = "91";
    shown.Clear();
    EXPECT_FALSE(StoreDetailRows(m, values));
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_EQ(shown.Prompts()[0].rfind("Höjdvinkel (mot horisonten=90,rakt upp=0):\n", 0), 0u) << shown.Prompts()[0];
    EXPECT_EQ(m.Detalj(2), 45.0f);
    values[1] = "30";
    values[3] = "1,2";
    EXPECT_FALSE(StoreDetailRows(m, values));
    values[3] = "0,7";
    values[0] = "-181";
    EXPECT_FALSE(StoreDetailRows(m, values));
    values[0] = "-90";
    values[5] = "";
    ASSERT_TRUE(StoreDetailRows(m, values));
    EXPECT_EQ(m.Detalj(1), -90.0f);
    EXPECT_EQ(m.Detalj(2), 30.0f);
    EXPECT_FLOAT_EQ(m.Detalj(4), 0.7f);
    EXPECT_EQ(m.DetaljText(6), "ingen");
    values[5] = "/hus/horisont.qnh";
    ASSERT_TRUE(StoreDetailRows(m, values));
    EXPECT_EQ(m.DetaljText(6), "/hus/horisont.qnh");
    EXPECT_EQ(m.Detalj(6), 0.0f);  // the row's number is not its value
    EXPECT_EQ(DetailRows(m)[5].value, "/hus/horisont.qnh");
  }
}

}  // namespace
}  // namespace qn7
