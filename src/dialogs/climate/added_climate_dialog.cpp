/*
 * Lets the user point at added climate data, with the values in progress held in the form's
 * controls and none in the class. Loading copies the saved source and folder into those controls;
 * the source choice, the folder text and the folder picker then all lead to the same refill of the
 * file list. A separate panel copies a reference site's name and coordinates into the text boxes.
 * These handlers write the program settings only on OK.
 */
#include "dialogs/climate/added_climate_dialog.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kAddedFolderCaption[] = "Tillagda klimatfiler";
constexpr char kAddedWorkbookCaption[] = "EXCEL Böcker som är öppna";
constexpr char kAddedNoSpreadsheet[] = "EXCEL applikationen med indata är inte igång!";
const ControlId kAddedFolderOption("Source_Option", 0);
const ControlId kAddedWorkbookOption("Source_Option", 1);

}  // namespace

// A line height that rounds to 0 or less gives firstVisible, which also keeps the division from
// having a zero divisor. With firstVisible 4, y 33.4 and lineHeight 12.6 the result is 4 + 33 / 13
// = 6. The row is not checked against the length of the list.
int AddedHoverRow(int firstVisible, double y, double lineHeight) {
  const auto h = static_cast<long>(std::lround(lineHeight));
  if (h <= 0) return firstVisible;
  return firstVisible + static_cast<int>(std::lround(y) / h);
}

bool AddedClimateDialog::SpreadsheetRunning() { return false; }

void AddedClimateDialog::Form_Load(FormAccess& form) {
  form.SetVisible("FetchStandardRef", false);
  const Integer source = popt().CustomCimate_Source;
  form.SetValue(source == 1 ? kAddedWorkbookOption : kAddedFolderOption, -1);
  // This can switch workbook mode back to folder mode, so it comes before the final refill, which
  // does nothing unless the folder option is selected.
  Source_Option_Click(form);
  form.SetText("Dir_TextBox", popt().CustomCimate_Dir);
  Dir_TextBox_Change(form);
}

void AddedClimateDialog::Source_Option_Click(FormAccess& form) {
  const bool folder = form.Value(kAddedFolderOption) != 0;
  for (const char* c : {"Dir_Label", "Dir_TextBox", "SelectDirectory"}) form.SetVisible(c, folder);
  if (folder) {
    Dir_TextBox_Change(form);
    form.SetCaption("Filer_Label", CaptionByLanguage(kAddedFolderCaption, "Added climate files"));
    return;
  }
  form.SetCaption("Filer_Label", CaptionByLanguage(kAddedWorkbookCaption, "Open EXCEL workbooks"));
  if (!SpreadsheetRunning()) {
    MsgBox(CaptionByLanguage(kAddedNoSpreadsheet, "The EXCEL application with the input data is not running!"), vbOKOnly);
    // The nested call below ends because the folder option now reads as selected; without this
    // line it would arrive here again and again.
    form.SetValue(kAddedFolderOption, -1);
    Source_Option_Click(form);
  }
}

void AddedClimateDialog::Dir_TextBox_Change(FormAccess& form) {
  if (form.Value(kAddedFolderOption) == 0) return;
  // Clearing before the checks means an empty or invalid path shows an empty list, not the files
  // of the previous folder.
  form.Clear("Filer_ListBox");
  const std::filesystem::path folder = form.Text("Dir_TextBox");
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return;
  // The error_code overloads end the listing on an unreadable folder instead of throwing; names
  // added before the error stay.
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) form.AddItem("Filer_ListBox", it->path().filename().string());
  for (int i = 0; i < form.ListCount("Filer_ListBox"); ++i)
    if (form.List("Filer_ListBox", i) == popt().CustomCimate_fileName) form.SetListIndex("Filer_ListBox", i);
}

void AddedClimateDialog::SelectDirectory_Click(FormAccess& form) {
  FolderDialogRequest request;
  request.title = "Välj mapp";
  request.initialFolder = form.Text("Dir_TextBox");
  const FolderDialogResult chosen = BrowseForFolder(request);
  if (chosen.cancelled) return;
  form.SetText("Dir_TextBox", chosen.folder.string());
  Dir_TextBox_Change(form);
}

void AddedClimateDialog::FetchRef_Click(FormAccess& form) {
  SVEBY16_DataClass& d = MyClimate().D();
  form.Clear("FetchStandardRef_List");
  // Sites count from 1 and list rows from 0, so row 0 is site 1; the OK handler adds the 1 back.
  for (int i = 1; i <= d.NrOfSite; ++i) form.AddItem("FetchStandardRef_List", d.SiteName(i, 0));
  form.SetVisible("FetchStandardRef_Ok", false);
  form.SetVisible("FetchStandardRef", true);
}

void AddedClimateDialog::FetchStandardRef_List_Click(FormAccess& form) {
  form.SetVisible("FetchStandardRef_Ok", form.ListIndex("FetchStandardRef_List") >= 0);
}

void AddedClimateDialog::FetchStandardRef_Ok_Click(FormAccess& form) {
  // Hidden before the row is checked, so the panel closes even when no site is selected.
  form.SetVisible("FetchStandardRef", false);
  const int row = form.ListIndex("FetchStandardRef_List");
  if (row < 0) return;
  const SVEBY16_DataClass& d = MyClimate().D();
  form.SetText("Lat_TextBox", CStr(d.Latitude(row + 1)));
  form.SetText("Long_TextBox", CStr(d.Longitud(row + 1)));
  form.SetText("RefSite_TextBox", form.List("FetchStandardRef_List", row));
}

void AddedClimateDialog::ok_Click(FormAccess& form) {
  popt().CustomCimate_Source = form.Value(kAddedWorkbookOption) != 0 ? 1 : 0;
  popt().CustomCimate_Dir = form.Text("Dir_TextBox");
}

}  // namespace qn7
