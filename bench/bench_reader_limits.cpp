#include <benchmark/benchmark.h>
#include <malloc.h>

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
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/stored_zip.h"

// The largest workbook and report template the readers accept (two million elements in their
// parts, and the attribute-heavy ones of six million records), read as the program reads them: time, and the peak of the resident memory the read
// adds (Linux's high-water mark, reset before each read; "peak_MB").
namespace {

constexpr int kElements = 2'000'000;

// The resident high-water mark in kB, after it is reset to the present size when `reset`: the
// memory the allocator keeps from earlier reads is handed back first, so that the mark counts
// what this read takes.
double ResidentPeakKb(bool reset) {
  if (reset) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
  }
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  return 0.0;
}

double ResidentNowKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
  return 0.0;
}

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

void BM_ReadLargestWorkbook(benchmark::State& state) {
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "largest.xlsx";
  qn7::test::WriteFile(path, LargestWorkbook());
  double peak = 0.0;
  std::size_t cells = 0;
  for (auto _ : state) {
    ResidentPeakKb(true);
    const double before = ResidentNowKb();
    const qn7::Workbook book = qn7::ReadWorkbookFromXlsx(path);
    cells = book.Sheet(1).Cells().size();
    peak = std::max(peak, ResidentPeakKb(false) - before);
  }
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["peak_MB"] = peak / 1024.0;
}
BENCHMARK(BM_ReadLargestWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);

// The attribute-heavy workbooks: the largest read, and one the reader refuses (its peak is the
// unpacked part it counted, no parsed tree).
void ReadAttributeWorkbook(benchmark::State& state, const std::string& bytes) {
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "attributes.xlsx";
  qn7::test::WriteFile(path, bytes);
  double peak = 0.0;
  std::size_t cells = 0;
  bool refused = false;
  for (auto _ : state) {
    ResidentPeakKb(true);
    const double before = ResidentNowKb();
    try {
      const qn7::Workbook book = qn7::ReadWorkbookFromXlsx(path);
      cells = book.Sheet(1).Cells().size();
    } catch (const qn7::RuntimeError&) {
      refused = true;
    }
    peak = std::max(peak, ResidentPeakKb(false) - before);
  }
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["refused"] = refused ? 1 : 0;
  state.counters["peak_MB"] = peak / 1024.0;
}
void BM_ReadLargestAttributeWorkbook(benchmark::State& state) { ReadAttributeWorkbook(state, LargestAttributeWorkbook()); }
BENCHMARK(BM_ReadLargestAttributeWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_RefuseAttributeBombWorkbook(benchmark::State& state) { ReadAttributeWorkbook(state, AttributeBombWorkbook()); }
BENCHMARK(BM_RefuseAttributeBombWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);

// Opening the template and reading each paragraph in turn, as the report generator fills it.
void ReadTemplate(benchmark::State& state, const std::string& bytes) {
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "largest.docx";
  qn7::test::WriteFile(path, bytes);
  double peak = 0.0;
  int count = 0;
  for (auto _ : state) {
    ResidentPeakKb(true);
    const double before = ResidentNowKb();
    const qn7::WordDocument doc = qn7::WordDocument::Open(path);
    count = doc.ParagraphCount();
    std::size_t length = 0;
    for (int n = 1; n <= count; ++n) length += doc.ParagraphText(n).size();
    benchmark::DoNotOptimize(length);
    peak = std::max(peak, ResidentPeakKb(false) - before);
  }
  state.counters["paragraphs"] = count;
  state.counters["peak_MB"] = peak / 1024.0;
}
void BM_ReadLargestTemplate(benchmark::State& state) { ReadTemplate(state, LargestTemplate()); }
BENCHMARK(BM_ReadLargestTemplate)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_ReadLargestAttributeTemplate(benchmark::State& state) { ReadTemplate(state, LargestAttributeTemplate()); }
BENCHMARK(BM_ReadLargestAttributeTemplate)->Unit(benchmark::kMillisecond)->Iterations(2);

// The English quick report on that template: its texts turned to English and the chart put in,
// then saved (once quadratic in the paragraphs: 8,000 took 15.5 s).
void BM_EnglishReportOnTheLargestTemplate(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::popt().Language().LanguageName = "english";
  qn7::test::ScratchFolder folder;
  const std::filesystem::path path = folder / "largest.docx";
  qn7::test::WriteFile(path, LargestTemplate());
  const qn7::ImageData chart = qn7::ImageData::Blank(64, 32);
  double peak = 0.0;
  for (auto _ : state) {
    ResidentPeakKb(true);
    const double before = ResidentNowKb();
    qn7::MakeWordReport(chart, path, folder / "Report.docx");
    peak = std::max(peak, ResidentPeakKb(false) - before);
  }
  state.counters["peak_MB"] = peak / 1024.0;
  qn7::ResetAllState();
}
BENCHMARK(BM_EnglishReportOnTheLargestTemplate)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
