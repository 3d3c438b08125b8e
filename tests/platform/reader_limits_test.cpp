// What the workbook and report-template readers take is bounded by what the file holds, not by how
// often it names a thing: a shared text named by many cells, a part named many times, one long
// text. Each shape is packed as a spreadsheet program packs it (kilobytes for hundreds of
// megabytes) and read in this process, its peak memory measured.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless_run.h"
#include "app/program.h"
#include "export/word_report.h"
#include "platform/spreadsheet.h"
#include "platform/word_document.h"
#include "platform/xlsx_workbook.h"
#include "runtime/runtime_error.h"
#include "settings/program_settings.h"
#include "support/deflated_zip.h"
#include "support/file_bytes.h"
#include "support/resident_peak.h"
#include "support/scratch_folder.h"
#include "support/workbook_shapes.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

// The reader's own message for the file, or "" when it was read.
std::string RefusalOf(const std::filesystem::path& path) {
  try {
    ReadWorkbookFromXlsx(path);
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kXlsxNotReadable) << e.Description();
    return e.Description();
  }
  return {};
}

class ReaderLimits : public ::testing::Test {
 protected:
  std::filesystem::path Packed(const std::string& name, const test::ZipMembers& members) {
    const std::filesystem::path path = folder_ / name;
    EXPECT_TRUE(test::WriteDeflatedZip(path, members));
    return path;
  }
  test::ScratchFolder folder_;
};

// 20,000 cells naming one text of 32,767 characters would hold 20,000 x 32,767 = 655 MB of copies
// (a 1 MiB text named by 1,000 cells once took 1,013 MB), over the 100 MB and four times the
// 0.7 MB the parts unpack to that reading may take: refused before a cell is read. 1,000 namings,
// 32.8 MB of cells, are read whole.
TEST_F(ReaderLimits, ASharedTextIsCountedForEveryCellThatNamesIt) {
  const std::string text(32767, 'x');
  const auto many = Packed("many.xlsx", test::SharedStringNamedByCells(text, 20000));
  std::string refusal;
  const double peak = test::ResidentPeakGrowthMb([&] { refusal = RefusalOf(many); });
  EXPECT_NE(refusal.find("reading it would take more than 102 MB"), std::string::npos) << refusal;
  // The parts (a sheet of 0.7 MB, the text) and their trees.
  EXPECT_LT(peak, 40.0);

  const auto some = Packed("some.xlsx", test::SharedStringNamedByCells(text, 1000));
  const Workbook book = ReadWorkbookFromXlsx(some);
  ASSERT_EQ(book.Sheet(1).Cells().size(), 1000u);
  EXPECT_EQ(book.Sheet(1).Value(1, 1).GetString(), text);
  EXPECT_EQ(book.Sheet(1).Value(1000, 1).GetString(), text);
}

// The format holds at most 32,767 characters in a cell, counted in UTF-16 units as the
// spreadsheet program counts them: a character beyond the 16-bit plane counts two, an escape
// "_x0041_" one. One more is refused wherever the text stands.
TEST_F(ReaderLimits, ACellTextOverTheFormatsLimitIsRefused) {
  const auto repeated = [](const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  const std::string smiley = "\xF0\x9F\x98\x80";  // U+1F600, two units
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const auto sheetOf = [&](const std::string& cell) {
    return test::ShapeWorkbook({{"Blad1", "s1"}}, {{"s1", "worksheet", "one.xml"}},
                               {{"xl/one.xml", test::ShapeSheet("<row>" + cell + "</row>")}});
  };
  const struct {
    const char* what;
    test::ZipMembers members;
    std::size_t units;  // the text's length as read; 0 refused
  } cases[] = {
      {"32,767 letters inline", test::OneLongText(std::string(32767, 'x')), 32767},
      {"32,768 letters inline", test::OneLongText(std::string(32768, 'x')), 0},
      {"16,383 pairs and a letter", test::OneLongText(repeated(smiley, 16383) + "a"), 32767},
      {"16,384 pairs", test::OneLongText(repeated(smiley, 16384)), 0},
      {"32,767 escapes of seven bytes", test::OneLongText(repeated("_x0041_", 32767)), 32767},
      {"32,768 escapes", test::OneLongText(repeated("_x0041_", 32768)), 0},
      {"two runs of 16,384", sheetOf("<c t=\"inlineStr\"><is><r><t>" + std::string(16384, 'x') + "</t></r><r><t>" +
                                     std::string(16384, 'y') + "</t></r></is></c>"),
       0},
      {"a shared text of 32,768", test::SharedStringNamedByCells(std::string(32768, 'x'), 1), 0},
      {"a formula's text result of 32,768", sheetOf("<c t=\"str\"><f>A2</f><v>" + std::string(32768, 'x') + "</v></c>"), 0},
      {"a formula of 32,767", sheetOf("<c><f>" + std::string(32767, 'A') + "</f></c>"), 0},
      {"a formula of 32,766 and its =", sheetOf("<c><f>" + std::string(32766, 'A') + "</f></c>"), 32767},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = Packed("text.xlsx", c.members);
    if (c.units == 0) {
      EXPECT_NE(RefusalOf(path).find("a cell holds more than 32767 characters"), std::string::npos);
      continue;
    }
    const Workbook book = ReadWorkbookFromXlsx(path);
    const SheetCell& cell = book.Sheet(1).Cell(1, 1);
    // UTF-8 bytes: four for each pair, one for the rest.
    const std::size_t pairs = cell.text.find(smiley) == std::string::npos ? 0 : (cell.text.size() - 1) / 4;
    EXPECT_EQ(cell.text.size() - 4 * pairs + 2 * pairs, c.units);
  }
}

// A 64 MiB text (one 500 MiB once took 2,470 MB: the part's bytes, the parser's copy, the joined
// text, its decoded copy, the cell) is refused holding the part's bytes alone: the parser works in
// them and the text's length is known before it is joined.
TEST_F(ReaderLimits, OneLongTextIsRefusedHoldingThePartOnce) {
  constexpr double kTextMb = 64.0;
  const auto path = Packed("long.xlsx", test::OneLongText(std::string(64u << 20, 'x')));
  EXPECT_LT(test::ReadFile(path).size(), 1u << 20);
  std::string refusal;
  const double peak = test::ResidentPeakGrowthMb([&] { refusal = RefusalOf(path); });
  EXPECT_NE(refusal.find("more than 32767 characters"), std::string::npos) << refusal;
  EXPECT_LT(peak, 1.5 * kTextMb);
}

// 200 sheets naming one part of 100,000 cells (once 2,798 MB and 11.3 s) are refused by the
// reader and by the writer, which leaves the file as it was; a shared-strings part named by 20
// relations is read once: its two texts are indices 0 and 1, and a cell naming index 2 names
// nothing.
TEST_F(ReaderLimits, APartIsReadOnceWhateverNamesIt) {
  const auto sheets = Packed("sheets.xlsx", test::SheetNamedByEntries(200, 10000));
  std::string refusal;
  const double peak = test::ResidentPeakGrowthMb([&] { refusal = RefusalOf(sheets); });
  EXPECT_NE(refusal.find("two sheets name one part"), std::string::npos) << refusal;
  EXPECT_LT(peak, 40.0);
  const std::string bytes = test::ReadFile(sheets);
  try {
    WriteCellsIntoXlsx(sheets, sheets, {{"Blad1", 1, 1, Variant(1.0)}});
    ADD_FAILURE() << "written";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kXlsxNotReadable);
  }
  EXPECT_TRUE(test::ReadFile(sheets) == bytes);

  const auto twice = Packed("twice.xlsx", test::SharedStringsNamedByRelations(20, {"första", "andra"}));
  const Workbook book = ReadWorkbookFromXlsx(twice);
  EXPECT_EQ(book.Sheet(1).Value(1, 1).GetString(), "första");
  EXPECT_EQ(book.Sheet(1).Value(2, 1).GetString(), "andra");
  test::ZipMembers third = test::SharedStringsNamedByRelations(20, {"första", "andra"});
  third[2].second = test::ShapeSheet("<row><c t=\"s\"><v>2</v></c></row>");
  EXPECT_NE(RefusalOf(Packed("third.xlsx", third)).find("names a shared text that is not there"), std::string::npos);

  // 600 texts of 32,000 characters, 19.2 MB, each named by one cell: the part, the texts and the
  // cells' copies, about 58 MB; read for each of the 20 relations they were 20 x 19.2 = 384 MB of
  // texts alone.
  std::vector<std::string> texts;
  for (int i = 0; i < 600; ++i) texts.push_back(std::string(32000, static_cast<char>('a' + i % 26)));
  const auto large = Packed("large.xlsx", test::SharedStringsNamedByRelations(20, texts));
  std::size_t cells = 0;
  const double read = test::ResidentPeakGrowthMb([&] { cells = ReadWorkbookFromXlsx(large).Sheet(1).Cells().size(); });
  EXPECT_EQ(cells, 600u);
  EXPECT_LT(read, 100.0);
}

// Whatever its shape, reading a workbook takes at most four times the bytes its parts unpack to
// and 100 MB (the bound a user can reckon with from the file), and a workbook that would take more
// is refused. The shapes are those that make the most of few bytes: a shared text named by every
// cell (16,000 x 32,767 = 524 MB of copies from 0.55 MB, under the 512 MiB that bounded them
// before, which once took 508 MB), small number cells (a tree node for the cell, its value and
// the value's text, 3 x 64 bytes, and a stored cell of some 140 bytes, for 15 bytes of part: some
// 22 times the bytes), a row of attributes (40 bytes each for 5), and empty rows (64 bytes for 6).
TEST_F(ReaderLimits, AWorkbooksMemoryIsBoundedByWhatItHolds) {
  const auto numberRows = [](int rows) {
    std::string data;
    for (int r = 0; r < rows; ++r) {
      data += "<row>";
      for (int c = 0; c < 10; ++c) data += "<c><v>1</v></c>";
      data += "</row>";
    }
    return test::ShapeWorkbook({{"Blad1", "s1"}}, {{"s1", "worksheet", "one.xml"}}, {{"xl/one.xml", test::ShapeSheet(data)}});
  };
  const auto oneRow = [](const std::string& row, int times) {
    std::string data;
    for (int i = 0; i < times; ++i) data += row;
    return test::ShapeWorkbook({{"Blad1", "s1"}}, {{"s1", "worksheet", "one.xml"}}, {{"xl/one.xml", test::ShapeSheet(data)}});
  };
  std::string attributes = "<row";
  for (int a = 0; a < 5'900'000; ++a) attributes += " a=\"\"";
  attributes += "/>";
  const struct {
    const char* what;
    test::ZipMembers members;
    bool refused;
    std::size_t cells;  // read
  } cases[] = {
      {"a text of 32,767 named by 16,000 cells", test::SharedStringNamedByCells(std::string(32767, 'x'), 16000), true, 0},
      {"650,000 number cells", numberRows(65'000), true, 0},
      {"300,000 number cells", numberRows(30'000), false, 300'000},
      {"5,900,000 attributes", oneRow(attributes, 1), true, 0},
      {"1,900,000 empty rows", oneRow("<row/>", 1'900'000), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t unpacked = 0;
    for (const auto& [name, bytes] : c.members) unpacked += bytes.size();
    const double bound = 4.0 * unpacked / (1 << 20) + 100.0;
    const auto path = Packed("shape.xlsx", c.members);
    std::string refusal;
    std::size_t cells = 0;
    const double peak = test::ResidentPeakGrowthMb([&] {
      try {
        cells = ReadWorkbookFromXlsx(path).Sheet(1).Cells().size();
      } catch (const RuntimeError& e) {
        refusal = e.Description();
      }
    });
    if (test::kPeaksAreTheWorks) {
      EXPECT_LE(peak, bound);
    }
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(refusal.find("reading it would take more than") != std::string::npos, c.refused) << refusal;
  }
}

// The multi-run batch's sheet is looked for before any sheet is read: a workbook whose other sheet
// names a shared text that is not there gives its input sheet, and one without the sheet is told
// so, not refused for the other sheet's 655 MB of namings.
TEST_F(ReaderLimits, TheBatchFindsItsSheetBeforeReadingTheOthers) {
  test::ZipMembers members = test::ShapeWorkbook(
      {{"Noter", "s1"}, {"Input data", "s2"}}, {{"s1", "worksheet", "notes.xml"}, {"s2", "worksheet", "input.xml"}},
      {{"xl/notes.xml", test::ShapeSheet("<row><c t=\"s\"><v>7</v></c></row>")},
       {"xl/input.xml", test::ShapeSheet("<row r=\"2\"><c r=\"B2\"><v>5.5</v></c><c r=\"C2\" t=\"inlineStr\"><is><t>Kontor</t>"
                                         "</is></c></row>")}});
  const auto path = Packed("multi.xlsx", members);
  EXPECT_NE(RefusalOf(path).find("names a shared text that is not there"), std::string::npos);
  const Workbook input = ReadWorkbookFromXlsx(path, "INPUT DATA");
  ASSERT_EQ(input.SheetCount(), 1u);
  EXPECT_EQ(input.Sheet(1).Name(), "Input data");
  EXPECT_EQ(input.Sheet(1).Value(2, 2).GetDouble(), 5.5);
  EXPECT_EQ(input.Sheet(1).Value(2, 3).GetString(), "Kontor");
  EXPECT_EQ(ReadWorkbookFromXlsx(path, "Saknas").SheetCount(), 0u);

  const auto bomb = Packed("bomb.xlsx", test::SharedStringNamedByCells(std::string(32767, 'x'), 20000));
  ResetAllState();
  std::istringstream in;
  std::ostringstream out, err;
  double peak = 0.0;
  peak = test::ResidentPeakGrowthMb(
      [&] { EXPECT_EQ(RunHeadless({"--lang", "en", "--batch", bomb.string()}, QN7_BUILD_DATA_DIR, in, out, err), 1); });
  ResetAllState();
  const nlohmann::json record = nlohmann::json::parse(out.str());
  EXPECT_EQ(record["error"], "The workbook has no sheet \"Input data\"") << record.dump();
  // The sanitizer's quarantine and red zones add their own to the peak, never the 655 MB of the
  // other sheet's namings.
  EXPECT_LT(peak, test::kPeaksAreTheWorks ? 40.0 : 200.0);
}

// The English quick report on a template of one 64 MiB text (on one of 500 MiB it once took
// 2,518 MB: the part's bytes, the parser's copy, the paragraph's text twice for each search, the
// saved part twice) holds the text in its tree and at most once more, the paragraph asked for or
// the part being saved; the report keeps the text whole.
TEST_F(ReaderLimits, AReportOnATemplateOfOneLongTextHoldsItAtMostTwice) {
  constexpr std::size_t kText = 64u << 20;
  const std::filesystem::path path = folder_ / "long.docx";
  ASSERT_TRUE(test::WriteDeflatedZip(path, test::TemplateOfOneLongText("Rapport", std::string(kText, 'x'))));
  ResetAllState();
  popt().Language().LanguageName = "english";
  const double peak = test::ResidentPeakGrowthMb(
      [&] { MakeWordReport(ImageData::Blank(64, 32), path, folder_ / "Report.docx"); });
  ResetAllState();
  EXPECT_LT(peak, 2.5 * (kText >> 20));
  EXPECT_TRUE(test::ZipArchiveIsValid(folder_ / "Report.docx"));
  const WordDocument report = WordDocument::Open(folder_ / "Report.docx");
  ASSERT_EQ(report.ParagraphCount(), 2);
  EXPECT_EQ(report.ParagraphText(1), "Report");
  EXPECT_EQ(report.ParagraphText(2), std::string(kText, 'x'));
}

}  // namespace
}  // namespace qn7
