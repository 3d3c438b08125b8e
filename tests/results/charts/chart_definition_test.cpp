// Chart definitions and their legend styles as the chart-definition file keeps them, and the key
// reader that serves both.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "results/charts/chart_file_lines.h"
#include "results/charts/file_reader.h"
#include "results/charts/graph.h"
#include "results/charts/legends.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr const char* S = "\xC2\xA4";  // the separator in memory; byte A4 in the file

FileReader ReaderOf(std::vector<std::string> lines) {
  FileReader r;
  r.LoadLines(std::move(lines));
  return r;
}

TEST(ChartFileReader, KeysMatchByPrefixFromTheLastHitAndFieldsReadAsLeadingNumbers) {
  // The literals are split after the separator because a hex escape takes in the hex digits that
  // follow it: "\xA41" would be one escape, not the separator and a 1.
  FileReader r = ReaderOf({"A\xC2\xA4" "1", "B\xC2\xA4" "2"});
  EXPECT_EQ(r.ReadStr("B", S), "2");
  EXPECT_EQ(r.LastHit(), 2);
  EXPECT_EQ(r.ReadStr("A", S), "1");  // found by wrapping round to line 1
  EXPECT_EQ(r.LastHit(), 1);
  // A key that is not found gives an empty text and leaves the last hit alone, so the place in the
  // lines is not lost.
  EXPECT_EQ(r.ReadStr("C", S), "");
  EXPECT_EQ(r.LastHit(), 1);

  r = ReaderOf({"Name(10)\xC2\xA4ten", "Name(1)x\xC2\xA4one", "K\xC2\xA4\xC2\xA4" "3",
                "Scale(1)\xC2\xA4" "1.5\xC2\xA4" "2,5\xC2\xA4x"});
  EXPECT_EQ(r.ReadStrA("Name", 1, S), "one");  // not Name(10)
  EXPECT_EQ(r.ReadStr("Name(1", S), "one");    // the next line beginning so after the hit
  EXPECT_EQ(r.ReadStr("K", S), "");            // field 2 is empty
  double a = 9, b = 9, c = 9, d = 9;
  // A field counts up to the first character that cannot belong to a number: "2,5" gives 2, "x"
  // gives 0, and so does the absent fourth field. The starting 9s show that all four were written.
  r.GetData_Scale("Scale", 1, S, a, b, c, d);
  EXPECT_EQ(std::vector<double>({a, b, c, d}), std::vector<double>({1.5, 2, 0, 0}));
  a = b = c = d = 9;
  r.GetData_Scale("Scale", 2, S, a, b, c, d);  // no line: all four stay
  EXPECT_EQ(std::vector<double>({a, b, c, d}), std::vector<double>({9, 9, 9, 9}));
  std::string font;
  double size = 0, effect = 1, colour = 1, style = 1;
  // Unlike the scale, a missing font line does overwrite what was passed in: Arial 10, with
  // effect, colour and style 0.
  r.GetData_Font("G.Font", S, font, size, effect, colour, style);
  EXPECT_EQ(font, "Arial");
  EXPECT_EQ(std::vector<double>({size, effect, colour, style}), std::vector<double>({10, 0, 0, 0}));

  // A second, shorter file replaces the lines.
  r = ReaderOf({"Only\xC2\xA4" "x"});
  EXPECT_EQ(r.ReadStrA("Name", 1, S), "");
  EXPECT_EQ(r.LineCount(), 1);
}

// Files go to a scratch folder, message boxes are recorded for the test to read, and the decimal
// sign is fixed, so the results do not hang on the machine's own settings.
class ChartDefinitionFile : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // Each text holds its own number, so a test can tell from a prompt which message was chosen.
    // They are set after the base set-up, which therefore cannot overwrite them.
    for (int n = 9143; n <= 9150; ++n) popt().Language().SetStrings(static_cast<Integer>(n), "text " + std::to_string(n));
  }
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  ScopedLocaleSigns point{defaultLocaleSigns()};
};

// The whole file is compared, so the order of the lines, the defaults of a new definition and the
// line ends are all fixed here. Adding, moving or renaming a key makes this test fail.
TEST_F(ChartDefinitionFile, ANewDefinitionWritesTheseBytes) {
  const auto file = folder / "Ny.QN7ReportDiagram";
  ASSERT_TRUE(SaveChartDefinition(file, Graph(), Legends()));
  std::string expected;
  // Takes the text by value because it swaps | for the separator byte in place.
  auto line = [&](std::string text) {
    for (char& ch : text)
      if (ch == '|') ch = '\xA4';
    expected += text + "\r\n";
  };
  line("LegendName|");
  line("SeriePresent|1");
  line("SerieCount|4");
  line("SerieLegent|0");
  // Red, green, blue and yellow as red + 256 green + 65536 blue.
  const char* colours[] = {"255", "65280", "16711680", "65535"};
  for (int n = 1; n <= 4; ++n) {
    const std::string k = "(" + std::to_string(n) + ")";
    line("SerieRef" + k + "|0|Serie " + std::to_string(n));
    line("SerieFillColorAuto" + k + "|0");
    line("SerieFillColor" + k + "|" + colours[n - 1]);
    line("SerieInfo" + k + "|0|");
  }
  line("FilePresent|0");
  line("FileCount|0");
  for (const char* axis : {"Prim", "Sec", "Cat"}) {
    line(std::string("Use") + axis + "Axis|0");
    // The four fields are slots 1 to 4 of a five-slot array; slot 0 is not written.
    line(std::string(axis) + "AxisAuto(1)|0|0|0|0");
    line(std::string(axis) + "AxisValue(1)|0|0|0|0");
  }
  line("CatAxLabAuto|0");
  line("CatAxLabOrient|0");
  line("Stacking|0");
  // A new definition has no font name, so that field is empty. The legend style's own font and
  // scale come further down; "G." keeps the keys apart, since a key matches the beginning of a
  // line.
  line("G.Font(1)||0|0|0|0");
  line("ScaleAuto|1");
  line("G.Scale(1)|0|0|8000|5000");
  line("G.Size(1)|0|0|9000|6000");
  line("GraphType|9");
  line("NrOfLegend|1");
  line("PresentLegend|1");
  line("Name(1)|Standard");
  for (const char* key : {"HorzAlignment", "Orientation", "VertAlignment", "WordWrap", "LocationType"})
    line(std::string(key) + "(1)|0");
  line("Font(1)|Arial|14|0|0|0");
  line("Scale(1)|0|0|6000|2000");
  EXPECT_EQ(test::ReadFile(file), expected);
}

TEST_F(ChartDefinitionFile, AWrittenDefinitionReadsBackWholeWithItsType) {
  Graph g;
  g.LegendName = "Färgad";
  g.SerieCount = 3;
  g.SeriePresent = 2;
  g.FileCount = 2;
  g.FilePresent = 2;
  g.SetSerieRefText(3, "Värme");
  g.SetSerieRefIndex(3, 7);
  g.SetSerieInfoIndex(3, 2);
  g.SetSerieInfoText(3, "Uppvärmning åäö");
  g.SetSerieFillColor(3, 0x204080);
  g.SetSerieFillColorAuto(3, 1);
  g.SetFileRefIndex(2, 4);
  g.SetFileInfoIndex(2, 1);
  g.SetFileInfoData(2, "Före åtgärd");
  g.UsePrimAxis = 1;
  g.PrimAxisAuto = {0, 1, 0, 1, 0};
  g.PrimAxisValue = {0, 120.5f, -10, 5, 2};
  g.UseSecAxis = 1;
  g.SecAxisValue = {0, 30, 0, 3, 0};
  g.CatAxLabOrient = 2;
  g.Stacking = 1;
  g.StoreFont("Times New Roman", 11.5, 512, 0xFF, 3);
  g.ScaleAuto = 0;
  g.SetScale(500, 400, 7500, 4500);
  g.SetSize(100, 200, 8000, 5000);
  g.GraphType = 3;
  Legends l;
  l.Style(1).Background = 1;  // not in the file
  l.Style(1).LocationType = 3;
  l.Style(1).Scales[3] = 5000;
  FileReader fr;
  ASSERT_TRUE(SaveChartDefinition(folder / "a.QN7ReportDiagram", g, l));

  Graph back;
  // Neither the saved 3 nor the default 9, so the type checked below must have come from the file.
  back.GraphType = 11;
  Legends backLegends;
  ASSERT_TRUE(LoadChartDefinition(folder / "a.QN7ReportDiagram", fr, back, backLegends));
  EXPECT_EQ(back.GraphType, 3);  // 2D line, as it was written
  ChartFileLines a, b;
  g.Save(a, S);
  back.Save(b, S);
  // Saving both to lines compares all the written fields at once. It cannot show a field that Save
  // leaves out or writes wrongly in both, so some values are also checked directly.
  EXPECT_EQ(a.Lines(), b.Lines());
  EXPECT_EQ(back.PrimAxisValue[1], 120.5f);
  EXPECT_EQ(back.SerieInfoText(3), "Uppvärmning åäö");
  EXPECT_EQ(backLegends.Style(1).LocationType, 3);
  EXPECT_EQ(backLegends.Style(1).Scales[3], 5000.0f);
  EXPECT_EQ(backLegends.Style(1).Background, 0);  // kept as it was before reading
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ChartDefinitionFile, FractionsAreWrittenWithThePointUnderSwedishSettingsAndComeBackWhole) {
  ScopedLocaleSigns comma(swedishLocaleSigns());
  Graph g;
  // 1.5, -0.25 and 9.5 are exact in binary, so the checks after loading can ask for equality.
  g.PrimAxisValue = {0, 1.5f, -0.25f, 5, 0};
  Legends l;
  l.Style(1).Fontsize = 9.5f;
  const auto file = folder / "komma.QN7ReportDiagram";
  ASSERT_TRUE(SaveChartDefinition(file, g, l));
  EXPECT_NE(test::ReadFile(file).find("PrimAxisValue(1)\xA4" "1.5\xA4-0.25\xA4" "5\xA4" "0\r\n"), std::string::npos);
  Graph back;
  Legends backLegends;
  FileReader fr;
  ASSERT_TRUE(LoadChartDefinition(file, fr, back, backLegends));
  EXPECT_EQ(back.PrimAxisValue, g.PrimAxisValue);
  EXPECT_EQ(backLegends.Style(1).Fontsize, 9.5f);
}

TEST_F(ChartDefinitionFile, NumbersReadWithThePointOnlyAndMissingLinesKeepTheirDefaults) {
  // A comma Single comes back whole; lines in any order; no font line gives Arial 10; no legend
  // block reads the definition all the same.
  test::WriteFile(folder / "hand.QN7ReportDiagram",
                  "G.Size(1)\xA4" "1\xA4" "2\xA4" "3\xA4" "4\r\n"
                  "PrimAxisValue(1)\xA4" "1,5\xA4" "0\xA4" "2\xA4" "0\r\n"
                  "SerieCount\xA4" "1\r\n"
                  "SerieRef(1)\xA4" "2\xA4T\xF6rn\xA4kvar\r\n");
  Graph g;
  Legends l;
  FileReader fr;
  ASSERT_TRUE(LoadChartDefinition(folder / "hand.QN7ReportDiagram", fr, g, l));
  // The comma ends the number, so "1,5" gives 1 and its fraction is dropped.
  EXPECT_EQ(g.PrimAxisValue[1], 1.0f);
  EXPECT_EQ(g.SerieRefText(1), "Törn");  // cut at the separator
  EXPECT_EQ(g.SerieRefIndex(1), 2);
  EXPECT_EQ(g.Font.name, "Arial");
  EXPECT_EQ(g.Font.size, 10.0f);
  EXPECT_EQ(g.Size, (std::array<Single, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(g.Scale, (std::array<Single, 5>{0, 0, 0, 8000, 5000}));  // no line: unchanged
  // A new definition has ScaleAuto 1, so here the missing line does change the value, while the
  // missing four-field Scale line left its defaults standing.
  EXPECT_EQ(g.ScaleAuto, 0);  // a missing scalar reads as 0
}

// The chart type's line gives the type 0..11; a definition without it (an older writer's) or with
// a type beyond the list keeps the type the chart has.
TEST_F(ChartDefinitionFile, TheTypeLineGivesTheChartTypeAndAnOlderFileKeepsIt) {
  struct Case {
    const char* typeLine;
    Integer type;
  };
  const Case cases[] = {{"GraphType\xA4" "5\r\n", 5}, {"GraphType\xA4" "0\r\n", 0}, {"", 2},
                        {"GraphType\xA4" "12\r\n", 2}, {"GraphType\xA4" "-1\r\n", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeLine);
    // The SerieCount line makes the file pass as a definition; one with no known line is refused.
    test::WriteFile(folder / "typ.QN7ReportDiagram", std::string("SerieCount\xA4" "1\r\n") + c.typeLine);
    Graph g;
    // No accepted type line above gives 2, so a kept type can be told from one that was read.
    g.GraphType = 2;
    Legends l;
    FileReader fr;
    ASSERT_TRUE(LoadChartDefinition(folder / "typ.QN7ReportDiagram", fr, g, l));
    EXPECT_EQ(g.GraphType, c.type);
  }
}

TEST_F(ChartDefinitionFile, ADamagedFileIsRefusedWithAMessageAndChangesNothing) {
  struct Case {
    const char* bytes;
    int text;
  };
  const Case cases[] = {
      {"SerieCount\xA4" "65\r\n", 9146},                                    // more than 64 series
      {"SerieCount\xA4" "1\r\nFileCount\xA4" "70\r\n", 9146},               // more than 64 files
      {"SerieCount\xA4" "1\r\nNrOfLegend\xA4" "65\r\n", 9146},              // more than 64 styles
      {"SerieCount\xA4" "1\r\nNrOfLegend\xA4" "1\r\nName(1)\xA4x\r\n", 9147},  // empty code fields
      {"Kalle Anka\r\nhej\r\n", 9148},                                       // no definition at all
  };
  const auto file = folder / "trasig.QN7ReportDiagram";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    test::WriteFile(file, c.bytes);
    Graph g;
    g.GraphType = 2;
    g.SerieCount = 2;
    Legends l;
    l.Style(1).Name = "Min stil";
    // The reader, the definition and the styles all start with contents of their own, and a
    // refused load must leave all three as they were. None of them may be left partly filled when
    // a later line turns out to be bad.
    FileReader fr = ReaderOf({"Kept\xC2\xA4" "1"});
    boxes.Clear();
    EXPECT_FALSE(LoadChartDefinition(file, fr, g, l));
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_NE(boxes.Prompts()[0].find("text 9144"), std::string::npos);
    EXPECT_NE(boxes.Prompts()[0].find("text " + std::to_string(c.text)), std::string::npos);
    EXPECT_EQ(g.SerieCount, 2);
    EXPECT_EQ(l.Style(1).Name, "Min stil");
    EXPECT_EQ(fr.ReadStr("Kept", S), "1");
  }
  std::string tooLong;
  // The line is valid in itself, so it is the length that is refused: 10000 lines of 14 bytes, 140
  // 000 bytes in all.
  for (int i = 0; i < 10000; ++i) tooLong += "SerieCount\xA4" "1\r\n";
  test::WriteFile(file, tooLong);
  Graph g;
  FileReader fr;
  Legends l;
  boxes.Clear();
  EXPECT_FALSE(LoadChartDefinition(file, fr, g, l));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("text 9149"), std::string::npos);
  EXPECT_EQ(fr.LineCount(), 0);

  boxes.Clear();
  EXPECT_FALSE(LoadChartDefinition(folder / "saknas.QN7ReportDiagram", fr, g, l));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Cant find the file:" + (folder / "saknas.QN7ReportDiagram").string());
}

TEST_F(ChartDefinitionFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
  const auto file = folder / "gammal.QN7ReportDiagram";
  test::WriteFile(file, "old");
  Graph g;
  // One more than the 64 series allowed. The save has to fail without having emptied or replaced
  // the old file.
  g.SerieCount = 65;
  EXPECT_FALSE(SaveChartDefinition(file, g, Legends()));
  EXPECT_EQ(test::ReadFile(file), "old");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("text 9145"), std::string::npos);
  // The folder does not exist, so the file cannot be created. The boxes were not cleared, so a
  // count of 2 means one new message.
  EXPECT_FALSE(SaveChartDefinition(folder / "ingen mapp" / "x.QN7ReportDiagram", Graph(), Legends()));
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
}

}  // namespace
}  // namespace qn7
