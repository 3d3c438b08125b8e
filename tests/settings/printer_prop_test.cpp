/*
 * Checks that printer settings and saved graph sizes survive being written to a text file as named
 * lines and read back. The helpers open the file, hand its number to a small function and close it
 * again, so a test can write, damage and reread the same file. Both classes use one method for the
 * two directions and report 1 when the block is complete. Blocks that are cut short or hold a bad
 * value show what a caller gets back and which members keep their earlier values. The last test
 * looks at the same objects from within the program settings.
 */
#include "settings/printer_prop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "settings/binary_primitives.h"
#include "settings/copy_size_class.h"
#include "settings/named_value_lines.h"
#include "settings/settings_file_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class PrinterPropTest : public test::SettingsFileTest {
 protected:
  void SetUp() override {
    SettingsFileTest::SetUp();
    popt();  // the decimal sign of the named-value lines comes from the program's settings
    file = Folder("p") / "lines.txt";
  }
  // The body gets the open file number and must not close it itself. An exception from the body
  // would skip the Close and leave the file open.
  template <class F>
  void WriteWith(F&& body) {
    const int fn = FreeFile();
    Open(file.string(), OpenMode::Output, fn);
    body(fn);
    Close(fn);
  }
  template <class F>
  void ReadWith(F&& body) {
    const int fn = FreeFile();
    Open(file.string(), OpenMode::Input, fn);
    body(fn);
    Close(fn);
  }
  // The values differ from the known defaults, so a member that was not read back shows up. The
  // fractions are halves and quarters, which a Single holds exactly and which lose nothing on the
  // way through text.
  static PrinterProp Sample() {
    PrinterProp p;
    p.FontName = "Times New Roman";
    p.FontNr = 3;
    p.Fontsize = 10;
    p.FontBold = 1;
    p.FontItalic = 1;
    p.Xo = 1.5f;
    p.Xs = 0.25f;
    p.Yo = 2.5f;
    p.Ys = 0.75f;
    p.ActivePrint = 1;
    p.preview = true;
    p.Scale_X0 = 1.25f;
    p.Scale_Y0 = 2.25f;
    p.Scale_X1 = 567.5f;
    p.Scale_Y1 = 566.5f;
    p.Max_X = 20.5f;
    p.Max_Y = 28.75f;
    p.Min_X = 0.5f;
    p.Min_Y = 0.25f;
    p.mm_scale = 1;
    p.Status = 4;
    return p;
  }
  // Compares member by member, so a new member of PrinterProp goes unchecked until it is added
  // here. withKept adds the two members that Initialize leaves alone.
  static void ExpectSame(const PrinterProp& a, const PrinterProp& b, bool withKept) {
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.FontNr, b.FontNr);
    EXPECT_EQ(a.Fontsize, b.Fontsize);
    EXPECT_EQ(a.FontBold, b.FontBold);
    EXPECT_EQ(a.FontItalic, b.FontItalic);
    EXPECT_FLOAT_EQ(a.Xo, b.Xo);
    EXPECT_FLOAT_EQ(a.Xs, b.Xs);
    EXPECT_FLOAT_EQ(a.Yo, b.Yo);
    EXPECT_FLOAT_EQ(a.Ys, b.Ys);
    EXPECT_EQ(a.ActivePrint, b.ActivePrint);
    EXPECT_EQ(a.preview, b.preview);
    EXPECT_FLOAT_EQ(a.Scale_X0, b.Scale_X0);
    EXPECT_FLOAT_EQ(a.Scale_Y0, b.Scale_Y0);
    EXPECT_FLOAT_EQ(a.Scale_X1, b.Scale_X1);
    EXPECT_FLOAT_EQ(a.Scale_Y1, b.Scale_Y1);
    EXPECT_FLOAT_EQ(a.Max_X, b.Max_X);
    EXPECT_FLOAT_EQ(a.Max_Y, b.Max_Y);
    EXPECT_FLOAT_EQ(a.Min_X, b.Min_X);
    EXPECT_FLOAT_EQ(a.Min_Y, b.Min_Y);
    if (withKept) {
      EXPECT_EQ(a.mm_scale, b.mm_scale);
      EXPECT_EQ(a.Status, b.Status);
    }
  }
  fs::path file;
};

TEST_F(PrinterPropTest, ANewOnePrintsInArial8RegularWithoutOffsetsAndInitializeKeepsTwoMembers) {
  PrinterProp p;
  EXPECT_EQ(p.FontName, "Arial");
  EXPECT_EQ(p.Fontsize, 8);
  EXPECT_EQ(p.FontBold, 0);
  EXPECT_EQ(p.FontItalic, 0);
  EXPECT_EQ(p.Xo + p.Xs + p.Yo + p.Ys, 0.0f);
  EXPECT_FALSE(p.preview);

  // Sample sets mm_scale to 1 and Status to 4. The fresh object is given the same two values, so
  // the comparison holds only if Initialize resets the other members and keeps these.
  PrinterProp q = Sample();
  q.Initialize();
  PrinterProp fresh;
  fresh.mm_scale = 1;
  fresh.Status = 4;
  ExpectSame(q, fresh, true);
}

TEST_F(PrinterPropTest, TypedLinesComeBackInTheirOrder) {
  PrinterProp written = Sample();
  std::string description = "LPrints";
  WriteWith([&](int fn) { EXPECT_EQ(written.filing(fn, kFileWrite, description), 1); });
  const std::vector<std::string> lines = Lines(file);
  // The order is part of the file format: a heading line that carries the description, then one
  // line for each of the 21 members.
  const std::vector<std::string> names = {"PrinterPropClass:", "FontName", "FontNr", "FontSize", "FontBold",
                                          "FontItalic", "Xo", "Xs", "Yo", "Ys", "ActivePrint", "preview",
                                          "Scale_X0", "Scale_Y0", "Scale_X1", "Scale_Y1", "Max_X", "Max_Y",
                                          "Min_X", "Min_Y", "mm_scale", "Status"};
  // Must stop the test on a wrong count, because the loop and the checks below index into the
  // lines.
  ASSERT_EQ(lines.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(lines[i].substr(0, lines[i].find('\t')), names[i]);
  EXPECT_EQ(lines[0], "PrinterPropClass:\tLPrints");
  EXPECT_EQ(lines[7], "Xs\t0.25");  // a point whatever the system's sign
  EXPECT_EQ(lines[11], "preview\tTrue");

  PrinterProp read;
  std::string readDescription;
  // The description is passed by reference and is filled from the heading line when reading.
  ReadWith([&](int fn) { EXPECT_EQ(read.filing(fn, kFileRead, readDescription), 1); });
  ExpectSame(read, written, true);
  EXPECT_EQ(readDescription, "LPrints");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(PrinterPropTest, ABlockCutShortAsksOnceAndHandsTheAnswerOn) {
  PrinterProp written = Sample();
  std::string description = "LPrints";
  WriteWith([&](int fn) { written.filing(fn, kFileWrite, description); });
  std::vector<std::string> lines = Lines(file);
  lines.resize(7);  // up to Xo
  WriteLines(file, lines);

  boxes.QueueAnswer(vbNo);
  PrinterProp read;
  // The result is the user's answer instead of 1, which lets a caller tell a complete block from
  // one that was broken off. Xo has been read by then, while Xs and Status keep their starting
  // values.
  ReadWith([&](int fn) { EXPECT_EQ(read.filing(fn, kFileRead, description), vbNo); });
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FLOAT_EQ(read.Xo, 1.5f);
  EXPECT_FLOAT_EQ(read.Xs, 0.0f);
  EXPECT_EQ(read.Status, 0);
}

TEST_F(PrinterPropTest, ALineThatDoesNotFitStopsTheBlockAndKeepsTheRest) {
  // 99999 is above the Integer limit of 32767, so reading stops there with result 0. FontName from
  // the line before stays changed, FontNr keeps its 0, and the size 14 on the following line is
  // not taken, which leaves 8.
  WriteLines(file, {"PrinterPropClass:\tLPrints", "FontName\tVerdana", "FontNr\t99999", "FontSize\t14"});
  PrinterProp read;
  std::string description;
  ReadWith([&](int fn) { EXPECT_EQ(read.filing(fn, kFileRead, description), 0); });
  EXPECT_EQ(read.FontName, "Verdana");
  EXPECT_EQ(read.FontNr, 0);
  EXPECT_EQ(read.Fontsize, 8);
}

// ---- Saved graph sizes ----------------------------------------------------------------------------

TEST_F(PrinterPropTest, ANewGraphSizeAndItsNineLines) {
  CopySizeClass r;
  EXPECT_EQ(r.Name, "Undifined");
  EXPECT_FLOAT_EQ(r.Width, 10000);
  EXPECT_FLOAT_EQ(r.Height, 5000);
  EXPECT_EQ(r.FontName, "Arial");
  EXPECT_FLOAT_EQ(r.Fontsize, 12);
  EXPECT_TRUE(r.Legend);
  EXPECT_FALSE(r.BW);

  r.Name = "Bred";
  r.FontBold = true;
  r.Width = 14000;
  r.BW = true;
  WriteWith([&](int fn) { EXPECT_EQ(r.Fileing(fn, kFileWrite, "mvarstaplesizedata(3)"), 1); });
  const std::vector<std::string> lines = Lines(file);
  // The prefix stands directly before the member name with no sign between them. There is no
  // heading line, unlike in the printer block.
  const std::vector<std::string> expected = {
      "mvarstaplesizedata(3)Name\tBred",        "mvarstaplesizedata(3)Fontsize\t12",
      "mvarstaplesizedata(3)FontName\tArial",   "mvarstaplesizedata(3)FontBold\tTrue",
      "mvarstaplesizedata(3)FontItalic\tFalse", "mvarstaplesizedata(3)Height\t5000",
      "mvarstaplesizedata(3)Width\t14000",      "mvarstaplesizedata(3)Legend\tTrue",
      "mvarstaplesizedata(3)BW\tTrue"};
  EXPECT_EQ(lines, expected);

  CopySizeClass read;
  // Reads with another prefix than the one in the file and still gets 1, so the prefix is not
  // compared when reading.
  ReadWith([&](int fn) { EXPECT_EQ(read.Fileing(fn, kFileRead, "x"), 1); });
  EXPECT_EQ(read.Name, "Bred");
  EXPECT_TRUE(read.FontBold);
  EXPECT_FLOAT_EQ(read.Width, 14000);
  EXPECT_TRUE(read.BW);
  EXPECT_TRUE(read.Legend);
}

// Two of the nine lines are there. Their values are taken, the members after them keep their
// defaults, and the Yes given at the end of the file becomes the result.
TEST_F(PrinterPropTest, AGraphSizeCutShortGivesTheAnswerOfItsLastLine) {
  WriteLines(file, {"p(1)Name\tSmal", "p(1)Fontsize\t10"});
  boxes.QueueAnswer(vbYes);
  CopySizeClass read;
  ReadWith([&](int fn) { EXPECT_EQ(read.Fileing(fn, kFileRead, "p(1)"), vbYes); });
  EXPECT_EQ(read.Name, "Smal");
  EXPECT_FLOAT_EQ(read.Fontsize, 10);
  EXPECT_EQ(read.FontName, "Arial");
}

TEST_F(PrinterPropTest, TheSettingsMakeThemThroughTheirMakersAndResetThePrinterOnDefaults) {
  ProgramSettings& ps = popt();
  // Checked first, because the lines below use the printer object.
  ASSERT_TRUE(ps.HasPrints());
  EXPECT_EQ(ps.prints().Parent, &ps);
  ps.prints().FontName = "Verdana";
  ps.prints().mm_scale = 1;
  // Restoring the defaults brings Arial back but leaves mm_scale at 1, in line with what
  // Initialize keeps. The saved graph sizes are looked at after this call, where number 1 is 14000
  // wide and number 3 has font size 6.
  ps.NewSets(ps.SROOTDIR);
  EXPECT_EQ(ps.prints().FontName, "Arial");
  EXPECT_EQ(ps.prints().mm_scale, 1);
  EXPECT_EQ(ps.StapleSizeData(1)->Name, "Bred");
  EXPECT_FLOAT_EQ(ps.StapleSizeData(1)->Width, 14000);
  EXPECT_FLOAT_EQ(ps.StapleSizeData(3)->Fontsize, 6);
}

}  // namespace
}  // namespace qn7
