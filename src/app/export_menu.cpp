/*
 * Sets up the export part of the main window's file menu from the export settings, decides how an
 * Excel export begins and opens the manual. The menu has two forms, chosen by OneExport: a list of
 * separate exports, or a single export item with a settings item beside it. The manual command is
 * tied to its menu item by name and has to be registered before a click can reach it.
 */
#include "app/export_menu.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "export/export_settings.h"
#include "runtime/file_lookup.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kExportHeadText = 39;
// The first text also heads the message about a missing PDF viewer; all three are shown when the
// manual file is not found.
constexpr Integer kManualFailedTexts[] = {239, 240, 241};
// The manual is there but nothing opened it: the machine lacks a program for PDF files.
constexpr Integer kNoPdfViewerText = 9833;
// The language "qn7_manual.PDF" is written in; another language's manual carries its name.
constexpr std::string_view kManualLanguage = "svenska";

// Values other than 1 count as off, not just 0.
bool On(Integer flag) { return flag == 1; }

// Sets what the window has: a window without the item keeps going.
void ShowItem(FormAccess& main, const char* item, bool visible) {
  if (main.HasControl(item)) main.SetVisible(item, visible);
}
void CheckItem(FormAccess& main, const char* item, bool checked) {
  // -1 is the checked value, as True is in Visual Basic.
  if (main.HasControl(item)) main.SetValue(item, checked ? -1 : 0);
}
void CaptionItem(FormAccess& main, const char* item, const std::string& caption) {
  if (main.HasControl(item)) main.SetCaption(item, caption);
}

}  // namespace

// Each form sets the visibility of both top items and of the settings item, so the menu can be
// switched either way while the window is open.
void SetExportMenu(FormAccess& main) {
  const ExportSettings& e = appState().exportSettings;
  if (e.OneExport == 0) {
    ShowItem(main, "MNUFileExport", true);
    ShowItem(main, "MNUFileExport_M", false);
    CaptionItem(main, "MNUFileExport", popt().Language().Strings(kExportHeadText));
    ShowItem(main, "MNUExportSetting_M", false);
    ShowItem(main, "MNUFileExportIndata", On(e.ShowIndata));
    // The tick follows its own setting, apart from visibility, so a hidden item can still be
    // ticked.
    CheckItem(main, "MNUFileExportIndata", On(e.FastIndata));
    ShowItem(main, "MNUFileExportKurvs", On(e.ShowCurves));
    CheckItem(main, "MNUFileExportKurvs", On(e.FastCurves));
    ShowItem(main, "MNUExportExcel", On(e.ShowResult));
    CheckItem(main, "MNUExportExcel", On(e.FastResult));
    return;
  }
  ShowItem(main, "MNUFileExport", false);
  ShowItem(main, "MNUFileExport_M", true);
  ShowItem(main, "MNUExportSetting_M", true);
  // An unknown mode keeps the caption the item has.
  if (const std::string caption = SingleExportCaption(e.OneExport); !caption.empty()) CaptionItem(main, "MNUFileExport_M", caption);
}

// Version 2 with the item unchecked asks the user first: with makeExcelSheet 1 and 3 runs it
// confirms, with 0 runs it opens the dialog. Everything else is quick.
ExcelExport ExcelExportChoice(Integer exportVersion, bool itemChecked, Integer makeExcelSheet, Integer actNrOfRun) {
  if (exportVersion != 2 || itemChecked) return ExcelExport::Quick;
  return makeExcelSheet == 1 && actNrOfRun >= 1 ? ExcelExport::Confirm : ExcelExport::Dialog;
}

// "English" looks for "qn7_manual_English.PDF" in any case and falls back to the common manual.
// The common path is returned unchecked, so the caller must handle a missing file.
std::filesystem::path ManualFile(const std::filesystem::path& programFolder, std::string_view languageName) {
  const std::filesystem::path common = programFolder / "qn7_manual.PDF";
  if (languageName.empty() || NamesEqualNoCase(languageName, kManualLanguage)) return common;
  const std::filesystem::path own = FindFileNoCase(programFolder, "qn7_manual_" + std::string(languageName) + ".PDF");
  return own.empty() ? common : own;
}

void MNUManual_Click() {
  const std::string manual = ManualFile(ToNativePath(popt().Adress().Program().Dir), popt().Language().LanguageName).string();
  // Opening is tried first, and the file is looked at only after a failure, to choose the message.
  if (OpenDocument(manual).ok) return;
  std::string message;
  std::error_code ec;
  // The error code form does not throw; a path that cannot be examined counts as missing.
  if (std::filesystem::is_regular_file(manual, ec)) {
    message = popt().Language().Strings(kManualFailedTexts[0]) + "\n" + popt().Language().Strings(kNoPdfViewerText);
  } else {
    for (Integer n : kManualFailedTexts) message += (message.empty() ? "" : "\n") + popt().Language().Strings(n);
  }
  MsgBox(message, vbOKOnly);
}

void RegisterExportMenuCommands() { RegisterMenuCommand("MNUManual", MNUManual_Click); }

}  // namespace qn7
