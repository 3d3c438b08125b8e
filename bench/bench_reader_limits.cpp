#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "export/word_report.h"
#include "platform/clipboard.h"
#include "platform/spreadsheet.h"
#include "platform/word_document.h"
#include "platform/xlsx_workbook.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/deflated_zip.h"
#include "support/file_bytes.h"
#include "support/resident_peak.h"
#include "support/scratch_folder.h"
#include "support/stored_zip.h"
#include "support/workbook_shapes.h"

// The largest workbook and report template the readers accept (two million elements in their
// parts, and the attribute-heavy ones of six million records), and the shapes that cost by what
// they name or how long one text is, read as the program reads them: time, and the peak of the
// resident memory the read adds (Linux's high-water mark, reset before each read; "peak_MB").
namespace {

constexpr int kElements = 2'000'000;

// The bytes of a workbook whose one sheet holds `sheetData`.
std::string WorkbookOfSheetData(const std::string& sheetData) {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  return qn7::test::StoredZip({
      {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets>"
                          "<sheet name=\"Indata\" sheetId=\"1\" r:id=\"s1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                     "<Relationship Id=\"s1\" Type=\"" + rel + "/worksheet\" Target=\"one.xml\"/>"
                                     "</Relationships>"},
      {"xl/one.xml", "<worksheet xmlns=\"" + ns + "\"><sheetData>" + sheetData + "</sheetData></worksheet>"},
  });
}

// Rows of ten number cells, "<row><c><v>n</v></c>...</row>": 21 elements a row, as many rows as
// the limit leaves after the parts' seven others.
std::string LargestWorkbook() {
  const int rows = (kElements - 7) / 21;
  std::string cells;
  for (int r = 1; r <= rows; ++r) {
    cells += "<row>";
    for (int c = 0; c < 10; ++c) cells += "<c><v>" + std::to_string(r + c) + "</v></c>";
    cells += "</row>";
  }
  return WorkbookOfSheetData(cells);
}

// The largest attribute-heavy workbook read: rows of ten number cells of five attributes each,
// 2 elements + 5 attributes + 1 text = 8 records a cell, 81 a row, as many rows as the six million
// records leave after the parts' 17 others (1.56 million elements).
std::string LargestAttributeWorkbook() {
  constexpr int kRecords = 6'000'000;
  const int rows = (kRecords - 17) / 81;
  std::string cells;
  cells.reserve(static_cast<std::size_t>(rows) * 620);
  for (int r = 1; r <= rows; ++r) {
    cells += "<row>";
    for (int c = 0; c < 10; ++c)
      cells += "<c s=\"0\" t=\"n\" cm=\"0\" vm=\"0\" ph=\"0\"><v>" + std::to_string(r + c) + "</v></c>";
    cells += "</row>";
  }
  return WorkbookOfSheetData(cells);
}

// One row of eight million empty attributes: few bytes packed, refused before it is parsed.
std::string AttributeBombWorkbook() {
  std::string row = "<row";
  row.reserve(8'000'000 * 5 + 8);
  for (int i = 0; i < 8'000'000; ++i) row += " a=\"\"";
  return WorkbookOfSheetData(row + "/>");
}

// Paragraphs of one run of text, "<w:p><w:r><w:t>...</w:t></w:r></w:p>": three elements each.
std::string LargestTemplate() {
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const int paragraphs = (kElements - 3) / 3;
  std::string body = "<w:document " + w + "><w:body>";
  for (int p = 1; p <= paragraphs; ++p) body += "<w:p><w:r><w:t>Stycke " + std::to_string(p) + "</w:t></w:r></w:p>";
  body += "<w:sectPr/></w:body></w:document>";
  return qn7::test::StoredZip({{"word/document.xml", body}});
}

// Paragraphs of ten attributes and one run of text: 3 elements + 10 attributes + 1 text = 14
// records each, as many as the six million records leave (1.29 million elements).
std::string LargestAttributeTemplate() {
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const int paragraphs = (6'000'000 - 4) / 14;
  std::string body = "<w:document " + w + "><w:body>";
  for (int p = 1; p <= paragraphs; ++p)
    body += "<w:p a=\"\" b=\"\" c=\"\" d=\"\" e=\"\" f=\"\" g=\"\" h=\"\" i=\"\" j=\"\"><w:r><w:t>Stycke " +
            std::to_string(p) + "</w:t></w:r></w:p>";
  body += "<w:sectPr/></w:body></w:document>";
  return qn7::test::StoredZip({{"word/document.xml", body}});
}

// The workbook read whole, as the program reads it: its cells, or "refused" when the reader
// refuses it with its message.
void ReadWorkbook(benchmark::State& state, const std::filesystem::path& path) {
  double peak = 0.0;
  std::size_t cells = 0;
  bool refused = false;
  for (auto _ : state) {
    peak = std::max(peak, qn7::test::ResidentPeakGrowthMb([&] {
      try {
        const qn7::Workbook book = qn7::ReadWorkbookFromXlsx(path);
        cells = 0;
        for (std::size_t s = 1; s <= book.SheetCount(); ++s) cells += book.Sheet(s).Cells().size();
      } catch (const qn7::RuntimeError&) {
        refused = true;
      }
    }));
  }
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["refused"] = refused ? 1 : 0;
  state.counters["packed_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
  state.counters["peak_MB"] = peak;
}

void ReadStoredWorkbook(benchmark::State& state, const std::string& bytes) {
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "workbook.xlsx";
  qn7::test::WriteFile(path, bytes);
  ReadWorkbook(state, path);
}

void BM_ReadLargestWorkbook(benchmark::State& state) { ReadStoredWorkbook(state, LargestWorkbook()); }
BENCHMARK(BM_ReadLargestWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);

// The attribute-heavy workbooks: the largest read, and one the reader refuses (its peak is the
// unpacked part it counted, no parsed tree).
void BM_ReadLargestAttributeWorkbook(benchmark::State& state) { ReadStoredWorkbook(state, LargestAttributeWorkbook()); }
BENCHMARK(BM_ReadLargestAttributeWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_RefuseAttributeBombWorkbook(benchmark::State& state) { ReadStoredWorkbook(state, AttributeBombWorkbook()); }
BENCHMARK(BM_RefuseAttributeBombWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);

// Opening the template and reading each paragraph in turn, as the report generator fills it.
void ReadTemplate(benchmark::State& state, const std::string& bytes) {
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "largest.docx";
  qn7::test::WriteFile(path, bytes);
  double peak = 0.0;
  int count = 0;
  for (auto _ : state) {
    peak = std::max(peak, qn7::test::ResidentPeakGrowthMb([&] {
      const qn7::WordDocument doc = qn7::WordDocument::Open(path);
      count = doc.ParagraphCount();
      std::size_t length = 0;
      for (int n = 1; n <= count; ++n) length += doc.ParagraphText(n).size();
      benchmark::DoNotOptimize(length);
    }));
  }
  state.counters["paragraphs"] = count;
  state.counters["peak_MB"] = peak;
}
void BM_ReadLargestTemplate(benchmark::State& state) { ReadTemplate(state, LargestTemplate()); }
BENCHMARK(BM_ReadLargestTemplate)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_ReadLargestAttributeTemplate(benchmark::State& state) { ReadTemplate(state, LargestAttributeTemplate()); }
BENCHMARK(BM_ReadLargestAttributeTemplate)->Unit(benchmark::kMillisecond)->Iterations(2);

// The English quick report on a template: its texts turned to English and the chart put in, then
// saved. `write` makes the template.
template <class Write>
void EnglishReport(benchmark::State& state, Write write) {
  qn7::ResetAllState();
  qn7::popt().Language().LanguageName = "english";
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "template.docx";
  write(path);
  const qn7::ImageData chart = qn7::ImageData::Blank(64, 32);
  double peak = 0.0;
  for (auto _ : state)
    peak = std::max(peak, qn7::test::ResidentPeakGrowthMb([&] { qn7::MakeWordReport(chart, path, folder / "Report.docx"); }));
  state.counters["packed_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
  state.counters["peak_MB"] = peak;
  qn7::ResetAllState();
}

// On the largest template (once quadratic in the paragraphs: 8,000 took 15.5 s).
void BM_EnglishReportOnTheLargestTemplate(benchmark::State& state) {
  EnglishReport(state, [](const std::filesystem::path& path) { qn7::test::WriteFile(path, LargestTemplate()); });
}
BENCHMARK(BM_EnglishReportOnTheLargestTemplate)->Unit(benchmark::kMillisecond)->Iterations(2);

// The shapes packed as a spreadsheet program packs them (kilobytes), read whole.
void ReadShape(benchmark::State& state, const qn7::test::ZipMembers& members) {
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "shape.xlsx";
  if (!qn7::test::WriteDeflatedZip(path, members)) state.SkipWithError("not written");
  ReadWorkbook(state, path);
}

// One shared text named by every cell: 1 MiB by 1,000 cells (once 1,013 MB), the format's longest
// of 32,767 characters by 20,000 (655 MB of copies; once std::bad_alloc at 1 MiB).
void BM_SharedTextOfAMebibyteNamedBy1000Cells(benchmark::State& state) {
  ReadShape(state, qn7::test::SharedStringNamedByCells(std::string(1u << 20, 'x'), 1000));
}
BENCHMARK(BM_SharedTextOfAMebibyteNamedBy1000Cells)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_LongestSharedTextNamedBy20000Cells(benchmark::State& state) {
  ReadShape(state, qn7::test::SharedStringNamedByCells(std::string(32767, 'x'), 20000));
}
BENCHMARK(BM_LongestSharedTextNamedBy20000Cells)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_LongestSharedTextNamedBy10000Cells(benchmark::State& state) {
  ReadShape(state, qn7::test::SharedStringNamedByCells(std::string(32767, 'x'), 10000));
}
BENCHMARK(BM_LongestSharedTextNamedBy10000Cells)->Unit(benchmark::kMillisecond)->Iterations(1);

// A part named many times: 200 sheets naming one part of 100,000 cells (once 2,798 MB and 11.3 s),
// and a shared-strings part of 3,000 texts of 32,000 characters (96 MB) named by 20 relations.
void BM_SheetPartNamedBy200Sheets(benchmark::State& state) { ReadShape(state, qn7::test::SheetNamedByEntries(200, 10000)); }
BENCHMARK(BM_SheetPartNamedBy200Sheets)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_SharedStringsNamedBy20Relations(benchmark::State& state) {
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) texts.push_back(std::string(32000, static_cast<char>('a' + i % 26)));
  ReadShape(state, qn7::test::SharedStringsNamedByRelations(20, texts));
}
BENCHMARK(BM_SharedStringsNamedBy20Relations)->Unit(benchmark::kMillisecond)->Iterations(1);

// One text of 500 MiB in a cell (once 2,470 MB), and in a report template made into the English
// quick report (once 2,518 MB).
constexpr std::size_t kLongText = 500u << 20;
void BM_OneLongTextInACell(benchmark::State& state) { ReadShape(state, qn7::test::OneLongText(std::string(kLongText, 'x'))); }
BENCHMARK(BM_OneLongTextInACell)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_EnglishReportOnATemplateOfOneLongText(benchmark::State& state) {
  EnglishReport(state, [&](const std::filesystem::path& path) {
    if (!qn7::test::WriteDeflatedZip(path, qn7::test::TemplateOfOneLongText("Rubrik", std::string(kLongText, 'x'))))
      state.SkipWithError("not written");
  });
}
BENCHMARK(BM_EnglishReportOnATemplateOfOneLongText)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
