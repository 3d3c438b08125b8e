/*
 * Runs the building's construction summary: it creates the controls, fills them from the project
 * inputs and a pending work set, and keeps area, volume, room height, storeys and leakage figures
 * in step while the user types. The constructor builds first, then connects, then loads, because
 * connecting needs the controls. Most signals reach their handler through Run, which reports
 * exceptions. Sub-dialogs and handlers share the pending set Work(), while recalculated totals go
 * straight into runTables(). Form_Load remembers those totals and Form_Unload puts them back
 * unless OK is storing. ok_Click checks ranges, copies the texts and hands them to the storing
 * code, which may close the window itself.
 */
#include "gui/dialogs/building/bygg_kon.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <exception>
#include <filesystem>
#include <vector>

#include "app/main_window_rules.h"
#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "common/app_state.h"
#include "dialogs/building/construction_summary_inputs.h"
#include "dialogs/building/construction_summary_store.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/kon_base.h"
#include "gui/dialogs/building/kon_port.h"
#include "gui/dialogs/building/kon_roof.h"
#include "gui/dialogs/building/kon_wall.h"
#include "gui/dialogs/building/kon_win.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/regulation/bbr_text_form.h"
#include "gui/results/res.h"
#include "model/envelope/air_leakage_view.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/storey_section_picture.h"
#include "model/envelope/thermal_bridge_groups.h"
#include "model/envelope/um_class.h"
#include "model/envelope/uval_base_type.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "model/regulation/bbr_class.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Positions and sizes here are layout units; KonPlace turns them into pixels through LayoutPixels.
constexpr double kKonInnerWidth = 12390;
constexpr double kKonInnerHeight = 6720;
constexpr double kKonHiddenLeft = 12600;  // hidden fields lie beyond the right edge
// The colour has red in the lowest byte, so 0x000080 is red 128, green 0 and blue 0.
constexpr std::int32_t kKonDarkRed = 0x000080;
// Only the presence of this file in SROOTDIR counts; its content is not read.
constexpr char kKonExploreMarker[] = "Exploreing_qn7.txt";
// BBR 15, the first regulation version after the 2006 text the viewer holds.
constexpr Integer kFirstVersionAfterBbr2006 = 15;

// The lower limit of one pixel keeps a small size from rounding down to an empty widget.
void KonPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

// Returns the same widget, so creating, naming and storing fit in one expression. The name matters
// beyond display: NumberA finds its box by object name.
template <class W>
W* KonNamed(W* w, const char* name, int index = -1, int textNumber = 0) {
  NameControl(w, name, index, textNumber);
  return w;
}

QLineEdit* KonBox(QWidget* parent, const char* name, double left, double top, double width = 1200, int index = -1) {
  auto* box = KonNamed(new QLineEdit(parent), name, index);
  KonPlace(box, left, top, width, 315);
  return box;
}

QGroupBox* KonFrame(QWidget* parent, const char* name, const char* caption, int textNumber, double left, double top,
                     double width, double height, int index = -1) {
  auto* frame = KonNamed(new QGroupBox(QString::fromUtf8(caption), parent), name, index, textNumber);
  KonPlace(frame, left, top, width, height);
  return frame;
}

// The index ties the button to its help text in ask_Click, and a new index must also be added to
// the list in Connect.
QPushButton* KonAsk(QWidget* parent, int index, double left, double top) {
  QPushButton* b = MakeButton(parent, "ask", "?", index);
  KonPlace(b, left, top, 300, 315);
  return b;
}

// Sets no geometry, so the caller has to place the box itself.
QCheckBox* KonCheck(QWidget* parent, const char* name, const char* caption, int index = -1, int textNumber = 0) {
  return KonNamed(new QCheckBox(QString::fromUtf8(caption), parent), name, index, textNumber);
}

// Takes the bytes from low to high as red, green, blue, the reverse of the usual RRGGBB reading.
// Passing 0 gives black.
void KonForeColor(QLineEdit* box, std::int32_t bgr) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
  box->setPalette(p);
}

std::string KonText(Integer n) { return popt().Language().Strings(n); }

// A text that reads as a number: digits, signs, decimal signs, blanks and an exponent only.
bool KonLooksNumeric(const std::string& text) {
  // At least one digit is required, so "-" or an empty text is refused. The order of the
  // characters is not checked: "1.5E3" passes, and so does "1-2", while "12h" stops at the h.
  bool digit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (std::string_view("+-., Ee").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

bool KonExploreMarker() {
  std::error_code ec;
  // The error-code form of exists returns false when the file system fails, so an unreadable
  // folder counts as no marker instead of throwing.
  return std::filesystem::exists(std::filesystem::path(popt().SROOTDIR) / kKonExploreMarker, ec);
}

}  // namespace

Bygg_kon::Bygg_kon(QWidget* parent) : FormWindow(parent) {
  // The order matters: form_ must exist before a handler calls NumberA, which dereferences it, and
  // Connect uses the controls Build creates. Loading comes last, with the handlers already
  // connected, so filled boxes update the figures that depend on them.
  SetUpForm(kByggKonFormName, "Byggnaden", 438, kKonInnerWidth, kKonInnerHeight);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  Connect();
  LoadForm();
}

Bygg_kon::~Bygg_kon() { TearDownForm(); }

void Bygg_kon::ShowUa(const std::string& uaText) {
  // The U-value summary's total holds the ground slab and the thermal bridges too: the line says
  // what its figure leaves out.
  ua_text[0]->setText(QString::fromStdString(
      uaText + "\n" +
      CaptionByLanguage("utan platta mot mark och köldbryggor", "without the ground slab and the thermal bridges")));
}

// Does nothing when no summary is open, and does not create one.
void Bygg_kon::SetEnabledIfLoaded(bool enabled) {
  if (Bygg_kon* summary = Loaded()) summary->setEnabled(enabled);
}

// Each control is a child of the window or of one of its panels, so Qt deletes it with its parent.
// The links are tested here, once per window: a link installed after this point leaves its button
// disabled until the window is built anew.
void Bygg_kon::Build() {
  const char* names[6] = {"FASADER", "WINDOWS", "ROOF", "BFLOOR", "DOORS", "BRIGES"};
  const char* captions[6] = {"&FASADER", "F&ÖNSTER", "&TAK", "&PLATTA MOT MARK", "PO&RTAR", "KÖLDBRYGGOR"};
  const int numbers[6] = {440, 444, 442, 441, 439, 3604};
  const QString notYet = QString::fromStdString(KonText(kMenuNotAvailableText));
  for (int i = 0; i < 6; ++i) {
    envelopeButtons[i] = MakeButton(this, names[i], captions[i], -1, numbers[i]);
    // Row i starts at 120 + i * 480, so the tops run 120, 600 and so on to 2520; with a height of
    // 420 a gap of 60 remains between buttons.
    KonPlace(envelopeButtons[i], 120, 120 + i * 480, 2400, 420);
    // The thermal-bridge dialog is reached through its link; without it the button waits.
    if (i == 5 && !buildingWindowLinks().ShowUmItegated) {
      envelopeButtons[i]->setEnabled(false);
      envelopeButtons[i]->setToolTip(notYet);
    }
  }
  // These names point to the same buttons as the array, which lets Form_Activate loop over them.
  FASADER = envelopeButtons[0];
  WINDOWS = envelopeButtons[1];
  ROOF = envelopeButtons[2];
  BFLOOR = envelopeButtons[3];
  DOORS = envelopeButtons[4];
  BRIGES = envelopeButtons[5];

  ua_text[0] = MakeLabel(this, "ua_text", "UA - Fasad,Fönster o Tak  [W/°C]", 386);
  ua_text[2] = MakeLabel(this, "ua_text", "Total omgivningsyta", 384);
  ua_text[1] = MakeLabel(this, "ua_text", "Husets yttre tyngd", 385);
  for (int i = 0; i < 3; ++i) {
    ua_text[i]->setProperty("Index", i);
    ua_text[i]->setWordWrap(true);
  }
  // The index does not follow the order on screen: label 2 stands between 0 and 1. Label 0 takes
  // the UA figure and label 1 the heaviness text, so swapping indexes would put figures under the
  // wrong heading.
  KonPlace(ua_text[0], 120, 3060, 2400, 480);
  KonPlace(ua_text[2], 120, 3600, 2400, 255);
  KonPlace(ua_text[1], 120, 3900, 2400, 480);
  ask[10] = KonAsk(this, 10, 120, 4440);
  RefView = MakeButton(this, "RefView", "Sammanställning av U-värden", -1, 3628);
  KonPlace(RefView, 120, 4860, 2400, 420);
  bbr = MakeButton(this, "bbr");
  SetCaptionByLanguage(bbr, "BBR-krav", "BBR requirements");
  KonPlace(bbr, 120, 5400, 2400, 420);
  New = MakeButton(this, "New", "Väggar", -1, kByggKonWallsText);
  KonPlace(New, 120, 5940, 2400, 420);
  if (!buildingWindowLinks().ShowWalls) {
    New->setEnabled(false);
    New->setToolTip(notYet);
  }

  FLOOR = MakeButton(this, "FLOOR", "AREOR  /   VOLYMER", -1, 9801);
  KonPlace(FLOOR, 2700, 120, 4485, 420);

  Frame3D3 = KonFrame(this, "Frame3D3", "Inre massa", 368, 2700, 600, 4485, 1140);
  // The shipped texts number light, medium and heavy as 371, 370 and 369.
  Tyngd[0] = KonNamed(new QRadioButton(QString::fromUtf8("Tung"), Frame3D3), "Tyngd", 0, 369);
  Tyngd[1] = KonNamed(new QRadioButton(QString::fromUtf8("Medel"), Frame3D3), "Tyngd", 1, 370);
  Tyngd[2] = KonNamed(new QRadioButton(QString::fromUtf8("Lätt"), Frame3D3), "Tyngd", 2, 371);
  Tyngd[3] = KonNamed(new QRadioButton(QString::fromUtf8("Eget värde"), Frame3D3), "Tyngd", 3, 9802);
  // Placed from light to heavy, left to right, against the index order. The index is what
  // Tyngd_GotFocus stores in Bvtt_HeavySelect, so moving a button must not renumber it.
  KonPlace(Tyngd[2], 120, 300, 1300, 285);
  KonPlace(Tyngd[1], 1440, 300, 1500, 285);
  KonPlace(Tyngd[0], 2940, 300, 1100, 285);
  KonPlace(Tyngd[3], 120, 720, 1500, 285);
  EValIM = KonBox(Frame3D3, "EValIM", 1680, 690, 720);
  EValIMSort = MakeLabel(Frame3D3, "EValIMSort", "[tim]", 9803);
  KonPlace(EValIMSort, 2460, 720, 600, 255);
  // Box and unit appear only with the own-value option, either chosen in Tyngd_GotFocus or found
  // stored by Form_Load.
  EValIM->hide();
  EValIMSort->hide();
  ask[4] = KonAsk(Frame3D3, 4, 4080, 690);

  Frame1 = KonFrame(this, "Frame1", "Luftläckage", 365, 2700, 1860, 4485, 4035);
  FlAsSurr = KonCheck(Frame1, "FlAsSurr", "Sätt golv som del av omslut.arean", -1, 9804);
  KonPlace(FlAsSurr, 1080, 0, 3360, 255);
  ask[0] = KonAsk(Frame1, 0, 4080, 300);
  leakingtext = MakeLabel(Frame1, "leakingtext", "Luftläckage i byggnads stommen uttryckt i [oms/tim]", 3629);
  leakingtext->setWordWrap(true);
  KonPlace(leakingtext, 120, 300, 2940, 480);
  leaking = KonBox(Frame1, "leaking", 3120, 480, 720);
  leakingexpl = MakeLabel(Frame1, "leakingexpl");
  KonPlace(leakingexpl, 0, 840, 4400, 255);
  leakfakttext = MakeLabel(Frame1, "leakfakttext", "Luftläckagets variation med avseende på termisk drivkraft", 3630);
  leakfakttext->setWordWrap(true);
  KonPlace(leakfakttext, 120, 1140, 2940, 480);
  leakfakt = KonBox(Frame1, "leakfakt", 3120, 1200, 720);
  leakfaktexpl = MakeLabel(Frame1, "leakfaktexpl");
  KonPlace(leakfaktexpl, 0, 1680, 4400, 255);
  for (QLabel* l : {leakingexpl, leakfaktexpl}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    l->setPalette(p);
  }
  LeakingPicture = KonNamed(new CanvasWidget(Frame1), "LeakingPicture");
  KonPlace(LeakingPicture, 120, 1920, 4215, 1695);
  // Created after the leakage boxes in the same frame, so it lies on top of them. Form_Activate
  // shows it when leakage is already part of the ventilation flow and the boxes do not apply.
  HideLeakage = MakeRaisedPanel(Frame1, "HideLeakage");
  KonPlace(HideLeakage, 60, 300, 4365, 3675);
  HideLeakageLabel = MakeLabel(HideLeakage,
                               "HideLeakageLabel",
                               "Läckage till byggnad ingår i det luft- flöde som sätts i klimathållnings- system när system "
                               "självdrag är valt",
                               3627);
  HideLeakageLabel->setWordWrap(true);
  KonPlace(HideLeakageLabel, 240, 600, 3900, 1500);
  HideLeakage->hide();

  Husbild = KonNamed(new CanvasWidget(this), "Husbild");
  KonPlace(Husbild, 7380, 120, 4890, 3300);
  // An empty path means no calculator program was found, and both calculator buttons are then
  // disabled.
  const bool calculator = !CalculatorProgram().empty();
  Calc[1] = MakeButton(this, "Calc", "Miniräknare", 1, 9800);
  KonPlace(Calc[1], 7380, 3480, 1800, 375);
  Calc[1]->setEnabled(calculator);

  Frame2 = KonFrame(this, "Frame2", "Orientering", 373, 7380, 3960, 4890, 1020);
  vink = KonBox(Frame2, "vink", 120, 420, 1200);
  Command3D3 = MakeButton(Frame2, "Command3D3", "O&rientering", -1, 373);
  KonPlace(Command3D3, 1440, 390, 2400, 375);
  if (buildingWindowLinks().ShowVal_oriModal) {
    connect(Command3D3, &QPushButton::clicked, this, [] {
      SetMainWindowPointer(kPointerHourglass);
      buildingWindowLinks().ShowVal_oriModal();
    });
  } else {
    Command3D3->setEnabled(false);
    Command3D3->setToolTip(notYet);
  }
  ask[1] = KonAsk(Frame2, 1, 4440, 420);

  OK = MakeButton(this, "OK", "&OK", -1, 286);
  // Enter pressed in a text box therefore runs ok_Click.
  OK->setDefault(true);
  KonPlace(OK, 9000, 6180, 1500, 420);
  cancel = MakeButton(this, "cancel", "&Avbryt", -1, 287);
  KonPlace(cancel, 10680, 6180, 1500, 420);

  BuildAreasPanel();
  BuildHiddenFields();

  if (buildingWindowLinks().MakeUValueSummaryPanel) {
    GraphicdataActive = buildingWindowLinks().MakeUValueSummaryPanel(this);
  }
  // A missing link and a link that returned no panel end the same way: the pointer stays null, the
  // button is disabled, and later code tests the pointer before using it.
  if (GraphicdataActive != nullptr) {
    GraphicdataActive->hide();
  } else {
    RefView->setEnabled(false);
    RefView->setToolTip(notYet);
  }
}

void Bygg_kon::BuildAreasPanel() {
  // The panel covers the whole summary instead of being a window of its own. Its boxes exist while
  // it is hidden, so ok_Click can read and check them even if the user did not open it.
  AREAS = MakeRaisedPanel(this, "AREAS");
  KonPlace(AREAS, 0, 0, kKonInnerWidth, kKonInnerHeight);
  totytframe = KonFrame(AREAS, "totytframe", "Total golvarea (A-Temp) [m²]", 9807, 600, 360, 4800, 840);
  totyta = KonBox(totytframe, "totyta", 240, 360, 1800);
  ask[2] = KonAsk(totytframe, 2, 4320, 360);
  // The two check boxes work as a pair: index 1 means the total area is typed directly, index 0
  // that it comes from storeys times area. AreaPerPlane_MouseUp keeps them opposite.
  AreaPerPlane[1] = KonCheck(AREAS, "AreaPerPlane", "Ange area", 1, 9806);
  KonPlace(AreaPerPlane[1], 600, 1320, 4800, 285);
  AreaPerPlane[0] = KonCheck(AREAS, "AreaPerPlane", "Ange antal plan och area per plan", 0, 9805);
  KonPlace(AreaPerPlane[0], 600, 1680, 4800, 285);
  // Frame kant[n + 1] holds box fvarde[n]: kant[1] holds fvarde[0] for the storey area, and
  // kant[4] holds fvarde[3] for the number of storeys. Loops over these boxes must name 0 and 3,
  // since the indexes between are not created here.
  kant[1] = KonFrame(AREAS, "kant", "Golvarea per våningsplan [m²]", 350, 600, 2100, 4800, 780, 1);
  fvarde[0] = KonBox(kant[1], "fvarde", 240, 330, 1800, 0);
  kant[4] = KonFrame(AREAS, "kant", "Antal våningsplan [st]", 355, 600, 3000, 4800, 780, 4);
  fvarde[3] = KonBox(kant[4], "fvarde", 240, 330, 1800, 3);
  kant[1]->hide();
  kant[4]->hide();

  Frame3D4 = KonFrame(AREAS, "Frame3D4", "Inre volym [m³]", 372, 6000, 360, 4800, 840);
  voltext = KonBox(Frame3D4, "voltext", 240, 360, 1800);
  ask[3] = KonAsk(Frame3D4, 3, 4320, 360);
  hppframe = KonFrame(AREAS, "hppframe", "Rumshöjd [m]", 374, 6000, 1320, 4800, 840);
  hpp = KonBox(hppframe, "hpp", 240, 360, 1800);
  ask[9] = KonAsk(hppframe, 9, 4320, 360);
  Calc[0] = MakeButton(AREAS, "Calc", "Miniräknare", 0, 9800);
  KonPlace(Calc[0], 6000, 2400, 1800, 375);
  Calc[0]->setEnabled(!CalculatorProgram().empty());
  OK_AREAS = MakeButton(AREAS, "OK_AREAS", "&OK", -1, 286);
  KonPlace(OK_AREAS, 10680, 6180, 1500, 420);
  AREAS->hide();
}

void Bygg_kon::BuildHiddenFields() {
  // These fields are hidden but still do work. Setting their text runs change handlers that redraw
  // the picture or select a heaviness option, and ok_Click reads them along with the visible
  // boxes.
  floor_ov = KonBox(this, "floor_ov", kKonHiddenLeft, 120);
  floor_un = KonBox(this, "floor_un", kKonHiddenLeft, 480);
  fleffekt = KonBox(this, "fleffekt", kKonHiddenLeft, 840);
  refl = KonBox(this, "refl", kKonHiddenLeft, 1200);
  vind = KonCheck(this, "vind", "vind");
  Defval_fas = KonCheck(this, "Defval_fas", "Defval_fas");
  Defval_fon = KonCheck(this, "Defval_fon", "Defval_fon");
  Defval_bjl = KonCheck(this, "Defval_bjl", "Defval_bjl");
  Defval_tak = KonCheck(this, "Defval_tak", "Defval_tak");
  Defval_bop = KonCheck(this, "Defval_bop", "Defval_bop");
  double top = 1560;
  for (QCheckBox* c : {vind, Defval_fas, Defval_fon, Defval_bjl, Defval_tak, Defval_bop}) {
    KonPlace(c, kKonHiddenLeft, top, 1200, 255);
    top += 300;
  }
  // The list mixes line edits and check boxes, so its element type must be spelled out as the
  // common base QWidget*.
  for (QWidget* w : std::initializer_list<QWidget*>{floor_ov, floor_un, fleffekt, refl, vind, Defval_fas, Defval_fon,
                                                    Defval_bjl, Defval_tak, Defval_bop})
    w->hide();
}

void Bygg_kon::Connect() {
  // Connects a signal to a member function without arguments. The inner lambda takes none, so
  // values such as the new text or check state are dropped, and handlers read the controls
  // instead.
  auto on = [this](auto* sender, auto signal, void (Bygg_kon::*handler)()) {
    connect(sender, signal, this, [this, handler] { Run([&] { (this->*handler)(); }); });
  };
  on(OK, &QPushButton::clicked, &Bygg_kon::ok_Click);
  on(cancel, &QPushButton::clicked, &Bygg_kon::Cancel_Click);
  on(OK_AREAS, &QPushButton::clicked, &Bygg_kon::OK_AREAS_Click);
  on(FLOOR, &QPushButton::clicked, &Bygg_kon::FLOOR_Click);
  on(RefView, &QPushButton::clicked, &Bygg_kon::RefView_Click);
  connect(FASADER, &QPushButton::clicked, this, [this] {
    Run([&] {
      SetMainWindowPointer(kPointerHourglass);
      Kon_wall* walls = Kon_wall::ShowModeless();
      // The summary waits disabled for the facades and takes up their values when they close.
      setEnabled(false);
      // The signal comes when the facade window is deleted, not when it is merely hidden, so that
      // window has to be deleted on closing for the summary to become usable again. With this as
      // context, nothing runs if the summary has gone first.
      connect(walls, &QObject::destroyed, this, [this] {
        setEnabled(true);
        Run([&] { totyta_Change(); });
      });
      // The facades edit this summary's pending set and go with it.
      connect(this, &QObject::destroyed, walls, &QWidget::close);
    });
  });
  on(bbr, &QPushButton::clicked, &Bygg_kon::bbr_Click);
  on(New, &QPushButton::clicked, &Bygg_kon::New_Click);
  on(WINDOWS, &QPushButton::clicked, &Bygg_kon::WINDOWS_Click);
  on(ROOF, &QPushButton::clicked, &Bygg_kon::ROOF_Click);
  on(DOORS, &QPushButton::clicked, &Bygg_kon::DOORS_Click);
  on(BFLOOR, &QPushButton::clicked, &Bygg_kon::BFLOOR_Click);
  on(BRIGES, &QPushButton::clicked, &Bygg_kon::BRIGES_Click);
  for (QPushButton* c : Calc) on(c, &QPushButton::clicked, &Bygg_kon::Calc_Click);
  // Only these indexes have a button; running over the whole array would reach entries that were
  // not created.
  for (int i : {0, 1, 2, 3, 4, 9, 10})
    connect(ask[i], &QPushButton::clicked, this, [this, i] { Run([&] { ask_Click(i); }); });
  // clicked comes from the user alone. Form_Load and fleffekt_Change select options with
  // setChecked, which must not run Tyngd_GotFocus and overwrite the capacity.
  for (int i = 0; i < 4; ++i)
    connect(Tyngd[i], &QRadioButton::clicked, this, [this, i] { Run([&] { Tyngd_GotFocus(i); }); });
  // The two signals have separate jobs: clicked sets the partner box, while toggled also follows
  // changes made by code and updates frames and total area.
  for (int i = 0; i < 2; ++i) {
    connect(AreaPerPlane[i], &QCheckBox::clicked, this, [this, i] { Run([&] { AreaPerPlane_MouseUp(i); }); });
    on(AreaPerPlane[i], &QCheckBox::toggled, &Bygg_kon::AreaPerPlane_Click);
  }
  on(floor_ov, &QLineEdit::textChanged, &Bygg_kon::floor_ov_Change);
  on(floor_un, &QLineEdit::textChanged, &Bygg_kon::floor_un_Change);
  on(fleffekt, &QLineEdit::textChanged, &Bygg_kon::fleffekt_Change);
  on(EValIM, &QLineEdit::textChanged, &Bygg_kon::EValIM_Change);
  for (int i : {0, 3}) {
    connect(fvarde[i], &QLineEdit::textChanged, this, [this, i] { Run([&] { fvarde_Change(i); }); });
    // Key presses reach eventFilter before the box takes them, which lets fvarde_KeyDown switch to
    // storeys ahead of the text change.
    fvarde[i]->installEventFilter(this);
  }
  on(totyta, &QLineEdit::textChanged, &Bygg_kon::totyta_Change);
  on(voltext, &QLineEdit::textChanged, &Bygg_kon::voltext_Change);
  on(hpp, &QLineEdit::textChanged, &Bygg_kon::hpp_Change);
  on(vink, &QLineEdit::textChanged, &Bygg_kon::vink_Change);
  on(leaking, &QLineEdit::textChanged, &Bygg_kon::leaking_Change);
  on(leakfakt, &QLineEdit::textChanged, &Bygg_kon::leaking_Change);
  // Left, a box read while it was typed in asks about the other decimal sign once.
  for (QLineEdit* box : {voltext, hpp, vink, leaking, leakfakt})
    connect(box, &QLineEdit::editingFinished, this, [this, box] { Run([&] { NumberA(box); }); });
  on(vind, &QCheckBox::toggled, &Bygg_kon::vind_Click);
  on(FlAsSurr, &QCheckBox::toggled, &Bygg_kon::FlAsSurr_Click);
  on(Defval_fon, &QCheckBox::pressed, &Bygg_kon::Defval_fon_MouseDown);
  on(Defval_tak, &QCheckBox::pressed, &Bygg_kon::Defval_tak_MouseDown);
  connect(Husbild, &CanvasWidget::mouseReleased, this, [this] { Run([&] { DrawBuildingPicture(); }); });
  // A picture drawn before the window is first shown has not got its size yet: drawn again once
  // it has.
  connect(Husbild, &CanvasWidget::resized, this, [this] { Run([&] { DrawBuildingPicture(); }); });
  connect(LeakingPicture, &CanvasWidget::resized, this, [this] { Run([&] { DrawLeaking(); }); });
  // A box left out here would get no focus or mouse handling, as eventFilter only sees widgets
  // that have it installed.
  for (QWidget* w : std::initializer_list<QWidget*>{totyta, voltext, hpp, vink, leaking, leakfakt}) w->installEventFilter(this);
  // Whatever the user edits here is an input the OK has to store; what the window fills in is not.
  for (QLineEdit* box : findChildren<QLineEdit*>())
    connect(box, &QLineEdit::textEdited, this, [] { appState().Ps_InputTouched = true; });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Tyngd[0], Tyngd[1], Tyngd[2], Tyngd[3], FlAsSurr,
                                                                     AreaPerPlane[0], AreaPerPlane[1]})
    connect(b, &QAbstractButton::clicked, this, [] { appState().Ps_InputTouched = true; });
  // The panel is made elsewhere, so its buttons are looked up by object name. If a name does not
  // match, the button stays unconnected without an error.
  if (GraphicdataActive != nullptr) {
    if (auto* back = GraphicdataActive->findChild<QPushButton*>(QStringLiteral("Return")))
      on(back, &QPushButton::clicked, &Bygg_kon::Return_Click);
    if (auto* numeric = GraphicdataActive->findChild<QPushButton*>(QStringLiteral("GraphicdataActiveCom")))
      on(numeric, &QPushButton::clicked, &Bygg_kon::GraphicdataActiveCom_Click);
  }
}

void Bygg_kon::Run(FunctionRef<void()> handler) {
  // An exception must not travel out through Qt's event loop. After the handler returns nothing of
  // the window is used, which matters because ok_Click can end with the window deleted.
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void Bygg_kon::SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
void Bygg_kon::SetCaption(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }
std::string Bygg_kon::Text(const QLineEdit* box) const { return box->text().toStdString(); }
// Reads the text without a question to the user; NumberA goes through the form and can ask about
// the decimal sign.
double Bygg_kon::Number(const QLineEdit* box) const { return CDbl(NumValue(std::string_view(Text(box)))); }
double Bygg_kon::NumberA(QLineEdit* box) {
  // A box being typed in is read as it stands; the decimal-sign question waits until it is left, or
  // the next keys would go to the question ("0.05" became "0,").
  return CDbl(NumValue_A(*form_, ControlId(box->objectName().toStdString()), !box->hasFocus()));
}

// ---- load, activation, unload ----

void Bygg_kon::Form_Load() {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  FlAsSurr->setChecked(bl.Bl_FloorInEnvelope != 0);
  if (GraphicdataActive != nullptr) {
    GraphicdataActive->move(0, 0);
    GraphicdataActive->hide();
  }
  appState().Ps_EditedParts.clear();
  // Kept before the boxes are filled, because filling the area already runs totyta_Change, which
  // overwrites the UA and heaviness totals. Form_Unload uses these copies on cancel.
  foundOpaqueUA_ = runTables().Lv_EnvelopeUA[6];
  foundGlazedUA_ = runTables().Lv_EnvelopeUA[8];
  foundHeaviness_ = runTables().Rv_TotalTyngd;
  Tyngd[3]->setVisible(true);
  // Until the area panel has been confirmed, FLOOR_Click recalculates each time it opens the
  // panel.
  AreasConfirmed = false;
  SetDefaultText(3604, "KÖLDBRYGGOR", "False");
  SetDefaultText(3627,
                 "Läckage till byggnad ingår i det luft- flöde som sätts i klimathållnings- system när system självdrag "
                 "är valt",
                 "False");
  SetDefaultText(3628, "Sammanställning av U-värden", "False");
  SetDefaultText(3629, "Luftläckage i byggnads stommen uttryckt i [oms/tim]", "False");
  SetDefaultText(3630, "Luftläckagets variation med avseende på termisk drivkraft", "False");
  SetDefaultText(3631,
                 "Byggnaden kan vridas +-45grader om det skall vridas mer måste t.ex. söderfasad ändras till västerfasad "
                 "o.s.v. Detta går att göra i menyn som öppnas om du trycker på knapp O&rientering",
                 "False");
  SetDefaultText(3632,
                 "Köldbryggor ingår normalt i det U-värde man sätter i menyerna för väggar ,tak och golv. Om du vill ange dem "
                 "separat nollar du denna checkbox och går in i menyn KÖLDBRYGGOR.",
                 "False");
  // Must come before the fields are filled: handlers such as fvarde_Change read and write Work(),
  // and would otherwise mix in values from an earlier set.
  LoadConstructionWorkSet();
  TranslateForm(this, "en");
  LockMainWindow();
  SetText(refl, CStr(projectInput().Kv_MarkReflektion));
  Pv().Pl_WallChange = 0;
  Pv().Pl_WindowChange = 0;
  // Filled before floor_ov, whose handler adds both storey numbers.
  SetText(floor_un, CStr(bv.Bv_Floor[2]));
  SetText(floor_ov, CStr(bv.Bv_Floor[3]));
  SetText(fvarde[0], CStr(Work().Bvtt_Floor[0]));
  // The handler of this box writes the number back to floor_ov. QLineEdit signals only a real
  // change of text, so the exchange ends there once both agree.
  fvarde[3]->setText(floor_ov->text());
  SetText(leaking, CStr(bv.Bv_Leaking));
  SetText(leakfakt, CStr(bv.Bv_Leaking2));
  SetText(vink, CStr(ShownOrientation(Omgivning().ByggnadsVinkel)));
  vind->setChecked(bl.Bl_Vind != 0);
  QCheckBox* defaults[5] = {Defval_fas, Defval_fon, Defval_bjl, Defval_tak, Defval_bop};
  for (int i = 0; i < 5; ++i) defaults[i]->setChecked(Pv().Pl_stdkomp[i] != 0);
  SetText(voltext, CStr(bv.Bv_VOLYM));
  // The height has to be in place before the total area is set below, since with Bl_VolChange at 0
  // totyta_Change works the volume out from area and height.
  if (const std::optional<double> h = RoomHeightOf(bv.Bv_VOLYM, bv.Bv_Totalyta)) SetText(hpp, CStr(static_cast<Single>(*h)));
  // floor_ov_Change has by now put its own total in this box; the stored total replaces it, and
  // volume or height follows from the new area.
  SetText(totyta, CStr(bv.Bv_Totalyta));
  KonForeColor(voltext, kKonDarkRed);
  ProcessPendingEvents();
  DrawBuildingPicture();
  ProcessPendingEvents();
  SetText(fleffekt, CStr(Lv().Lv_MaxStoreEffekt));
  // Option 3 is the user's own number of hours, so its box is filled and shown. Otherwise the
  // option is derived from the stored heat capacity.
  if (bv.Bv_HeavySelect == 3) {
    Tyngd[3]->setChecked(true);
    SetText(EValIM, CStr(Work().Bvtt_HeavySelectValue));
    EValIM->show();
    EValIMSort->show();
  } else {
    Tyngd[HeavinessOptionOf(Lv().Lv_MaxStoreEffekt)]->setChecked(true);
  }
  // The value EValIM_Change falls back to when a typed number does not fit.
  previousHours_ = Work().Bvtt_HeavySelectValue;
  AreaPerPlane[0]->setChecked(bl.Bl_AreaPerPlane != 0);
  if (bl.Bl_AreaPerPlane == 0) AreaPerPlane[1]->setChecked(true);
  // In storey mode this replaces the stored total with the one worked out from the storeys and
  // locks the box.
  AreaPerPlane_Click();
  SetMainWindowPointer(kPointerDefault);
  popt().UvalBase().Mode = 2;
  appState().Ps_EditDialogs = 2;
  // Filling the fields ran their change handlers; only what the user does from here counts.
  appState().Ps_InputTouched = false;
}

void Bygg_kon::Form_Activate() {
  FlAsSurr->setVisible(true);
  TranslateForm(this, "en");
  // Set after TranslateForm, so that call cannot replace the upper-case caption. The tooltips
  // below follow it for the same reason.
  BRIGES->setText(QString::fromStdString(KonText(3604)).toUpper());
  const QString notYet = QString::fromStdString(KonText(kMenuNotAvailableText));
  for (QPushButton* b : envelopeButtons)
    if (!b->isEnabledTo(this)) b->setToolTip(notYet);
  if (!Command3D3->isEnabledTo(this)) Command3D3->setToolTip(notYet);
  if (GraphicdataActive == nullptr) RefView->setToolTip(notYet);
  // Only 2 selects the second day; another value, such as 0, counts as day 1, which keeps the
  // index at 1 or 2.
  const Integer day = runTables().USERDAY_I == 2 ? 2 : 1;
  HideLeakage->setVisible(Bv().Bv_Systemval[day] == 5);
  if (HideLeakage->isVisible()) HideLeakage->raise();
  CenterFormInMainWindow(this);
  const SummaryLineCaptions line = RefreshSummaryLine();
  ShowUa(line.uaText);
  SetCaption(ua_text[1], line.heavinessText);
  // Form_Unload sets this and the two edit modes below back to 0.
  appState().Ps_ActiveEnvelopeDialog = 1;
  popt().UvalBase().Mode = 2;
  appState().Ps_EditDialogs = 2;
  if (GraphicdataActive != nullptr) {
    // With an archive file in use the U-value panel covers the summary at once and shows its two
    // extra controls. Return there cancels the window, while GraphicdataActiveCom clears the flag
    // and uncovers the summary.
    if (Bl().BL_ArchFileUsed != 0) {
      if (buildingWindowLinks().FillUValueSummaryPanel) buildingWindowLinks().FillUValueSummaryPanel(GraphicdataActive);
      for (const char* name : {"GraphicdataActiveL", "GraphicdataActiveCom"})
        if (auto* w = GraphicdataActive->findChild<QWidget*>(QString::fromUtf8(name))) w->show();
      GraphicdataActive->show();
      GraphicdataActive->raise();
    } else {
      GraphicdataActive->hide();
    }
  }
  if (KonExploreMarker())
    BFLOOR->setText(popt().MenyLanguageNr != 0 ? QStringLiteral("GROUND CONSTRUKTION") : QStringLiteral("GRUNDKONSTRUKTION"));
  PrintOfriVent();
  AngleRejected = 0;
}

void Bygg_kon::Form_Unload() {
  // Set first, so that closeEvent does not unload twice, event reports the window as no longer
  // active, and a thermal-bridge dialog still open cannot hand its result to a dropped set.
  unloaded_ = true;
  // storing_ is set only by the close that OK's storing step asks for. On other closes the totals
  // changed while editing go back to what Form_Load found.
  if (!storing_) {
    runTables().Lv_EnvelopeUA[6] = foundOpaqueUA_;
    runTables().Lv_EnvelopeUA[8] = foundGlazedUA_;
    runTables().Rv_TotalTyngd = foundHeaviness_;
  }
  popt().UvalBase().Mode = 0;
  appState().Ps_EditDialogs = 0;
  appState().Ps_ActiveEnvelopeDialog = 0;
  UnlockMainWindow();
  // QDialog::closeEvent calls reject on a window still visible. Here that is Cancel_Click, which
  // would clear ClosedByOk and close once more, so the window is hidden first.
  hide();
  // ClosedByOk is 1 only when ok_Click closes the window after storing. If the storing step closed
  // it, the flag is still unset here and ok_Click calls select_staple itself, so the call is made
  // once on either way.
  if (ClosedByOk == 1) select_staple();
}

bool Bygg_kon::event(QEvent* e) {
  // EnvelopeEvent decides when an event leads to Form_Activate. The test keeps it from running
  // before loading or after unloading, and ownMessages_ tells it that a message box of this window
  // is open.
  return EnvelopeEvent(
      e, activation_, ownMessages_, [&] { return QDialog::event(e); }, [this] { return loaded_ && !unloaded_; },
      [this] { Form_Activate(); });
}

void Bygg_kon::closeEvent(QCloseEvent* e) {
  // The unloading cannot refuse the close; an error in it is reported and the window still goes.
  if (!unloaded_) Run([&] { Form_Unload(); });
  e->accept();
  QDialog::closeEvent(e);
}

bool Bygg_kon::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && (watched == fvarde[0] || watched == fvarde[3])) {
    // The filter runs before the key changes the text. Typing 3 in the storey box first ticks the
    // storey option, so when fvarde_Change follows, it finds the option on and updates the total
    // area.
    Run([&] { fvarde_KeyDown(watched == fvarde[0] ? 0 : 3); });
  } else if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && !EnvelopeFocusMove(event)) {
    // Leaving the window for another one, or coming back, moves no focus between its controls.
  } else if (type == QEvent::FocusIn) {
    if (watched == totyta) Run([&] { totyta_GotFocus(); });
    if (watched == vink) Run([&] { vink_GotFocus(); });
    if (watched == leaking || watched == leakfakt) Run([&] { leaking_GotFocus(); });
  } else if (type == QEvent::FocusOut) {
    if (watched == totyta) Run([&] { totyta_LostFocus(); });
    if (watched == voltext) Run([&] { voltext_LostFocus(); });
    if (watched == hpp) Run([&] { hpp_LostFocus(); });
    if (watched == vink) Run([&] { vink_LostFocus(); });
  } else if (type == QEvent::MouseButtonRelease) {
    if (watched == voltext) Run([&] { voltext_Click(); });
    if (watched == hpp) Run([&] { hpp_Click(); });
  } else if (type == QEvent::MouseButtonDblClick) {
    if (watched == voltext) Run([&] { voltext_DblClick(); });
  }
  // Events are passed on, so the boxes still handle keys, clicks and focus themselves.
  return QDialog::eventFilter(watched, event);
}

// ---- pictures ----

void Bygg_kon::DrawBuildingPicture() {
  // The drawing takes the two storey texts by reference and may correct them.
  StoreySectionBoxes boxes{Text(floor_ov), Text(floor_un)};
  Husbild->canvas().Cls();
  // The qualifier picks the free drawing function; the member of the same name would hide it.
  qn7::DrawBuildingPicture(Husbild->canvas(), boxes, vind->isChecked());
  // Written back only when the text differs. Each change runs floor_ov_Change, which draws again,
  // so the comparison is what ends the repetition.
  if (boxes.floor_ov != Text(floor_ov)) SetText(floor_ov, boxes.floor_ov);
  if (boxes.floor_un != Text(floor_un)) SetText(floor_un, boxes.floor_un);
}

void Bygg_kon::PrintOfriVent() {
  // Depends on leakage, its variation, volume, total area and the floor option, so the handlers of
  // all five call this. It changes labels only and therefore starts no further change handler.
  const LeakageEquivalentTexts t =
      qn7::PrintOfriVent(Text(leaking), Text(leakfakt), Text(voltext), Text(totyta), FlAsSurr->isChecked());
  SetCaption(leakingexpl, t.leakingexpl);
  SetCaption(leakfaktexpl, t.leakfaktexpl);
}

void Bygg_kon::DrawLeaking() {
  const Single n = static_cast<Single>(NumberA(leaking));
  const Single f = static_cast<Single>(NumberA(leakfakt));
  LeakingPicture->canvas().Cls();
  qn7::DrawLeaking(LeakingPicture->canvas(), n, f);
}

void Bygg_kon::leaking_Change() {
  // The figures under the boxes and the curve follow the typing; a figure they cannot show
  // leaves them as they stand.
  try {
    PrintOfriVent();
    DrawLeaking();
  } catch (...) {
  }
}

// Entering the box is enough to mark the input as touched, even if nothing is typed.
void Bygg_kon::leaking_GotFocus() { appState().Ps_InputTouched = true; }
void Bygg_kon::FlAsSurr_Click() { PrintOfriVent(); }

// ---- storeys and areas ----

void Bygg_kon::ShowStoreyFrames() {
  const bool storeys = AreaPerPlane[0]->isChecked();
  kant[1]->setVisible(storeys);
  kant[4]->setVisible(storeys);
}

void Bygg_kon::AreaPerPlane_MouseUp(int index) {
  // Example: storeys (0) is ticked and the user ticks 1. The toggle runs AreaPerPlane_Click while
  // 0 is still on; then this unticks 0, whose own toggle runs it again and unlocks the total area.
  // The second run settles the state.
  const int other = 1 - index;
  AreaPerPlane[other]->setChecked(!AreaPerPlane[index]->isChecked());
}

void Bygg_kon::AreaPerPlane_Click() {
  ShowStoreyFrames();
  if (AreaPerPlane[0]->isChecked()) {
    // The total is a result in storey mode. A disabled box takes no focus, so totyta_GotFocus
    // cannot switch the mode back by accident.
    totyta->setEnabled(false);
    SetText(totyta, CStr(StoreyTotalArea(Number(floor_ov), Work().Bvtt_Floor[0])));
  } else {
    totyta->setEnabled(true);
  }
}

void Bygg_kon::floor_ov_Change() {
  appState().Ps_InputTouched = true;
  // Drawn before the area is worked out, because the drawing can correct the number in this box.
  DrawBuildingPicture();
  SetText(totyta, CStr(StoreyTotalArea(Number(floor_ov) + Number(floor_un), Work().Bvtt_Floor[0])));
}

void Bygg_kon::floor_un_Change() {
  appState().Ps_InputTouched = true;
  // A text of "-1" becomes "0"; that change runs this handler again, this time with a number that
  // passes the test.
  if (Number(floor_un) < 0) SetText(floor_un, "0");
  DrawBuildingPicture();
}

void Bygg_kon::fvarde_Change(int index) {
  // The storey area goes into the pending set. The number of storeys goes through the hidden
  // floor_ov box instead, whose handler redraws the picture.
  if (index == 0) {
    Work().Bvtt_Floor[0] = static_cast<Single>(Number(fvarde[0]));
  } else {
    SetText(floor_ov, NormalisedNumberText(CStr(Number(fvarde[3])), Text(fvarde[3])));
  }
  if (AreaPerPlane[0]->isChecked()) SetText(totyta, CStr(StoreyTotalArea(Number(floor_ov), Work().Bvtt_Floor[0])));
}

void Bygg_kon::fvarde_KeyDown(int) {
  // setChecked does not send clicked, so AreaPerPlane_MouseUp does not run and both boxes have to
  // be set here.
  AreaPerPlane[0]->setChecked(true);
  AreaPerPlane[1]->setChecked(false);
}

void Bygg_kon::OK_AREAS_Click() {
  // Nothing is stored at this point: the figures stay in their boxes until the summary's own OK
  // reads them.
  AREAS->hide();
  AreasConfirmed = true;
}

void Bygg_kon::FLOOR_Click() {
  // Fitted to the window's present size, so that no part of the summary shows beside the panel.
  AREAS->setGeometry(0, 0, width(), height());
  AREAS->show();
  AREAS->raise();
  if (!AreasConfirmed) totyta_Change();
}

// ---- total area, volume, room height ----

void Bygg_kon::totyta_Change() {
  PrintOfriVent();
  // Counts how far the work has come, so the catch below can choose the message that fits: 0
  // preparing the texts, 1 reading the area, 2 working out the figures.
  int step = 0;
  try {
    // An empty box is left alone so the user can clear it and type anew; totyta_LostFocus puts in
    // 0 if it stays empty.
    if (Text(totyta).empty()) return;
    // Height and volume boxes may still hold placeholder words, which must become numbers before
    // they are used below.
    if (Text(hpp) == KonText(kRoomHeightPlaceholderText)) SetText(hpp, "0");
    if (Text(voltext) == "voltext") SetText(voltext, "0");
    if (Text(totyta) == ".") {
      // The new text "0." runs this handler again, and that nested call does the calculation, so
      // this one stops.
      SetText(totyta, "0.");
      return;
    }
    step = 1;
    const double area = Number(totyta);
    step = 2;
    // Bl_VolChange tells which figure the user has given. Nonzero keeps the volume and derives the
    // height; 0 keeps the height and derives the volume. If no height can be worked out, the old
    // text stays.
    if (Bl().Bl_VolChange != 0) {
      if (const std::optional<double> h = RoomHeightOf(NumberA(voltext), area)) SetText(hpp, CStr(static_cast<Single>(*h)));
    } else {
      SetText(voltext, CStr(VolumeOf(area, NumberA(hpp))));
    }
    const EnvelopeRecompute r = EnvelopeRecomputeOf(Work());
    runTables().Lv_EnvelopeUA[6] = r.ua;
    // With no mean heaviness there is nothing to show, so the error goes to the catch below and
    // gives the message for step 2. The UA total has already been stored by then, but the shown
    // line keeps its old figure.
    if (!r.meanHeaviness) throw RuntimeError(11, "Division by zero", "totyta_Change");
    runTables().Rv_TotalTyngd = *r.meanHeaviness;
    ShowUa(RecomputeUaCaption(r.ua));
  } catch (const RuntimeError&) {
    const Integer text = step == 0 ? kRecomputeStartText : step == 1 ? kRecomputeAreaText : kRecomputeFiguresText;
    // Raised while the message is open so that event can tell this window's own box from a real
    // change of window.
    ++ownMessages_;
    MsgBox(KonText(text), vbOKOnly, KonText(kRecomputeFailedTitle));
    --ownMessages_;
  }
}

void Bygg_kon::totyta_GotFocus() {
  // Going into the total box means the area is given directly. setChecked sends no clicked, so
  // both boxes are set here.
  AreaPerPlane[0]->setChecked(false);
  AreaPerPlane[1]->setChecked(true);
}

void Bygg_kon::totyta_LostFocus() {
  if (Text(totyta).empty()) SetText(totyta, "0");
}

void Bygg_kon::voltext_Change() {
  // The number itself is not used; the call is there for the decimal-sign question. This handler
  // does not write to the height box, which keeps volume and height from changing each other in a
  // circle.
  NumberA(voltext);
  PrintOfriVent();
}

void Bygg_kon::voltext_Click() {
  // From here the volume is the given figure, and a later change of area alters the height
  // instead. While it is edited the volume is black and the height dark red.
  Bl().Bl_VolChange = 1;
  KonForeColor(voltext, 0);
  KonForeColor(hpp, kKonDarkRed);
  if (const std::optional<double> h = RoomHeightOf(Number(voltext), Number(totyta))) SetText(hpp, CStr(static_cast<Single>(*h)));
}

void Bygg_kon::voltext_DblClick() {
  Bl().Bl_VolChange = 0;
  KonForeColor(voltext, kKonDarkRed);
  // Assumes a room height of 2.7 m: an area of 100 m² gives 270 m³.
  SetText(voltext, CStr(2.7 * Number(totyta)));
}

void Bygg_kon::voltext_LostFocus() {
  if (Bl().Bl_VolChange == 0) return;
  if (const std::optional<double> h = RoomHeightOf(Number(voltext), Number(totyta))) {
    // Setting the height runs hpp_Change, but that returns at once while Bl_VolChange is nonzero,
    // so the volume just typed is not recalculated from the rounded height.
    SetText(hpp, CStr(static_cast<Single>(*h)));
    KonForeColor(hpp, 0);
  }
  KonForeColor(voltext, kKonDarkRed);
}

void Bygg_kon::hpp_Click() {
  // The mirror of voltext_Click: the height becomes the given figure and the volume follows it.
  Bl().Bl_VolChange = 0;
  KonForeColor(voltext, kKonDarkRed);
  SetText(voltext, CStr(VolumeOf(Number(totyta), NumberA(hpp))));
  KonForeColor(hpp, 0);
}

void Bygg_kon::hpp_LostFocus() {
  // When the volume is the given figure the height box is a result, and must not overwrite the
  // volume it came from.
  if (Bl().Bl_VolChange != 0) return;
  SetText(voltext, CStr(VolumeOf(Number(totyta), NumberA(hpp))));
  KonForeColor(voltext, 0);
  KonForeColor(hpp, kKonDarkRed);
}

// The volume thus follows each keystroke in the height box, not only the moment it is left.
void Bygg_kon::hpp_Change() { hpp_LostFocus(); }

// ---- orientation ----

void Bygg_kon::vink_GotFocus() {
  appState().Ps_InputTouched = true;
  // The focus event reaches the filter before the box handles it, and a mouse press would then
  // place the cursor and undo the selection. Queued, the selection is made after both.
  QMetaObject::invokeMethod(vink, &QLineEdit::selectAll, Qt::QueuedConnection);
}

// Text that is no angle in range stays as typed for OK to refuse: reading it here turned letters
// into 0, folded -600 into 120 and overflowed on 1e30.
void Bygg_kon::vink_Change() {
  if (CheckFieldText(RangedField::BuildingAngle, Text(vink)).ok) NumberA(vink);
}

void Bygg_kon::vink_LostFocus() {
  if (!CheckFieldText(RangedField::BuildingAngle, Text(vink)).ok) return;
  // Accepted writes back the angle as checked, Zeroed replaces it with 0, and Refused leaves the
  // text, shows a message and returns to the box.
  const OrientationCheck c = CheckOrientation(NumberA(vink), AngleRejected);
  switch (c.outcome) {
    case OrientationCheck::Outcome::Accepted:
      SetText(vink, CStr(c.angle));
      break;
    case OrientationCheck::Outcome::Zeroed:
      SetText(vink, "0");
      break;
    case OrientationCheck::Outcome::Refused:
      ++ownMessages_;
      MsgBox(KonText(kAngleRejectedText), vbOKOnly);
      --ownMessages_;
      vink->setFocus();
      break;
  }
}

void Bygg_kon::vind_Click() {
  appState().Ps_InputTouched = true;
  DrawBuildingPicture();
}

// ---- internal mass ----

void Bygg_kon::Tyngd_GotFocus(int index) {
  // The choice first: the capacity written below must not bring the own value back.
  Work().Bvtt_HeavySelect = static_cast<Integer>(index);
  // A preset writes its capacity into the hidden fleffekt box, whose handler then selects the
  // matching option, and remembers it for a later change to the own value.
  if (index < 3) {
    SetText(fleffekt, HeavinessPresetText(static_cast<Integer>(index)));
    HeatCapacityValue = static_cast<Single>(Number(fleffekt));
    EValIM->hide();
    EValIMSort->hide();
  } else {
    // The hours offered come from the stored own value and the capacity of the preset chosen last
    // in this window.
    SetText(EValIM, CStr(OwnHeavinessHoursShown(Work().Bvtt_HeavySelectValue, HeatCapacityValue)));
    EValIM->show();
    EValIMSort->show();
  }
}

void Bygg_kon::fleffekt_Change() {
  // With the own value chosen, the capacity must not pull the selection over to a preset.
  if (Work().Bvtt_HeavySelect >= 3) {
    Tyngd[3]->setChecked(true);
    return;
  }
  const std::string text = Text(fleffekt);
  // A text that is no number leaves the present option selected.
  if (!KonLooksNumeric(text)) return;
  Tyngd[HeavinessOptionOf(Number(fleffekt))]->setChecked(true);
}

void Bygg_kon::EValIM_Change() {
  // Typing 40000, above the 16-bit limit of 32767, brings the last accepted number back; that
  // SetText runs this handler again.
  const std::optional<Integer> hours = OwnHeavinessHours(Number(EValIM));
  if (!hours) {
    // Beyond a whole number of 16 bits: the box goes back to the value it held.
    SetText(EValIM, CStr(previousHours_));
    return;
  }
  Work().Bvtt_HeavySelectValue = *hours;
  previousHours_ = *hours;
}

// ---- buttons ----

void Bygg_kon::ask_Click(int index) {
  Integer text = 0;
  // The default serves button 10, the one connected index without a case of its own.
  switch (index) {
    case 0: text = 387; break;
    case 1: text = 3631; break;
    case 2: text = 389; break;
    case 3: text = 390; break;
    case 4: text = 391; break;
    case 9: text = 393; break;
    default: text = 3632; break;
  }
  ShowInfobox(KonText(text));
}

void Bygg_kon::Calc_Click() {
  const std::filesystem::path calculator = CalculatorProgram();
  // Looked up afresh at the click, since the program may have gone after the buttons were enabled.
  // A failed start is thrown and reported by Run.
  if (calculator.empty()) return;
  const ShellResult started = StartProgram(calculator, {});
  if (!started.ok) throw RuntimeError(75, started.error, "Calc");
}

void Bygg_kon::bbr_Click() {
  // The passages of the 2006 regulations speak for a project checked against them only; a later
  // version's requirements are on its own sheet.
  if (RegulationCheck().Version < kFirstVersionAfterBbr2006) {
    ShowBbrTextViewer();
  } else {
    ShowRequirementSheetOfProject();
  }
}

void Bygg_kon::New_Click() {
  if (const auto& show = buildingWindowLinks().ShowWalls) show();
}

void Bygg_kon::WINDOWS_Click() {
  SetMainWindowPointer(kPointerHourglass);
  // The window opens modeless and the summary stays enabled, unlike with the facades. The
  // recalculation runs right after opening; later edits show when Form_Activate refreshes the
  // summary line.
  Kon_win::ShowModeless();
  totyta_Change();
}

void Bygg_kon::ROOF_Click() {
  SetMainWindowPointer(kPointerHourglass);
  Kon_roof::ShowModeless();
  totyta_Change();
}

void Bygg_kon::DOORS_Click() {
  SetMainWindowPointer(kPointerHourglass);
  Kon_Port::ShowModeless();
  totyta_Change();
}

void Bygg_kon::BRIGES_Click() {
  SetMainWindowPointer(kPointerHourglass);
  if (const auto& show = buildingWindowLinks().ShowUmItegated) {
    // A copy, so the dialog does not work on the pending set itself; with no bridges yet it starts
    // from an empty set.
    const UmClass current = Work().LocalCooldbrige ? *Work().LocalCooldbrige : UmClass();
    // The dialog is modeless and may outlive this window, so the callback holds a pointer that
    // turns null when the window is deleted.
    QPointer<Bygg_kon> self = this;
    show(kByggKonFormName, current, [self](std::shared_ptr<UmClass> bridges) {
      // A summary closed meanwhile has dropped its pending set.
      if (self.isNull() || self->unloaded_ || !bridges) return;
      ConstructionWorkSet& w = Work();
      // An unchanged set is no edit: the summary's OK stores only what was touched.
      const bool same = w.LocalCooldbrige && SameThermalBridges(*w.LocalCooldbrige, *bridges);
      w.LocalCooldbrige = std::move(bridges);
      if (!same) appState().Ps_InputTouched = true;
    });
  }
  totyta_Change();
}

void Bygg_kon::BFLOOR_Click() {
  SetMainWindowPointer(kPointerHourglass);
  Kon_base::ShowModeless(KonExploreMarker());
  totyta_Change();
}

void Bygg_kon::RefView_Click() {
  if (GraphicdataActive == nullptr) return;
  // Filled at each opening, so the panel shows the pending values of that moment. The two controls
  // hidden next belong to the archive-file way of showing it.
  if (buildingWindowLinks().FillUValueSummaryPanel) buildingWindowLinks().FillUValueSummaryPanel(GraphicdataActive);
  for (const char* name : {"GraphicdataActiveL", "GraphicdataActiveCom"})
    if (auto* w = GraphicdataActive->findChild<QWidget*>(QString::fromUtf8(name))) w->hide();
  GraphicdataActive->show();
  GraphicdataActive->raise();
}

void Bygg_kon::Return_Click() {
  // The button has two meanings: with an archive file the panel stands in for the summary, so
  // returning leaves the window; otherwise it only uncovers the summary.
  if (Bl().BL_ArchFileUsed != 0) {
    Cancel_Click();
  } else if (GraphicdataActive != nullptr) {
    GraphicdataActive->hide();
  }
}

void Bygg_kon::GraphicdataActiveCom_Click() {
  if (GraphicdataActive != nullptr) GraphicdataActive->hide();
  // Cleared so that the next activation does not put the panel over the summary again.
  Bl().BL_ArchFileUsed = 0;
}

void Bygg_kon::Defval_fon_MouseDown() {
  OkFormQuestion q;
  q.Info = KonText(kDefaultValuesQuestion);
  q.Rtext = "fon";
  // Only a yes replaces the windows in the pending set with default ones; another answer changes
  // nothing and leaves the input untouched.
  if (AskOkForm(q) != kOkAnswerYes) return;
  FillDefaultWindows(Work());
  appState().Ps_InputTouched = true;
}

void Bygg_kon::Defval_tak_MouseDown() {
  OkFormQuestion q;
  q.Info = KonText(kDefaultValuesQuestion);
  q.Rtext = "tak";
  if (AskOkForm(q) != kOkAnswerYes) return;
  FillDefaultRoof(Work());
  appState().Ps_InputTouched = true;
}

// ---- closing ----

void Bygg_kon::ok_Click() {
  std::vector<RangedBox> boxes{{totyta, RangedField::FloorArea},
                               {voltext, RangedField::InnerVolume},
                               {leaking, RangedField::Leakage},
                               {leakfakt, RangedField::LeakageAt20K},
                               {vink, RangedField::BuildingAngle}};
  // The storey boxes count only where the area is given by storeys.
  if (AreaPerPlane[0]->isChecked()) {
    boxes.push_back({fvarde[0], RangedField::StoreyFloorArea});
    boxes.push_back({fvarde[3], RangedField::Storeys});
  }
  // Raised around the range check because it may show messages of its own.
  ++ownMessages_;
  const bool inRange = BoxesInRange(this, boxes, [this](QLineEdit* box) {
    // A box on the area panel is hidden while the panel is closed, so the panel is opened for the
    // user to see which figure is meant.
    if (AREAS->isAncestorOf(box)) FLOOR_Click();
  });
  --ownMessages_;
  if (!inRange) return;
  // The texts are copied out first, because the storing step can close the window while it still
  // needs them.
  ConstructionSummaryControls c;
  c.AreaPerPlane0 = AreaPerPlane[0]->isChecked() ? 1 : 0;
  c.FlAsSurr = FlAsSurr->isChecked() ? 1 : 0;
  c.refl = Text(refl);
  c.floor_ov = Text(floor_ov);
  c.floor_un = Text(floor_un);
  c.totyta = Text(totyta);
  c.vink = Text(vink);
  c.leaking = Text(leaking);
  c.leakfakt = Text(leakfakt);
  c.voltext = Text(voltext);
  c.fleffekt = Text(fleffekt);
  // The order must match Form_Load, which fills the same five boxes from Pl_stdkomp[0] to [4].
  const QCheckBox* defaults[5] = {Defval_fas, Defval_fon, Defval_bjl, Defval_tak, Defval_bop};
  for (int i = 0; i < 5; ++i) c.Defval[i] = defaults[i]->isChecked() ? 1 : 0;
  // The calculation the OK runs may let the closed window go; nothing of it is touched after.
  const QPointer<Bygg_kon> self(this);
  ++ownMessages_;
  ConstructionSummaryOk result = ConstructionSummaryOk::StayOpen;
  try {
    result = Bygg_kon_ok_Click(c, [this] {
      // Set before close, because Form_Unload runs inside it and would otherwise put the old
      // totals back over the new ones.
      storing_ = true;
      close();
    });
  } catch (...) {
    // The counter is a member, so it is lowered only if the window still exists; the error then
    // goes on to Run.
    if (self) --ownMessages_;
    throw;
  }
  // The window was deleted during the storing, so only local values may be used from here.
  if (self.isNull()) {
    if (result != ConstructionSummaryOk::StayOpen) select_staple();
    return;
  }
  --ownMessages_;
  // The storing step may have adjusted this text, and the box then shows the figure actually used.
  if (c.leakfakt != Text(leakfakt)) SetText(leakfakt, c.leakfakt);
  if (result == ConstructionSummaryOk::StayOpen) return;
  ClosedByOk = 1;
  // If the storing step has closed the window, Form_Unload ran before ClosedByOk was set and made
  // no call, so it is made here. Otherwise close leads to Form_Unload, which makes it.
  if (unloaded_) {
    select_staple();
  } else {
    close();
  }
}

// Escape in a QDialog ends here, so it takes the same way out as the cancel button.
void Bygg_kon::reject() { Run([&] { Cancel_Click(); }); }

void Bygg_kon::Cancel_Click() {
  if (FormAccess* main = Forms().Find(kMainWindowFormName)) {
    // The main window may be absent or lack this menu entry, so both are checked before it is
    // enabled again.
    if (main->HasControl("MNUHelp_ShowResInSiff")) main->SetEnabled("MNUHelp_ShowResInSiff", true);
  }
  appState().Ps_ActiveEnvelopeDialog = 0;
  // With this at 0 and storing_ not set, Form_Unload restores the old totals and does not call
  // select_staple.
  ClosedByOk = 0;
  close();
}

// ---- links and the menu ----

void InstallByggKonLinks() {
  BuildingWindowLinks& links = buildingWindowLinks();
  links.ShowBygg_kon = [] { Bygg_kon::ShowModeless(); };
  links.UnloadBygg_kon = [] {
    if (Bygg_kon* window = Bygg_kon::Loaded()) {
      // Closes as a cancel would: pending edits are dropped and the totals found at loading
      // return.
      window->ClosedByOk = 0;
      window->close();
    }
  };
}

void MNUBuilding_kon_Click() {
  // The archive flag decides which steps apply. They run in a fixed order, with the summary opened
  // last, and a shape-editor step whose link is not installed is passed over.
  const BuildingConstructionStep step = ChooseBuildingConstruction(Bl().BL_ArchFileUsed);
  BuildingWindowLinks& links = buildingWindowLinks();
  if (step.showResults) ShowResultWindow();
  if (step.hideShapeEditor && links.HideGraph_Menu) links.HideGraph_Menu();
  if (step.openShapeEditor && links.ShowGraph_Menu) links.ShowGraph_Menu();
  if (step.openSummary) Bygg_kon::ShowModeless();
}

void RegisterBuildingConstructionMenuCommand() { RegisterMenuCommand("MNUBuilding_kon", MNUBuilding_kon_Click); }

}  // namespace qn7::gui

#include "moc_bygg_kon.cpp"
