/*
 * Builds and runs the dialog in which project files are combined by area zones and time zones, in
 * an Older and a Newer kind. CoRunDialogWindow is a thin shell that owns a CoRunDialogCore and
 * passes loading and unloading on to it. The core edits the shared record from Bv() through the
 * set-up functions, then RedrawGrid works out a CoRunGrid from the record and carries it over to
 * the controls. In that record entry (0, 0) holds the total area, (0, a) an area zone, (t, 0) a
 * time zone and (t, a) a cell's file. TimeSumWrong has to be brought up to date before a redraw,
 * since the grid is worked out with it.
 */
#include "gui/economy/batch_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "common/app_state.h"
#include "common/path_helpers.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/economy/batch_cells.h"
#include "dialogs/results/co_run.h"
#include "economy/batch/batch_ranges.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/results/charts/change_results_window.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "results/output/result_output_links.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/batch_list_file.h"

namespace qn7::gui {

namespace {

constexpr char kBatchFormName[] = "Batch";
constexpr char kBatchNewFormName[] = "Batch_New";
constexpr char kBatchCaption[] = "Samkörning av filer";

std::string BatchText(Integer n) { return popt().Language().Strings(n); }
QString BatchQ(const std::string& s) { return QString::fromStdString(s); }

// A zone box's text checked against its mode's range; a refusal is told with the box selected.
std::optional<Single> CheckedCoRunBox(QLineEdit* box, BatchField field, const QString& boxName) {
  // A caller gets nullopt after the user has been told and returns at once, so its panel stays
  // open with the text still there to correct.
  const FieldCheck check = CheckBatchText(field, box->text().toStdString(), boxName.toStdString());
  if (check.ok) return static_cast<Single>(check.value);
  MsgBox(check.message, vbOKOnly | vbExclamation);
  box->setFocus();
  box->selectAll();
  return std::nullopt;
}

// Red lies in the lowest byte and blue in the third: 0x0000FF gives pure red and 0xFF0000 pure
// blue.
QColor BatchColour(Long rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// Names a new control and hands it back in its own type, so making and naming fit in one
// expression.
template <class W>
W* BatchNamed(W* w, const char* name, int index = -1, int textNumber = 0) {
  NameControl(w, name, index, textNumber);
  return w;
}

QRadioButton* BatchOption(QWidget* parent, const char* name, const char* caption, int index) {
  auto* b = BatchNamed(new QRadioButton(QString::fromUtf8(caption), parent), name, index);
  // Options under one parent exclude each other, so each group needs a frame of its own; the area
  // and time counts, in NrOZ and NrOT, are thereby independent.
  b->setAutoExclusive(true);
  return b;
}

QGroupBox* BatchFrame(QWidget* parent, const char* name, const char* caption) {
  return BatchNamed(new QGroupBox(QString::fromUtf8(caption), parent), name);
}

QFrame* BatchShape(QWidget* parent, const char* name, int index) {
  auto* f = BatchNamed(new QFrame(parent), name, index);
  f->setProperty("Kind", QStringLiteral("Shape"));
  // Without this Qt would not paint the palette's window colour that BatchFill sets.
  f->setAutoFillBackground(true);
  f->setFrameShape(QFrame::Box);
  return f;
}

void BatchFill(QFrame* f, Long rgb) {
  // The palette is copied, changed and set again, since a widget hands out its own palette as
  // read-only.
  QPalette p = f->palette();
  p.setColor(QPalette::Window, BatchColour(rgb));
  f->setPalette(p);
}

QFrame* BatchWarningBox(QWidget* parent, const char* name, const char* text) {
  QFrame* box = MakeRaisedPanel(parent, name);
  // Turning one side into a std::string makes this compare the characters and not the two
  // pointers.
  QLabel* label = MakeLabel(box, name == std::string("Timeno") ? "TimenoText" : "NotAllFileText", text);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  PlaceTwips(label, 60, 60, 1455, 1095);
  return box;
}

BvInput& BatchBv() { return Bv(); }

// The dialogs' own captions and their English; the zone headers and the status lines come from
// the set-up in the language in use.
constexpr CaptionPair kCoRunEnglish[] = {
    {"Arkiv", "File"},
    {"Spara som fil", "Save as file"},
    {"Hämta från fil", "Load from file"},
    {"Ange filnamn för de olika zonerna genom att trycka på resp. knapp nedan",
     "Give each zone its file by pressing its button below"},
    {"Tidsfördelning", "Time distribution"},
    {"Areafördelning", "Area distribution"},
    {"Alla filer är ej valda !", "Not all files are chosen!"},
    {"Summa tid är ej 100%", "The times do not sum to 100%"},
    {"AREA", "AREA"},
    {"Ange antal zoner du vill dela upp arean på", "Number of zones to divide the area into"},
    {"ändra areafördelning", "Change area distribution"},
    {"TID", "TIME"},
    {"Ange antal zoner du vill dela upp tiden i", "Number of zones to divide the time into"},
    {"Kontrollera tidsfördelning", "Check time distribution"},
    {"ändra tidsfördelning", "Change time distribution"},
    {"Total yta", "Total area"},
    {"Avbryt", "Cancel"},
    {"Tidszoner", "Time zones"},
    {"Areazoner", "Area zones"},
    {"YTA", "AREA"},
    {"Ange fördelning som ", "Give the distribution as "},
    {"% av en given sammanslagen yta", "% of a given combined area"},
    {"ange i m² hur stor del av byggnaden som filens data skall gälla för",
     "in m², the part of the building the file's data stand for"},
    {"Använd den yta som finns angiven i filen (Samkörningen ger summan av filernas area)",
     "Use the area given in the file (the co-run takes the sum of the files' areas)"},
    {"sätt värde så att summa av filerna blir 100%", "Set the value so that the files sum to 100%"},
    {"Del av tid som hänför sig till data från denna fil", "Share of the time this file's data stand for"},
    {"Ange sort i", "Give it in"},
    {"dagar", "days"},
    {"Hela tiden representeras inte av indata", "The input does not cover the whole time"},
    {"OBS !", "Note!"},
    {"Tänk på att vid sammanslagning av flera filer måste primärvärmesystem vara samma och ha samma inställningar "
     "för att det skall ge ett rätt resultat för värden av köpt energi. Det går inte t.ex. att slå samman en fil "
     "med värmepump med en fil med en flispanna. Om du vill göra detta måste du ange samma uppsättning i varje fil "
     "och sedan sätta max effekt till noll om den inte skall användas.",
     "When several files are combined, their primary heating systems must be the same and set alike for the "
     "bought energy to come out right. A file with a heat pump cannot, for instance, be combined with a file "
     "with a wood-chip boiler. To do so, give every file the same set of units and set the maximum power of a "
     "unit to zero where it is not to be used."},
    {"Dölj", "Hide"},
    {"Filnamn", "File name"},
    {"Välj fil", "Choose file"},
    {"Välj fil som representerar kombinationen av areazon 1 och tidszon 1",
     "Choose the file that stands for area zone 1 and time zone 1"},
};

}  // namespace

// ---- The share bar ------------------------------------------------------------------------------

CoRunShareBar::CoRunShareBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Yta"));
  setProperty("Kind", QStringLiteral("PictureBox"));
  setAutoFillBackground(true);
}

void CoRunShareBar::SetBoxes(std::vector<CoRunBarBox> boxes) {
  // The boxes come by value and are moved in; update() asks Qt for a repaint, and the painting
  // itself happens later in paintEvent.
  boxes_ = std::move(boxes);
  update();
}

void CoRunShareBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // The whole height is 100 % of the total; shares beyond it are cut off at the lower edge.
  for (const CoRunBarBox& b : boxes_) {
    // Both edges are rounded from their shares, not a top and a height. Where one box ends at the
    // share at which the next begins, both round to the same pixel and leave no gap: at height 101
    // the share 0.5 is 50.5, which becomes 51 for both.
    const int top = static_cast<int>(std::lround(b.top * height()));
    const int bottom = static_cast<int>(std::lround(b.bottom * height()));
    p.fillRect(QRect(0, top, width(), bottom - top), BatchColour(b.colour));
  }
}

// ---- The shared dialog --------------------------------------------------------------------------

CoRunDialogCore::CoRunDialogCore(QDialog* host, CoRunDialogKind kind) : host_(host), kind_(kind) { Build(); }

// Creates all controls, hidden panels included. BuildPanels must come last, because it connects
// the help buttons that the two steps before it have made.
void CoRunDialogCore::Build() {
  const Integer G = CoRunGridOrigin(kind_);
  const bool older = kind_ == CoRunDialogKind::Older;
  if (older) {
    menus = BatchNamed(new QMenuBar(host_), "menus");
    QMenu* file = menus->addMenu(QStringLiteral("Arkiv"));
    MNU_Save = file->addAction(QStringLiteral("Spara som fil"));
    MNU_Save->setObjectName(QStringLiteral("MNU_Save"));
    MNU_Load = file->addAction(QStringLiteral("Hämta från fil"));
    MNU_Load->setObjectName(QStringLiteral("MNU_Load"));
    PlaceTwips(menus, 0, 0, 14085, 300);
    QObject::connect(MNU_Save, &QAction::triggered, host_, [this] { MNU_Save_Click(); });
    QObject::connect(MNU_Load, &QAction::triggered, host_, [this] { MNU_Load_Click(); });
  }
  BuildGrid(G);
  BuildCounts(G);
  BuildPanels();
}

// Makes the fixed grid of 10 area zones by 7 time zones at its greatest extent; RedrawGrid later
// shows the part in use. G is the top of the first row, from which rows and headers are measured.
void CoRunDialogCore::BuildGrid(Integer G) {
  Label6 = MakeLabel(host_, "Label6", "Ange filnamn för de olika zonerna genom att trycka på resp. knapp nedan");
  PlaceTwips(Label6, 1560, G - 360, 8775, 255);
  for (int a = 0; a < 10; ++a) {
    Shape1[a] = BatchShape(host_, "Shape1", a);
    BatchFill(Shape1[a], CoRunZoneColours()[static_cast<std::size_t>(a)]);
    PlaceTwips(Shape1[a], kCoRunStripeLeft, G + kCoRunRowPitch * a, 13095, kCoRunCellHeight);
  }
  TidsFordFrame = BatchFrame(host_, "TidsFordFrame", "Tidsfördelning");
  PlaceTwips(TidsFordFrame, 120, G - 1440, 13095, 735);
  for (int t = 0; t < 7; ++t) {
    const std::string caption = ByLanguage("Tidszon ", "Time zone ") + std::to_string(t + 1);
    a3[t] = MakeButton(TidsFordFrame, "a3", caption.c_str(), t);
    // The button lies in a frame that starts at 120, so 120 is taken off to bring it over its
    // column of cells, which are placed straight on the dialog.
    PlaceTwips(a3[t], kCoRunCellPitch * (t + 1) - 120, 360, kCoRunCellWidth, kCoRunCellHeight);
    QObject::connect(a3[t], &QPushButton::clicked, host_, [this, t] { a3_Click(t); });
  }
  AreaFordFrame = BatchFrame(host_, "AreaFordFrame", "Areafördelning");
  PlaceTwips(AreaFordFrame, 120, G - 480, 1335, 3015);
  for (int a = 0; a < 10; ++a) {
    const std::string caption = ByLanguage("Zon ", "Zone ") + std::to_string(a + 1);
    a2[a] = MakeButton(AreaFordFrame, "a2", caption.c_str(), a);
    // The frame starts at G - 480, so the offset of 480 puts each button level with its row of
    // cells at G + kCoRunRowPitch * a.
    PlaceTwips(a2[a], 240, 480 + kCoRunRowPitch * a, 975, kCoRunCellHeight);
    QObject::connect(a2[a], &QPushButton::clicked, host_, [this, a] { a2_Click(a); });
  }
  ask[0] = MakeButton(TidsFordFrame, "ask", "?", 0);
  PlaceTwips(ask[0], 12600, 360, 375, kCoRunCellHeight);
  ask[1] = MakeButton(AreaFordFrame, "ask", "?", 1);
  PlaceTwips(ask[1], 240, 240, 375, kCoRunCellHeight);
  for (int t = 0; t < 7; ++t)
    for (int a = 0; a < 10; ++a) {
      // Cells are numbered column by column, ten to a time zone: t = 2 and a = 3, both counted
      // from 0, give 23. CoRunCellOfButton turns the number back into zones, and RedrawGrid uses
      // the same formula.
      const int i = 10 * t + a;
      a1[i] = MakeButton(host_, "a1", "", i);
      PlaceTwips(a1[i], kCoRunCellPitch * (t + 1), G + kCoRunRowPitch * a, kCoRunCellWidth, kCoRunCellHeight);
      QObject::connect(a1[i], &QPushButton::clicked, host_, [this, i] { a1_Click(i); });
      // With this policy Qt answers a right click by the signal connected below instead of a menu
      // of its own.
      a1[i]->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(a1[i], &QWidget::customContextMenuRequested, host_, [this, i] { a1_OtherButton(i); });
    }
  const bool older = kind_ == CoRunDialogKind::Older;
  for (int a = 0; a < 10; ++a) {
    AreaLabel[a] = MakeLabel(host_, "AreaLabel", "");
    AreaLabel[a]->setProperty("Index", a);
    // The label is laid over the row's cells, so it needs a filled background to cover them.
    AreaLabel[a]->setAutoFillBackground(true);
    PlaceTwips(AreaLabel[a], 3120, G + kCoRunRowPitch * a, older ? 4995 : 5000, kCoRunCellHeight);
  }
  Yta = new CoRunShareBar(host_);
  PlaceTwips(Yta, older ? 13080 : 13200, G, CoRunBarWidth(kind_), 2415);
  // The two warning boxes stand at nearly the same place; ShowWarnings sees to it that at most one
  // of them is up.
  NotAllFile = BatchWarningBox(host_, "NotAllFile", "Alla filer är ej valda !");
  PlaceTwips(NotAllFile, older ? 9360 : 7440, older ? 5280 : 4800, 1575, 1215);
  Timeno = BatchWarningBox(host_, "Timeno", "Summa tid är ej 100%");
  PlaceTwips(Timeno, older ? 9360 : 7560, older ? 5160 : 4800, 1575, 1215);
}

// Makes the count options, the total area and the command buttons, all measured from `top`, 2520
// below the grid origin.
void CoRunDialogCore::BuildCounts(Integer G) {
  const bool older = kind_ == CoRunDialogKind::Older;
  const Integer top = G + 2520;
  NrOZ = BatchFrame(host_, "NrOZ", "AREA");
  PlaceTwips(NrOZ, 120, top, 3600, 1320);
  MakeLabel(NrOZ, "Label4", "Ange antal zoner du vill dela upp arean på")->setGeometry(0, 0, 0, 0);
  PlaceTwips(NrOZ->findChild<QLabel*>(QStringLiteral("Label4")), 120, 240, 3000, 255);
  for (int i = 0; i < 10; ++i) {
    aran[i] = BatchOption(NrOZ, "aran", std::to_string(i + 1).c_str(), i);
    // Five options to a row: i = 7 falls in column 2 of the second row, at 120 + 1380 = 1500
    // across and 540 + 330 = 870 down.
    PlaceTwips(aran[i], 120 + 690 * (i % 5), 540 + 330 * (i / 5), 660, 285);
    // A change of choice toggles two buttons, the one going off and the one coming on. The test of
    // `on` makes the count step run once, and selecting_ holds it back while the dialog is being
    // built.
    QObject::connect(aran[i], &QRadioButton::toggled, host_, [this, i](bool on) {
      if (on && !selecting_) aran_Click(i);
    });
  }
  ask[4] = MakeButton(NrOZ, "ask", "?", 4);
  PlaceTwips(ask[4], 3120, 240, 375, kCoRunCellHeight);
  AddAreaZones = MakeButton(host_, "AddAreaZones", "ändra areafördelning");
  // This button lies over the place of the NrOZ frame, and AddTimeZones over that of NrOT; the
  // flags worked out in RedrawGrid decide what shows.
  PlaceTwips(AddAreaZones, 120, top + 120, 2400, 375);

  NrOT = BatchFrame(host_, "NrOT", "TID");
  PlaceTwips(NrOT, 3840, top, 3480, 1320);
  PlaceTwips(MakeLabel(NrOT, "Label5", "Ange antal zoner du vill dela upp tiden i"), 120, 240, 2880, 255);
  for (int i = 0; i < 7; ++i) {
    tran[i] = BatchOption(NrOT, "tran", std::to_string(i + 1).c_str(), i);
    PlaceTwips(tran[i], 120 + 450 * i, 540, 450, 285);
    QObject::connect(tran[i], &QRadioButton::toggled, host_, [this, i](bool on) {
      if (on && !selecting_) tran_Click(i);
    });
  }
  CheckTid = MakeButton(NrOT, "CheckTid", "Kontrollera tidsfördelning");
  PlaceTwips(CheckTid, 120, 900, 2760, 315);
  ask[5] = MakeButton(NrOT, "ask", "?", 5);
  PlaceTwips(ask[5], 3000, 240, 375, kCoRunCellHeight);
  AddTimeZones = MakeButton(host_, "AddTimeZones", "ändra tidsfördelning");
  PlaceTwips(AddTimeZones, 3840, top + 120, 2400, 375);
  // The design selection: one area zone, two time zones; no count step runs for it.
  selecting_ = true;
  aran[0]->setChecked(true);
  tran[1]->setChecked(true);
  selecting_ = false;

  totytaV[0] = MakeLabel(host_, "totytaV", "Total yta");
  totytaV[0]->setProperty("Index", 0);
  totytaV[1] = MakeLabel(host_, "totytaV", "[m²]");
  totytaV[1]->setProperty("Index", 1);
  SumArea = BatchNamed(new QLineEdit(host_), "SumArea");
  ask[6] = MakeButton(host_, "ask", "?", 6);
  // Below the count frames: the total area; to the right of the warning boxes: the buttons.
  const Integer areaRow = top + 1380;
  PlaceTwips(totytaV[0], 120, areaRow + 30, 1080, 255);
  PlaceTwips(SumArea, 1260, areaRow, 1200, 315);
  PlaceTwips(totytaV[1], 2520, areaRow + 30, 480, 255);
  PlaceTwips(ask[6], 3060, areaRow + 30, 375, kCoRunCellHeight);
  const Integer right = older ? 11400 : 9360;

  // The kinds differ in the name, caption and action of these two buttons; within one kind both do
  // the same.
  const char* okCaption = older ? "&OK" : ByLanguage("KÖR", "RUN");
  const char* okName = older ? "ok" : "RUN";
  ok[0] = MakeButton(host_, okName, okCaption, 0);
  ok[1] = MakeButton(host_, okName, okCaption, 1);
  Cancel = MakeButton(host_, "Cancel", "&Avbryt");
  Status = MakeButton(host_, "Status", "Status");
  PlaceTwips(ok[0], right, top, 1215, 375);
  PlaceTwips(Cancel, right, top + 480, 1215, 375);
  PlaceTwips(Status, right, top + 960, 1215, 375);
  PlaceTwips(ok[1], right + 1320, top + 960, 1215, 375);
  if (older) {
    for (int i = 0; i < 2; ++i) {
      // The buttons repeat the two menu commands of the Older dialog and call the same steps.
      Menuk[i] = MakeButton(host_, "Menuk", i == 0 ? "Spara som fil" : "Hämta från fil", i);
      PlaceTwips(Menuk[i], 3840 + 1560 * i, areaRow - 30, 1500, 375);
    }
    QObject::connect(Menuk[0], &QPushButton::clicked, host_, [this] { MNU_Save_Click(); });
    QObject::connect(Menuk[1], &QPushButton::clicked, host_, [this] { MNU_Load_Click(); });
  }
  QObject::connect(AddAreaZones, &QPushButton::clicked, host_, [this] { AddAreaZones_Click(); });
  QObject::connect(AddTimeZones, &QPushButton::clicked, host_, [this] { AddTimeZones_Click(); });
  QObject::connect(CheckTid, &QPushButton::clicked, host_, [this] { CheckTid_Click(); });
  for (int i = 0; i < 2; ++i)
    QObject::connect(ok[i], &QPushButton::clicked, host_, [this, older] { older ? ok_Click() : RUN_Click(); });
  QObject::connect(Cancel, &QPushButton::clicked, host_, [this] { Cancel_Click(); });
}

void CoRunDialogCore::BuildPanels() {
  const bool older = kind_ == CoRunDialogKind::Older;
  for (int i = 0; i < 7; ++i) {
    // Help buttons 2 and 3 do not exist yet at this point. They are made with their frames further
    // down and connected there.
    if (ask[i] == nullptr) continue;
    QObject::connect(ask[i], &QPushButton::clicked, host_, [this, i] { ask_Click(i); });
  }
  // Status panel.
  StatusW = MakeRaisedPanel(host_, "StatusW");
  PlaceTwips(StatusW, 100, 100, 9000, 5400);
  Tidszoner = MakeLabel(StatusW, "Tidszoner", "Tidszoner");
  PlaceTwips(Tidszoner, 120, kCoRunStatusTop, 2520, 255);
  for (int k = 0; k < 7; ++k) {
    TidszonDef[k] = MakeLabel(StatusW, "TidszonDef", "");
    TidszonDef[k]->setProperty("Index", k);
    PlaceTwips(TidszonDef[k], 120, kCoRunStatusTop + kCoRunStatusPitch * (k + 1), 2520, 255);
  }
  // The area heading and its lines get no place here, because SetData moves them according to how
  // much room the time list takes.
  Areazoner = MakeLabel(StatusW, "Areazoner", "Areazoner");
  for (int k = 0; k < 10; ++k) {
    AreaZonDef[k] = MakeLabel(StatusW, "AreaZonDef", "");
    AreaZonDef[k]->setProperty("Index", k);
  }
  Files = MakeLabel(StatusW, "Files", "Delberäkningar", kCoRunPartsHeadingText);
  FilesList = BatchNamed(new QListWidget(StatusW), "FilesList");
  Hide = MakeButton(StatusW, "Hide", "Dölj", -1, kCoRunHideText);
  PlaceTwips(Hide, 7680, 120, 1095, 375);
  StatusW->hide();
  // Opening the panel fills nothing in; it shows what SetData last wrote during a redraw.
  QObject::connect(Status, &QPushButton::clicked, host_, [this] {
    StatusW->show();
    StatusW->raise();
  });
  QObject::connect(Hide, &QPushButton::clicked, host_, [this] { StatusW->hide(); });

  // Area edit frame.
  EditArea = MakeRaisedPanel(host_, "EditArea");
  PlaceTwips(EditArea, 100, 100, 8400, 3360);
  fff = BatchFrame(EditArea, "fff", "YTA");
  PlaceTwips(fff, 120, 120, 8160, 2520);
  PlaceTwips(MakeLabel(fff, "LaY2", "Ange fördelning som "), 120, 240, 2400, 255);
  const char* modes[] = {"% av en given sammanslagen yta",
                         "ange i m² hur stor del av byggnaden som filens data skall gälla för",
                         "Använd den yta som finns angiven i filen (Samkörningen ger summan av filernas area)"};
  for (int i = 0; i < 3; ++i) {
    // The order must match CoRunAreaChoice, whose value a2_Click uses as an index: 0 is per cent,
    // 1 square metres and 2 the file's own area.
    Ytsort[i] = BatchOption(fff, "Ytsort", modes[i], i);
    PlaceTwips(Ytsort[i], 120, 540 + 300 * i, 7920, 285);
    QObject::connect(Ytsort[i], &QRadioButton::toggled, host_, [this, i](bool on) {
      if (on) Ytsort_Click(i);
    });
  }
  Ytas = BatchNamed(new QLineEdit(QStringLiteral("100"), fff), "Ytas");
  PlaceTwips(Ytas, 120, 1320, 1200, 315);
  Simplef = MakeButton(fff, "Simplef", "sätt värde så att summa av filerna blir 100%");
  PlaceTwips(Simplef, 2040, 1320, 5040, 315);
  // The unit label belongs to the Older dialog, which is why Ytsort_Click tests Sort for null
  // before using it.
  if (older) {
    Sort = MakeLabel(fff, "Sort", "%");
    PlaceTwips(Sort, 1440, 1320, 480, 255);
  }
  ask[2] = MakeButton(fff, "ask", "?", 2);
  PlaceTwips(ask[2], 7560, 240, 375, kCoRunCellHeight);
  QObject::connect(ask[2], &QPushButton::clicked, host_, [this] { ask_Click(2); });
  OK_EditArea = MakeButton(EditArea, "OK_EditArea", "OK");
  Cancel_EditArea = MakeButton(EditArea, "Cancel_EditArea", "Avbryt");
  PlaceTwips(OK_EditArea, 5640, 2760, 1215, 375);
  PlaceTwips(Cancel_EditArea, 6960, 2760, 1215, 375);
  EditArea->hide();
  QObject::connect(Simplef, &QPushButton::clicked, host_, [this] { Simplef_Click(); });
  QObject::connect(OK_EditArea, &QPushButton::clicked, host_, [this] { OK_EditArea_Click(); });
  // Closing the panel is enough to cancel: the typed value and the chosen option live in the
  // controls until OK stores them.
  QObject::connect(Cancel_EditArea, &QPushButton::clicked, host_, [this] { EditArea->hide(); });

  // Time edit frame.
  EditTime = MakeRaisedPanel(host_, "EditTime");
  PlaceTwips(EditTime, 100, 100, 10440, 2160);
  Frame3 = BatchFrame(EditTime, "Frame3", "TID");
  PlaceTwips(Frame3, 120, 120, 10200, 1440);
  PlaceTwips(MakeLabel(Frame3, "LaT1", "Del av tid som hänför sig till data från denna fil"), 120, 240, 5400, 255);
  PlaceTwips(MakeLabel(Frame3, "LaT2", "Ange sort i"), 120, 600, 1200, 255);
  // The position is the TimeSort value of the record: 0 for days, 1 for per cent.
  const char* units[] = {"dagar", "%"};
  for (int i = 0; i < 2; ++i) {
    TidSort[i] = BatchOption(Frame3, "TidSort", units[i], i);
    PlaceTwips(TidSort[i], 1440 + 1080 * i, 600, 1020, 285);
  }
  Tids = BatchNamed(new QLineEdit(QStringLiteral("0"), Frame3), "Tids");
  PlaceTwips(Tids, 3840, 600, 1200, 315);
  TSg = BatchShape(Frame3, "TSg", -1);
  BatchFill(TSg, kColourWhite);
  PlaceTwips(TSg, 5760, 480, 4215, 615);
  // First places for the three pieces of the time bar; DrawTimeBar sets them anew when a zone is
  // opened.
  const double tsLeft[] = {5760, 7080, 9000};
  const double tsWidth[] = {1215, 1815, 975};
  for (int i = 0; i < 3; ++i) {
    TS[i] = BatchShape(Frame3, "TS", i);
    BatchFill(TS[i], i == 1 ? MakeColour(255, 0, 0) : kColourWhite);
    PlaceTwips(TS[i], tsLeft[i], 600, tsWidth[i], 375);
  }
  ask[3] = MakeButton(Frame3, "ask", "?", 3);
  PlaceTwips(ask[3], 9600, 240, 375, kCoRunCellHeight);
  QObject::connect(ask[3], &QPushButton::clicked, host_, [this] { ask_Click(3); });
  oks = MakeButton(EditTime, "oks", "OK");
  cancels = MakeButton(EditTime, "cancels", "Avbryt");
  PlaceTwips(oks, 7680, 1680, 1215, 375);
  PlaceTwips(cancels, 9000, 1680, 1215, 375);
  EditTime->hide();
  QObject::connect(oks, &QPushButton::clicked, host_, [this] { oks_Click(); });
  QObject::connect(cancels, &QPushButton::clicked, host_, [this] { EditTime->hide(); });

  // Correction panel.
  Korrigera = MakeRaisedPanel(host_, "Korrigera");
  PlaceTwips(Korrigera, 0, 0, 9480, 4320);
  Korrtext = MakeLabel(Korrigera, "Korrtext", "Hela tiden representeras inte av indata");
  PlaceTwips(Korrtext, 120, 120, 6000, 255);
  // Notes what the panel was opened for. CheckTid_Click sets it to "1", and Korråtgärd_Click makes
  // a correction for that mark alone.
  KorrigeraMode = MakeLabel(Korrigera, "KorrigeraMode", "-");
  PlaceTwips(KorrigeraMode, 8760, 120, 480, 255);
  for (int i = 0; i < 13; ++i) {
    Korråtgärd[i] = MakeButton(Korrigera, "Korråtgärd", "", i);
    PlaceTwips(Korråtgärd[i], 120, 480 + 300 * i, 9120, 285);
    QObject::connect(Korråtgärd[i], &QPushButton::clicked, host_, [this, i] { Korråtgärd_Click(i); });
  }
  Korrigera->hide();

  // Unlike the panels around it this one is not hidden after it has been built; WarningHide takes
  // it away.
  if (older) {
    Warning = MakeRaisedPanel(host_, "Warning");
    PlaceTwips(Warning, 2400, 1200, 8400, 2640);
    PlaceTwips(MakeLabel(Warning, "Label2", "OBS !"), 120, 120, 2400, 255);
    QLabel* l1 = MakeLabel(
        Warning, "Label1",
        "Tänk på att vid sammanslagning av flera filer måste primärvärmesystem vara samma och ha samma inställningar "
        "för att det skall ge ett rätt resultat för värden av köpt energi. Det går inte t.ex. att slå samman en fil "
        "med värmepump med en fil med en flispanna. Om du vill göra detta måste du ange samma uppsättning i varje fil "
        "och sedan sätta max effekt till noll om den inte skall användas.");
    l1->setWordWrap(true);
    PlaceTwips(l1, 120, 420, 8160, 1680);
    WarningHide = MakeButton(Warning, "WarningHide", "Dölj");
    PlaceTwips(WarningHide, 7080, 2160, 1215, 375);
    QObject::connect(WarningHide, &QPushButton::clicked, host_, [this] { Warning->hide(); });
  }

  // File choice frame.
  Select_File_Box = MakeRaisedPanel(host_, "Select_File_Box");
  PlaceTwips(Select_File_Box, 100, 100, 9600, 1800);
  FilnamnBeskrivning =
      MakeLabel(Select_File_Box, "FilnamnBeskrivning", "Välj fil som representerar kombinationen av areazon 1 och tidszon 1");
  PlaceTwips(FilnamnBeskrivning, 120, 120, 9360, 255);
  PlaceTwips(MakeLabel(Select_File_Box, "Filnamn", "Filnamn"), 120, 540, 1080, 255);
  // The text is a filler that a1_Click replaces with the cell's file before the frame is shown.
  FileName = BatchNamed(new QLineEdit(QStringLiteral("Filenamets"), Select_File_Box), "FileName");
  PlaceTwips(FileName, 1320, 510, 6720, 315);
  SelectFilename = MakeButton(Select_File_Box, "SelectFilename", "Välj fil");
  PlaceTwips(SelectFilename, 8160, 510, 1215, 315);
  OK_SFN = MakeButton(Select_File_Box, "OK_SFN", "OK");
  Cancel_SFN = MakeButton(Select_File_Box, "Cancel_SFN", "Avbryt");
  PlaceTwips(OK_SFN, 6840, 1200, 1215, 375);
  PlaceTwips(Cancel_SFN, 8160, 1200, 1215, 375);
  Select_File_Box->hide();
  QObject::connect(SelectFilename, &QPushButton::clicked, host_, [this] { SelectFilename_Click(); });
  QObject::connect(OK_SFN, &QPushButton::clicked, host_, [this] { OK_SFN_Click(); });
  QObject::connect(Cancel_SFN, &QPushButton::clicked, host_, [this] { Select_File_Box->hide(); });
}

// Fills the dialog from the shared record. The captions are put into the language first and the
// redraw comes after, so that headers worked out from the record are written last.
void CoRunDialogCore::Load() {
  BatchFormLoaded() = true;
  TranslateForm(host_);
  ShowCaptionsInEnglish(host_, kCoRunEnglish);
  BvInput& bv = BatchBv();
  // The copy that Cancel_Click restores. It must be taken before the count option below is
  // checked, since that can already write to the record.
  Saved = SaveCoRunSetup(bv);
  // RedrawGrid reads the total from this box, so the box is filled before the first redraw.
  SumArea->setText(BatchQ(Format(bv.Bv_BatchFiler(0, 0).TotArea)));
  if (kind_ == CoRunDialogKind::Older) {
    // The count serves as an index below, so it must lie between 1 and 10.
    const Integer n = CoRunAreaCount(bv);
    if (!aran[n - 1]->isChecked()) {
      // The option's change runs the count step as a user's choice would.
      aran[n - 1]->setChecked(true);
    }
    UpdateData();
  } else {
    UpdateData();
    RedrawGrid();
  }
}

void CoRunDialogCore::Unload() { BatchFormLoaded() = false; }

// A missing file outranks a wrong time sum: the time warning appears when the sum is wrong and no
// file is missing.
void CoRunDialogCore::ShowWarnings(bool notAllFile) {
  NotAllFile->setVisible(notAllFile);
  Timeno->setVisible(TimeSumWrong == 1 && !notAllFile);
}

// Brings the dialog in line with a record that was changed elsewhere, as after loading a list: the
// time sum first, then the grid that depends on it.
void CoRunDialogCore::UpdateData() {
  const CoRunTimeSum s = SumCoRunTimes(BatchBv());
  TimeSum = s.sum;
  TimeSumWrong = s.wrong;
  // isHidden looks at the box's own setting and also holds while the dialog is not yet on screen,
  // as during loading; isVisible would be false then in any case.
  Timeno->setVisible(TimeSumWrong == 1 && NotAllFile->isHidden());
  RedrawGrid();
}

// Writes the status panel from the current record: time zones, area zones beside them and the list
// of files below both.
void CoRunDialogCore::SetData() {
  const CoRunStatus s = CoRunStatusOf(BatchBv());
  Tidszoner->setVisible(s.timeListShown);
  Tidszoner->setText(BatchQ(s.timeHeading));
  for (int k = 0; k < 7; ++k) {
    const std::string& line = s.timeLines[static_cast<std::size_t>(k)];
    // An empty line means the zone is not in use. Its label keeps the old text but is hidden
    // below.
    if (!line.empty()) TidszonDef[k]->setText(BatchQ(line));
    TidszonDef[k]->setVisible(s.timeListShown && !line.empty());
  }
  PlaceTwips(Areazoner, s.areaLeft, kCoRunStatusTop, 2520, 255);
  Areazoner->setVisible(s.areaListShown);
  Areazoner->setText(BatchQ(s.areaHeading));
  for (int k = 0; k < 10; ++k) {
    const std::string& line = s.areaLines[static_cast<std::size_t>(k)];
    PlaceTwips(AreaZonDef[k], s.areaLeft, kCoRunStatusTop + kCoRunStatusPitch * (k + 1), 2520, 255);
    if (!line.empty()) AreaZonDef[k]->setText(BatchQ(line));
    AreaZonDef[k]->setVisible(s.areaListShown && !line.empty());
  }
  // The file list starts under the longer of the two zone lists.
  const Integer top = std::max(s.timeListEnd, s.areaListEnd);
  PlaceTwips(Files, 120, top, 3000, 255);
  Files->show();
  // The list takes what is left of the panel's height of 5400, less 100 at the bottom, but at
  // least 600. With top = 2000 it gets 5400 - 2300 - 100 = 3000; with top = 4800 just 200 would be
  // left, so it gets 600.
  PlaceTwips(FilesList, 120, top + 300, 8760, std::max(600, 5400 - (top + 300) - 100));
  FilesList->clear();
  for (const std::string& line : s.files) FilesList->addItem(BatchQ(line));
  QPalette p = FilesList->palette();
  p.setColor(QPalette::Text, s.lastLineHasNoFile ? QColor(255, 0, 0) : QColor(0, 0, 0));
  FilesList->setPalette(p);
}

// Carries the record over to the controls. RedrawCoRunGrid decides what is shown and with which
// text, and the rest of the method applies that, so a new rule about visibility belongs there and
// not here.
void CoRunDialogCore::RedrawGrid() {
  BvInput& bv = BatchBv();
  const Integer n = CoRunAreaCount(bv);
  const CoRunGrid g = RedrawCoRunGrid(bv, SumArea->text().toStdString(), TimeSumWrong, kind_, ZoneArea);
  LastGrid = g;
  // The box is overwritten when the grid worked out a text for it; otherwise the user's typing
  // stays.
  if (g.sumAreaTextSet) SumArea->setText(BatchQ(g.sumAreaText));
  for (QFrame* s : Shape1) s->hide();
  AddTimeZones->setVisible(g.addTimeZonesShown);
  NrOT->setVisible(g.timeCountShown);
  TidsFordFrame->setVisible(g.timeCountShown);
  // The option for a single zone is blocked where the grid says so, as is its counterpart for time
  // below.
  aran[0]->setEnabled(g.oneAreaZoneEnabled);
  AddAreaZones->setVisible(g.addAreaZonesShown);
  // The casts bring the different control types to one pointer type, which the braced list needs.
  for (QWidget* w : {static_cast<QWidget*>(NrOZ), static_cast<QWidget*>(AreaFordFrame), static_cast<QWidget*>(totytaV[0]),
                     static_cast<QWidget*>(totytaV[1]), static_cast<QWidget*>(SumArea), static_cast<QWidget*>(ask[6])})
    w->setVisible(g.areaCountShown);
  tran[0]->setEnabled(g.oneTimeZoneEnabled);
  if (g.notImplemented) MsgBox("Not impl.", vbOKOnly);
  SumArea->setEnabled(g.sumAreaEnabled);
  const QString chosen = BatchQ(BatchText(289));
  for (std::size_t i = 0; i < a1.size(); ++i) {
    a1[i]->setVisible(g.cellShown[i]);
    // A cell with a file shows the "chosen" text from the language list, one without a file stays
    // blank.
    a1[i]->setText(g.cellHasFile[i] ? chosen : QString());
  }
  for (std::size_t a = 0; a < a2.size(); ++a) {
    // An empty header means no new text, and the button keeps the caption it has.
    if (!g.areaHeaders[a].empty()) a2[a]->setText(BatchQ(g.areaHeaders[a]));
    a2[a]->setVisible(g.areaHeaderShown[a]);
  }
  for (std::size_t t = 0; t < a3.size(); ++t) {
    if (!g.timeHeaders[t].empty()) a3[t]->setText(BatchQ(g.timeHeaders[t]));
    a3[t]->setVisible(g.timeHeaderShown[t]);
  }
  // Follows the new NotAllFile state with the time sum taken earlier, so a redraw can also bring
  // up or take away the time warning.
  ShowWarnings(g.notAllFile);
  Yta->setVisible(g.barShown);
  const Integer G = CoRunGridOrigin(kind_);
  for (int a = 0; a < 10; ++a) {
    if (g.stripeShown[static_cast<std::size_t>(a)])
      PlaceTwips(Shape1[a], kCoRunStripeLeft, G + kCoRunRowPitch * a, g.gridRight - kCoRunStripeLeft, kCoRunCellHeight);
    Shape1[a]->setVisible(g.stripeShown[static_cast<std::size_t>(a)]);
    // Cells and headers stand over their stripes.
    for (int t = 0; t < 7; ++t) a1[static_cast<std::size_t>(10 * t + a)]->raise();
    AreaLabel[a]->setVisible(g.labelShown[static_cast<std::size_t>(a)]);
    if (g.labelShown[static_cast<std::size_t>(a)]) {
      AreaLabel[a]->setText(BatchQ(g.labels[static_cast<std::size_t>(a)]));
      QPalette p = AreaLabel[a]->palette();
      p.setColor(QPalette::Window, Qt::white);
      p.setColor(QPalette::WindowText, Qt::black);
      AreaLabel[a]->setPalette(p);
      PlaceTwips(AreaLabel[a], g.labelLeft, G + kCoRunRowPitch * a, kind_ == CoRunDialogKind::Older ? 4995 : 5000,
                 kCoRunCellHeight);
      // The label has to be raised after the cells of its row, or they would cover it.
      AreaLabel[a]->raise();
    }
  }
  AreaFordFrame->raise();
  // The bar stands at the right edge of the grid, which moves with the number of columns shown.
  if (g.barShown) PlaceTwips(Yta, g.gridRight, G, CoRunBarWidth(kind_), 2415);
  Yta->SetBoxes(g.bar);
  if (kind_ == CoRunDialogKind::Newer || n == 1) SetData();
}

// Draws the edited zone's place in the whole time. The numbers 5760 and 4215 are the left edge and
// width of the white ground TSg, so the pieces fall inside it; a change to one place must be made
// in both.
void CoRunDialogCore::DrawTimeBar() {
  const auto s = CoRunTimeBar(BatchBv(), EditTimeZone, 5760, 4215);
  for (int i = 0; i < 3; ++i) {
    TS[i]->setVisible(s[static_cast<std::size_t>(i)].shown);
    if (!s[static_cast<std::size_t>(i)].shown) continue;
    BatchFill(TS[i], s[static_cast<std::size_t>(i)].red ? MakeColour(255, 0, 0) : kColourWhite);
    PlaceTwips(TS[i], s[static_cast<std::size_t>(i)].left, 600, s[static_cast<std::size_t>(i)].width, 375);
  }
}

void CoRunDialogCore::aran_Click(int index) {
  // Option 0 stands for one zone, hence the added 1.
  SetCoRunAreaCount(BatchBv(), static_cast<Integer>(index + 1));
  RedrawGrid();
}

void CoRunDialogCore::tran_Click(int index) {
  SetCoRunTimeCount(BatchBv(), static_cast<Integer>(index + 1));
  RedrawGrid();
}

void CoRunDialogCore::AddAreaZones_Click() {
  // Checking the option runs aran_Click if it was not checked before. If it was, Qt sends no
  // signal, and the count is set by the direct call that follows.
  aran[1]->setChecked(true);
  SetCoRunAreaCount(BatchBv(), 2);
  RedrawGrid();
}

void CoRunDialogCore::AddTimeZones_Click() {
  // Here the direct call matters from the start: the dialog is built with tran[1] checked, so
  // checking it again triggers nothing.
  tran[1]->setChecked(true);
  SetCoRunTimeCount(BatchBv(), 2);
  RedrawGrid();
}

void CoRunDialogCore::a1_Click(int index) {
  // The cell is kept in a member because the choice is finished later, in OK_SFN_Click.
  Cell = CoRunCellOfButton(static_cast<Integer>(index));
  const BvInput& bv = BatchBv();
  FileName->setText(BatchQ(bv.Bv_BatchFiler(Cell.t, Cell.a).Filname));
  FilnamnBeskrivning->setText(BatchQ(CoRunCellDescription(bv, Cell)));
  Select_File_Box->show();
  Select_File_Box->raise();
}

// The right click opens the results of a cell. In the Older dialog, or when the cell has no stored
// result, it acts as the ordinary click and opens the file choice.
void CoRunDialogCore::a1_OtherButton(int index) {
  const CoRunCell cell = CoRunCellOfButton(static_cast<Integer>(index));
  CoRunCellStore& store = CoRunCellResults();
  if (kind_ == CoRunDialogKind::Older || !store.Has(cell.t, cell.a)) {
    a1_Click(index);
    return;
  }
  ChangeResults::ShowForCoRunCell(store.Result(cell.t, cell.a), cell.t, cell.a,
                                  BatchBv().Bv_BatchFiler(cell.t, cell.a).TotArea);
}

void CoRunDialogCore::a2_Click(int index) {
  // Zones count from 1 in the record, where index 0 holds the totals; the buttons count from 0.
  EditAreaZone = static_cast<Integer>(index + 1);
  const BatchFileEntry& zone = BatchBv().Bv_BatchFiler(0, EditAreaZone);
  Ytas->setText(BatchQ(Format(zone.Area)));
  const CoRunAreaChoice choice = CoRunAreaChoiceOf(BatchBv(), EditAreaZone);
  Ytsort[static_cast<int>(choice)]->setChecked(true);
  // setChecked sends no signal for an option that is checked already, so the layout step is called
  // directly to fit the box to the choice in either case.
  Ytsort_Click(static_cast<int>(choice));
  EditArea->show();
  EditArea->raise();
}

// Moves the one value box to the choice it belongs to: for per cent it stands at 1320 beside
// Simplef, for square metres at 1920. With the file's own area there is nothing to type, and the
// box is hidden.
void CoRunDialogCore::Ytsort_Click(int index) {
  Ytas->setVisible(index != 2);
  Simplef->setVisible(index == 0);
  if (index == 0) PlaceTwips(Ytas, 120, 1320, 1200, 315);
  if (index == 1) PlaceTwips(Ytas, 120, 1920, 1200, 315);
  if (Sort != nullptr) {
    Sort->setVisible(index != 2);
    Sort->setText(index == 0 ? QStringLiteral("%") : QStringLiteral("m²"));
    PlaceTwips(Sort, 1440, index == 0 ? 1320 : 1920, 480, 255);
  }
}

// Fills in the share that makes the zones sum to 100%. The result goes into the box alone; the
// record changes when OK is pressed.
void CoRunDialogCore::Simplef_Click() {
  const std::optional<Single> typed = CheckedCoRunBox(Ytas, BatchField::ZoneAreaPercent, fff->title());
  if (!typed) return;
  const std::optional<Single> rest = CoRunShareToHundred(BatchBv(), *typed);
  // No value comes back when the other zones already exceed 100%, and the typed text is then left
  // alone.
  if (!rest) {
    MsgBox(ByLanguage("Summan av de övriga är större än 100%", "The others sum to more than 100%"), vbOKOnly);
    return;
  }
  Ytas->setText(BatchQ(Format(*rest)));
}

void CoRunDialogCore::OK_EditArea_Click() {
  // The file's own area is what remains when neither of the first two options is checked.
  CoRunAreaChoice choice = CoRunAreaChoice::FileArea;
  if (Ytsort[0]->isChecked()) choice = CoRunAreaChoice::Percent;
  if (Ytsort[1]->isChecked()) choice = CoRunAreaChoice::SquareMetres;
  // With the file's own area the hidden box is neither read nor checked, and this 100 is stored
  // instead.
  Single value = 100;
  if (choice != CoRunAreaChoice::FileArea) {
    const BatchField field =
        choice == CoRunAreaChoice::Percent ? BatchField::ZoneAreaPercent : BatchField::ZoneAreaSquareMetres;
    const std::optional<Single> typed = CheckedCoRunBox(Ytas, field, fff->title());
    if (!typed) return;
    value = *typed;
  }
  StoreCoRunAreaZone(BatchBv(), EditAreaZone, choice, value);
  EditArea->hide();
  RedrawGrid();
}

void CoRunDialogCore::a3_Click(int index) {
  // Set before DrawTimeBar, which draws the zone named by this member.
  EditTimeZone = static_cast<Integer>(index + 1);
  DrawTimeBar();
  const BatchFileEntry& zone = BatchBv().Bv_BatchFiler(EditTimeZone, 0);
  Tids->setText(BatchQ(Format(zone.Time)));
  // The test keeps the index inside the two options; with another value the earlier choice stays
  // checked.
  if (zone.TimeSort == 0 || zone.TimeSort == 1) TidSort[zone.TimeSort]->setChecked(true);
  EditTime->show();
  EditTime->raise();
}

void CoRunDialogCore::oks_Click() {
  // The unit decides the range the number is checked against, so it is settled before the text is
  // read.
  const BatchField field = TidSort[1]->isChecked() ? BatchField::ZoneTimePercent : BatchField::ZoneTimeDays;
  const std::optional<Single> typed = CheckedCoRunBox(Tids, field, Frame3->title());
  if (!typed) return;
  StoreCoRunTimeZone(BatchBv(), EditTimeZone, TidSort[1]->isChecked() ? 1 : 0, *typed);
  EditTime->hide();
  // The sum is taken after the zone has been stored and before the redraw, which needs the new
  // TimeSumWrong.
  const CoRunTimeSum s = SumCoRunTimes(BatchBv());
  TimeSum = s.sum;
  TimeSumWrong = s.wrong;
  Timeno->setVisible(TimeSumWrong == 1 && NotAllFile->isHidden());
  RedrawGrid();
}

// Checks the time distribution and, where a correction is due, offers the remedies as buttons. It
// ends early when the check did not run, when it has a message about the areas to show, or when
// nothing is to be corrected.
void CoRunDialogCore::CheckTid_Click() {
  const CoRunTimeCheck check = CheckCoRunTimes(BatchBv());
  if (!check.ran) return;
  if (!check.areaMessage.empty()) {
    MsgBox(check.areaMessage, vbOKOnly);
    return;
  }
  // Kept for Korråtgärd_Click, which passes it on when the user picks a remedy.
  TimeSum = check.timeSum;
  if (!check.correct) return;
  for (int i = 0; i < 13; ++i) {
    // Buttons that do not apply are hidden, and an empty caption leaves the button's text
    // unchanged.
    Korråtgärd[i]->setVisible(check.shown[static_cast<std::size_t>(i)]);
    if (!check.captions[static_cast<std::size_t>(i)].empty())
      Korråtgärd[i]->setText(BatchQ(check.captions[static_cast<std::size_t>(i)]));
  }
  Korrigera->show();
  Korrigera->raise();
  KorrigeraMode->setText(QStringLiteral("1"));
}

void CoRunDialogCore::Korråtgärd_Click(int index) {
  if (KorrigeraMode->text() == QStringLiteral("1")) {
    BvInput& bv = BatchBv();
    // Buttons 1 to 7 stand for the time zones; for the others no zone is read and the unit counts
    // as 0.
    const Integer sort = index >= 1 && index <= 7 ? bv.Bv_BatchFiler(index, 0).TimeSort : 0;
    // A value comes back when a zone's time was changed, and its header is rewritten with one
    // decimal and its unit. Button 3 belongs to a3[2], so a value may come back for buttons 1 to 7
    // and no others.
    if (const std::optional<Single> v = CorrectCoRunTime(bv, static_cast<Integer>(index), TimeSum))
      a3[index - 1]->setText(BatchQ(Format(*v, "0.0") + (sort == 1 ? std::string("%") : BatchText(255))));
    TimeSumWrong = 0;
  }
  Timeno->setVisible(TimeSumWrong == 1 && NotAllFile->isHidden());
  Korrigera->hide();
}

// Lets the user pick a project file and puts its path into the box; the cell itself changes in
// OK_SFN_Click.
void CoRunDialogCore::SelectFilename_Click() {
  AdressSpec& projects = popt().Adress().Project();
  FileDialogRequest request;
  if (kind_ == CoRunDialogKind::Older) request.initialFolder = projects.Dir;
  request.fileName = "*.qn7";
  request.filter = BatchText(214);
  request.defaultExt = "qn7";
  request.filterIndex = 1;
  request.title = BatchText(220);
  request.flags = 4100;
  const FileDialogResult chosen = ShowOpen(request);
  // A cancelled choice leaves both the box and the remembered folder alone.
  if (chosen.cancelled) return;
  // The project folder follows the chosen file if the setting asks for it.
  if (projects.Update == 1) projects.Dir = GetPathPart(chosen.fileName.string());
  FileName->setText(BatchQ(chosen.fileName.string()));
}

void CoRunDialogCore::OK_SFN_Click() {
  BvInput& bv = BatchBv();
  const std::string path = FileName->text().toStdString();
  // A file that is not there is refused where it is typed: recorded, it would stand for the open
  // project's area, and its cell could never be calculated.
  if (!path.empty() && !FileExists(path)) {
    MsgBox(ByLanguage("Ingen fil: ", "No file: ") + path, vbOKOnly | vbExclamation);
    FileName->setFocus();
    FileName->selectAll();
    return;
  }
  // The kinds part here: the Older dialog records the file with the area read from it and leaves
  // the calculation to the co-run, the Newer one calculates the cell at once and keeps the result
  // in the store. An empty path passes the check above; for Older it is recorded with area 0 and
  // no file is read.
  if (kind_ == CoRunDialogKind::Older) {
    RecordCoRunCellFile(bv, Cell, path, path.empty() ? 0.0f : ReadProjectFileArea(path), ZoneArea);
  } else {
    CalculateCoRunCell(bv, Cell, path, CoRunCellResults());
  }
  RedrawGrid();
  Select_File_Box->hide();
}

void CoRunDialogCore::ok_Click() {
  BvInput& bv = BatchBv();
  appState().Ps_StoreResultPending = 1;
  // The first cell without a file stops the start and is named in the message; the dialog stays
  // open.
  if (const std::optional<CoRunCell> missing = FirstCoRunCellWithoutFile(bv)) {
    MsgBox(CoRunMissingFileMessage(*missing), vbOKOnly);
    return;
  }
  // A disabled box shows the sum the program formed from the files' areas; a typed one is checked.
  Single total = static_cast<Single>(NumValue(SumArea->text().toStdString()).ToDouble());
  if (SumArea->isEnabled()) {
    const std::optional<Single> typed = CheckedCoRunBox(SumArea, BatchField::CoRunTotalArea, totytaV[0]->text());
    if (!typed) return;
    total = *typed;
  }
  // CheckCoRunAreas takes the record, so the new total is put in before the check and the old one
  // put back if the areas are refused.
  const Single before = bv.Bv_BatchFiler(0, 0).TotArea;
  bv.Bv_BatchFiler(0, 0).TotArea = total;
  if (const std::optional<std::string> refused = CheckCoRunAreas(bv)) {
    bv.Bv_BatchFiler(0, 0).TotArea = before;
    MsgBox(*refused, vbOKOnly);
    return;
  }
  CheckTid_Click();
  host_->close();
  // The link may be unset, and then nothing is started. After the close above no member of the
  // dialog is used any more.
  if (const auto& start = coRunLinks().StartCoRun) start();
}

// Combines the cell results already in the store and shows the combination, for which the zone
// numbers 0, 0 stand. `area` is filled in by RunCoRunCombination; when that returns false nothing
// is shown. The dialog stays open.
void CoRunDialogCore::RUN_Click() {
  Single area = 0;
  CoRunCellStore& store = CoRunCellResults();
  if (!RunCoRunCombination(BatchBv(), store, area)) return;
  ChangeResults::ShowForCoRunCell(store.Combined(), 0, 0, area);
}

void CoRunDialogCore::Cancel_Click() {
  // Edits go straight into the shared record, so closing alone would keep them; the copy taken in
  // Load has to be written back first.
  RestoreCoRunSetup(BatchBv(), Saved);
  host_->close();
}

// The index is the one the button got in the ask array and selects its help text.
void CoRunDialogCore::ask_Click(int index) { messageWindows().InfoboxShow(CoRunHelpButtonText(index), ""); }

void CoRunDialogCore::MNU_Save_Click() { SaveBatchList(); }

void CoRunDialogCore::MNU_Load_Click() {
  // When no list was loaded the dialog is left as it is.
  if (LoadBatchList()) UpdateData();
}

// ---- The two dialogs ----------------------------------------------------------------------------

template <CoRunDialogKind Kind>
CoRunDialogWindow<Kind>::CoRunDialogWindow(QWidget* parent) : FormWindow<CoRunDialogWindow<Kind>>(parent) {
  const bool older = Kind == CoRunDialogKind::Older;
  this->SetUpForm(older ? kBatchFormName : kBatchNewFormName, kBatchCaption);
  SetTextNumber(this, kCoRunCaptionText);
  // The controls have fixed places, so the window has a fixed size for its kind.
  this->setFixedSize(LayoutPixels(older ? 14085 : 13155), LayoutPixels(older ? 6640 : 6240));
  // The core must exist before LoadForm, because Form_Load calls into it.
  core_ = std::make_unique<CoRunDialogCore>(this, Kind);
  this->LoadForm();
}

template <CoRunDialogKind Kind>
CoRunDialogWindow<Kind>::~CoRunDialogWindow() {
  this->TearDownForm();
}

template <CoRunDialogKind Kind>
void CoRunDialogWindow<Kind>::Form_Load() {
  core_->Load();
}

// Clears the flag set at loading and marks the window as unloaded.
template <CoRunDialogKind Kind>
void CoRunDialogWindow<Kind>::Form_Unload() {
  core_->Unload();
  this->unloaded_ = true;
}

template <CoRunDialogKind Kind>
void CoRunDialogWindow<Kind>::closeEvent(QCloseEvent* event) {
  Form_Unload();
  QDialog::closeEvent(event);
}

// The member functions are defined in this source file and not in the header, so both kinds are
// instantiated here for other code to link against.
template class CoRunDialogWindow<CoRunDialogKind::Older>;
template class CoRunDialogWindow<CoRunDialogKind::Newer>;

void OpenBatchAfterSaveQuestion() {
  // A refusal at the save question ends the command before a dialog opens.
  if (!AskSaveChanges("QN7", 0)) return;
  Batch::ShowModeless();
}

// Ties the dialog to the menu and to the results side, which reaches it through a link instead of
// calling it directly.
void RegisterBatchMenuCommands() {
  RegisterMenuCommand("MNUBatch", [] { OpenBatchAfterSaveQuestion(); });
  RegisterMenuCommand("MNUBatchLoad", [] {
    // The list goes into the shared record first. A dialog that is open then just needs
    // UpdateData, with Batch looked for before Batch_New; if neither is loaded, the save question
    // and the dialog follow.
    if (!LoadBatchList()) return;
    if (Batch* open = Batch::Loaded()) {
      open->UpdateData();
    } else if (Batch_New* newer = Batch_New::Loaded()) {
      newer->UpdateData();
    } else {
      OpenBatchAfterSaveQuestion();
    }
  });
  RegisterMenuCommand("MNUBatchSave", [] { SaveBatchList(); });
  resultOutputLinks().ShowCoRunWindow = [] { OpenBatchAfterSaveQuestion(); };
}

}  // namespace qn7::gui
