#include "settings/form_header.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_file_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class FormHeader : public test::SettingsFileTest {
 protected:
  void SetUp() override {
    SettingsFileTest::SetUp();
    Language& l = popt().Language();
    const std::pair<Integer, const char*> texts[] = {
        {832, "Projekt"},  {833, "Fastighet"}, {2476, "Beställare"}, {835, "Adress"}, {836, "Ort"},
        {983, "Handläggare"}, {2475, "Datum"}, {7085, "Id 7"}, {7086, "Id 8"}, {7087, "Id 9"},
        {7088, "Id 10"},   {2469, "Filnamn"},  {2471, "Ändrad"},   {2472, "Byggnadstyp"}, {9785, "Utskrift"}};
    for (const auto& [n, text] : texts) l.SetStrings(n, text);
    file = Folder("head") / "blankett.qn7head";
  }
  ProgramSettings& ps() { return popt(); }
  fs::path file;
};

TEST_F(FormHeader, ResetBlanketSetsTheElevenStandardFields) {
  ProgramSettings& s = ps();
  for (int i = 0; i < 30; ++i) {
    s.BlanketHeaderIndex(i, 1) = 4;
    s.BlanketHeaderIndex(i, 2) = 5;
    s.BlanketHeaderMLine(i) = 1;
  }
  s.BlanketOriginal(15) = "kvar";
  s.BlanketOriginalLog(15) = 1;
  s.ResetBlanket();

  std::set<int> visible;
  for (int i = 0; i < 30; ++i)
    if (s.BlanketHeaderVisible(i) == 1) visible.insert(i);
  EXPECT_EQ(visible, (std::set<int>{0, 1, 2, 3, 4, 5, 13, 14, 22, 23, 24}));
  const std::pair<int, Integer> contents[] = {{0, 0}, {1, 1}, {2, 2}, {22, 3}, {3, 4}, {13, 5},
                                              {23, 10}, {4, 6}, {14, 7}, {24, 8}, {5, 9}};
  for (const auto& [field, content] : contents) EXPECT_EQ(s.BlanketHeaderIndex(field, 0), content) << field;
  EXPECT_EQ(s.BlanketHeader(0), "Filnamn");
  // The print date under a caption of its own: the identification's date is "Datum".
  EXPECT_EQ(s.BlanketHeader(22), "Utskrift");
  EXPECT_EQ(s.BlanketHeader(3), "Projekt");
  EXPECT_EQ(s.BlanketHeader(23), "Datum");
  EXPECT_EQ(s.BlanketHeader(29), "Head 29");
  EXPECT_EQ(s.BlanketHeader(6), "Head 6");
  EXPECT_EQ(s.BlanketOriginal(2), "Beställare");
  EXPECT_EQ(s.BlanketOriginal(10), "Id 10");
  EXPECT_EQ(s.BlanketHeaderMLine(5), 1);
  EXPECT_EQ(s.BlanketHeaderMLine(6), 0);
  // The parameters and the identification texts stay.
  EXPECT_EQ(s.BlanketHeaderIndex(7, 1), 4);
  EXPECT_EQ(s.BlanketHeaderIndex(7, 2), 5);
  EXPECT_EQ(s.BlanketOriginal(15), "kvar");
  EXPECT_EQ(s.BlanketOriginalLog(15), 1);
}

TEST_F(FormHeader, StandardCaptionsByContent) {
  ProgramSettings& s = ps();
  s.BlanketOriginal(10) = "Sista id";
  EXPECT_EQ(s.Standard_Header(1), "Ändrad");
  EXPECT_EQ(s.Standard_Header(3), "Utskrift");
  EXPECT_EQ(s.Standard_Header(14), "Sista id");
  EXPECT_EQ(s.Standard_Header(15), "Std hd 15");
  EXPECT_EQ(s.Standard_Header(20), "Std hd 20");
  EXPECT_EQ(s.Standard_Header(-1), "Std hd -1");
}

TEST_F(FormHeader, HeaderFilesComeBackPlainAndComplete) {
  ProgramSettings& s = ps();
  s.ResetBlanket();
  s.BlanketHeader(7) = "Egen rubrik";
  s.BlanketHeaderIndex(7, 0) = 15;
  s.BlanketHeaderIndex(7, 1) = -3;
  s.BlanketHeaderIndex(7, 2) = 12;
  for (int f = 11; f <= 21; ++f) {
    s.BlanketOriginal(f) = "Text " + std::to_string(f);
    s.BlanketOriginalLog(f) = f % 2;
  }
  s.StoreHeader(file.string(), 0);
  EXPECT_EQ(Lines(file).size(), 191u);
  s.StoreHeader(file.string(), 1);
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 213u);
  EXPECT_EQ(lines[0], "Projekt");
  EXPECT_EQ(lines[11], "Filnamn");
  EXPECT_EQ(lines[12], " 1 ");  // a number line: sign place, digits, one blank
  const std::size_t field7 = 11 + 7 * 6;
  EXPECT_EQ(lines[field7], "Egen rubrik");
  EXPECT_EQ(lines[field7 + 3], "-3 ");
  EXPECT_EQ(lines[191], "Text 11");
  EXPECT_EQ(lines[192], " 1 ");

  const FormHeaderTables written = FormHeaderTables::Of(s);
  ProgramSettings& t = Fresh();
  t.LoadHeader(file.string(), 1);
  const FormHeaderTables read = FormHeaderTables::Of(t);
  EXPECT_EQ(read.original, written.original);
  EXPECT_EQ(read.originalLog, written.originalLog);
  EXPECT_EQ(read.header, written.header);
  EXPECT_EQ(read.visible, written.visible);
  EXPECT_EQ(read.index, written.index);
  EXPECT_EQ(read.multiLine, written.multiLine);
}

TEST_F(FormHeader, AHandMadeFileIsReadAndThePlainReadLeavesTheIdentificationTexts) {
  ProgramSettings& s = ps();
  s.BlanketOriginal(12) = "orörd";
  s.LoadHeader(FixturePath("form_header_complete.qn7head"), 0);
  EXPECT_EQ(s.BlanketOriginal(2), "Fastighetsbeteckning Åby");
  EXPECT_EQ(s.BlanketHeader(29), "Fält 29");
  EXPECT_EQ(s.BlanketHeaderVisible(3), 1);
  EXPECT_EQ(s.BlanketHeaderVisible(4), 0);
  EXPECT_EQ(s.BlanketHeaderIndex(20, 0), 4);
  EXPECT_EQ(s.BlanketHeaderIndex(15, 1), -3);  // blanks round a number are ignored
  EXPECT_EQ(s.BlanketHeaderIndex(16, 1), 0);
  EXPECT_EQ(s.BlanketHeaderIndex(9, 2), 9);
  EXPECT_EQ(s.BlanketHeaderMLine(5), 1);
  EXPECT_EQ(s.BlanketOriginal(12), "orörd");

  s.LoadHeader(FixturePath("form_header_complete.qn7head"), 1);
  EXPECT_EQ(s.BlanketOriginal(12), "Text 12");
  EXPECT_EQ(s.BlanketOriginalLog(13), 1);
  EXPECT_EQ(s.BlanketOriginalLog(12), 0);
}

TEST_F(FormHeader, ACompleteReadOfAPlainFileKeepsTheIdentificationTexts) {
  ProgramSettings& s = ps();
  s.StoreHeader(file.string(), 0);
  s.BlanketOriginal(11) = "kvar";
  s.BlanketOriginalLog(11) = 1;
  s.LoadHeader(file.string(), 1);
  EXPECT_EQ(s.BlanketOriginal(11), "kvar");
  EXPECT_EQ(s.BlanketOriginalLog(11), 1);
}

TEST_F(FormHeader, AFileCutShortOrMissingChangesNothing) {
  std::vector<std::string> lines = Lines(FixturePath("form_header_complete.qn7head"));
  lines.resize(100);
  WriteLines(file, lines);
  ProgramSettings& s = ps();
  s.BlanketOriginal(0) = "före";
  s.BlanketHeader(0) = "före";
  try {
    s.LoadHeader(file.string(), 0);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 62);
  }
  EXPECT_EQ(s.BlanketOriginal(0), "före");
  EXPECT_EQ(s.BlanketHeader(0), "före");

  try {
    s.LoadHeader((Root() / "saknas.qn7head").string(), 0);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 53);
  }
}

TEST_F(FormHeader, ACaptionWithALineBreakStaysOneLine) {
  ProgramSettings& s = ps();
  s.BlanketHeader(0) = "två\r\nrader";
  s.BlanketHeader(1) = "en rad";
  s.StoreHeader(file.string(), 1);
  EXPECT_EQ(Lines(file).size(), 213u);
  ProgramSettings& t = Fresh();
  t.LoadHeader(file.string(), 1);
  EXPECT_EQ(t.BlanketHeader(0), "två  rader");
  EXPECT_EQ(t.BlanketHeader(1), "en rad");
}

}  // namespace
}  // namespace qn7
