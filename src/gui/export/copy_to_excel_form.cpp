/*
 * Lets the user choose which results of a run are exported, in what order and layout, and starts
 * the export. The window edits EE_, a private copy of the shared ExcelResults settings: click
 * handlers write to the copy, and Ok, Save, the export button or the series commands hand it back.
 * Order numbers are worked out on ExportOrderBoxes snapshots, which are read from the controls,
 * changed by shared functions and shown again. Explain then brings tabs and enabled states in line
 * with the ticks. The free functions at the end write the run's table and serve the main window's
 * export entry.
 */
#include "gui/export/copy_to_excel_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/export_menu.h"
#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/common/translate_form.h"
#include "gui/app/main_window_ref.h"
#include "gui/export/copy_to_excel_confirm.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/set_silently.h"
#include "gui/results/res.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "results/output/result_sheet_export.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"

namespace qn7::gui {

namespace copy_to_excel_window {

// One preview cell, the template label's size (twips).
constexpr double kCellWidth = 1935;
constexpr double kCellHeight = 285;
constexpr const char* kIncomplete = "Ofullständigt";

// One tab of the selection. An item's position in the list is also its index in Items, in
// ItemOrders and in the stored settings of the group, so inserting or moving a name shifts the
// meaning of the later ones.
struct GroupTab {
  const char* caption;
  std::vector<const char*> items;
};

// The array counts from 0 while the groups count from 1, as group 0 is the main list. Group g
// therefore has its tab at g - 1: group 4, the losses, is element 3.
const std::array<GroupTab, 6>& Tabs() {
  static const std::vector<const char*> energy{
      "Radiator värme", "Värmebatteri",      "Varmvatten varme", "Solfångarvärme",    "Total värme",
      "Återvunnen värme", "El kylmaskin vattenkrets", "El kylmaskin batteri", "El Belysning", "El Masiner",
      "El Fläktar",     "Extra elförbrukare", "Solcells El",     "Total El",          "Kyla vattenkrets",
      "Kyla batteri",   "Total kyla",        "Återvunnen kyla", "Avgiven värme person", "Solvärme genom fönster"};
  // The first two tabs copy the same energy list, so it has to be initialized before this array.
  // Both are built once, on the first call.
  static const std::array<GroupTab, 6> tabs{
      GroupTab{"Energibehov", energy},
      GroupTab{"Effektbehov ", energy},
      GroupTab{"Värmeproduktion",
              {"Prod.Radiatorvärme", "Prod.Ventilationsvärme", "Prod.Varmvattenvärme", "Prod.Värme totalt",
               "Köpt.Radiatorvärme", "Köpt.Ventilationsvärme", "Köpt.Varmvattenvärme", "Köpt.Värme totalt",
               "Prod.Radiatorvärme-El", "Prod.Ventilationsvärme-El", "Prod.Varmvattenvärme-El", "Prod.Värme-El totalt",
               "Köpt.Radiatorvärme-El", "Köpt.Ventilationsvärme-El", "Köpt.Varmvattenvärme-El",
               "Prod.Radiatorvärme-Solfångare", "Prod.Ventilationsvärme-Solfångare", "Prod.Varmvattenvärme-Solfångar",
               "Prod.Värme-Solfångare totalt"}},
      GroupTab{"Förluster",
              {"Transmission söderfasad", "Transmission österfasad", "Transmission västerfasad",
               "Transmission norrfasad", "Transmission fasader exkl fönster/dörrar", "Transmission fönster",
               "Transmission fasader", "Tran.tak exkl fönster", "Transmission tak", "Transmission bottenplatta",
               "Transmission", "Luftläckage", "Ventilation", "Avloppsförluster"}},
      GroupTab{"Specifik energi",
              {"Radiatorvärme", "Värmning av tilluft", "Varmvatten", "Summa värmeenergi", "Fjärrkyla",
               "Kylmaskin vattenkrets", "Kylmaskin luftkyla", "Belysning", "Maskiner", "Fläktar", "Extra elförbrukare",
               "Solceller", "Fastighetsel", "Solfångarenergi", "Specifik energianv.", "Max installerad effekt",
               "Tillägg pga luftflöde", "Tillägg pga area"}},
      GroupTab{"Byggnadsparametrar", {"Um", "Luftläckage"}}};
  return tabs;
}

// The captions of the main check boxes, in the same order as the tabs. The second one lacks the
// trailing space its tab caption has, and since captions are translated by their text, the table
// below holds both spellings.
constexpr std::array<const char*, 6> kMainGroups{"Energibehov",     "Effektbehov",     "Värmeproduktion",
                                                 "Förluster",       "Specifik energi", "Byggnadsparametrar"};

// The window's captions and their English; what is exported keeps its own names.
constexpr CaptionPair kCopyToExcelEnglish[] = {
    {"Kopiera resultat till Excel", "Copy results to Excel"},
    {"Arkiv", "File"},
    {"Ny tom förlaga", "New empty template"},
    {"Hämta förlaga", "Load template"},
    {"Spara", "Save"},
    {"Spara som...", "Save as..."},
    {"Spara och Avsluta", "Save and close"},
    {"Avsluta", "Close"},
    {"Tidigare förlagor", "Earlier templates"},
    {"Förhandsvisning", "Preview"},
    {"Stäng förhandsvisning", "Close preview"},
    {"Mall", "Template"},
    {"Dela upp i dag och natt", "Split into day and night"},
    {"Inkludera huvud", "Include header"},
    {"Inkludera kanalbeskrivning", "Include channel description"},
    {"Inkludera sort", "Include unit"},
    {"Totala värden för byggnaden. kWh/år; kW", "Total values for the building. kWh/year; kW"},
    {"Specifika värden per yta. kWh/m²,år; W/m²", "Specific values per area. kWh/m²,year; W/m²"},
    {"Inkludera namn, kommentar och QN7-fil", "Include name, comment and QN7 file"},
    {"Data för en körning skrivs i ... ", "The data of a run are written in ... "},
    {"Kolumner", "Columns"},
    {"Rader", "Rows"},
    {"Lägg data i en ny arbetsbok", "Put the data in a new workbook"},
    {"Snabb kommando", "Quick command"},
    {"Projektläge", "Project mode"},
    {"Skapa exceldokument och första körning", "Create the Excel document and the first run"},
    {"Lägg till körning", "Add a run"},
    {"Namn på körning", "Name of the run"},
    {"Kommentar", "Comment"},
    {"QN7 fil", "QN7 file"},
    {"EXCEL Dokument (Ange namn på fil)", "EXCEL document (give the file's name)"},
    {"Typ av data", "Type of data"},
    {"Ordning", "Order"},
    {"Energibehov", "Energy demand"},
    {"Effektbehov", "Power demand"},
    {"Effektbehov ", "Power demand"},
    {"Värmeproduktion", "Heat production"},
    {"Förluster", "Losses"},
    {"Specifik energi", "Specific energy"},
    {"Byggnadsparametrar", "Building parameters"},
    {"Radiator värme", "Radiator heat"},
    {"Värmebatteri", "Heating coil"},
    {"Varmvatten varme", "Hot-water heat"},
    {"Solfångarvärme", "Solar-collector heat"},
    {"Total värme", "Total heat"},
    {"Återvunnen värme", "Recovered heat"},
    {"El kylmaskin vattenkrets", "Electricity, chiller water circuit"},
    {"El kylmaskin batteri", "Electricity, chiller coil"},
    {"El Belysning", "Electricity, lighting"},
    {"El Masiner", "Electricity, appliances"},
    {"El Fläktar", "Electricity, fans"},
    {"Extra elförbrukare", "Extra electricity users"},
    {"Solcells El", "Solar-cell electricity"},
    {"Total El", "Total electricity"},
    {"Kyla vattenkrets", "Cooling, water circuit"},
    {"Kyla batteri", "Cooling coil"},
    {"Total kyla", "Total cooling"},
    {"Återvunnen kyla", "Recovered cooling"},
    {"Avgiven värme person", "Heat given off by people"},
    {"Solvärme genom fönster", "Solar heat through windows"},
    {"Prod.Radiatorvärme", "Prod. radiator heat"},
    {"Prod.Ventilationsvärme", "Prod. ventilation heat"},
    {"Prod.Varmvattenvärme", "Prod. hot-water heat"},
    {"Prod.Värme totalt", "Prod. heat in total"},
    {"Köpt.Radiatorvärme", "Bought radiator heat"},
    {"Köpt.Ventilationsvärme", "Bought ventilation heat"},
    {"Köpt.Varmvattenvärme", "Bought hot-water heat"},
    {"Köpt.Värme totalt", "Bought heat in total"},
    {"Prod.Radiatorvärme-El", "Prod. radiator heat, electricity"},
    {"Prod.Ventilationsvärme-El", "Prod. ventilation heat, electricity"},
    {"Prod.Varmvattenvärme-El", "Prod. hot-water heat, electricity"},
    {"Prod.Värme-El totalt", "Prod. heat, electricity in total"},
    {"Köpt.Radiatorvärme-El", "Bought radiator heat, electricity"},
    {"Köpt.Ventilationsvärme-El", "Bought ventilation heat, electricity"},
    {"Köpt.Varmvattenvärme-El", "Bought hot-water heat, electricity"},
    {"Prod.Radiatorvärme-Solfångare", "Prod. radiator heat, solar collector"},
    {"Prod.Ventilationsvärme-Solfångare", "Prod. ventilation heat, solar collector"},
    {"Prod.Varmvattenvärme-Solfångar", "Prod. hot-water heat, solar collector"},
    {"Prod.Värme-Solfångare totalt", "Prod. heat, solar collector in total"},
    {"Transmission söderfasad", "Transmission, south facade"},
    {"Transmission österfasad", "Transmission, east facade"},
    {"Transmission västerfasad", "Transmission, west facade"},
    {"Transmission norrfasad", "Transmission, north facade"},
    {"Transmission fasader exkl fönster/dörrar", "Transmission, facades excl. windows/doors"},
    {"Transmission fönster", "Transmission, windows"},
    {"Transmission fasader", "Transmission, facades"},
    {"Tran.tak exkl fönster", "Transm., roof excl. windows"},
    {"Transmission tak", "Transmission, roof"},
    {"Transmission bottenplatta", "Transmission, base slab"},
    {"Luftläckage", "Air leakage"},
    {"Avloppsförluster", "Waste-water losses"},
    {"Radiatorvärme", "Radiator heat"},
    {"Värmning av tilluft", "Heating of supply air"},
    {"Varmvatten", "Hot water"},
    {"Summa värmeenergi", "Sum of heat energy"},
    {"Fjärrkyla", "District cooling"},
    {"Kylmaskin vattenkrets", "Chiller, water circuit"},
    {"Kylmaskin luftkyla", "Chiller, air cooling"},
    {"Belysning", "Lighting"},
    {"Maskiner", "Appliances"},
    {"Fläktar", "Fans"},
    {"Solceller", "Solar cells"},
    {"Fastighetsel", "Building services electricity"},
    {"Solfångarenergi", "Solar-collector energy"},
    {"Specifik energianv.", "Specific energy use"},
    {"Max installerad effekt", "Max. installed power"},
    {"Tillägg pga luftflöde", "Addition for air flow"},
    {"Tillägg pga area", "Addition for area"},
    {"Sort", "Unit"},
    {"Som övriga ", "As the others"},
    {"Förhållande mellan förluster i %", "Ratio between the losses in %"},
    {"Bocka för all på denna flik", "Tick all on this tab"},
    {"Avbocka för all på denna flik", "Untick all on this tab"},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
};

// The source texts contain å, ä and ö, so they are decoded as UTF-8 and not as Latin-1.
QString U(const char* text) { return QString::fromUtf8(text); }
// A caption in the language in use.
QString Shown(const char* swedish) { return CaptionFromPairs(swedish, kCopyToExcelEnglish); }
// QString::fromStdString also reads UTF-8, so both overloads give the same result for the same
// bytes.
QString U(const std::string& text) { return QString::fromStdString(text); }

// The default index -1 stands for a control on its own. Members of a control array pass their
// position from 0.
QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int index = -1) {
  return NamedControl(new QCheckBox(U(caption), parent), name, index);
}
QRadioButton* Radio(QWidget* parent, const char* name, const char* caption, int index) {
  return NamedControl(new QRadioButton(U(caption), parent), name, index);
}
// The box starts at "0", the same text PrintDataToForm gives to items outside the stored list.
QLineEdit* OrderBox(QWidget* parent, const char* name, int index) {
  auto* box = NamedControl(new QLineEdit(QStringLiteral("0"), parent), name, index);
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(LayoutPixels(495));
  return box;
}

// Sets a text box only when its text differs, as the change event of a text box fires only on a
// change: the file pair's two boxes set each other.
void SetIfDifferent(QLineEdit* box, const std::string& text) {
  const QString t = U(text);
  if (box->text() != t) box->setText(t);
}

// The settings keep their switches as integers, so a tick becomes 1 and no tick 0. Reading them
// back mostly tests for nonzero, but MakeExcelSheet is compared with 1.
Integer Flag(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

// R(x): halves to even.
int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// The one place that decides where the working template lies. Both Save and Save as pass this
// folder on.
std::filesystem::path WorkingTemplateFolder() { return UserDataFolder(); }

// The main window's spreadsheet entry: its check mark, and the export settings that give it at
// the next activation.
void CheckExportMenu(bool checked) {
  // The setting is stored before the main window is looked up, so it is kept even when there is no
  // window or the window lacks the entry.
  appState().exportSettings.FastResult = checked ? 1 : 0;
  if (QWidget* main = MainWindow()) {
    QtFormAccess form(main);
    // A checked entry is written as -1 and an unchecked one as 0, unlike the 1 and 0 of the
    // setting above.
    if (form.HasControl("MNUExportExcel")) form.SetValue("MNUExportExcel", checked ? -1 : 0);
  }
}

// The entry's check mark as the program set it. A click on a checkable menu entry toggles its mark
// in the toolkit, so the mark is read from the settings that give it and put back as it was.
bool ExportMenuChecked() {
  // The setting has to be read first. If it is 1 and the click has just removed the mark,
  // CheckExportMenu(true) puts the mark back and the function still returns true.
  const bool checked = appState().exportSettings.FastResult == 1;
  CheckExportMenu(checked);
  return checked;
}

}  // namespace copy_to_excel_window

using namespace copy_to_excel_window;

// The order matters: Connect takes its signals from the controls that Build creates, and the
// translation of captions needs the finished controls. A control created after
// ShowCaptionsInEnglish would have to translate its own caption.
CopyToExcelForm::CopyToExcelForm(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kCopyToExcelFormName, "Kopiera resultat till Excel");
  Build();
  Connect();
  LoadForm();
  ShowCaptionsInEnglish(this, kCopyToExcelEnglish);
}

// The teardown is called from the destructor body, where the members of this class, EE_ among
// them, still exist.
CopyToExcelForm::~CopyToExcelForm() { TearDownForm(); }

// Captions are given in Swedish here and translated at the end of the constructor. The second
// argument of item is the control name, which stays the same in both languages.
void CopyToExcelForm::BuildMenus() {
  Menus = NamedControl(new QMenuBar(this), "MenuBar");
  MnuFile = NamedControl(Menus->addMenu(U("Arkiv")), "MnuFile");
  const auto item = [](QMenu* menu, const char* name, const char* caption) {
    return NamedControl(menu->addAction(U(caption)), name);
  };
  MnuNew = item(MnuFile, "MnuNew", "Ny tom förlaga");
  MnuLoad = item(MnuFile, "MnuLoad", "Hämta förlaga");
  MnuSave = item(MnuFile, "MnuSave", "Spara");
  MnuSaveAs = item(MnuFile, "MnuSaveAs", "Spara som...");
  MnuFile->addSeparator();
  MnuOk = item(MnuFile, "MnuOk", "Spara och Avsluta");
  MnuCancel = item(MnuFile, "MnuCancel", "Avsluta");
  // No earlier templates are kept, so the entry has nothing to offer.
  MnuLatest = NamedControl(Menus->addAction(U("Tidigare förlagor")), "MnuLatest");
  MnuLatest->setEnabled(false);
  // This entry sits directly on the menu bar and serves as a switch. Its caption tells whether the
  // preview is open, and MNUClosePreVeiw_Click decides by that text.
  MNUClosePreVeiw = NamedControl(Menus->addAction(U("Förhandsvisning")), "MNUClosePreVeiw");
}

QWidget* CopyToExcelForm::BuildOptions() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  DayAndNightValue = Check(panel, "DayAndNightValue", "Dela upp i dag och natt");
  AddHeader = Check(panel, "AddHeader", "Inkludera huvud");
  AddDescription = Check(panel, "AddDescription", "Inkludera kanalbeskrivning");
  AddSort = Check(panel, "AddSort", "Inkludera sort");
  for (QWidget* w : std::initializer_list<QWidget*>{DayAndNightValue, AddHeader, AddDescription, AddSort}) column->addWidget(w);
  // The two unit buttons lie directly on the panel. The group makes them exclude each other
  // independently of other radio buttons that may be put on the same parent.
  auto* sortGroup = new QButtonGroup(panel);
  SortOption[0] = Radio(panel, "SortOption", "Totala värden för byggnaden. kWh/år; kW", 0);
  SortOption[1] = Radio(panel, "SortOption", "Specifika värden per yta. kWh/m²,år; W/m²", 1);
  for (QRadioButton* r : SortOption) {
    sortGroup->addButton(r);
    column->addWidget(r);
  }
  AddMultiInfo = Check(panel, "AddMultiInfo", "Inkludera namn, kommentar och QN7-fil");
  column->addWidget(AddMultiInfo);
  // The group box is the parent of both orientation buttons, so Qt makes them exclusive within it
  // without a button group.
  OrientationFrame = NamedControl(new QGroupBox(U("Data för en körning skrivs i ... "), panel), "OrientationFrame");
  auto* orientation = new QHBoxLayout(OrientationFrame);
  Orientation[0] = Radio(OrientationFrame, "Orientation", "Kolumner", 0);
  Orientation[1] = Radio(OrientationFrame, "Orientation", "Rader", 1);
  for (QRadioButton* r : Orientation) orientation->addWidget(r);
  column->addWidget(OrientationFrame);
  KeepExcelOpen = Check(panel, "KeepExcelOpen", "Lägg data i en ny arbetsbok");
  column->addWidget(KeepExcelOpen);
  auto* quick = new QHBoxLayout;
  DoExport = MakeButton(panel, "DoExport", ByLanguage("Kopiera för Excel", "Copy for Excel"));
  FastCommand = Check(panel, "FastCommand", "Snabb kommando");
  quick->addWidget(DoExport);
  quick->addWidget(FastCommand);
  quick->addStretch(1);
  column->addLayout(quick);
  column->addWidget(BuildProjekt());
  column->addStretch(1);
  return panel;
}

QWidget* CopyToExcelForm::BuildProjekt() {
  auto* section = new QWidget(this);
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  auto* head = new QHBoxLayout;
  // The check box has no caption of its own. The label beside it carries the text and the tooltip.
  MakeExcelSheet = Check(section, "MakeExcelSheet", "");
  MakeExcelSheet_Label = MakeLabel(section, "MakeExcelSheet_Label", "Projektläge");
  MakeExcelSheet_Label->setToolTip(U("Varje export skall skapa en kolumn i samma excelblad."));
  head->addWidget(MakeExcelSheet);
  head->addWidget(MakeExcelSheet_Label);
  head->addStretch(1);
  column->addLayout(head);

  // While the series is off its controls are covered by an empty panel of the same place.
  auto* place = new QWidget(section);
  auto* stack = new QGridLayout(place);
  stack->setContentsMargins(0, 0, 0, 0);
  // The fields of the series share one parent so that ShowHideProjekt can show or hide them with a
  // single call.
  ProjektControls = new QWidget(place);
  HideProjekt = NamedControl(new PictureBox(place), "HideProjekt");
  auto* grid = new QGridLayout(ProjektControls);
  grid->setContentsMargins(0, 0, 0, 0);
  StartExcelDoc_Command = MakeButton(ProjektControls, "StartExcelDoc_Command", "Skapa exceldokument och första körning");
  AddExcelDoc_Command = MakeButton(ProjektControls, "AddExcelDoc_Command", "Lägg till körning");
  KörningsID_Label = MakeLabel(ProjektControls, "KörningsID_Label", "Namn på körning");
  KörningsID_Text = NamedControl(new QLineEdit(ProjektControls), "KörningsID_Text");
  Kommentar_Label = MakeLabel(ProjektControls, "Kommentar_Label", "Kommentar");
  Kommentar_Text = NamedControl(new QLineEdit(ProjektControls), "Kommentar_Text");
  QN7Fil_Label = MakeLabel(ProjektControls, "QN7Fil_Label", "QN7 fil");
  // The index tells GetFile_Command_Click which path is chosen: 0 is the QN7 file and 1 the Excel
  // document.
  GetFile_Command[0] = MakeButton(ProjektControls, "GetFile_Command", "...", 0);
  QN7Fil_Text = NamedControl(new QLineEdit(ProjektControls), "QN7Fil_Text");
  Label4 = MakeLabel(ProjektControls, "Label4", "EXCEL Dokument (Ange namn på fil)");
  GetFile_Command[1] = MakeButton(ProjektControls, "GetFile_Command", "...", 1);
  Exceldok_namn = NamedControl(new QLineEdit(ProjektControls), "Exceldok_namn");
  auto* commands = new QHBoxLayout;
  commands->addWidget(StartExcelDoc_Command);
  commands->addWidget(AddExcelDoc_Command);
  grid->addLayout(commands, 0, 0, 1, 3);
  grid->addWidget(KörningsID_Label, 1, 0);
  grid->addWidget(KörningsID_Text, 1, 1, 1, 2);
  grid->addWidget(Kommentar_Label, 2, 0);
  grid->addWidget(Kommentar_Text, 2, 1, 1, 2);
  grid->addWidget(QN7Fil_Label, 3, 0);
  grid->addWidget(GetFile_Command[0], 3, 2);
  grid->addWidget(QN7Fil_Text, 4, 0, 1, 3);
  grid->addWidget(Label4, 5, 0, 1, 2);
  grid->addWidget(GetFile_Command[1], 5, 2);
  grid->addWidget(Exceldok_namn, 6, 0, 1, 3);
  for (QPushButton* b : GetFile_Command) b->setFixedWidth(LayoutPixels(375));
  QN7Fil_Text->setMinimumWidth(LayoutPixels(5500));
  // Both widgets go into the same grid cell and therefore cover the same area. ShowHideProjekt
  // makes one of them visible at a time.
  stack->addWidget(ProjektControls, 0, 0);
  stack->addWidget(HideProjekt, 0, 0);
  column->addWidget(place);
  return section;
}

QWidget* CopyToExcelForm::BuildMainGroups() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  Label2 = MakeLabel(panel, "Label2", "Typ av data");
  // The label takes element 5 of the Label3 array, and the tabs continue from there: group 1 gets
  // 6 and group 6 gets 11.
  MainOrderLabel = NamedControl(new QLabel(U("Ordning"), panel), "Label3", 5);
  // Element 0 of OrdAuto rules the order of the main groups. Elements 1 to 6 belong to the tabs
  // and are created in BuildTabs.
  OrdAuto[0] = Check(panel, "OrdAuto", "Auto", 0);
  grid->addWidget(OrdAuto[0], 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(MainOrderLabel, 1, 1);
  for (int i = 0; i < 6; ++i) {
    Group[static_cast<std::size_t>(i)] = Check(panel, "Group", kMainGroups[static_cast<std::size_t>(i)], i);
    Order[static_cast<std::size_t>(i)] = OrderBox(panel, "Order", i);
    // Rows 0 and 1 hold the headings, so group 0 lands in row 2 and group 5 in row 7. Row 8 takes
    // the spare height.
    grid->addWidget(Group[static_cast<std::size_t>(i)], i + 2, 0);
    grid->addWidget(Order[static_cast<std::size_t>(i)], i + 2, 1);
  }
  grid->setRowStretch(8, 1);
  return panel;
}

QWidget* CopyToExcelForm::BuildTabs() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  Label1 = MakeLabel(panel, "Label1", "");
  Label1->setWordWrap(true);
  Label1->setMinimumHeight(LayoutPixels(500));
  column->addWidget(Label1);
  Selection_Tabs = NamedControl(new QTabWidget(panel), "Selection_Tabs");
  // The empty first names let the group number 1 to 6 be used directly as the index.
  static constexpr std::array<const char*, 7> kItemNames{"", "Group_1", "Group_2", "Group_3", "Group_4", "Group_5", "Group_6"};
  static constexpr std::array<const char*, 7> kOrderNames{"", "Order_1", "Order_2", "Order_3", "Order_4", "Order_5", "Order_6"};
  for (int g = 1; g <= 6; ++g) {
    const GroupTab& tab = Tabs()[static_cast<std::size_t>(g - 1)];
    auto* page = new QWidget(Selection_Tabs);
    auto* grid = new QGridLayout(page);
    OrdAuto[static_cast<std::size_t>(g)] = Check(page, "OrdAuto", "Auto", g);
    // The tabs' headings follow the main heading's element 5 in the label array.
    grid->addWidget(NamedControl(new QLabel(U("Ordning"), page), "Label3", 5 + g), 0, 1);
    grid->addWidget(OrdAuto[static_cast<std::size_t>(g)], 0, 0);
    // Ten items are stacked before the next pair of columns begins. Item 12 gets row 12 % 10 + 1 =
    // 3 and column 12 / 10 * 2 = 2, with its order box in column 3. The longest list has 20 items
    // and thus fills two pairs.
    const int rows = 10;
    for (std::size_t i = 0; i < tab.items.size(); ++i) {
      auto* box = Check(page, kItemNames[static_cast<std::size_t>(g)], tab.items[i], static_cast<int>(i));
      auto* order = OrderBox(page, kOrderNames[static_cast<std::size_t>(g)], static_cast<int>(i));
      // A line edit has no clicked signal, so presses on the order boxes are caught in
      // eventFilter, which finds the box again through ItemOrders.
      order->installEventFilter(this);
      // Items and ItemOrders grow together, so the same index gives an item's check box and its
      // order box. The other methods depend on that pairing.
      Items[static_cast<std::size_t>(g)].push_back(box);
      ItemOrders[static_cast<std::size_t>(g)].push_back(order);
      const int r = static_cast<int>(i) % rows + 1;
      const int c = static_cast<int>(i) / rows * 2;
      grid->addWidget(box, r, c);
      grid->addWidget(order, r, c + 1);
    }
    // The losses are the one group with a unit choice of its own. Connect stores it as
    // HeatBalance_Option, 1 for shares in percent and 0 for the same unit as the others.
    if (g == 4) {
      SortFrame = NamedControl(new QGroupBox(U("Sort"), page), "SortFrame");
      auto* options = new QVBoxLayout(SortFrame);
      Option_4[0] = Radio(SortFrame, "Option_4", "Som övriga ", 0);
      Option_4[1] = Radio(SortFrame, "Option_4", "Förhållande mellan förluster i %", 1);
      for (QRadioButton* r : Option_4) options->addWidget(r);
      grid->addWidget(SortFrame, 1, 2, 5, 2);
    }
    grid->setRowStretch(rows + 1, 1);
    grid->setColumnStretch(4, 1);
    Selection_Tabs->addTab(page, U(tab.caption));
  }
  // Every group's tab in sight at once.
  Selection_Tabs->setMinimumWidth(Selection_Tabs->tabBar()->sizeHint().width() + LayoutPixels(120));
  column->addWidget(Selection_Tabs);
  auto* all = new QHBoxLayout;
  // SettAllInTab_Click ticks the items for index 0 and unticks them for index 1.
  SettAllInTab[0] = MakeButton(panel, "SettAllInTab", "Bocka för all på denna flik", 0);
  SettAllInTab[1] = MakeButton(panel, "SettAllInTab", "Avbocka för all på denna flik", 1);
  all->addWidget(SettAllInTab[0]);
  all->addWidget(SettAllInTab[1]);
  all->addStretch(1);
  column->addLayout(all);
  return panel;
}

void CopyToExcelForm::Build() {
  BuildMenus();
  auto* outer = new QVBoxLayout(this);
  // The menu bar belongs to the layout but takes its height from the top of the window.
  // OpenPreview subtracts that height to find the client area.
  outer->setMenuBar(Menus);
  auto* top = new QHBoxLayout;
  Mall = MakeLabel(this, "Mall", "Mall");
  // The label is also the measure of a preview cell: OpenPreview and ScrollPreview read its width
  // and height. A size that followed the layout would change the preview's scrolling steps.
  Mall->setFixedSize(LayoutPixels(kCellWidth), LayoutPixels(kCellHeight));
  Mall->setFrameShape(QFrame::Box);
  TemplateName = NamedControl(new QLineEdit(this), "TemplateName");
  top->addWidget(Mall);
  top->addWidget(TemplateName, 1);
  outer->addLayout(top);
  auto* body = new QHBoxLayout;
  body->addWidget(BuildOptions());
  body->addWidget(BuildMainGroups());
  body->addWidget(BuildTabs(), 1);
  outer->addLayout(body, 1);
  auto* buttons = new QHBoxLayout;
  B_Graf_1 = NamedControl(new QLineEdit(this), "B_Graf_1");
  B_Graf_2 = NamedControl(new QLineEdit(this), "B_Graf_2");
  buttons->addStretch(1);
  Ok = MakeButton(this, "Ok", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  Save = MakeButton(this, "Save", "Spara");
  for (QPushButton* b : {Ok, Cancel, Save}) buttons->addWidget(b);
  outer->addLayout(buttons);

  // The progress bar the writing draws, and the preview over the whole client area: placed by
  // their positions, outside the layout.
  for (QLineEdit* bar : {B_Graf_1, B_Graf_2}) {
    bar->setReadOnly(true);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
  }
  B_Graf_2->setStyleSheet(QStringLiteral("background: grey"));
  Test_PB = NamedControl(new PictureBox(this), "Test_PB");
  Test_PB->setAutoFillBackground(true);
  Test_PB->hide();
  VScroll = NamedControl(new QScrollBar(Qt::Vertical, this), "VScroll");
  HScroll = NamedControl(new QScrollBar(Qt::Horizontal, this), "HScroll");
  VScroll->hide();
  HScroll->hide();
}

void CopyToExcelForm::Connect() {
  // Once the working copy is handed back the window only closes: nothing acts on it any more.
  const auto on = [this](auto* sender, auto signal, auto handler) {
    // The handler is copied into the connection, so it outlives this function. With the window as
    // context object, Qt drops the connection when the window is destroyed.
    connect(sender, signal, this, [this, handler] {
      if (EE_ != nullptr) RunReported([&] { handler(); });
    });
  };
  for (int i = 0; i < 6; ++i) {
    // The check boxes and radio buttons are connected by clicked, which setChecked does not emit.
    // PrintDataToForm and SettAllInTab_Click can therefore set them without running these
    // handlers.
    on(Group[static_cast<std::size_t>(i)], &QCheckBox::clicked, [this, i] { Group_Click(i); });
    // Unlike clicked, textChanged also fires when the program sets the text. With automatic order
    // on, Explain itself writes these numbers, so the change needs no refresh of its own.
    on(Order[static_cast<std::size_t>(i)], &QLineEdit::textChanged, [this] {
      if (!OrdAuto[0]->isChecked()) Explain();
    });
  }
  on(OrdAuto[0], &QCheckBox::clicked, [this] { Explain(); });
  for (int g = 1; g <= 6; ++g) {
    // Index -2 of a group holds its automatic-order switch. Items start at 0, and Order keeps the
    // item count at index -1.
    on(OrdAuto[static_cast<std::size_t>(g)], &QCheckBox::clicked,
       [this, g] { EE_->SetGroup(g, -2, Flag(OrdAuto[static_cast<std::size_t>(g)])); });
    for (std::size_t i = 0; i < Items[static_cast<std::size_t>(g)].size(); ++i)
      on(Items[static_cast<std::size_t>(g)][i], &QCheckBox::clicked, [this, g, i] { ItemCheckClicked(g, static_cast<int>(i)); });
  }
  for (int i = 0; i < 2; ++i) on(SettAllInTab[static_cast<std::size_t>(i)], &QPushButton::clicked, [this, i] { SettAllInTab_Click(i); });
  // Ties a check box to one integer field through a member pointer. The box, field and switch are
  // captured by value, as the inner handler runs long after Connect has returned. The last
  // argument asks for a refresh by Explain after the change.
  const auto flag = [this, &on](QCheckBox* box, Integer ExcelResults_Class::*field, bool explain) {
    on(box, &QCheckBox::clicked, [this, box, field, explain] {
      (*EE_).*field = Flag(box);
      if (explain) Explain();
    });
  };
  flag(DayAndNightValue, &ExcelResults_Class::DayAndNightValue, true);
  flag(AddHeader, &ExcelResults_Class::AddHeader, true);
  flag(AddDescription, &ExcelResults_Class::AddDescription, true);
  flag(KeepExcelOpen, &ExcelResults_Class::KeepExcelOpen, true);
  flag(AddSort, &ExcelResults_Class::AddSort, false);
  flag(AddMultiInfo, &ExcelResults_Class::AddMultiInfo, false);
  flag(FastCommand, &ExcelResults_Class::FastRun, false);
  // Both buttons run the same handler, which reads the second one: 1 means values per area and 0
  // totals for the building.
  for (QRadioButton* r : SortOption) on(r, &QRadioButton::clicked, [this] { EE_->TotalOrPerM2 = SortOption[1]->isChecked() ? 1 : 0; });
  for (QRadioButton* r : Option_4)
    on(r, &QRadioButton::clicked, [this] { EE_->HeatBalance_Option = Option_4[1]->isChecked() ? 1 : 0; });
  // Columns are stored as "Portrait" and rows as "Landscape". PrintDataToForm treats a text other
  // than "Portrait" as rows.
  for (QRadioButton* r : Orientation)
    on(r, &QRadioButton::clicked, [this] { EE_->Orientation = Orientation[1]->isChecked() ? "Landscape" : "Portrait"; });
  on(TemplateName, &QLineEdit::textChanged, [this] { EE_->TemplateName = TemplateName->text().toStdString(); });
  on(MNUClosePreVeiw, &QAction::triggered, [this] { MNUClosePreVeiw_Click(); });
  // The argument tells ScrollPreview the direction: true moves the labels vertically and false
  // horizontally.
  on(VScroll, &QScrollBar::valueChanged, [this] { ScrollPreview(true); });
  on(HScroll, &QScrollBar::valueChanged, [this] { ScrollPreview(false); });
  on(MnuNew, &QAction::triggered, [this] { MnuNew_Click(); });
  on(MnuLoad, &QAction::triggered, [this] { MnuLoad_Click(); });
  on(MnuSave, &QAction::triggered, [this] { MnuSave_Click(); });
  on(MnuSaveAs, &QAction::triggered, [this] { MnuSaveAs_Click(); });
  // "Spara och Avsluta" keeps the settings and closes, as Ok does.
  on(MnuOk, &QAction::triggered, [this] { Ok_Click(); });
  on(MnuCancel, &QAction::triggered, [this] { Cancel_Click(); });
  on(Ok, &QPushButton::clicked, [this] { Ok_Click(); });
  on(Save, &QPushButton::clicked, [this] { Save_Click(); });
  on(DoExport, &QPushButton::clicked, [this] { DoExport_Click(); });
  on(Cancel, &QPushButton::clicked, [this] { Cancel_Click(); });

  // The switch is stored in the working copy, and the fields of the series appear or vanish at
  // once. Their texts are kept while they are hidden.
  on(MakeExcelSheet, &QCheckBox::clicked, [this] {
    EE_->MakeExcelSheet = Flag(MakeExcelSheet);
    ShowHideProjekt(EE_->MakeExcelSheet == 1);
  });
  // SetProjektFiles may change the other path of the pair, so the other box is updated from the
  // settings afterwards. That box's handler does the same in return, and the exchange ends when a
  // text already equals the stored path.
  on(QN7Fil_Text, &QLineEdit::textChanged, [this] {
    EE_->SetProjektFiles("QN7Fil", QN7Fil_Text->text().toStdString());
    SetIfDifferent(Exceldok_namn, EE_->Exceldok);
  });
  on(Exceldok_namn, &QLineEdit::textChanged, [this] {
    EE_->SetProjektFiles("Exceldok", Exceldok_namn->text().toStdString());
    SetIfDifferent(QN7Fil_Text, EE_->QN7Fil);
  });
  on(KörningsID_Text, &QLineEdit::textChanged, [this] { EE_->KörningsID = KörningsID_Text->text().toStdString(); });
  on(Kommentar_Text, &QLineEdit::textChanged, [this] { EE_->Kommentar = Kommentar_Text->text().toStdString(); });
  for (int i = 0; i < 2; ++i) on(GetFile_Command[static_cast<std::size_t>(i)], &QPushButton::clicked, [this, i] { GetFile_Command_Click(i); });
  on(StartExcelDoc_Command, &QPushButton::clicked, [this] { StartExcelDoc_Command_Click(); });
  on(AddExcelDoc_Command, &QPushButton::clicked, [this] { AddExcelDoc_Command_Click(); });
}

// Looks for the pressed widget among the order boxes of the six groups. The event goes on to the
// base class, so the box still gets its normal press. These calls do not pass through the wrapper
// in Connect, which is why EE_ is tested here too.
bool CopyToExcelForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && EE_ != nullptr) {
    for (int g = 1; g <= 6; ++g) {
      const auto& boxes = ItemOrders[static_cast<std::size_t>(g)];
      // A QObject pointer is compared with the stored boxes, so the position found is the item's
      // index in the group.
      if (const auto it = std::find(boxes.begin(), boxes.end(), watched); it != boxes.end()) {
        const int i = static_cast<int>(it - boxes.begin());
        RunReported([&] { ItemOrderClicked(g, i); });
        break;
      }
    }
  }
  return FormWindow::eventFilter(watched, event);
}

// Creates the working copy and shows it. Connect has already run, so setting the text boxes runs
// their handlers, and these need EE_ to exist and to hold the same values that are being shown.
void CopyToExcelForm::Form_Load() {
  MNUClosePreVeiw->setText(Shown("Förhandsvisning"));
  // Edits go to this copy and reach the shared settings through CopyOf, so closing by Cancel can
  // drop them.
  EE_ = std::make_unique<ExcelResults_Class>();
  EE_->CopyOf(ExcelResults());
  PrintDataToForm(*EE_);
  // A run can be added when a next free column is recorded. At 0 or below the document has to be
  // started first.
  AddExcelDoc_Command->setEnabled(EE_->NextFreeColumn > 0);
}

// Marks the window as unloaded so that closeEvent does not run the unloading a second time.
void CopyToExcelForm::Form_Unload() { unloaded_ = true; }

void CopyToExcelForm::closeEvent(QCloseEvent* e) {
  if (!unloaded_) Form_Unload();
  QDialog::closeEvent(e);
}

// Shows the settings in the controls. The callers pass *EE_, the same object that the text
// handlers write to, so a value changed by a handler halfway through is seen by the lines that
// follow.
void CopyToExcelForm::PrintDataToForm(ExcelResults_Class& S) {
  (S.Orientation != "Portrait" ? Orientation[1] : Orientation[0])->setChecked(true);
  FastCommand->setChecked(S.FastRun != 0);
  SetIfDifferent(TemplateName, S.TemplateName);
  KeepExcelOpen->setChecked(S.KeepExcelOpen != 0);
  DayAndNightValue->setChecked(S.DayAndNightValue != 0);
  AddDescription->setChecked(S.AddDescription != 0);
  AddHeader->setChecked(S.AddHeader != 0);
  AddSort->setChecked(S.AddSort != 0);
  SortOption[S.TotalOrPerM2 != 0 ? 1 : 0]->setChecked(true);
  // The boxes show the stored numbers without the change of a main order box refreshing halfway.
  explaining_ = true;
  // Group 0 is the main list, and its items are the six groups themselves. Explain returns at once
  // while explaining_ is set, so it does not see a mix of old and new numbers.
  for (int i = 0; i < 6; ++i) {
    Group[static_cast<std::size_t>(i)]->setChecked(S.Group(0, i) != 0);
    SetIfDifferent(Order[static_cast<std::size_t>(i)], std::to_string(static_cast<int>(S.Order(0, i))));
  }
  explaining_ = false;
  for (int g = 1; g <= 6; ++g) {
    OrdAuto[static_cast<std::size_t>(g)]->setChecked(S.Group(g, -2) != 0);
    // The checked and text lists are as long as the stored item count, which may be smaller than
    // the number of boxes on the tab. The index must be tested before either list is read.
    const ExportOrderBoxes shown = FillExportOrderBoxes(S, g);
    auto& boxes = Items[static_cast<std::size_t>(g)];
    auto& orders = ItemOrders[static_cast<std::size_t>(g)];
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Boxes beyond the stored item count are no members of the list.
      const bool member = i < shown.checked.size();
      boxes[i]->setEnabled(member);
      boxes[i]->setChecked(member && shown.checked[i]);
      orders[i]->setText(member ? U(shown.text[i]) : QStringLiteral("0"));
      // An order number can be edited for a ticked item. An unticked one keeps its box disabled.
      orders[i]->setEnabled(member && shown.checked[i]);
    }
    if (g == 4) Option_4[S.HeatBalance_Option != 0 ? 1 : 0]->setChecked(true);
  }
  AddMultiInfo->setChecked(S.AddMultiInfo != 0);
  // Each box runs its change, so a stored workbook in another folder moves beside the project.
  SetIfDifferent(QN7Fil_Text, S.QN7Fil);
  // The handler of the QN7 box may just have changed this path in the settings, so it is read here
  // and not before that box was set.
  SetIfDifferent(Exceldok_namn, S.Exceldok);
  SetIfDifferent(KörningsID_Text, S.KörningsID);
  SetIfDifferent(Kommentar_Text, S.Kommentar);
  MakeExcelSheet->setChecked(S.MakeExcelSheet == 1);
  ShowHideProjekt(S.MakeExcelSheet == 1);
  // Comes last because it reads the ticks of the main groups, the automatic-order box and the
  // KeepExcelOpen box from the controls.
  Explain();
}

void CopyToExcelForm::ShowHideProjekt(bool on) {
  HideProjekt->setVisible(!on);
  ProjektControls->setVisible(on);
}

// Refreshes what depends on the ticks: visible tabs, enabled order boxes, automatic numbers and
// the explaining text. The explaining_ flag stops a nested call, which a text change made in here
// could otherwise start, and it also blocks calls while PrintDataToForm fills the main order
// boxes.
void CopyToExcelForm::Explain() {
  if (explaining_ || EE_ == nullptr) return;
  explaining_ = true;
  bool any = false;
  // Remembers the first ticked group. With groups 1 and 3 ticked it becomes 1; with none it stays
  // -1 and no tab is selected.
  int first = -1;
  for (int i = 0; i < 6; ++i) {
    const bool on = Group[static_cast<std::size_t>(i)]->isChecked();
    // An unchecked group's tab is hidden.
    Selection_Tabs->setTabVisible(i, on);
    Order[static_cast<std::size_t>(i)]->setEnabled(on);
    if (on && first < 0) first = i;
    any = any || on;
  }
  // With no group ticked the whole tab widget is hidden, since it has no page left to show.
  Selection_Tabs->setVisible(any);
  if (first >= 0) Selection_Tabs->setCurrentIndex(first);
  // The snapshot is taken after the loop above has set the enabled states, as BoxesOf copies these
  // as well and ShowBoxes writes them back.
  if (OrdAuto[0]->isChecked()) {
    ExportOrderBoxes boxes = BoxesOf(0);
    RenumberGroup(boxes, *EE_);
    ShowBoxes(boxes);
  }
  Label1->setText(U(ExportExplainText(KeepExcelOpen->isChecked(), EE_->DayAndNightValue)));
  // Returns to the tab the user last worked on, which overrides the first ticked one chosen above.
  // If that tab has just been hidden, the first ticked one stays.
  if (any && Selection_Tabs->isTabVisible(ActualTab)) Selection_Tabs->setCurrentIndex(ActualTab);
  explaining_ = false;
}

// Gives the number of items a group takes part with. The stored count is limited to the boxes that
// exist: a count of 25 for the heat production tab gives 19, and a negative one gives 0.
int CopyToExcelForm::GetMaxNr(int g) {
  // A group number outside 0 to 6 is reported, and Cancel in the message calls BREAK on the
  // settings. The result 0 makes the loop in BoxesOf do nothing.
  if (g < 0 || g > 6) {
    if (MsgBox("Can't set Subindex = " + std::to_string(g) + " in GetMaxNr. Must be between 0 to 6", vbOKCancel, kIncomplete) ==
        vbCancel)
      EE_->BREAK(true);
    return 0;
  }
  if (g == 0) return 6;
  return std::clamp(static_cast<int>(EE_->Order(g, -1)), 0, static_cast<int>(Items[static_cast<std::size_t>(g)].size()));
}

// Finds the order box of item i, from the main list for group 0. A bad group number is reported
// and falls back to group 1, so the caller still gets a box. A bad item index throws
// std::out_of_range from at.
QLineEdit* CopyToExcelForm::GetOrder(int g, int i) const {
  if (g == 0) return Order.at(static_cast<std::size_t>(i));
  if (g < 0 || g > 6) {
    if (MsgBox("Can't set Subindex = " + std::to_string(g) + " in GetOrder. Must be between 0 to 6", vbOKCancel, kIncomplete) ==
        vbCancel)
      EE_->BREAK(true);
    return ItemOrders[1].at(static_cast<std::size_t>(i));
  }
  return ItemOrders[static_cast<std::size_t>(g)].at(static_cast<std::size_t>(i));
}

// The counterpart of GetOrder for the check boxes, but a bad group number falls back here to the
// main list.
QCheckBox* CopyToExcelForm::GetGroup(int g, int i) const {
  if (g == 0) return Group.at(static_cast<std::size_t>(i));
  if (g < 0 || g > 6) {
    if (MsgBox("Can't set Subindex = " + std::to_string(g) + " in GetGroup. Must be between 0 to 6", vbOKCancel, kIncomplete) ==
        vbCancel)
      EE_->BREAK(true);
    return Group.at(static_cast<std::size_t>(i));
  }
  return Items[static_cast<std::size_t>(g)].at(static_cast<std::size_t>(i));
}

// Takes a snapshot of a group's ticks, numbers and enabled states. The ordering functions work on
// this and not on the widgets. The three lists have equal length, limited by GetMaxNr, so boxes
// beyond the stored count stay out.
ExportOrderBoxes CopyToExcelForm::BoxesOf(int g) {
  ExportOrderBoxes boxes;
  boxes.group = g;
  boxes.autoOrder = OrdAuto[static_cast<std::size_t>(g)]->isChecked();
  const int n = GetMaxNr(g);
  for (int i = 0; i < n; ++i) {
    boxes.checked.push_back(GetGroup(g, i)->isChecked());
    boxes.text.push_back(GetOrder(g, i)->text().toStdString());
    boxes.enabled.push_back(GetOrder(g, i)->isEnabled());
  }
  return boxes;
}

// Writes back the numbers and enabled states but not the ticks. A caller that changes ticks in the
// snapshot must set the check boxes itself, as SettAllInTab_Click does.
void CopyToExcelForm::ShowBoxes(const ExportOrderBoxes& boxes) {
  for (std::size_t i = 0; i < boxes.text.size(); ++i) {
    QLineEdit* order = GetOrder(boxes.group, static_cast<int>(i));
    SetIfDifferent(order, boxes.text[i]);
    order->setEnabled(boxes.enabled[i]);
  }
}

// Qt toggles the box before it emits clicked, so the snapshot already holds the new tick. The
// numbers are settled and shown before Explain reads the boxes again.
void CopyToExcelForm::Group_Click(int i) {
  ExportOrderBoxes boxes = BoxesOf(0);
  ExportOrderCheckClicked(boxes, *EE_, i);
  ShowBoxes(boxes);
  Explain();
}

void CopyToExcelForm::ItemCheckClicked(int g, int i) {
  // Stored before Explain runs, because that first jumps to the first ticked group and then comes
  // back to ActualTab.
  ActualTab = Selection_Tabs->currentIndex();
  ExportOrderBoxes boxes = BoxesOf(g);
  // An item beyond the stored count has no place in the snapshot. With 12 items stored, index 11
  // is the last one accepted.
  if (i >= static_cast<int>(boxes.text.size())) return;
  ExportOrderCheckClicked(boxes, *EE_, i);
  ShowBoxes(boxes);
  Explain();
}

// A press on an order box follows the same path as a click on a check box, but with the ordering
// step for the number itself. It starts from eventFilter.
void CopyToExcelForm::ItemOrderClicked(int g, int i) {
  ActualTab = Selection_Tabs->currentIndex();
  ExportOrderBoxes boxes = BoxesOf(g);
  if (i >= static_cast<int>(boxes.text.size())) return;
  ExportOrderBoxClicked(boxes, *EE_, i);
  ShowBoxes(boxes);
  Explain();
}

void CopyToExcelForm::SettAllInTab_Click(int index) {
  ActualTab = Selection_Tabs->currentIndex();
  // Tabs count from 0 and groups from 1, so the fourth tab, index 3, is group 4.
  const int g = ActualTab + 1;
  ExportOrderBoxes boxes = BoxesOf(g);
  SetAllInGroup(boxes, *EE_, index == 0);
  // SetAllInGroup changes the ticks in the snapshot, and ShowBoxes does not pass ticks on. Setting
  // them here emits no clicked, so the items are not renumbered one at a time.
  for (std::size_t k = 0; k < boxes.checked.size(); ++k) GetGroup(g, static_cast<int>(k))->setChecked(boxes.checked[k]);
  ShowBoxes(boxes);
  Explain();
}

// ---- Preview -------------------------------------------------------------------------------------

void CopyToExcelForm::MNUClosePreVeiw_Click() {
  // The caption is the switch's state, so it is compared in the language in use. A comparison with
  // the Swedish text alone would fail in English, and the preview could not be opened.
  if (MNUClosePreVeiw->text() == Shown("Förhandsvisning"))
    OpenPreview();
  else
    ClosePreview();
}

// Lays the preview over the client area, adds a scroll bar when the table is too long in its
// direction, and lets Export fill it in test mode. The sizes are worked out in twips and turned
// into pixels when a control is placed.
void CopyToExcelForm::OpenPreview() {
  MNUClosePreVeiw->setText(Shown("Stäng förhandsvisning"));
  // The client area lies below the menu bar.
  const int top = Menus->height();
  const double W = LayoutTwips(width(), this);
  const double H = LayoutTwips(height() - top, this);
  const double cw = LayoutTwips(Mall->width(), this);
  const double ch = LayoutTwips(Mall->height(), this);
  // Positions are relative to the area below the menu bar, so the menu's height is added here, in
  // pixels, and the callers can start from 0.
  const auto place = [&](QWidget* w, double left, double t, double wd, double ht) {
    w->setGeometry(LayoutPixels(left, this), top + LayoutPixels(t, this), LayoutPixels(wd, this), LayoutPixels(ht, this));
  };
  place(Test_PB, 0, 0, W, H);
  Test_PB->raise();
  const bool portrait = EE_->Orientation == "Portrait";
  // With a run in a column, CountRows gives the height of the table and CountCols its width. With
  // a run in a row the two change places.
  MaxNrOfPreViewRows = portrait ? EE_->CountRows() : EE_->CountCols(1);
  MaxNrOfPreViewCols = portrait ? EE_->CountCols(1) : EE_->CountRows();
  VScroll->hide();
  HScroll->hide();
  // At most one bar is shown: the vertical one for runs in columns and the horizontal one for runs
  // in rows.
  if (portrait && MaxNrOfPreViewRows * ch > H) {
    const double sw = LayoutTwips(VScroll->sizeHint().width(), this);
    // The bar stands at the left edge, so the preview starts to the right of it and gets narrower
    // by the same width.
    place(Test_PB, sw, 0, W - sw, H);
    place(VScroll, 0, 0, sw, H);
    SetSilently(VScroll, [&](QScrollBar* s) {
      // With a height of 5700 and cells of 285, 20 rows fit and a page step is 20 - 2 = 18. For 50
      // rows the maximum is (14250 - 5700) / 285 + 5 = 35, five steps more than needed to reach
      // the last row.
      s->setPageStep(RoundEven(H / ch - 2));
      s->setMaximum(RoundEven((MaxNrOfPreViewRows * ch - H) / ch + 5));
      s->setValue(0);
    });
    VScroll->show();
    VScroll->raise();
  } else if (!portrait && MaxNrOfPreViewCols * cw > W) {
    const double sh = LayoutTwips(HScroll->sizeHint().height(), this);
    place(Test_PB, 0, sh, W, H - sh);
    place(HScroll, 0, 0, W, sh);
    // Both from the cell height and the client height, as the scrolling steps by cells.
    SetSilently(HScroll, [&](QScrollBar* s) {
      s->setPageStep(RoundEven(H / ch - 2));
      s->setMaximum(RoundEven((MaxNrOfPreViewCols * ch - H) / ch + 25));
      s->setValue(0);
    });
    HScroll->show();
    HScroll->raise();
  }
  // Set before Export is called and kept until ClosePreview sets it back to 0.
  EE_->Test = 1;
  // The preview writes no workbook: the series' next column stays where it is.
  const Integer next = EE_->NextFreeColumn;
  EE_->Export("FILENAME", "SIMULATION ID", 1, 1);
  EE_->NextFreeColumn = next;
  Test_PB->show();
  Test_PB->raise();
}

// Undoes what OpenPreview has shown and gives the menu entry its first caption back, so the next
// click opens the preview again.
void CopyToExcelForm::ClosePreview() {
  MNUClosePreVeiw->setText(Shown("Förhandsvisning"));
  Test_PB->hide();
  VScroll->hide();
  HScroll->hide();
  EE_->Test = 0;
}

// Moves the preview labels in one direction and leaves the other coordinate as it is. Each
// position is computed from the cell number, not from the last position, so repeated scrolling
// adds up no error.
void CopyToExcelForm::ScrollPreview(bool vertical) {
  if (EE_ == nullptr) return;
  const int cw = Mall->width();
  const int ch = Mall->height();
  // The table may be larger than the preview, so the loop ends at kPreviewSize in both directions.
  for (int r = 1; r <= std::min(MaxNrOfPreViewRows, ExcelResults_Class::kPreviewSize); ++r) {
    for (int k = 1; k <= std::min(MaxNrOfPreViewCols, ExcelResults_Class::kPreviewSize); ++k) {
      // An empty name means that the cell has no label. A name whose label is not found in the
      // preview is passed over too.
      const std::string name = EE_->PreViewLabel(k, r);
      if (name.empty()) continue;
      auto* label = Test_PB->findChild<QLabel*>(U(name), Qt::FindDirectChildrenOnly);
      if (label == nullptr) continue;
      // Row 12 with the bar at 10 gets (12 - 1 - 10) * ch, one cell below the top. Row 1 gets a
      // negative position and lies outside the visible area.
      if (vertical)
        label->move(label->x(), (r - 1 - VScroll->value()) * ch);
      else
        label->move((k - 1 - HScroll->value()) * cw, label->y());
    }
  }
}

// ---- Templates -----------------------------------------------------------------------------------

void CopyToExcelForm::MnuNew_Click() {
  if (MsgBox("Vill du ta bort nuvarande värden?", vbYesNo, "Ta bort?") != vbYes) return;
  // Clears the working copy only. The shared settings keep their values until the copy is handed
  // back, so Cancel can still undo this.
  EE_->reset();
  PrintDataToForm(*EE_);
}

void CopyToExcelForm::MnuLoad_Click() {
  // A cancelled choice skips the loading, and the form is then filled again from unchanged
  // settings.
  const FileDialogResult chosen = ShowOpen(FileDialogRequest{});
  if (!chosen.cancelled && !chosen.fileName.empty()) {
    popt().Adress().Project().SetDir(chosen.fileName.string());
    // A file that cannot be read is told by the reader and changes nothing.
    EE_->load(chosen.fileName);
  }
  PrintDataToForm(*EE_);
}

void CopyToExcelForm::MnuSaveAs_Click() {
  const FileDialogResult chosen = ShowSave(FileDialogRequest{});
  // Without a file name neither the project folder nor a template is touched.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  popt().Adress().Project().SetDir(chosen.fileName.string());
  SaveExportTemplateAs(*EE_, WorkingTemplateFolder(), chosen.fileName);
}

// Writes the working template only; the template last loaded or saved keeps its file.
void CopyToExcelForm::MnuSave_Click() { SaveExportTemplate(*EE_, WorkingTemplateFolder()); }

// ---- Leaving --------------------------------------------------------------------------------------

void CopyToExcelForm::SetMenuCheck() { CheckExportMenu(ExcelResults().FastRun == 1); }

// Releasing EE_ comes first: from then on the wrapper in Connect ignores further signals. The menu
// mark is taken from the shared settings, so a caller that keeps its changes must have copied them
// before this call. Callers must not use EE_ afterwards.
void CopyToExcelForm::LeaveWithHandedBack() {
  EE_.reset();
  SetMenuCheck();
  close();
}

void CopyToExcelForm::Ok_Click() {
  // The copy has to be handed back before LeaveWithHandedBack, which frees it.
  ExcelResults().CopyOf(*EE_);
  LeaveWithHandedBack();
}

// Hands the settings back and leaves the window open with its working copy. A Cancel straight
// afterwards finds no difference and closes without a question.
void CopyToExcelForm::Save_Click() { ExcelResults().CopyOf(*EE_); }

void CopyToExcelForm::DoExport_Click() {
  // The table is written from the shared settings, so the copy must be handed back first. After a
  // successful copy Cancel_Click finds both equal and closes without a question; after a failure
  // the window stays open.
  ExcelResults().CopyOf(*EE_);
  // "Copy for Excel" copies: the run's table as the settings lay it out goes to the clipboard.
  if (CopyRunTableToClipboard()) Cancel_Click();
}

// Different answers "EQUAL" when the working copy matches the shared settings, and then the window
// simply closes. Otherwise CopyToExcelCancelConfirmed decides, and a refusal leaves the window and
// the edits as they were.
void CopyToExcelForm::Cancel_Click() {
  if (EE_->Different(ExcelResults()) == "EQUAL") {
    close();
    return;
  }
  if (!CopyToExcelCancelConfirmed(*EE_, ExcelResults())) return;
  LeaveWithHandedBack();
}

// ---- The series --------------------------------------------------------------------------------

void CopyToExcelForm::GetFile_Command_Click(int i) {
  FileDialogRequest request;
  // The dialog starts in the folder of the path that is being replaced.
  request.initialFolder = ExcelResults_Class::GetDirPart(i == 0 ? EE_->QN7Fil : EE_->Exceldok);
  const FileDialogResult chosen = ShowSave(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  // The path is not written to the settings here. Setting the text below runs the box's change
  // handler, which stores it and adjusts the other path of the pair.
  popt().Adress().Project().SetDir(chosen.fileName.string());
  (i == 0 ? QN7Fil_Text : Exceldok_namn)->setText(U(chosen.fileName.string()));
}

void CopyToExcelForm::StartExcelDoc_Command_Click() {
  // The command gets both the working copy and the shared settings. When it returns false, the
  // window stays open and the copy remains in use.
  if (!StartExcelDocCommand(*EE_, ExcelResults())) return;
  LeaveWithHandedBack();
}

void CopyToExcelForm::AddExcelDoc_Command_Click() {
  // Same rule as for starting a document: only a successful run lets the working copy go and
  // closes the window.
  if (!AddExcelDocCommand(*EE_, ExcelResults())) return;
  LeaveWithHandedBack();
}

// ---- The run's table by the settings ---------------------------------------------------------------

namespace {

constexpr Integer kTableExportFailedText = 9541;
constexpr Integer kTableExportTitleText = 3524;

// Joins the translated text and the exception's own message, so the user sees the cause. Both
// table exports report through this function.
void TellTableExportFailed(const std::exception& e) {
  MsgBox(popt().Language().Strings(kTableExportFailedText) + e.what(), vbExclamation,
         popt().Language().Strings(kTableExportTitleText));
}

}  // namespace

// Returns true when the table is on the clipboard, which DoExport_Click takes as leave to close. A
// std::exception is reported here and becomes false, so callers need no handling of their own.
bool CopyRunTableToClipboard() {
  try {
    MemoryWorksheet sheet("Blad1");
    // The table is built completely before the clipboard is cleared. If writing it throws, the
    // earlier clipboard contents remain.
    const CellRange range = ExcelResults().WriteRunTable(sheet);
    clipboard().Clear();
    clipboard().SetText(RangeAsText(sheet, range));
    return true;
  } catch (const std::exception& e) {
    TellTableExportFailed(e);
    return false;
  }
}

void OpenRunTableInSpreadsheet() {
  if (popt().ExcelExportToClipboard == 1) {
    // The result can be ignored, because a failure has already been reported to the user.
    CopyRunTableToClipboard();
    return;
  }
  try {
    Workbook book;
    // The sheet is a reference into the workbook, so it is filled while book exists and before the
    // workbook is opened for the user. The sheet name follows the program's language.
    MemoryWorksheet& sheet = book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1");
    ExcelResults().WriteRunTable(sheet);
    // The path of the opened workbook is remembered in the application state. If an earlier step
    // throws, the old path stays.
    appState().Ps_ExcelApplication =
        OpenWorkbookForUser(book, IsEnglishLanguage() ? "Results" : "Resultat")
            .string();
  } catch (const std::exception& e) {
    TellTableExportFailed(e);
  }
}

// ---- The main window's entry ---------------------------------------------------------------------

void MNUExportExcel_Click() {
  const ExcelResults_Class& e = ExcelResults();
  // ExportMenuChecked also restores the mark that the click has toggled, so it must run whichever
  // choice is made. As an argument it is evaluated before the switch.
  switch (ExcelExportChoice(popt().ExcelExportVersion, ExportMenuChecked(), e.MakeExcelSheet, e.Act_NrOfRun)) {
    case ExcelExport::Quick:
      // With export settings (version 2) the quick export writes the table they lay out; the
      // older versions have none and export the result window's table.
      if (popt().ExcelExportVersion == 2) {
        OpenRunTableInSpreadsheet();
      } else {
        // The result window is shown first, since the export that follows takes its table from
        // there.
        ShowResultWindow();
        CopyToExcel_Click();
      }
      return;
    case ExcelExport::Confirm:
      ConfirmCopyToExcelForm::ShowConfirm();
      return;
    case ExcelExport::Dialog:
      CopyToExcelForm::ShowModeless();
      return;
  }
}

// The name ties the handler to the menu entry and must be the same one CheckExportMenu looks up
// for the check mark.
void RegisterCopyToExcelMenuCommand() { RegisterMenuCommand("MNUExportExcel", MNUExportExcel_Click); }

}  // namespace qn7::gui

#include "moc_copy_to_excel_form.cpp"
