/*
 * Runs a settings window with two tabs, one for the grid and drawing area and one for inner mass
 * and air leakage. The constructor builds the controls and fills them through Form_Load. What is
 * typed stays in the boxes until ok_Click has checked them and passed the values to
 * StoreOptionsGrafValues. OK, Cancel and Escape all lead to closeEvent, which hands control back
 * to the plan editor. Graph_Menu().OptionsGrafIsLoaded is set to 1 on loading and to 0 at that
 * handover.
 */
#include "gui/dialogs/building/options_graf.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "dialogs/building/construction_summary_inputs.h"
#include "dialogs/building/options_graf_logic.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/graph_menu.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/geometry/plan_model.h"
#include "model/input/lv_input.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr const char* kOptionsGrafName = "OptionsGraf";
constexpr int kOptionsGrafCaptionText = 314;
constexpr int kOptionsGrafTab0Text = 3546;
constexpr int kOptionsGrafTab1Text = 3547;

// Takes twips and gives pixels, so the numbers in the constructor can be compared with each other
// directly.
QRect OptionsGrafTwips(int left, int top, int width, int height) {
  return QRect(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width), LayoutPixels(height));
}

// The label's size is fixed, so wrapping lets a long text use the height of the taller labels,
// such as the 700 twips beside the leakage boxes.
QLabel* OptionsGrafLabel(QWidget* parent, const char* name, const char* caption, int text, QRect at) {
  QLabel* l = MakeLabel(parent, name, caption, text);
  l->setWordWrap(true);
  l->setGeometry(at);
  return l;
}

QLineEdit* OptionsGrafBox(QWidget* parent, const char* name, QRect at) {
  auto* box = NamedControl(new QLineEdit(parent), name);
  box->setGeometry(at);
  return box;
}

QString OptionsGrafText(int n) { return QString::fromStdString(popt().Language().Strings(n)); }

}  // namespace

// Form_Load comes last because it writes into the controls made above it. The positions are fixed
// and no layout is used, so a new control needs its own free rectangle.
OptionsGraf::OptionsGraf(QWidget* parent) : QDialog(parent) {
  setObjectName(kOptionsGrafName);
  setWindowTitle(QString::fromUtf8("Inställningar"));
  SetTextNumber(this, kOptionsGrafCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(6600), LayoutPixels(4500));

  Tabbs = NamedControl(new QTabWidget(this), "Tabbs");
  Tabbs->setGeometry(OptionsGrafTwips(120, 120, 6360, 3660));
  // The pages are made without a parent; addTab hands them to the tab widget, which then owns
  // them.
  auto* page0 = new QWidget;
  auto* page1 = new QWidget;
  Tabbs->addTab(page0, QString::fromUtf8("Grafiska parametrar"));
  Tabbs->addTab(page1, QString::fromUtf8("Byggnadsdata"));

  // The labels are not kept in members. ok_Click finds several of them again by object name, so a
  // name changed here must be changed there too.
  OptionsGrafLabel(page0, "GridL", "upplösning i graf", 3548, OptionsGrafTwips(120, 180, 3600, 300));
  Grid = OptionsGrafBox(page0, "Grid", OptionsGrafTwips(3840, 150, 1200, 300));
  OptionsGrafLabel(page0, "GridU", "m", 0, OptionsGrafTwips(5160, 180, 600, 300));
  OptionsGrafLabel(page0, "GridDrawL", "Rita stödlinjer med upplösning", 3549, OptionsGrafTwips(120, 600, 3600, 300));
  GridDraw = OptionsGrafBox(page0, "GridDraw", OptionsGrafTwips(3840, 570, 1200, 300));
  OptionsGrafLabel(page0, "GridDrawU", "m", 0, OptionsGrafTwips(5160, 600, 600, 300));
  OptionsGrafLabel(page0, "GridDrawThickL", "Rita vart", 3550, OptionsGrafTwips(120, 1020, 2700, 300));
  GridDrawThick = OptionsGrafBox(page0, "GridDrawThick", OptionsGrafTwips(2880, 990, 700, 300));
  OptionsGrafLabel(page0, "GridDrawThickL2", "'e med fet linje", 3551, OptionsGrafTwips(3660, 1020, 2400, 300));
  TomtF = NamedControl(new QGroupBox(QString::fromUtf8("Ritarea"), page0), "TomtF", -1, 3552);
  TomtF->setGeometry(OptionsGrafTwips(120, 1440, 5880, 1500));
  OptionsGrafLabel(TomtF, "Lot_LengthL", "Längd i Nord-Syd riktning", 3553, OptionsGrafTwips(120, 330, 3480, 420));
  Lot_Length = OptionsGrafBox(TomtF, "Lot_Length", OptionsGrafTwips(3720, 330, 1200, 300));
  OptionsGrafLabel(TomtF, "Lot_LengthU", "m", 0, OptionsGrafTwips(5040, 360, 600, 300));
  OptionsGrafLabel(TomtF, "Lot_WidthL", "Längd i Öst-Väst riktning", 3554, OptionsGrafTwips(120, 840, 3480, 420));
  Lot_Width = OptionsGrafBox(TomtF, "Lot_Width", OptionsGrafTwips(3720, 840, 1200, 300));
  OptionsGrafLabel(TomtF, "Lot_WidthU", "m", 0, OptionsGrafTwips(5040, 870, 600, 300));

  Frame3D3 = NamedControl(new QGroupBox(QString::fromUtf8("Inre massa"), page1), "Frame3D3", -1, 368);
  Frame3D3->setGeometry(OptionsGrafTwips(120, 120, 2400, 1500));
  // The shipped texts number heavy, medium and light as 369, 370 and 371.
  const char* const classes[3] = {"Tung", "Medeltung", "Lätt"};
  for (int i = 0; i < 3; ++i) {
    // The index serves three ends at once: the place in Tyngd, the text number (369 + 1 = 370 for
    // the medium class) and the argument of Tyngd_Click.
    Tyngd[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(QString::fromUtf8(classes[i]), Frame3D3), "Tyngd", i, 369 + i);
    Tyngd[static_cast<std::size_t>(i)]->setGeometry(OptionsGrafTwips(150, 330 + 360 * i, 2160, 330));
    connect(Tyngd[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Tyngd_Click(i); });
  }
  // Hidden because it is not for typing: it carries the chosen class's value as text from
  // Tyngd_Click to ok_Click.
  fleffekt = NamedControl(new QLineEdit(page1), "fleffekt");
  fleffekt->hide();
  OptionsGrafLabel(page1, "leakingL", "Luftläckage i byggnads stommen uttryckt i [oms/tim]", 366,
                   OptionsGrafTwips(2700, 120, 2400, 700));
  leaking = OptionsGrafBox(page1, "leaking", OptionsGrafTwips(5160, 240, 960, 300));
  OptionsGrafLabel(page1, "leakfaktL", "Luftläckagets variation med avseende på termisk drivkraft", 367,
                   OptionsGrafTwips(2700, 960, 2400, 700));
  leakfakt = OptionsGrafBox(page1, "leakfakt", OptionsGrafTwips(5160, 1080, 960, 300));

  ok = MakeButton(this, "ok", "ok", -1, 596);
  ok->setGeometry(OptionsGrafTwips(3960, 3960, 1200, 375));
  cancel = MakeButton(this, "cancel", "avbryt", -1, 287);
  cancel->setGeometry(OptionsGrafTwips(5280, 3960, 1200, 375));
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cancel_Click(); });

  RegisterWindow(this);
  Form_Load();
}

// Takes the window out of the registry, so that Open does not find it once it is gone.
OptionsGraf::~OptionsGraf() { WindowRegistry::Instance().Unregister(this); }

OptionsGraf* OptionsGraf::Open() { return OpenWindow<OptionsGraf>(kOptionsGrafName); }

// A window that is already open is not loaded again, so values typed but not yet confirmed stay in
// its boxes.
OptionsGraf* OptionsGraf::ShowModeless() {
  OptionsGraf* window = Open();
  if (window == nullptr) window = new OptionsGraf(MainWindow());
  window->show();
  window->raise();
  window->activateWindow();
  window->Form_Activate();
  return window;
}

void OptionsGraf::Form_Load() {
  // Stays 1 until HandBackToEditor clears it on closing.
  Graph_Menu().OptionsGrafIsLoaded = 1;
  const OptionsGrafValues v = LoadOptionsGrafValues();
  // Used directly as an index into the three radio buttons, so it has to be 0, 1 or 2.
  const Integer option = HeavinessOptionOf(Lv().Lv_MaxStoreEffekt);
  Tyngd[static_cast<std::size_t>(option)]->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand; without this the hidden
  // box would be empty until the user picked a class.
  Tyngd_Click(option);
  Grid->setText(QString::fromStdString(CStr(v.Grid)));
  GridDraw->setText(QString::fromStdString(CStr(v.GridDraw)));
  GridDrawThick->setText(QString::fromStdString(CStr(v.GridDrawThick)));
  Lot_Length->setText(QString::fromStdString(CStr(v.LotLength)));
  Lot_Width->setText(QString::fromStdString(CStr(v.LotWidth)));
  leaking->setText(QString::fromStdString(CStr(v.Leaking)));
  leakfakt->setText(QString::fromStdString(CStr(v.LeakingRef)));
}

// Runs on each activation, so the texts follow a language changed while the window was open. The
// tab titles are fetched separately by number.
void OptionsGraf::Form_Activate() {
  TranslateForm(this);
  Tabbs->setTabText(0, OptionsGrafText(kOptionsGrafTab0Text));
  Tabbs->setTabText(1, OptionsGrafText(kOptionsGrafTab1Text));
  // Brings the building data page to the front each time, also when the user comes back from
  // another window.
  Tabbs->setCurrentIndex(1);
}

void OptionsGraf::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event also comes when the window loses activation; the second test lets through only the
  // gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Puts the class's preset in the hidden box as text; nothing is stored until OK.
void OptionsGraf::Tyngd_Click(int index) { fleffekt->setText(QString::fromUtf8(HeavinessPresetText(index))); }

// Checks first, stores next and closes last. An exception along the way is reported and does not
// travel out into Qt.
void OptionsGraf::ok_Click() {
  try {
    // Line breaks and runs of spaces in a caption become single spaces, so it can serve as a box's
    // name. A label that is not found gives an empty name.
    const auto caption = [](QLabel* label) { return label ? label->text().simplified().toStdString() : std::string(); };
    auto* gridL = findChild<QLabel*>(QStringLiteral("GridL"));
    auto* gridDrawL = findChild<QLabel*>(QStringLiteral("GridDrawL"));
    auto* thickL = findChild<QLabel*>(QStringLiteral("GridDrawThickL"));
    auto* lengthL = findChild<QLabel*>(QStringLiteral("Lot_LengthL"));
    auto* widthL = findChild<QLabel*>(QStringLiteral("Lot_WidthL"));
    // The leakage boxes by their captions too: the table's names are worded otherwise.
    auto* leakingL = findChild<QLabel*>(QStringLiteral("leakingL"));
    auto* leakfaktL = findChild<QLabel*>(QStringLiteral("leakfaktL"));
    const std::string gridName = caption(gridL), gridDrawName = caption(gridDrawL), thickName = caption(thickL),
                      lengthName = caption(lengthL), widthName = caption(widthL);
    // The grid and plot boxes are read as the user's regional format writes numbers.
    QtFormAccess form(this);
    // Makes a check for one box. The returned lambda holds its own copy of the name but refers to
    // form, which therefore has to outlive the list of boxes. It ignores the text passed to it,
    // because CheckPlotLength reads the box through form.
    const auto length = [&form](const char* box, const std::string& name) {
      return [&form, box, name](std::string_view) { return CheckPlotLength(form, box, name); };
    };
    const std::vector<RangedBox> boxes{
        {Grid, length("Grid", gridName)},
        {GridDraw, length("GridDraw", gridDrawName)},
        {GridDrawThick, [&](std::string_view) { return CheckThickLineCount(form, "GridDrawThick", thickName); }},
        {Lot_Length, length("Lot_Length", lengthName)},
        {Lot_Width, length("Lot_Width", widthName)},
        {leaking, RangedField::Leakage, caption(leakingL)},
        {leakfakt, RangedField::LeakageAt20K, caption(leakfaktL)}};
    // On a failed check the window stays open and none of the values is stored, not even those
    // that passed.
    if (!BoxesInRange(this, boxes)) return;
    // Also used for fleffekt, which is not in the list above since its text comes from the
    // presets. A text that is not a number would give 0.
    const auto number = [](QLineEdit* box) { return StrictNumber(box->text().toStdString()).value_or(0.0); };
    OptionsGrafValues v;
    // The checks run a second time, now for the numbers they return; the texts are the same ones
    // that have just passed.
    v.GridDrawThick = static_cast<Integer>(CheckThickLineCount(form, "GridDrawThick", thickName).value);
    v.GridDraw = static_cast<Single>(CheckPlotLength(form, "GridDraw", gridDrawName).value);
    v.Grid = static_cast<Single>(CheckPlotLength(form, "Grid", gridName).value);
    v.LotLength = static_cast<Single>(CheckPlotLength(form, "Lot_Length", lengthName).value);
    v.LotWidth = static_cast<Single>(CheckPlotLength(form, "Lot_Width", widthName).value);
    v.Leaking = static_cast<Single>(number(leaking));
    v.LeakingRef = static_cast<Single>(number(leakfakt));
    v.StoreValue = static_cast<Single>(number(fleffekt));
    // Must come before close, which leads to HandBackToEditor and a new drawing of the site plan;
    // closed first, the plan would be drawn before the new values were stored.
    StoreOptionsGrafValues(v);
    close();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void OptionsGraf::cancel_Click() { close(); }

// Escape arrives as a reject. Sending it to close makes it take the same way through closeEvent as
// the buttons.
void OptionsGraf::reject() { close(); }

// Every close (OK, Cancel, Escape, the close box) ends here; QDialog's own would answer it with a
// reject that closes again.
void OptionsGraf::closeEvent(QCloseEvent* event) {
  HandBackToEditor();
  event->accept();
}

void OptionsGraf::HandBackToEditor() {
  // A second close event finds the flag set and changes nothing, so the editor is raised and
  // redrawn once per window.
  if (handedBack_) return;
  handedBack_ = true;
  PlanModel& plan = Graph_Menu();
  // The plan model's two fields are set whether or not an editor is open, and before the editor is
  // activated and drawn.
  plan.OptionsGrafIsLoaded = 0;
  plan.Passiv = 1;
  if (GraphMenuWindow* editor = GraphMenuWindow::Open()) {
    editor->raise();
    editor->activateWindow();
    editor->DrawSitePlan();
  }
}

}  // namespace qn7::gui

#include "moc_options_graf.cpp"
