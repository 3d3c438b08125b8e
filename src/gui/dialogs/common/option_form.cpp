#include "gui/dialogs/common/option_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/option_form_logic.h"
#include "gui/app/flag_picture.h"
#include "gui/app/grunden.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/sheet/optional_blankett.h"
#include "gui/economy/energitaxa.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_refresh.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "app/menu_commands.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr int kOptionPageTexts[5] = {314, 2130, 2131, 2132, 4996};
// The texts numbered for these belong to other windows in the shipped files.
constexpr int kOptionFontSizeHeadingText = 9380;
constexpr int kOptionPrinterWaitingText = 9382;
constexpr int kOptionFillFailedText = 9383;
constexpr int kOptionPrinterSilentText = 9384;
constexpr int kOptionNoPrinterText = 5102;
// A printer that never reports a page is given up after this long.
constexpr qint64 kOptionPrinterWaitMs = 10000;
constexpr double kOptionPageTop = 600;

QString OptQ(const std::string& s) { return QString::fromStdString(s); }
std::string OptS(const QString& s) { return s.toStdString(); }

QCheckBox* OptCheck(QWidget* parent, const char* name, const char* caption, int index, int text, double x, double y,
                 double w = 4400) {
  auto* box = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, index, text);
  PlaceTwips(box, x, y, w, 255);
  return box;
}

QLineEdit* OptBox(QWidget* parent, const char* name, QLabel*& label, const char* caption, int text, double x, double y) {
  label = MakeLabel(parent, (std::string(name) + "Label").c_str(), caption, text);
  PlaceTwips(label, x, y, 4000, 255);
  auto* box = NamedControl(new QLineEdit(parent), name);
  PlaceTwips(box, x + 4080, y - 15, 800, 285);
  box->setAlignment(Qt::AlignRight);
  return box;
}

// The box's caption as the window shows it now, in the program's language: a copy taken while
// the window was built kept its Swedish design text.
std::string OptLabelOf(const QLineEdit* box) {
  QObject* label = box->property("OptionLabel").value<QObject*>();
  if (auto* text = qobject_cast<QLabel*>(label)) return OptS(text->text());
  if (auto* button = qobject_cast<QAbstractButton*>(label)) return OptS(button->text().remove(QLatin1Char('&')));
  return OptS(box->objectName());
}

void OptSwatch(QLabel* swatch, Long bgr) {
  const int r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  swatch->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid black;").arg(r).arg(g).arg(b));
}

// The main window's diagram menu entry and quick-key panel follow their boxes at once.
void ShowOnMainWindow(const char* control, bool visible) {
  if (Grunden* main = LoadedGrunden()) {
    QtFormAccess form(main);
    if (form.HasControl(control)) form.SetVisible(control, visible);
  }
}

}  // namespace

OptionForm::OptionForm(QWidget* parent) : QDialog(parent) {
  setObjectName(kOptionFormName);
  setWindowTitle(QStringLiteral("Inställningar"));
  setProperty("Tag", QString::number(314));
  setAttribute(Qt::WA_DeleteOnClose);
  PlaceTwips(this, 0, 0, 10200, 7600);
  setFixedSize(QDialog::size());
  menuBar = new QMenuBar(this);
  menuBar->setObjectName("MenuBar");
  const char* const menuNames[5] = {"menu0", "menu1", "menu2", "menu3", "menu4"};
  const char* const menuCaptions[5] = {"Inställningar", "Sidbeskrivning", "Innetemp-diagram", "Filadministration",
                                       "Nationella inställningar"};
  for (int n = 0; n <= 4; ++n) {
    menu[n] = menuBar->addAction(QString::fromUtf8(menuCaptions[n]));
    menu[n]->setObjectName(menuNames[n]);
    menu[n]->setProperty("Tag", QString::number(kOptionPageTexts[n]));
    connect(menu[n], &QAction::triggered, this, [this, n] { RunReported([this, n] { menu_Click(n); }); });
  }
  PlaceTwips(menuBar, 0, 0, 10200, 300);
  title = MakeLabel(this, "Title", "Inställningar", 314);
  PlaceTwips(title, 120, 330, 6000, 255);
  for (int n = 0; n <= 5; ++n) {
    page[n] = NamedControl(new QFrame(this), "Page", n);
    PlaceTwips(page[n], 0, kOptionPageTop, 10200, 6200);
    page[n]->setVisible(n == 0);
  }
  QLabel* label = nullptr;
  QFrame* p0 = page[0];
  SteadyShow = OptCheck(p0, "SteadyShow", ByLanguage("Visa inte beräkningsskärm", "Do not show the calculation screen"), -1, 0, 120, 60);
  ExportExcel_Version_1_checkbox = OptCheck(p0, "ExportExcel_Version_1_checkbox", ByLanguage("Använd version 2 av excelexport", "Use version 2 of the Excel export"), -1, 0, 120, 360);
  OnlyClipboard_Check = OptCheck(p0, "OnlyClipboard_Check",
                              ByLanguage("Kopiera exceldata och stäng excelfil för att sedan klistra in i en gemensam fil",
                                         "Copy the Excel data and close the Excel file, to paste it into one file afterwards"), -1, 0, 120, 660, 9800);
  HvacMeny = OptCheck(p0, "HvacMeny", "Använd gamla hvacmenyn", -1, 0, 120, 960);
  HvacMeny->setVisible(false);
  Vdag = OptBox(p0, "Vdag", label, ByLanguage("Antal dagar av veckan som är vardagar", "Number of days of the week that are working days"), 0, 120, 1020);
  Vdag->setProperty("OptionLabel", QVariant::fromValue<QObject*>(label));
  FreeSolar = OptBox(p0, "FreeSolar", label, ByLanguage("Fri solenergi när utetemp är kallare än [°C]", "Free solar energy when the outdoor temp is colder than [°C]"), 0, 120, 1380);
  FreeSolar->setProperty("OptionLabel", QVariant::fromValue<QObject*>(label));
  FreePerson = OptBox(p0, "FreePerson", label, ByLanguage("Fri personvärme när utetemp är kallare än [°C]", "Free person heat when the outdoor temp is colder than [°C]"), 0, 120, 1740);
  FreePerson->setProperty("OptionLabel", QVariant::fromValue<QObject*>(label));
  label = MakeLabel(p0, "Label", "Start av QN7 (Startkod)");
  PlaceTwips(label, 120, 2100, 3000, 255);
  SellectionOfStart = NamedControl(new QComboBox(p0), "SellectionOfStart");
  PlaceTwips(SellectionOfStart, 3200, 2070, 2400, 315);
  auto* advanced = NamedControl(new QFrame(p0), "AdvanceUserFrame");
  PlaceTwips(advanced, 120, 2460, 4800, 660);
  AdvanceUser = OptCheck(advanced, "AdvanceUser", ByLanguage("Avancerad indata", "Advanced input"), -1, 0, 0, 0);
  TagLine = OptCheck(advanced, "TagLine", ByLanguage("Rita kurvor som staplar", "Draw curves as bars"), -1, 0, 0, 330);
  ShowNoClimateSystem = OptCheck(p0, "ShowNoClimateSystem", "visa val inget klimathållningssystem", -1, 0, 120, 3200);
  ShowBuildingNetNeed = OptCheck(p0, "ShowBuildingNetNeed", "visa teoretisk nettobehov för byggnad", -1, 0, 120, 3200);
  Start_m_n_p = OptCheck(p0, "Start_m_n_p", "QN7 startar med nytt projekt", -1, 2138, 120, 3200);
  for (QCheckBox* hidden : {ShowNoClimateSystem, ShowBuildingNetNeed, Start_m_n_p}) hidden->setVisible(false);
  auto* memory = NamedControl(new QFrame(p0), "Frame2");
  PlaceTwips(memory, 5200, 2460, 4800, 1300);
  label = MakeLabel(memory, "Label2", "Minnes kurvor från tidigare körning", 2092);
  PlaceTwips(label, 0, 0, 4800, 255);
  const char* const memCaptions[3] = {"Balanskurva", "Rumstemperatur", "Utetemperatur"};
  const int memTexts[3] = {1011, 2137, 1004};
  for (int k = 0; k <= 2; ++k) Memkurv[k] = OptCheck(memory, "Memkurv", memCaptions[k], k, memTexts[k], 120, 300 + 320 * k);
  autoeffekt[0] = NamedControl(new QRadioButton(QStringLiteral("Manuellt vald skala"), p0), "autoeffekt", 0, 2087);
  PlaceTwips(autoeffekt[0], 120, 3300, 3400, 255);
  autoeffekt[1] = NamedControl(new QRadioButton(QStringLiteral("Automatisk skala på effektdiagram"), p0), "autoeffekt", 1, 2086);
  PlaceTwips(autoeffekt[1], 120, 3600, 4400, 255);
  effskala = NamedControl(new QLineEdit(p0), "effskala");
  PlaceTwips(effskala, 3600, 3285, 900, 285);
  effskala->setProperty("OptionLabel", QVariant::fromValue<QObject*>(autoeffekt[0]));
  lines = OptCheck(p0, "lines", "Hjälp-linjer i diagram", -1, 2136, 120, 3960);
  lines->setToolTip(QStringLiteral("I diagrammet visas en linje för varje internvärmeslag"));
  OP_Raster = OptCheck(p0, "OP_Raster", "Raster i diagram", -1, 2133, 120, 4260);
  OP_Raster->setToolTip(QStringLiteral("Röda(värmebehov),Blå(kylbehov) samt Rosa(flyttning mellan dag och nartt) linger i diagram"));
  Timskala = OptCheck(p0, "Timskala", "Skala i timmar", -1, 2134, 120, 4560);
  Timskala->setToolTip(QStringLiteral("Skalan i diagrammet ändras från % till timmar (och visaversa)"));
  Symetri = OptCheck(p0, "Symetri", "Symmetri vid presentation av olika system", -1, 2135, 120, 4860, 6000);
  showmeny = OptCheck(p0, "showmeny", "Visa infomeny vid klick på graf", -1, 3429, 120, 5160, 6000);
  showmaxandmin = OptCheck(p0, "showmaxandmin", "visa max och min innetemp i diagram", -1, 3428, 120, 5460, 6000);

  QFrame* p2 = page[2];
  Diag_m2[0] = OptCheck(p2, "Diag_m2", "Visa bara den varmaste årstiden", 0, 2142, 120, 60, 6000);
  label = MakeLabel(p2, "Label3", "Minne", 2088);
  PlaceTwips(label, 8400, 360, 900, 255);
  label->setVisible(false);
  const char* const curveCaptions[5] = {"Medeltemperatur under dag/natt period", "Min temperatur under dag/natt period",
                                        "Max temperatur under dag/natt period", "Timtemperatur sorterade för dag/natt period",
                                        "Utomhustemperatur"};
  const int curveTexts[5] = {3433, 3434, 3435, 3436, 3432};
  for (int i = 0; i <= 4; ++i) {
    const double y = 660 + 420 * i;
    Colch[i] = MakeButton(p2, "Colch", "Färg", i, 2071);
    PlaceTwips(Colch[i], 120, y - 60, 900, 375);
    Co[i] = NamedControl(new QLabel(p2), "Co", i);
    PlaceTwips(Co[i], 1140, y - 30, 600, 315);
    Diag_m2[2 * i + 1] = OptCheck(p2, "Diag_m2", curveCaptions[i], 2 * i + 1, curveTexts[i], 1860, y, 6400);
    Diag_m2[2 * i + 2] = OptCheck(p2, "Diag_m2", "", 2 * i + 2, 0, 8400, y, 400);
    Diag_m2[2 * i + 2]->setVisible(false);
    connect(Colch[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { Colch_Click(i); }); });
  }

  QFrame* p5 = page[5];
  toolbar = OptCheck(p5, "toolbar", "Snabbvals Tangenter", -1, 3441, 120, 60);
  Auto_calc = OptCheck(p5, "Auto_calc", "Automatisk Resultatberäkning", -1, 3440, 120, 360);
  Auto_view = OptCheck(p5, "Auto_view", "Utomhustemperatur", -1, 3432, 120, 660);
  Check_change = OptCheck(p5, "Check_change", "Verifiering vid ändringar", -1, 3438, 120, 960);
  color = OptCheck(p5, "color", "Färg skärm", -1, 3437, 120, 1260);
  Klimat_dir = NamedControl(new QLineEdit(p5), "Klimat_dir");
  PlaceTwips(Klimat_dir, 120, 1560, 6000, 285);
  Axelstart = OptBox(p5, "Axelstart", label, "Start Av Effekt Axeln i %", 2095, 120, 1920);
  Axelstart->setProperty("OptionLabel", QVariant::fromValue<QObject*>(label));
  priser = MakeButton(p5, "priser", "Energi och Effekt priser", -1, 2094);
  PlaceTwips(priser, 120, 2280, 3000, 375);
  connect(priser, &QPushButton::clicked, this, [this] { RunReported([this] { priser_Click(); }); });
  proj = NamedControl(new QRadioButton(p5), "proj");
  PlaceTwips(proj, 3240, 2280, 2400, 375);

  QFrame* p4 = page[4];
  QLabel* chooseLanguage = MakeLabel(p4, "spåksel", "Välj språk", 3496);
  PlaceTwips(chooseLanguage, 120, 60, 3000, 255);
  for (int k = 0; k < kOptionLanguageSlots; ++k) {
    LanSelection[k] = NamedControl(new QRadioButton(QStringLiteral("Option2"), p4), "LanSelection", k);
    PlaceTwips(LanSelection[k], 720, 360 + 330 * k, 2400, 285);
    LanSelection[k]->setVisible(k == 0);
    connect(LanSelection[k], &QRadioButton::clicked, this, [this, k] { RunReported([this, k] { LanSelection_Click(k); }); });
  }
  Viewcode = OptCheck(p4, "Viewcode", "View only code for text filt", -1, 0, 120, 3420);
  connect(Viewcode, &QCheckBox::clicked, this, [](bool on) {
    ShowTextNumbers() = on ? 1 : 0;
    if (on) ShowOnMainWindow("Menu_SetLanguageTexts", true);
  });
  auto* region = NamedControl(new QGroupBox(QStringLiteral("Select region "), p4), "Region", -1, 4997);
  PlaceTwips(region, 4200, 360, 4200, 1200);
  RegSel[0] = NamedControl(new QRadioButton(QStringLiteral("Map over scandinavium"), region), "RegSel", 0, 4998);
  PlaceTwips(RegSel[0], 120, 300, 3900, 285);
  RegSel[1] = NamedControl(new QRadioButton(QStringLiteral("List over sites"), region), "RegSel", 1, 4999);
  PlaceTwips(RegSel[1], 120, 660, 3900, 285);
  RegSel[0]->setChecked(true);

  QFrame* p1 = page[1];
  OptionBlankett = MakeButton(p1, "OptionBlankett", "Blanketthuvud", -1, 7074);
  PlaceTwips(OptionBlankett, 120, 60, 2400, 375);
  connect(OptionBlankett, &QPushButton::clicked, this, [] { RunReported([] { OptionalBlankett::ShowWindow(false); }); });
  auto* margins = NamedControl(new QGroupBox(QStringLiteral("&Marginaler"), p1), "Marginaler", -1, 2077);
  PlaceTwips(margins, 120, 600, 4200, 2400);
  // valm(0) top offset, (1) horizontal scale, (2) left offset, (3) vertical scale.
  const double boxPlaces[kPageBoxes][2] = {{1560, 360}, {2760, 1080}, {360, 1080}, {1560, 1800}};
  for (int k = 0; k < kPageBoxes; ++k) {
    valm[k] = NamedControl(new QLineEdit(margins), "valm", k);
    PlaceTwips(valm[k], boxPlaces[k][0], boxPlaces[k][1], 1000, 285);
    valm[k]->setAlignment(Qt::AlignRight);
  }
  frames = OptCheck(margins, "frames", "Rita diagram i mm", -1, 2141, 120, 2100, 3900);
  connect(frames, &QCheckBox::clicked, this, [](bool on) { popt().prints().mm_scale = on ? 1 : 0; });
  auto* printerGroup = NamedControl(new QGroupBox(QStringLiteral("&Skrivare"), p1), "Frame1", -1, 2073);
  PlaceTwips(printerGroup, 4500, 600, 5500, 1800);
  Sel_printer = OptCheck(printerGroup, "Sel_printer", "Välj skrivare vid varje utskrift", -1, 3431, 120, 300, 5200);
  Printername = MakeLabel(printerGroup, "Printername", "Printername", 2075);
  PlaceTwips(Printername, 120, 660, 5200, 255);
  Text1 = NamedControl(new QLineEdit(printerGroup), "Text1");
  Text1->setReadOnly(true);
  PlaceTwips(Text1, 120, 1020, 2400, 285);
  Bytskrivare = MakeButton(printerGroup, "Bytskrivare", "&Ändra", -1, 2074);
  PlaceTwips(Bytskrivare, 3900, 1320, 1400, 375);
  connect(Bytskrivare, &QPushButton::clicked, this, [this] { RunReported([this] { Bytskrivare_Click(); }); });
  auto* fontGroup = NamedControl(new QGroupBox(QStringLiteral("&Typsnitt"), p1), "Frame3D1", -1, 2083);
  PlaceTwips(fontGroup, 4500, 2550, 5500, 1900);
  Namn = MakeLabel(fontGroup, "Namn", "Font namn", 2084);
  PlaceTwips(Namn, 120, 300, 3600, 375);
  QLabel* sizeHeading = MakeLabel(fontGroup, "Storlek", "Storlek", kOptionFontSizeHeadingText);
  PlaceTwips(sizeHeading, 3840, 300, 900, 255);
  size = MakeLabel(fontGroup, "size", "0");
  PlaceTwips(size, 4800, 300, 500, 255);
  Bold = OptCheck(fontGroup, "Bold", "&Fet stil", -1, 2139, 120, 780, 2400);
  Italic = OptCheck(fontGroup, "Italic", "&Kursiv stil", -1, 2140, 120, 1110, 2400);
  BytFont = MakeButton(fontGroup, "BytFont", "&Ändra", -1, 2074);
  PlaceTwips(BytFont, 3900, 1380, 1400, 375);
  // Only a click stores: filling the boxes on opening leaves the print font as it is.
  connect(Bold, &QCheckBox::clicked, this, [this](bool on) {
    popt().prints().FontBold = on ? 1 : 0;
    ShowPrintFont();
  });
  connect(Italic, &QCheckBox::clicked, this, [this](bool on) {
    popt().prints().FontItalic = on ? 1 : 0;
    ShowPrintFont();
  });
  connect(BytFont, &QPushButton::clicked, this, [this] { RunReported([this] { BytFont_Click(); }); });

  QFrame* p3 = page[3];
  label = MakeLabel(p3, "Label5", "Typ av fil", 3516);
  PlaceTwips(label, 120, 60, 3600, 255);
  SpaceFiles = NamedControl(new QListWidget(p3), "SpaceFiles");
  PlaceTwips(SpaceFiles, 120, 330, 3600, 4800);
  connect(SpaceFiles, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) RunReported([this, row] { SpaceFiles_Click(row); });
  });
  ovskrinfo = NamedControl(new QLabel(p3), "ovskrinfo");
  ovskrinfo->setWordWrap(true);
  ovskrinfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(ovskrinfo, 3900, 330, 6100, 900);
  label = MakeLabel(p3, "Label6", "Mapp", 3517);
  PlaceTwips(label, 3900, 1320, 6000, 255);
  FileDirBox = NamedControl(new QLineEdit(p3), "FileDirBox");
  PlaceTwips(FileDirBox, 3900, 1590, 6100, 285);
  label = MakeLabel(p3, "Label7", "Standardfilnamn", 3518);
  PlaceTwips(label, 3900, 1980, 6000, 255);
  FileNameBox = NamedControl(new QLineEdit(p3), "FileNameBox");
  PlaceTwips(FileNameBox, 3900, 2250, 6100, 285);
  FileNameBoxL = NamedControl(new QLabel(p3), "FileNameBoxL");
  PlaceTwips(FileNameBoxL, 3900, 2580, 6100, 255);
  FileUpdateBox = OptCheck(p3, "FileUpdateBox", "ändra till senaste besökta", -1, 3430, 3900, 2940, 4400);
  ReadFile = MakeButton(p3, "ReadFile", ByLanguage("Läs fil", "Read file"));
  PlaceTwips(ReadFile, 3900, 3360, 1500, 375);
  ReadFile->setVisible(false);
  connect(ReadFile, &QPushButton::clicked, this, [this] { RunReported([this] { ReadFile_Click(); }); });
  connect(FileDirBox, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (AdressSpec* copy = CursorCopy()) copy->Dir = OptS(text);
  });
  connect(FileNameBox, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (AdressSpec* copy = CursorCopy()) copy->FileName = OptS(text);
  });
  connect(FileUpdateBox, &QCheckBox::clicked, this, [this](bool on) {
    if (AdressSpec* copy = CursorCopy()) copy->Update = on ? 1 : 0;
  });
  WaitPanel = NamedControl(new QFrame(this), "WaitPanel");
  WaitPanel->setFrameShape(QFrame::Panel);
  WaitPanel->setAutoFillBackground(true);
  PlaceTwips(WaitPanel, 0, 0, 2400, 600);
  label = MakeLabel(WaitPanel, "Label8", "please wait");
  PlaceTwips(label, 240, 180, 1920, 255);
  WaitPanel->setVisible(false);
  WaitPanelTimer = new QTimer(this);
  WaitPanelTimer->setObjectName("WaitPanelTimer");
  WaitPanelTimer->setInterval(200);
  connect(WaitPanelTimer, &QTimer::timeout, this, [this] {
    WaitPanelTimer->stop();
    WaitPanel->setVisible(false);
  });

  Ok = MakeButton(this, "Ok", "&OK", -1, 286);
  PlaceTwips(Ok, 7440, 6960, 1200, 435);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  PlaceTwips(Cancel, 8760, 6960, 1200, 435);
  connect(Ok, &QPushButton::clicked, this, [this] { RunReported([this] { Ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ExportExcel_Version_1_checkbox, &QCheckBox::toggled, this,
          [this](bool on) { OnlyClipboard_Check->setEnabled(!on); });
  connect(AdvanceUser, &QCheckBox::toggled, this, [](bool on) { ShowOnMainWindow("MNUDiagramtyp_Indoor_TempSpec", on); });
  connect(toolbar, &QCheckBox::toggled, this, [](bool on) { ShowOnMainWindow("Panel3D1", on); });
  connect(autoeffekt[0], &QRadioButton::clicked, this, [] { popt().ManuelScale = 1; });
  connect(autoeffekt[1], &QRadioButton::clicked, this, [] { popt().ManuelScale = 0; });
  connect(effskala, &QLineEdit::editingFinished, this, [this] { RunReported([this] { effskala_Change(); }); });
  // Typing a scale chooses the manual scale in the window; OK stores the choice with the scale,
  // so that a refused scale leaves the project's choice as it was.
  connect(effskala, &QLineEdit::textEdited, this, [this] { autoeffekt[0]->setChecked(true); });
  RegisterWindow(this);
  Fill();
}

OptionForm::~OptionForm() {
  // A box losing focus while its children go must not run a check on half-destroyed controls.
  for (QLineEdit* box : findChildren<QLineEdit*>()) disconnect(box, nullptr, this, nullptr);
}

void OptionForm::Fill() {
  try {
    const OptionFormValues v = LoadOptionFormValues();
    SellectionOfStart->addItems({TextByLanguage("Välj inte vid start", "Do not choose at start"), TextByLanguage("Välj vid start", "Choose at start")});
    SellectionOfStart->setCurrentIndex(v.SellectionOfStart);
    copies_ = CopyDirectoryTable();
    FillValues(v);
  } catch (const RuntimeError& e) {
    fillFailed_ = true;
    ShowMessage("Error in Class:OptionForm,Load form:Error:" + e.Description());
  } catch (const std::exception& e) {
    fillFailed_ = true;
    ShowMessage(std::string("Error in Class:OptionForm,Load form:Error:") + e.what());
  }
  const Integer last = popt().OptionTap;
  menu_Click(last >= 0 && last <= 4 ? last : 0);
}

void OptionForm::FillValues(const OptionFormValues& v) {
  SteadyShow->setChecked(v.SteadyShow);
  ExportExcel_Version_1_checkbox->setChecked(v.ExportVersion2);
  OnlyClipboard_Check->setChecked(v.OnlyClipboard);
  OnlyClipboard_Check->setEnabled(!v.ExportVersion2);
  HvacMeny->setChecked(v.HvacMeny);
  Vdag->setText(OptQ(v.Vdag));
  FreeSolar->setText(OptQ(v.FreeSolar));
  FreePerson->setText(OptQ(v.FreePerson));
  AdvanceUser->setChecked(v.AdvanceUser);
  TagLine->setChecked(v.TagLine);
  ShowNoClimateSystem->setChecked(v.ShowNoClimateSystem);
  ShowBuildingNetNeed->setChecked(v.ShowBuildingNetNeed);
  Start_m_n_p->setChecked(v.Start_m_n_p);
  for (int k = 0; k <= 2; ++k) Memkurv[k]->setChecked(v.Memkurv[k]);
  autoeffekt[v.ManualScale ? 0 : 1]->setChecked(true);
  effskala->setText(OptQ(v.effskala));
  lines->setChecked(v.lines);
  OP_Raster->setChecked(v.OP_Raster);
  Timskala->setChecked(v.Timskala);
  Symetri->setChecked(v.Symetri);
  showmeny->setChecked(v.showmeny);
  showmaxandmin->setChecked(v.showmaxandmin);
  for (int k = 0; k <= 9; ++k) Diag_m2[k]->setChecked(v.Diag_m2[k]);
  colour_ = v.Colour;
  for (int i = 0; i <= 4; ++i) OptSwatch(Co[i], colour_[i]);
  toolbar->setChecked(v.toolbar);
  Auto_calc->setChecked(v.Auto_calc);
  Auto_view->setChecked(v.Auto_view);
  Check_change->setChecked(v.Check_change);
  color->setChecked(v.color);
  Klimat_dir->setText(OptQ(v.Klimat_dir));
  Axelstart->setText(OptQ(v.Axelstart));
  FillLanguages();
  Viewcode->setChecked(ShowTextNumbers() != 0);
  // Only a translator's start shows the text-number switch.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  Viewcode->setVisible(arguments.join(QLatin1Char(' ')).left(8) == QLatin1String("Internal"));
  RegSel[v.Region == 1 ? 1 : 0]->setChecked(true);
  menuLanguageAtOpening_ = popt().MenyLanguageNr;
  FillPrinterPage();
  FillFileKinds();
}

void OptionForm::FillPrinterPage() {
  const PrinterProp& p = popt().prints();
  Sel_printer->setChecked(popt().SelectedPrinter == 1);
  frames->setChecked(p.mm_scale == 1);
  const std::array<std::string, kPageBoxes> texts = PageBoxTexts();
  for (int k = 0; k < kPageBoxes; ++k) valm[k]->setText(OptQ(texts[k]));
  const PrinterListing installed = AvailablePrinters();
  if (installed.names.empty()) {
    MsgBox(popt().Language().Strings(kOptionNoPrinterText), vbOKOnly, popt().Language().Strings(314));
    return;
  }
  const Printer& printer = CurrentPrinter();
  Text1->setText(QString::number(static_cast<long long>(printer.PaperHeightTwips())));
  printerShown_ = OptQ(printer.DeviceName().empty() ? installed.defaultName : printer.DeviceName());
  Printername->setText(printerShown_);
  // The group shows the stored print font: opening the window must not change it.
  Bold->setChecked(p.FontBold != 0);
  Italic->setChecked(p.FontItalic != 0);
  ShowPrintFont();
}

void OptionForm::ShowPrintFont() {
  const PrinterProp& p = popt().prints();
  QFont font(OptQ(p.FontName));
  font.setBold(p.FontBold != 0);
  font.setItalic(p.FontItalic != 0);
  Namn->setFont(font);
  Namn->setText(OptQ(p.FontName));
  size->setText(QString::number(p.Fontsize));
}

void OptionForm::FillFileKinds() {
  const int row = SpaceFiles->currentRow();
  const QSignalBlocker quiet(SpaceFiles);
  SpaceFiles->clear();
  for (const FileKindRow& kind : FileKindRows()) SpaceFiles->addItem(OptQ(FileKindCaption(kind)));
  if (row >= 0) SpaceFiles->setCurrentRow(row);
}

AdressSpec* OptionForm::CursorCopy() const {
  const int row = SpaceFiles->currentRow();
  if (row < 0 || row >= kFileKindRows) return nullptr;
  return copies_[static_cast<std::size_t>(FileKindRows()[static_cast<std::size_t>(row)].slot)].get();
}

void OptionForm::SpaceFiles_Click(int row) {
  if (row < 0 || row >= kFileKindRows) return;
  selectedRow_ = row;
  const FileKindRow& kind = FileKindRows()[static_cast<std::size_t>(row)];
  ReadFile->setVisible(kind.readsCatalogue);
  ovskrinfo->setText(OptQ(popt().Language().Strings(kind.descriptionText)));
  if (const AdressSpec* copy = CursorCopy()) {
    FileDirBox->setText(OptQ(copy->Dir));
    FileNameBox->setText(OptQ(copy->FileName));
    FileUpdateBox->setChecked(copy->Update != 0);
  }
  // The stored table's name, not the edited copy's; a row without a kind keeps the last one.
  if (kind.kind[0] != '\0') FileNameBoxL->setText(OptQ(ResolvedFileName(kind)));
}

void OptionForm::ReadFile_Click() {
  if (selectedRow_ < 0 || !FileKindRows()[static_cast<std::size_t>(selectedRow_)].readsCatalogue) return;
  WaitPanel->setVisible(true);
  WaitPanel->raise();
  WaitPanelTimer->start();
  const std::string language = popt().HasLanguage() ? popt().DefinedLanguage() : std::string();
  ReadHeatPlantCatalogueFile(CatalogueFilePath(OptS(FileDirBox->text()), OptS(FileNameBox->text()), language));
}

void OptionForm::Bytskrivare_Click() {
  Printer& printer = CurrentPrinter();
  try {
    PrintDialogRequest request;
    request.printerName = printer.DeviceName();
    const PrintDialogResult chosen = ShowPrinter(request);
    if (!chosen.cancelled && !chosen.printerName.empty()) printer.SelectDevice(chosen.printerName);
    printerShown_ = OptQ(printer.DeviceName());
    Printername->setText(printerShown_);
  } catch (const RuntimeError&) {
    // A printer that cannot be reached still gets its page height asked below.
  }
  Text1->setText(OptQ(popt().Language().Strings(kOptionPrinterWaitingText)));
  Beep();
  QElapsedTimer waited;
  waited.start();
  double height = printer.PaperHeightTwips();
  while (height < kSettledPageHeightTwips && waited.elapsed() < kOptionPrinterWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    height = printer.PaperHeightTwips();
  }
  Text1->setText(height < kSettledPageHeightTwips ? OptQ(popt().Language().Strings(kOptionPrinterSilentText))
                                                  : QString::number(static_cast<long long>(height)));
  printerShown_ = OptQ(printer.DeviceName());
  Printername->setText(printerShown_);
  const ListedPrinters listed = ListPrintersFor(AvailablePrinters().names, printer.DeviceName());
  appState().PrinterList = listed.names;
  appState().PrinterIndex = listed.index;
}

void OptionForm::BytFont_Click() {
  PrinterProp& p = popt().prints();
  FontDialogRequest request;
  request.font.name = p.FontName;
  request.font.size = static_cast<float>(p.Fontsize);
  request.font.bold = p.FontBold != 0;
  request.font.italic = p.FontItalic != 0;
  request.flags = 3;
  const FontDialogResult answer = ShowFont(request);
  // A cancelled dialog leaves the print font as it was.
  if (answer.cancelled) return;
  Bold->setChecked(answer.font.bold);
  Italic->setChecked(answer.font.italic);
  p.FontName = answer.font.name;
  p.FontBold = answer.font.bold ? 1 : 0;
  p.FontItalic = answer.font.italic ? 1 : 0;
  p.Fontsize = PrintFontSizeOf(answer.font.size);
  ShowPrintFont();
  update();
}

void OptionForm::FillLanguages() {
  const std::filesystem::path folder = popt().HasAdress() ? popt().Adress().Language().Dir : std::string();
  const std::vector<std::string> names = OptionLanguageNames(folder);
  const std::string current = popt().HasLanguage() ? UCase(popt().DefinedLanguage()) : std::string();
  for (int k = 0; k < static_cast<int>(names.size()); ++k) {
    LanSelection[k]->setText(OptQ(names[k]));
    LanSelection[k]->setVisible(true);
    // The program draws its own flags for the languages it knows; others go without one.
    const std::string upper = UCase(names[k]);
    if (upper == "ENGLISH" || upper == "SVENSKA" || upper == "DEUTSCH") {
      const auto flag = upper == "ENGLISH"   ? FlagPicture::Flag::British
                        : upper == "SVENSKA" ? FlagPicture::Flag::Swedish
                                             : FlagPicture::Flag::German;
      LanSelectionFlag[k] = NamedControl(new FlagPicture(flag, page[4]), "LanSelectionFlag", k);
      PlaceTwips(LanSelectionFlag[k], 120, 360 + 330 * k, 480, 285);
    }
    if (upper == current) LanSelection[k]->setChecked(true);
  }
}

void OptionForm::LanSelection_Click(int k) {
  popt().SetDefinedLanguage(OptS(LanSelection[k]->text()));
  // The printed form's header takes its texts from the language.
  popt().ResetBlanket();
  Rename_OtionForm();
  if (Grunden* main = LoadedGrunden()) main->CaptionMenus();
}

OptionForm* OptionForm::Loaded() { return OpenWindow<OptionForm>(kOptionFormName); }

OptionForm* OptionForm::Show(bool modal) {
  OptionForm* window = Loaded();
  if (window == nullptr) window = new OptionForm(nullptr);
  window->setModal(modal);
  ShowInFront(window);
  return window;
}

void OptionForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunReported([this] {
    Rename_OtionForm();
    CenterFormInMainWindow(this);
  });
}

void OptionForm::Rename_OtionForm() {
  TranslateForm(this, "en");
  // The translation puts the design captions back over what the printer page shows.
  if (!printerShown_.isEmpty()) {
    Printername->setText(printerShown_);
    ShowPrintFont();
  }
  FillFileKinds();
  for (int n = 0; n <= 4; ++n) menu[n]->setText(OptQ(popt().Language().Strings(kOptionPageTexts[n])));
  title->setText(menu[ShownPage()]->text());
}

int OptionForm::ShownPage() const {
  for (int n = 0; n <= 4; ++n)
    if (page[n]->isVisibleTo(this)) return n;
  return 0;
}

void OptionForm::menu_Click(int n) {
  for (int k = 0; k <= 4; ++k) page[k]->setVisible(k == n);
  title->setText(menu[n]->text());
  popt().OptionTap = static_cast<Integer>(n);
}

void OptionForm::effskala_Change() {
  // A typed text outside the range stays for OK to refuse: replacing it with the default on
  // leaving dropped what was typed without a word.
  if (!CheckOptionText(OptionField::DiagramScale, OptS(effskala->text()), OptLabelOf(effskala)).ok) return;
  const QString checked = OptQ(EffskalaChecked(OptS(effskala->text())));
  if (checked != effskala->text()) effskala->setText(checked);
}

void OptionForm::Colch_Click(int i) {
  ColorDialogRequest request;
  request.color = colour_[i];
  request.flags = 3;
  const ColorDialogResult answer = ShowColor(request);
  colour_[i] = answer.cancelled ? request.color : answer.color;
  OptSwatch(Co[i], colour_[i]);
}

void OptionForm::Ok_Click() {
  // A window filled only in part would store what it could not fill.
  if (fillFailed_) {
    MsgBox(popt().Language().Strings(kOptionFillFailedText), vbOKOnly + vbExclamation, popt().Language().Strings(314));
    return;
  }
  const auto ranged = [](QLineEdit* box, OptionField field) {
    const std::string name = OptLabelOf(box);
    return RangedBox(box, [field, name](std::string_view text) { return CheckOptionText(field, text, name); });
  };
  const std::vector<RangedBox> boxes = {ranged(Vdag, OptionField::WeekDays), ranged(FreeSolar, OptionField::FreeGainLimit),
                                        ranged(FreePerson, OptionField::FreeGainLimit),
                                        ranged(effskala, OptionField::DiagramScale)};
  std::vector<RangedBox> all = boxes;
  for (int k = 0; k < kPageBoxes; ++k) {
    // The margin group names the box; its caption carries the access key's sign.
    const auto* group = qobject_cast<const QGroupBox*>(valm[k]->parentWidget());
    const std::string name = (group ? OptS(group->title().remove(QLatin1Char('&'))) : std::string("valm")) + " " + std::to_string(k + 1);
    all.emplace_back(valm[k], [k, name](std::string_view text) { return CheckPageBoxText(k, text, name); });
  }
  // Axelstart lies on the panel no page shows: the user cannot correct it, so OK stores back
  // what it was filled with rather than refusing for ever.
  const auto reveal = [this](QLineEdit* box) {
    for (int n = 0; n <= 5; ++n)
      if (page[n]->isAncestorOf(box)) page[n]->setVisible(true);
  };
  if (!BoxesInRange(this, all, reveal)) return;
  OptionFormValues v;
  v.SteadyShow = SteadyShow->isChecked();
  v.ExportVersion2 = ExportExcel_Version_1_checkbox->isChecked();
  v.OnlyClipboard = OnlyClipboard_Check->isChecked();
  v.HvacMeny = HvacMeny->isChecked();
  v.Vdag = OptS(Vdag->text());
  v.FreeSolar = OptS(FreeSolar->text());
  v.FreePerson = OptS(FreePerson->text());
  v.SellectionOfStart = static_cast<Integer>(SellectionOfStart->currentIndex());
  v.AdvanceUser = AdvanceUser->isChecked();
  v.TagLine = TagLine->isChecked();
  v.ShowNoClimateSystem = ShowNoClimateSystem->isChecked();
  v.ShowBuildingNetNeed = ShowBuildingNetNeed->isChecked();
  v.Start_m_n_p = Start_m_n_p->isChecked();
  for (int k = 0; k <= 2; ++k) v.Memkurv[k] = Memkurv[k]->isChecked();
  v.ManualScale = autoeffekt[0]->isChecked();
  v.effskala = OptS(effskala->text());
  v.lines = lines->isChecked();
  v.OP_Raster = OP_Raster->isChecked();
  v.Timskala = Timskala->isChecked();
  v.Symetri = Symetri->isChecked();
  v.showmeny = showmeny->isChecked();
  v.showmaxandmin = showmaxandmin->isChecked();
  for (int k = 0; k <= 9; ++k) v.Diag_m2[k] = Diag_m2[k]->isChecked();
  v.Colour = colour_;
  v.toolbar = toolbar->isChecked();
  v.Auto_calc = Auto_calc->isChecked();
  v.Auto_view = Auto_view->isChecked();
  v.Check_change = Check_change->isChecked();
  v.color = color->isChecked();
  v.Klimat_dir = OptS(Klimat_dir->text());
  v.Axelstart = OptS(Axelstart->text());
  v.Region = RegSel[1]->isChecked() ? 1 : 0;
  StoreOptionFormValues(v, menuLanguageAtOpening_);
  std::array<std::string, kPageBoxes> pageTexts;
  for (int k = 0; k < kPageBoxes; ++k) pageTexts[k] = OptS(valm[k]->text());
  StorePageLayout(Sel_printer->isChecked(), pageTexts);
  StoreDirectoryCopies(copies_);
  if (Grunden* main = LoadedGrunden()) {
    const QtFormAccess form(main);
    if (form.HasControl("MNUFile_id") && form.Visible("MNUFile_id")) {
      if (const auto& draw = resultRefreshLinks().DrawResultDiagrams) draw();
    }
  }
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  accept();
}

void OptionForm::priser_Click() {
  reject();
  Energitaxa::ShowModal();
}

void OptionForm::done(int result) {
  // Every way of closing writes the settings, so what the pages apply at once stays.
  if (!written_) {
    written_ = true;
    RunReported([] { WriteOptionFormSettings(); });
  }
  QDialog::done(result);
}

OptionForm* OptionForm::ShowCleared(bool modal) {
  OptionForm* window = Loaded();
  if (window == nullptr) window = new OptionForm(nullptr);
  window->proj->setChecked(false);
  window->setModal(modal);
  ShowInFront(window);
  return window;
}

void InstallOptionFormOpeners() {
  RegisterMenuCommand("MNUFile_tools", [] { OptionForm::Show(false); });
  resultOutputLinks().ShowProgramOptions = [] { OptionForm::ShowCleared(true); };
  resultOutputLinks().ShowProgramOptionsModeless = [] { OptionForm::ShowCleared(false); };
}

}  // namespace qn7::gui

#include "moc_option_form.cpp"
