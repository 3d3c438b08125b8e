/*
 * Checks the result figures as tab-separated text with carriage returns, from the laid-out blocks
 * to the file and clipboard commands that deliver them. FiguresText is tested with a made-up
 * source whose values tell their own bar and column, and SetToString with figures from the bar
 * store. The other tests cover the save dialog's outcomes, copying the result table and copying
 * the chart's picture. Dialogs, message boxes, clipboard and form are replaced by recording ones,
 * while the text file is really written, in a scratch folder.
 */
#include "results/output/result_text_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/locale_signs.h"
#include "model/results/result_bar_store.h"
#include "platform/chart_control.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Splits at carriage returns. A return at the end adds no empty last line, but empty lines inside
// are kept: a, two returns and b give three lines. Empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (std::string::size_type cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
    lines.push_back(text.substr(start, cr - start));
    start = cr + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

class FiguresTextTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& l = popt().Language();
    l.SetStrings(2786, "Energi");
    l.SetStrings(7023, "Effekt");
    l.SetStrings(7075, "Total energi");
    l.SetStrings(7076, "Dagenergi");
    l.SetStrings(7077, "Nattenergi");
    l.SetStrings(7078, "Total effekt");
    l.SetStrings(7079, "Dageffekt");
    l.SetStrings(7080, "Natteffekt");
    l.SetStrings(7081, "Nettobehov");
    // Row 0 gets a name as well, although the stored blocks begin with row 1, so a block starting
    // too early would show r0.
    for (int r = 0; r <= 17; ++r) ResultBars().SetStoredRowName(static_cast<Integer>(r), "r" + std::to_string(r));
    popt().StaplesPropESort = 1;  // kWh/m²
    popt().StaplesPropPSort = 0;  // W/m²
  }

  // Bar i, column j holds 100 i + j.
  FigureTextSource Source(Integer bars) const {
    FigureTextSource f;
    f.barCount = bars;
    // Bar 1 is A and bar 2 is B. With the values below, bar 2 and column 3 give 203, so a swapped
    // row and column is easy to see.
    f.label = [](int bar) { return std::string(1, static_cast<char>('A' + bar - 1)); };
    f.caption = [](int column) { return "c" + std::to_string(column); };
    f.value = [](int bar, int column) { return static_cast<Single>(100 * bar + column); };
    f.energyUnitText = "kWh/m²";
    f.powerUnitText = "W/m²";
    return f;
  }
  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
};

// The energy block takes columns 1 to 6 and the power block columns 8 to 13; column 7 appears in
// neither.
TEST_F(FiguresTextTest, TheBarFigureBlocksStandAsLaidOut) {
  const std::string text = FiguresText(Source(2), ResultBars());
  const std::string expected =
      "Energi\r\tA\tB\r"
      "c1\t101\t201\tkWh/m²\rc2\t102\t202\tkWh/m²\rc3\t103\t203\tkWh/m²\r"
      "c4\t104\t204\tkWh/m²\rc5\t105\t205\tkWh/m²\rc6\t106\t206\tkWh/m²\r"
      "Effekt\r\tA\tB\r"
      "c8\t108\t208\tW/m²\rc9\t109\t209\tW/m²\rc10\t110\t210\tW/m²\r"
      "c11\t111\t211\tW/m²\rc12\t112\t212\tW/m²\rc13\t113\t213\tW/m²\r";
  // The comparison covers the beginning alone, since the stored blocks follow in the same text.
  EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST_F(FiguresTextTest, StoredBlocksHaveEighteenRowsWithTheNetNeedLineBeforeRowSixteen) {
  // 12500 Wh/m² in kWh/m² is 12.5; 3.25 W/m² stays; zero is the one digit 0.
  ResultBars().SetStoredDataMem(1, 1, 6, 12500.0f);
  ResultBars().SetStoredDataMem(1, 1, 3, 3.25f);
  // Row 17, bar 2, kind 2: this figure must end up in the very last line, in the second value
  // column.
  ResultBars().SetStoredDataMem(17, 2, 2, 40.0f);
  const std::string text = FiguresText(Source(2), ResultBars());
  EXPECT_EQ(text.find('\n'), std::string::npos);
  ASSERT_EQ(text.back(), '\r');
  const std::vector<std::string> lines = Lines(text);
  // Two blocks of 1 + 1 + 6 lines, six blocks of 1 + 1 + 18 lines.
  ASSERT_EQ(lines.size(), 2u * 8u + 6u * 20u);
  // The stored blocks take their unit texts from the settings, so the expected ones are built from
  // the same choices as in SetUp: 1 for energy and 0 for power.
  const std::string energyUnit = EnergyUnitText(1.0);
  const std::string powerUnit = PowerUnitText(0.0);
  struct Block {
    std::size_t first;
    const char* heading;
  };
  // The blocks start at 16 and are 20 lines apart, with energy and power taking turns.
  for (const Block& b : {Block{16, "Total energi"}, Block{36, "Total effekt"}, Block{56, "Dagenergi"},
                         Block{76, "Dageffekt"}, Block{96, "Nattenergi"}, Block{116, "Natteffekt"}}) {
    SCOPED_TRACE(b.heading);
    EXPECT_EQ(lines[b.first], b.heading);
    EXPECT_EQ(lines[b.first + 1], "\tA\tB");
    EXPECT_EQ(lines[b.first + 2].substr(0, 3), "r1\t");
    // Energy blocks start at 16, 56 and 96, which all leave 16 when divided by 40; power blocks at
    // 36, 76 and 116 leave 36.
    EXPECT_EQ(lines[b.first + 16], "r15\t0\t0\t" + (b.first % 40 == 16 ? energyUnit : powerUnit));
    EXPECT_EQ(lines[b.first + 17], "Nettobehov");
    EXPECT_EQ(lines[b.first + 18].substr(0, 4), "r16\t");
    EXPECT_EQ(lines[b.first + 19].substr(0, 4), "r17\t");
  }
  EXPECT_EQ(lines[18], "r1\t12,5\t0\t" + energyUnit);  // kind 6, total energy
  EXPECT_EQ(lines[38], "r1\t3,25\t0\t" + powerUnit);   // kind 3, total power
  EXPECT_EQ(lines[135], "r17\t0\t40\t" + powerUnit);   // kind 2, night power, bar 2
}

TEST_F(FiguresTextTest, OneBarGivesOneValueColumn) {
  const std::vector<std::string> lines = Lines(FiguresText(Source(1), ResultBars()));
  EXPECT_EQ(lines[1], "\tA");
  EXPECT_EQ(lines[2], "c1\t101\tkWh/m²");
  EXPECT_EQ(lines[19], "r2\t0\t" + EnergyUnitText(1.0));
}

class ResultTextFileTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The folder is named but not created, which lets the cancel test demand that the scratch
    // folder stays empty.
    popt().Adress().Project().Dir = (folder.path() / "projects").string();
  }
  test::ScratchFolder folder;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  ScriptedMessageBoxes boxes;
};

TEST_F(ResultTextFileTest, TheChosenFileGetsTheTextInTheCodePageWithOneLineEndAfter) {
  const std::filesystem::path file = folder.path() / "resultat.txt";
  test::WriteFile(file, std::string(500, 'x'));  // an older, longer file is replaced whole
  dialogs.QueueSave(file);
  SaveResultTextToChosenFile("Värme\t1\r");
  // The ä becomes the single byte E4. The text's own carriage return is kept and a full line end
  // is added after it, hence two returns before the line feed.
  EXPECT_EQ(test::ReadFile(file), std::string("V\xE4rme\t1\r\r\n"));
  ASSERT_EQ(dialogs.Records().size(), 1u);
  const FileDialogRequest& asked = dialogs.Records()[0].file;
  EXPECT_EQ(dialogs.Records()[0].kind, ScriptedDialogs::Kind::Save);
  // The dialog must ask before replacing an existing file, because the write itself replaces it
  // without a question.
  EXPECT_NE(asked.flags & cdlOFNOverwritePrompt, 0);
  EXPECT_NE(asked.filter.find("*.txt"), std::string::npos);
  EXPECT_EQ(asked.defaultExt, "txt");
  // The chosen folder becomes the project folder.
  EXPECT_EQ(popt().Adress().Project().Dir, folder.path().string());
}

TEST_F(ResultTextFileTest, CancelWritesNothingAndKeepsTheProjectFolder) {
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  SaveResultTextToChosenFile("x\r");
  EXPECT_EQ(popt().Adress().Project().Dir, (folder.path() / "projects").string());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ResultTextFileTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  // The parent folder does not exist, so the file can't be opened. The command must report this
  // with the file's name and not create the folder.
  dialogs.QueueSave(folder.path() / "missing" / "resultat.txt");
  SaveResultTextToChosenFile("x\r");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("resultat.txt"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// Sets up the labels and the panel that the copy commands use. The chart is left to the tests, so
// that one of them can run without it.
class CopyCommands : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    res = &forms.Open("Res");
    res->Add("CopyPanel", "PictureBox");
    res->Add("Text1", "Label", 0).caption = "Kontor.QN7";
    res->Add("Text2", "Label", 0).caption = "251218";
    for (int r = 0; r <= 40; ++r) res->Add("Desc_E", "Label", r).caption = "rad" + std::to_string(r);
  }
  MapForms forms;
  ScopedForms scope{forms};
  MapFormAccess* res = nullptr;
  MemoryClipboard board;
  ScopedClipboard boardScope{board};
  ScriptedMessageBoxes boxes;
};

TEST_F(CopyCommands, TheResultTableGoesOnTheClipboardWithCarriageReturnsOnly) {
  CopyClipboard_Click();
  const std::string text = board.GetText();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // The whole table is 17 lines, although the form has 41 row captions.
  EXPECT_EQ(Lines(text).size(), 17u);
  EXPECT_NE(text.find("Kontor.QN7"), std::string::npos);
  // The return before and the tab after prove that the caption begins a line and is followed by a
  // column.
  EXPECT_NE(text.find("\rrad5\t"), std::string::npos);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(CopyCommands, CopyGraphDropsTheBarOutlinesCopiesThePictureAndClosesThePanel) {
  RecordingChart& chart = res->AddChart("MyCopyChart");
  // The grid gives the chart three series, and each starts with a solid outline; without that
  // check the later one could pass with nothing changed.
  ChartGrid grid(3, 4);
  chart.SetChartData(grid);
  ASSERT_EQ(chart.ColumnCount(), 3);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(chart.Look(s).edgeStyle, pen_style::Solid);
  // Puts something else on the clipboard first, as it would be in ordinary use when the picture is
  // copied.
  board.SetText("före");
  CopyPanelOk_Click();
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(chart.Look(s).edgeStyle, pen_style::Null) << s;
  EXPECT_TRUE(board.GetImage().has_value());
  EXPECT_FALSE(res->Visible("CopyPanel"));
}

// No chart is added here, so copying fails. The panel must still close, or the user would be left
// with it open after the message.
TEST_F(CopyCommands, CopyGraphWithoutAChartIsReportedAndStillClosesThePanel) {
  CopyPanelOk_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FALSE(res->Visible("CopyPanel"));
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

TEST_F(FiguresTextTest, CopyFiguresPutsTheBarChartFiguresOfTheShownBarsOnTheClipboard) {
  MemoryClipboard board;
  ScopedClipboard boardScope{board};
  Language& l = popt().Language();
  l.SetStrings(7016, "Värme");
  l.SetStrings(7018, "Kyla");
  l.SetStrings(7017, "El");
  // Two bars are shown, so the third bar's name and figures, though stored, must be left out.
  popt().StaplesPropNrOfCol = 2;
  popt().StaplesPropShowInternalElec = 0;
  ResultBarStore& store = ResultBars();
  store.SetStaplename(1, "Före");
  store.SetStaplename(2, "Efter");
  store.SetStaplename(3, "Dold");
  for (Integer bar = 1; bar <= 3; ++bar) store.SetStoredData(bar, 6, 1.0f);
  store.SetStoredData(1, 7, 100000.0f);  // heat energy, Wh/m²: 100 kWh/m²
  store.SetStoredData(2, 7, 50000.0f);   // 50 kWh/m²
  store.SetStoredData(3, 7, 70000.0f);   // bar 3 is not shown
  store.SetStoredData(1, 1, 25.5f);      // heat power, W/m²
  SetToString();
  const std::string text = board.GetText();
  // Searching backwards from position 0 can match at the start alone, so this is a test of how the
  // text begins. The energies 100000 and 50000 Wh/m² are divided by 1000 to 100 and 50.
  EXPECT_EQ(text.rfind("Energi\r\tFöre\tEfter\rVärme\t100\t50\t" + EnergyUnitText(1.0) + "\r", 0), 0u) << text.substr(0, 80);
  // Bar 2 has no heat power stored and shows 0, while 25.5 is written with the Swedish comma.
  EXPECT_NE(text.find("Effekt\r\tFöre\tEfter\rVärme\t25,5\t0\t" + PowerUnitText(0.0) + "\r"), std::string::npos);
  EXPECT_EQ(text.find("Dold"), std::string::npos);
  // The same 136 lines as with the made-up source: two blocks of 8 lines and six of 20.
  EXPECT_EQ(Lines(text).size(), 136u);
}

}  // namespace
}  // namespace qn7
