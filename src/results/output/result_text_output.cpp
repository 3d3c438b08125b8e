/*
 * Turns the result figures into tab-separated text for the clipboard or a file, and puts the copy
 * panel's chart on the clipboard as a picture. SetToString redraws the figure charts, wraps their
 * tables in a FigureTextSource and lets FiguresText add blocks from the bar store. The file
 * command builds its text first, then asks for a file and writes it through WriteResultTextFile.
 * The click handlers that need the result window do nothing without it, and caught failures end in
 * a message box instead of reaching the caller.
 */
#include "results/output/result_text_output.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "model/geometry/floor_area_units.h"
#include "model/results/result_bar_store.h"
#include "platform/atomic_file.h"
#include "platform/chart_control.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/output/bar_charts.h"
#include "results/output/result_output_links.h"
#include "results/window/result_table_text.h"
#include "results/window/result_window_vars.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kTab = '\t';
constexpr char kCr = '\r';

constexpr Integer kEnergyFiguresText = 2786;
constexpr Integer kPowerFiguresText = 7023;
constexpr Integer kNetNeedLineText = 7081;
constexpr Integer kCopyToFileText = 7043;
constexpr Integer kCopyFailedText = 9543;
constexpr Integer kCopyFiguresTitleText = 9544;
constexpr Integer kCopyGraphTitleText = 9545;
constexpr Integer kCopyResultsTitleText = 7042;
constexpr int kFirstStoredRow = 1;
// The first of the two net-need rows; a heading line is written in front of it.
constexpr int kNetNeedRow = 16;
constexpr int kLastStoredRow = 17;

std::string Localised(const char* swedish, const char* english) { return IsEnglishLanguage() ? english : swedish; }

// The line begins with a tab, which leaves the caption column empty and puts each label above the
// values of its bar.
void AppendBarLine(std::string& out, const FigureTextSource& figures) {
  for (int bar = 1; bar <= figures.barCount; ++bar) {
    out += kTab;
    out += figures.label(bar);
  }
  out += kCr;
}

// With two bars a figure line reads caption, tab, value, tab, value, tab, unit, carriage return.
// Both column limits are inclusive.
void AppendFigureBlock(std::string& out, const FigureTextSource& figures, Integer heading, int firstColumn,
                       int lastColumn, const std::string& unit) {
  out += ResText(heading);
  out += kCr;
  AppendBarLine(out, figures);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    out += figures.caption(column);
    for (int bar = 1; bar <= figures.barCount; ++bar) {
      out += kTab;
      out += CStr(figures.value(bar, column));
    }
    out += kTab;
    out += unit;
    out += kCr;
  }
}

// Memory kinds: 1..3 maximum power of day, night, total; 4..6 energy of the same.
void AppendStoredBlock(std::string& out, const FigureTextSource& figures, const ResultBarStore& store, Integer heading,
                       Integer kind) {
  const bool energy = kind >= 4;
  const ProgramSettings& ps = popt();
  // The same setting drives the conversion and the unit text, so figures and unit agree when the
  // user changes it.
  const double unit = energy ? static_cast<double>(ps.StaplesPropESort) : static_cast<double>(ps.StaplesPropPSort);
  const std::string unitText = energy ? EnergyUnitText(unit) : PowerUnitText(unit);
  out += ResText(heading);
  out += kCr;
  AppendBarLine(out, figures);
  // Row 0 of the store is left out, and both net-need rows are included whatever the window shows.
  for (int row = kFirstStoredRow; row <= kLastStoredRow; ++row) {
    if (row == kNetNeedRow) {
      out += ResText(kNetNeedLineText);
      out += kCr;
    }
    out += store.StoredRowName(static_cast<Integer>(row));
    for (int bar = 1; bar <= figures.barCount; ++bar) {
      const Single stored = store.StoredDataMem_Pub(static_cast<Integer>(row), static_cast<Integer>(bar), kind);
      out += kTab;
      out += CStr(energy ? ToEnergyUnit(stored, unit) : ToPowerUnit(stored, unit));
    }
    out += kTab;
    out += unitText;
    out += kCr;
  }
}

void ReportFailure(const std::string& what, Integer title) { MsgBox(what, vbExclamation, ResText(title)); }

}  // namespace

std::string FiguresText(const FigureTextSource& figures, const ResultBarStore& store) {
  std::string out;
  AppendFigureBlock(out, figures, kEnergyFiguresText, 1, 6, figures.energyUnitText);
  AppendFigureBlock(out, figures, kPowerFiguresText, 8, 13, figures.powerUnitText);
  struct Block {
    Integer heading;
    Integer kind;
  };
  // Total, day and night in that order, with energy before maximum power each time: kinds 6 and 3,
  // then 4 and 1, then 5 and 2.
  static constexpr Block kStoredBlocks[] = {{7075, 6}, {7078, 3}, {7076, 4}, {7079, 1}, {7077, 5}, {7080, 2}};
  for (const Block& block : kStoredBlocks) AppendStoredBlock(out, figures, store, block.heading, block.kind);
  return out;
}

void SetToString() {
  try {
    // The two drawings refresh the tables read below, so they must come first; otherwise the text
    // could carry figures from an earlier state.
    DrawEnergyFig();
    DrawPowerFig();
    const ResultChartTables& t = ResultCharts();
    FigureTextSource figures;
    // The figure table holds bars 1..12 only.
    figures.barCount = std::min<Integer>(popt().StaplesPropNrOfCol, kFigureLastBar);
    // The three functions read the shared chart tables in place and are called only while
    // FiguresText runs below.
    figures.label = [&t](int bar) { return t.FigureLabels[static_cast<std::size_t>(bar)]; };
    figures.caption = [&t](int column) { return t.FigureCaptions[static_cast<std::size_t>(column)]; };
    figures.value = [&t](int bar, int column) {
      return t.FigureValues[static_cast<std::size_t>(bar)][static_cast<std::size_t>(column)];
    };
    figures.energyUnitText = t.FigureUnitText[1];
    figures.powerUnitText = t.FigureUnitText[2];
    // The text is finished before the clipboard is cleared, so a failure while building it leaves
    // the earlier clipboard contents alone.
    const std::string text = FiguresText(figures, ResultBars());
    clipboard().Clear();
    clipboard().SetText(text);
  } catch (const std::exception& e) {
    ReportFailure(ResText(kCopyFailedText) + e.what(), kCopyFiguresTitleText);
  }
}

void CopyClipboard_Click() {
  FormAccess* res = ResultWindowForm();
  if (res == nullptr) return;
  try {
    clipboard().Clear();
    clipboard().SetText(OUT_Text(*res));
  } catch (const std::exception& e) {
    ReportFailure(ResText(kCopyFailedText) + e.what(), kCopyResultsTitleText);
  }
}

void CopyResToFile_Click() {
  FormAccess* res = ResultWindowForm();
  if (res == nullptr) return;
  std::string text;
  try {
    // The text is built before any dialog opens; if that fails, the user is not asked for a file
    // that could not be filled.
    text = OUT_Text(*res);
  } catch (const std::exception& e) {
    ReportFailure(ResText(kCopyFailedText) + e.what(), kCopyToFileText);
    return;
  }
  SaveResultTextToChosenFile(text);
}

void SaveResultTextToChosenFile(const std::string& text) {
  FileDialogRequest request;
  request.title = ResText(kCopyToFileText);
  request.filter = Localised("Textfiler (*.txt)|*.txt|Alla filer (*.*)|*.*", "Text files (*.txt)|*.txt|All files (*.*)|*.*");
  request.defaultExt = "txt";
  request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNPathMustExist;
  request.initialFolder = popt().Adress().Project().Dir;
  const FileDialogResult chosen = ShowSave(request);
  // Cancelling is no failure: nothing is reported and the project folder stays as it was.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  // Set before the write, so the folder stays changed even when writing the file then fails.
  popt().Adress().Project().SetDir(chosen.fileName.string());
  std::string message;
  if (!WriteResultTextFile(chosen.fileName, text, message)) ReportFailure(message, kCopyToFileText);
}

bool WriteResultTextFile(const std::filesystem::path& file, const std::string& text, std::string& message) {
  const AtomicWriteResult written = WriteFileAtomically(file, Utf8ToCp1252(text + "\r\n"));
  // Overwritten on success as well, so callers must judge by the return value and not by the
  // message.
  message = written.message;
  return written.ok();
}

void CopyPanelOk_Click() {
  FormAccess* res = ResultWindowForm();
  if (res == nullptr) return;
  try {
    ChartControl& chart = ChartOf(*res, "MyCopyChart");
    // The copied bars are drawn without outlines.
    for (int series = 1; series <= chart.ColumnCount(); ++series) {
      SeriesLook look = chart.Look(series);
      look.edgeStyle = pen_style::Null;
      // The look was changed in a local copy, so it reaches the chart only through this call. All
      // series must be done before CopyPicture takes the picture.
      chart.SetLook(series, look);
    }
    chart.CopyPicture();
  } catch (const std::exception& e) {
    ReportFailure(ResText(kCopyFailedText) + e.what(), kCopyGraphTitleText);
  }
  // Runs after a caught failure too, so the panel closes either way.
  CopyPanelCancel_Click();
}

void CopyPanelCancel_Click() {
  FormAccess* res = ResultWindowForm();
  if (res != nullptr && res->HasControl("CopyPanel")) res->SetVisible("CopyPanel", false);
}

}  // namespace qn7
