/*
 * Runs the ground construction dialog in two layouts of one class: the standard slab window and
 * the extended one. Form_Load copies the building's data into localSheild_ and localCooldbrige_,
 * and the controls then work on those copies. The main boxes are read first when OK is pressed,
 * while the floor-heating and basement-zone panels store each change at once for the period chosen
 * in their list. Ready is false while code fills a panel, so that its own writes are not stored as
 * typing. OK hands the copies to Kon_base_ok_Click; any other way out drops them with the window.
 */
#include "gui/dialogs/building/kon_base.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "common/app_state.h"
#include "dialogs/building/ground_store.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/uvalplatta.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/ground_panel_curves.h"
#include "model/envelope/um_class.h"
#include "model/envelope/uval_base_type.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Inner sizes in twips for the standard and the extended layout. The panel sizes in BuildPanels
// and the hidden box placed by the constructor must be kept in step with them.
constexpr double kBaseInnerWidth = 8865;
constexpr double kBaseInnerHeight = 6360;
constexpr double kBase2InnerWidth = 9615;
constexpr double kBase2InnerHeight = 8640;
constexpr Integer kBaseCaptionText = 1904;
constexpr Integer kBase2CaptionText = 9985;
constexpr Integer kBaseActiveDialog = 4;
constexpr char kBaseExploreMarker[] = "Exploreing_qn7.txt";
constexpr char kBase2AirNote[] = "Detta värde gäller även för eventuella källarväggar under mark.";

void BasePlace(QWidget* w, double left, double top, double width, double height) {
  // Takes twips and sets pixels. Width and height are at least one pixel, so a very thin control
  // does not vanish in the rounding.
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

std::string BaseText(Integer n) { return popt().Language().Strings(n); }

bool BaseExploreMarker() {
  // The error_code overload does not throw: a folder that cannot be read counts as one without the
  // marker.
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(popt().SROOTDIR) / kBaseExploreMarker, ec);
}

QLineEdit* BaseBox(QWidget* parent, int index, double left, double top) {
  // Index is the box's place in bvarde, not its row on the screen; the layouts put the boxes in
  // another order.
  auto* box = NamedControl(new QLineEdit(parent), "bvarde", index);
  BasePlace(box, left, top, 1200, 315);
  return box;
}

QLabel* BaseLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                  double top, double width) {
  QLabel* l = MakeLabel(parent, name, caption);
  // Named a second time to add the control index and the text number, which the MakeLabel call
  // above does not pass.
  NameControl(l, name, index, textNumber);
  // Dropped by 30 twips, so that a label of 285 ends level with a box of 315 placed at the same
  // top: 30 + 285 = 315.
  BasePlace(l, left, top + 30, width, 285);
  return l;
}

QCheckBox* BaseCheck(QWidget* parent, const char* name, const char* caption, int textNumber, double left, double top,
                     double width) {
  auto* c = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, -1, textNumber);
  // 15 twips down centres a check box of 285 in a row of 315: 15 + 285 + 15 = 315.
  BasePlace(c, left, top + 15, width, 285);
  return c;
}

QPushButton* BaseButton(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                        double top, double width) {
  QPushButton* b = MakeButton(parent, name, caption, index, textNumber);
  BasePlace(b, left, top, width, 375);
  return b;
}

// The buttons of windows not built yet stay greyed with the note why.
QPushButton* BaseNotYet(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                        double top, double width) {
  QPushButton* b = BaseButton(parent, name, index, caption, textNumber, left, top, width);
  // Greyed only from the start. Form_Activate later enables CooldbrigeChange again if the dialog
  // behind it is linked.
  b->setEnabled(false);
  b->setToolTip(QString::fromStdString(BaseText(kMenuNotAvailableText)));
  return b;
}

// A line shape of the manual floor-heating sketch, from (x1, y1) to (x2, y2) in twips of its panel.
class BaseLineShape : public QWidget {
 public:
  BaseLineShape(QWidget* parent, int index, double x1, double y1, double x2, double y2) : QWidget(parent) {
    const std::string name = "Line" + std::to_string(index);
    setObjectName(QString::fromStdString(name));
    setProperty("Kind", QStringLiteral("Line"));
    // The widget's rectangle is larger than its line, so clicks have to pass through to what lies
    // below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A margin of 30 twips on each side gives level and upright lines an area to paint in. The
    // line from (2280, 1200) to (2880, 1200) gets a widget at (2250, 1170) of 660 by 60, and is
    // drawn in it from (30, 30) to (630, 30).
    const double left = std::min(x1, x2) - 30, top = std::min(y1, y2) - 30;
    BasePlace(this, left, top, std::fabs(x2 - x1) + 60, std::fabs(y2 - y1) + 60);
    from_ = QPointF(LayoutPixels(x1 - left), LayoutPixels(y1 - top));
    to_ = QPointF(LayoutPixels(x2 - left), LayoutPixels(y2 - top));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(from_, to_);
  }

 private:
  QPointF from_, to_;
};

QLineEdit* BasePanelBox(QWidget* parent, const char* name, int index, double left, double top, bool centred) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  BasePlace(box, left, top, 780, 315);
  if (centred) box->setAlignment(Qt::AlignCenter);
  return box;
}

QLabel* BasePanelLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                       double top, double width, bool right = false) {
  QLabel* l = BaseLabel(parent, name, index, caption, textNumber, left, top, width);
  if (right) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

void BaseBold(QLabel* l) {
  QFont f = l->font();
  f.setPointSize(12);
  f.setBold(true);
  l->setFont(f);
}

void BaseForeColour(QLabel* l, QColor colour) {
  QPalette palette = l->palette();
  palette.setColor(l->foregroundRole(), colour);
  l->setPalette(palette);
}

// Writes a box from code only when its text differs, as a change of the same text raises nothing.
void BaseSetText(QLineEdit* box, const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (box->text() != t) box->setText(t);
}

}  // namespace

// The order of the steps matters. All controls are built before Connect, which hooks up the
// panels' controls too, and the form is loaded last, when the handlers that loading relies on can
// reach every control.
Kon_base::Kon_base(bool extended, QWidget* parent)
    : FormWindow(parent), extended_(extended), localSheild_(std::make_unique<BuildingSheild_Class>()) {
  SetUpForm(extended ? kKonBase2FormName : kKonBaseFormName, extended ? "Grundkonstruktion" : "Platta mot mark",
            extended ? kBase2CaptionText : kBaseCaptionText, extended ? kBase2InnerWidth : kBaseInnerWidth,
            extended ? kBase2InnerHeight : kBaseInnerHeight);
  if (extended) {
    BuildExtended();
  } else {
    BuildStandard();
  }
  // Neither layout has a row for box 1, but Connect and ok_Click go through all of bvarde without
  // testing for null. It is therefore made here, hidden and to the right of the window's inner
  // width.
  bvarde[1] = BaseBox(this, 1, (extended ? kBase2InnerWidth : kBaseInnerWidth) + 300, 120);
  bvarde[1]->hide();
  BuildPanels();
  Connect();
  LoadForm();
}

Kon_base::~Kon_base() { TearDownForm(); }

// Keeps one window for both roles. One open in the other role is closed first, which drops its
// unsaved edits; one in the same role is brought to the front as it stands.
Kon_base* Kon_base::ShowModeless(bool extended) {
  Kon_base* window = Loaded();
  if (window != nullptr && window->Extended() != extended) {
    window->close();
    window = nullptr;
  }
  if (window == nullptr) window = new Kon_base(extended, MainWindow());
  ShowInFront(window);
  return window;
}

// ---- layout ----

void Kon_base::BuildStandard() {
  GroundFrame = NamedControl(new QGroupBox(QStringLiteral("Platta mot under zon"), this), "GroundFrame", -1, kBaseCaptionText);
  BasePlace(GroundFrame, 120, 60, 8625, 1860);
  // box is the place in bvarde, help the place in ask and text the caption's language number. The
  // indexes do not follow the rows: the second row has box 2 with help button 1.
  struct Row {
    int box, help, text;
    const char* name;
    const char* caption;
  };
  const Row rows[4] = {{0, 0, 363, "AreaLabel", "Area [m²]"},
                       {2, 1, 358, "UvalueLabel", "U-värde [W/°C·m²]"},
                       {4, 3, 7584, "AirLabel", "influence of outdoor air"},
                       {3, 2, 361, "TempLabel", "Temperatur [°C]"}};
  for (int r = 0; r < 4; ++r) {
    // Rows are 390 twips apart, so the four start at 300, 690, 1080 and 1470, and the last box
    // ends at 1785 inside the frame's 1860.
    const double top = 300 + r * 390;
    BaseLabel(GroundFrame, rows[r].name, r == 0 ? 0 : -1, rows[r].caption, rows[r].text, 120, top, 2640);
    bvarde[static_cast<std::size_t>(rows[r].box)] = BaseBox(GroundFrame, rows[r].box, 2820, top);
    ask[static_cast<std::size_t>(rows[r].help)] = MakeButton(GroundFrame, "ask", "?", rows[r].help);
    BasePlace(ask[static_cast<std::size_t>(rows[r].help)], 4080, top, 300, 315);
  }
  Label2[0] = MakeLabel(GroundFrame, "Label2", "OBS Ange det kombinerade U-värdet för både platta och mark", 360);
  Label2[0]->setWordWrap(true);
  Label2[0]->setAlignment(Qt::AlignCenter);
  BasePlace(Label2[0], 4560, 300, 3900, 660);
  uvalbestam[0] = BaseButton(GroundFrame, "uvalbestam", -1, "Beräkna U-värde", 1905, 4560, 1080, 1920);
  CooldbrigeChange = BaseNotYet(GroundFrame, "CooldbrigeChange", -1, "Ändra köldbryggor", 9989, 6540, 1080, 1920);

  BasementEnabled = BaseCheck(this, "BasementEnabled", "Källare", 9986, 120, 2010, 3000);
  CellarWallFrame = NamedControl(new QGroupBox(QStringLiteral("Källarväggar"), this), "CellarWallFrame", -1, 9987);
  BasePlace(CellarWallFrame, 120, 2340, 8625, 2520);
  // Shown, the frame covers the sketch.
  CellarWallFrame->setAutoFillBackground(true);
  RowLabel[0] = BaseLabel(CellarWallFrame, "RowLabel", 0, "Del av källarväggar som är ovan jord", 0, 120, 240, 8300);
  RowLabel[1] = BaseLabel(CellarWallFrame, "RowLabel", 1, "Del av källarväggar som är under jord", 0, 120, 1020, 8300);
  // Row 1 is above ground: the walls towards outdoor air; row 2 the walls against the ground.
  const int rowBoxes[2][2] = {{7, 8}, {6, 5}};
  const int rowHelp[2] = {4, 9};
  for (int r = 0; r < 2; ++r) {
    const double top = 600 + r * 780;
    BaseLabel(CellarWallFrame, "AreaLabel", 13 + r, "Area [m²]", 363, 120, top, 1500);
    bvarde[static_cast<std::size_t>(rowBoxes[r][0])] = BaseBox(CellarWallFrame, rowBoxes[r][0], 1680, top);
    BaseLabel(CellarWallFrame, "UvalueLabel", 1 + r, "U-värde [W/°C·m²]", 358, 3120, top, 2400);
    bvarde[static_cast<std::size_t>(rowBoxes[r][1])] = BaseBox(CellarWallFrame, rowBoxes[r][1], 5580, top);
    ask[static_cast<std::size_t>(rowHelp[r])] = MakeButton(CellarWallFrame, "ask", "?", rowHelp[r]);
    BasePlace(ask[static_cast<std::size_t>(rowHelp[r])], 6840, top, 300, 315);
  }
  BasementZon = BaseCheck(CellarWallFrame, "BasementZon", "Källare som egen zon", 9988, 120, 2040, 3000);
  BasementSettings = MakeButton(CellarWallFrame, "BasementSettings", "Inställningar");
  BasePlace(BasementSettings, 3240, 2010, 1860, 375);
  BasementSettings->hide();
  ask[5] = MakeButton(CellarWallFrame, "ask", "?", 5);
  BasePlace(ask[5], 5220, 2040, 300, 315);

  FloorHeatEnabled = BaseCheck(this, "FloorHeatEnabled", "Floor Heat Enabled", 854, 120, 5040, 3000);
  // Stays hidden until Form_Activate finds the marker file.
  FloorHeatEnabled->hide();
  FloorheatSettings = MakeButton(this, "FloorheatSettings", "Inställningar");
  BasePlace(FloorheatSettings, 3240, 5010, 1860, 375);
  ask[7] = MakeButton(this, "ask", "?", 7);
  BasePlace(ask[7], 5220, 5040, 300, 315);
  ok = MakeButton(this, "ok", "&Ok", 0, 596);
  BasePlace(ok, 5880, 5760, 1260, 420);
  cancel = MakeButton(this, "cancel", "&Avbryt", 0, 287);
  BasePlace(cancel, 7320, 5760, 1260, 420);
}

void Kon_base::BuildExtended() {
  // Start of row r in twips: row 0 is at 120, row 1 at 510 and row 12 at 4800. Rows without a box,
  // such as 4 and 7, hold the check boxes that switch the rows below them.
  auto row = [](int r) { return 120.0 + r * 390; };
  auto help = [this, &row](int index, int r) {
    ask[static_cast<std::size_t>(index)] = MakeButton(this, "ask", "?", index);
    BasePlace(ask[static_cast<std::size_t>(index)], 4500, row(r), 300, 315);
  };
  // As in the standard layout, but with the row r and the label's index given outright, because
  // the rows have gaps and the same label name is used several times.
  struct Row {
    int box, help, r, text, labelIndex;
    const char* name;
    const char* caption;
  };
  // Rows 5-6 hold the walls above ground (towards outdoor air), rows 8-9 those against the ground.
  const Row rows[8] = {{0, 0, 0, 363, 0, "AreaLabel", "Golvarea [m²]"},
                       {2, 1, 1, 358, 0, "UvalueLabel", "U-värde [W/°C·m²]"},
                       {4, 3, 2, 7584, -1, "AirLabel", "influence of outdoor air"},
                       {3, 2, 3, 361, -1, "TempLabel", "Temperatur [°C]"},
                       {7, 5, 5, 363, 13, "AreaLabel", "Area [m²]"},
                       {8, 6, 6, 358, 1, "UvalueLabel", "U-värde [W/°C·m²]"},
                       {6, 9, 8, 363, 14, "AreaLabel", "Area [m²]"},
                       {5, 11, 9, 358, 2, "UvalueLabel", "U-värde [W/°C·m²]"}};
  std::array<QLabel*, 8> labels{};
  for (int k = 0; k < 8; ++k) {
    const Row& d = rows[k];
    // The slab's area keeps its own caption "Golvarea" here.
    labels[static_cast<std::size_t>(k)] = BaseLabel(this, d.name, d.labelIndex, d.caption, k == 0 ? 0 : d.text, 120, row(d.r), 3000);
    bvarde[static_cast<std::size_t>(d.box)] = BaseBox(this, d.box, 3240, row(d.r));
    help(d.help, d.r);
  }
  Groundconstruction_UpperWall = BaseCheck(this, "Groundconstruction_UpperWall", "Källarväggar som är ovan jord", 0, 120, row(4), 4300);
  help(4, 4);
  Groundconstruction_LowerWall = BaseCheck(this, "Groundconstruction_LowerWall", "Källarväggar som är under jord", 0, 120, row(7), 4300);
  help(7, 7);
  BasementZon = BaseCheck(this, "BasementZon", "Källare som egen zon", 9988, 120, row(10), 3000);
  BasementSettings = MakeButton(this, "BasementSettings", "Inställningar");
  BasePlace(BasementSettings, 3240, row(10), 1200, 375);
  BasementSettings->hide();
  help(12, 10);
  FloorHeatEnabled = BaseCheck(this, "FloorHeatEnabled", "Floor Heat Enabled", 854, 120, row(11), 3000);
  FloorheatSettings = MakeButton(this, "FloorheatSettings", "Inställningar");
  BasePlace(FloorheatSettings, 3240, row(11), 1200, 375);
  help(13, 11);
  CooldbrigeChange = BaseNotYet(this, "CooldbrigeChange", -1, "Ändra köldbryggor", 9989, 120, row(12), 3000);
  for (int i = 0; i < 2; ++i) {
    // The first calculator button stands at the slab's U-value, row 1, and the second at the
    // U-value of the walls against the ground, row 9. Each note follows 390 twips below its
    // button.
    const double top = row(i == 0 ? 1 : 9);
    uvalbestam[static_cast<std::size_t>(i)] = BaseButton(this, "uvalbestam", i, "Beräkna U-värde", 1905, 5040, top, 1920);
    Label2[static_cast<std::size_t>(i)] = MakeLabel(this, "Label2", "OBS Ange det kombinerade U-värdet för både platta och mark");
    NameControl(Label2[static_cast<std::size_t>(i)], "Label2", i, 360);
    Label2[static_cast<std::size_t>(i)]->setWordWrap(true);
    Label2[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
    BasePlace(Label2[static_cast<std::size_t>(i)], 5040, top + 390, 4440, 660);
  }
  // The labels and help buttons that come and go with a wall row. The boxes are left out, since
  // SwitchWallRow must also save and restore their texts. labels[4] to labels[7] follow the order
  // of rows above.
  rowControls1_ = {labels[4], labels[5], ask[5], ask[6]};
  rowControls2_ = {labels[6], labels[7], ask[9], ask[11]};
  // Below the panels, which reach down to 8295.
  ok = MakeButton(this, "ok", "&Ok", 0, 596);
  // The panels end at 120 + 8175 = 8295, so buttons from 8310 to 8625 stay reachable while a panel
  // is open and still fit in the height of 8640.
  BasePlace(ok, 6840, 8310, 1260, 315);
  cancel = MakeButton(this, "cancel", "&Avbryt", 0, 287);
  BasePlace(cancel, 8220, 8310, 1260, 315);
}

// Each handler runs inside run, so that an error is reported and does not pass through Qt's signal
// delivery. Controls that belong to one layout only are tested for null before they are connected.
void Kon_base::Connect() {
  auto run = [](const std::function<void()>& handler) {
    try {
      handler();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  };
  connect(ok, &QPushButton::clicked, this, [this, run] { run([this] { ok_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this, run] { run([this] { cancel_Click(); }); });
  for (std::size_t i = 0; i < ask.size(); ++i) {
    // Each layout leaves gaps in ask: the standard one, for example, has no button 6, and the
    // extended one no button 10.
    if (ask[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    connect(ask[i], &QPushButton::clicked, this, [this, run, index] { run([this, index] { ask_Click(index); }); });
  }
  for (QPushButton* b : uvalbestam)
    if (b != nullptr) connect(b, &QPushButton::clicked, this, [this, run] { run([this] { uvalbestam_Click(); }); });
  if (BasementEnabled != nullptr)
    connect(BasementEnabled, &QCheckBox::toggled, this, [this, run] { run([this] { BasementEnabled_Click(); }); });
  connect(BasementZon, &QCheckBox::toggled, this, [this, run] { run([this] { BasementZon_Click(); }); });
  connect(FloorHeatEnabled, &QCheckBox::toggled, this, [this, run] { run([this] { FloorHeatEnabled_Click(); }); });
  if (Groundconstruction_UpperWall != nullptr) {
    connect(Groundconstruction_UpperWall, &QCheckBox::toggled, this,
            [this, run] { run([this] { Groundconstruction_UpperWall_Click(); }); });
    connect(Groundconstruction_LowerWall, &QCheckBox::toggled, this,
            [this, run] { run([this] { Groundconstruction_LowerWall_Click(); }); });
  }
  // The filter goes on the main view's boxes only; the panels' boxes are not reformatted when they
  // lose the focus.
  for (QLineEdit* box : bvarde) box->installEventFilter(this);
  connect(CooldbrigeChange, &QPushButton::clicked, this, [this, run] { run([this] { CooldbrigeChange_Click(); }); });
  connect(FloorheatSettings, &QPushButton::clicked, this, [this, run] { run([this] { FloorheatSettings_Click(); }); });
  connect(BasementSettings, &QPushButton::clicked, this, [this, run] { run([this] { BasementSettings_Click(); }); });
  ConnectPanels();
}

void Kon_base::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  // The sketch of soil, slab and wall stubs; the extended role has it lower, uncovered.
  const double dx = extended_ ? -120 : 0;
  // The sketch is drawn from one set of coordinates for both layouts. In the extended one
  // everything moves 120 left and 2280 down, so the soil's top goes from 3840 to 6120, below the
  // last row of controls.
  const double dy = extended_ ? 2280 : 0;
  QPainter p(this);
  auto rect = [&](double left, double top, double width, double height, QColor colour) {
    p.fillRect(LayoutPixels(left + dx), LayoutPixels(top + dy), LayoutPixels(width), LayoutPixels(height), colour);
  };
  // Painted from back to front: the slab covers part of the soil, and the wall stubs cover the
  // slab's edge. The right stub ends at 5880 + 135 = 6015, level with the slab at 2520 + 3495 =
  // 6015.
  rect(360, 3840, 7335, 975, QColor(128, 64, 0));
  rect(2520, 3840, 3495, 255, QColor(128, 128, 128));
  rect(2520, 3120, 135, 735, QColor(192, 192, 192));
  rect(5880, 3120, 135, 735, QColor(192, 192, 192));
  // The red heating line lies inside the slab, which spans 3840 to 4095. FloorHeatEnabled_Click
  // calls update(), so it appears and vanishes with the tick.
  if (FloorHeatEnabled->isChecked()) {
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(LayoutPixels(2640 + dx), LayoutPixels(3900 + dy), LayoutPixels(5880 + dx), LayoutPixels(3900 + dy));
  }
}

// ---- load, activation, unload ----

void Kon_base::Form_Load() {
  // Fills the dialog from the building's data. Several handlers are called outright after
  // setChecked, because toggled is raised only when the state changes: a box that stays unticked
  // would otherwise leave its settings button or frame as it was built.
  FloorHeatFrame->hide();
  BasementFrame->hide();
  // From here on edits go into the copy, so cancelling needs no undoing. If there is no source,
  // the fresh object made by the constructor is kept.
  if (Work().LocalSheild) localSheild_->CopyOf(*Work().LocalSheild);
  Bygg_kon::SetEnabledIfLoaded(false);
  // Signals are already connected, so each text written below would otherwise be stored back as if
  // typed. Ready stays false until one of the settings buttons has opened its panel.
  Ready = false;
  // All texts are taken before the first handler runs, since the handlers write flags into
  // localSheild_.
  const GroundDialogTexts t = GroundDialogTextsOf(*localSheild_, Work(), extended_);
  FloorHeatEnabled->setChecked(t.FloorHeatEnabled != 0);
  FloorHeatEnabled_Click();
  SetLists(kFloorHeatPanel);
  if (BasementEnabled != nullptr) {
    BasementEnabled->setChecked(t.BasementEnabled != 0);
    BasementEnabled_Click();
  }
  BasementZon->setChecked(t.BasementZon != 0);
  BasementZon_Click();
  for (int i = 0; i <= 4; ++i) bvarde[static_cast<std::size_t>(i)]->setText(QString::fromStdString(t.bvarde[static_cast<std::size_t>(i)]));
  if (extended_) {
    const Basement_Class& b = localSheild_->Base.Basement;
    // Without the blockers a tick would run SwitchWallRow at once and put bvarde_Old into the
    // boxes before it has been filled below.
    const QSignalBlocker upper(Groundconstruction_UpperWall);
    const QSignalBlocker lower(Groundconstruction_LowerWall);
    // The rows follow their captions: above ground the walls towards outdoor air.
    Groundconstruction_UpperWall->setChecked(b.Outdoor.Area != 0.0f && b.Outdoor.Uval != 0.0f);
    Groundconstruction_LowerWall->setChecked(b.Ground.Area != 0.0f && b.Ground.Uval != 0.0f);
  }
  for (int i = 5; i <= 8; ++i) {
    bvarde[static_cast<std::size_t>(i)]->setText(QString::fromStdString(t.bvarde[static_cast<std::size_t>(i)]));
    // Kept as the text to bring back when the row is ticked again.
    bvarde_Old[static_cast<std::size_t>(i)] = t.bvarde[static_cast<std::size_t>(i)];
  }
  if (extended_) {
    // A row switched off shows nothing and its boxes hold 0 until it is switched on again.
    SwitchWallRow(Groundconstruction_UpperWall->isChecked(), 7, 8, {});
    SwitchWallRow(Groundconstruction_LowerWall->isChecked(), 6, 5, {Label2[1], uvalbestam[1]});
  }
  // Mode is handled as bits: Form_Activate sets bit 1 again and Form_Unload clears it while
  // keeping bit 2. Here the whole value is replaced.
  if (popt().HasUvalBase()) popt().UvalBase().Mode = 1;
  // A copy of its own again, so changes to the thermal bridges made from this dialog wait for OK
  // as the rest does.
  localCooldbrige_ = std::make_shared<UmClass>();
  if (Work().LocalCooldbrige) localCooldbrige_->CopyOf(*Work().LocalCooldbrige);
  // The button is hidden when Exist is 1; Form_Activate changes only whether it is enabled.
  CooldbrigeChange->setVisible(localCooldbrige_->Exist != 1);
  SetMainWindowPointer(kPointerDefault);
}

// Shows or hides one wall row and parks its texts in bvarde_Old meanwhile. An area of 25 becomes 0
// when switched off and 25 again when switched on. Calls have to alternate: a second call with off
// would park the 0 over the 25, and a second call with on would overwrite what has been typed
// since. The toggled signal sees to that, as it comes only on a change.
void Kon_base::SwitchWallRow(bool on, int areaBox, int uvalBox, std::initializer_list<QWidget*> controls) {
  // The area box names the row: 7 is the walls above ground, any other value the walls against the
  // ground.
  const std::array<QWidget*, 4>& rowControls = areaBox == 7 ? rowControls1_ : rowControls2_;
  for (QWidget* w : rowControls) w->setVisible(on);
  for (QWidget* w : controls) w->setVisible(on);
  for (int i : {areaBox, uvalBox}) {
    QLineEdit* box = bvarde[static_cast<std::size_t>(i)];
    box->setVisible(on);
    if (on) {
      box->setText(QString::fromStdString(bvarde_Old[static_cast<std::size_t>(i)]));
    } else {
      bvarde_Old[static_cast<std::size_t>(i)] = box->text().toStdString();
      box->setText(QStringLiteral("0"));
    }
  }
}

// The captions without a language text, in English.
constexpr CaptionPair kBaseEnglish[] = {
    {"Andel av bottenplattan som har golvvärme [-]", "Share of the ground slab with floor heating [-]"},
    {"Andel av byggnaden som värms av golvvärme i bottenplatta [-]",
     "Share of the building heated by floor heating in the slab [-]"},
    {"Area mellan byggnadens zon och källare [m²]", "Area between the building's zone and the basement [m²]"},
    {"Area på bottenplatta i källare [m²]", "Area of the ground slab in the basement [m²]"},
    {"Beräkna temperatur efter behov", "Calculate the temperature from the need"},
    {"Del av källarväggar som är ovan jord", "Part of the basement walls above ground"},
    {"Del av källarväggar som är under jord", "Part of the basement walls below ground"},
    {"Golvarea [m²]", "Floor area [m²]"},
    {"Inställningar", "Settings"},
    {"Konstant värmekälla el [W/m²]", "Constant heat source, electric [W/m²]"},
    {"Konstant värmekälla fri [W/m²]", "Constant heat source, free [W/m²]"},
    {"Källarväggar som är ovan jord", "Basement walls above ground"},
    {"Källarväggar som är under jord", "Basement walls below ground"},
    {"Luftflöde frånluft från byggnadszon [l/s.·m²]", "Exhaust airflow from the building zone [l/s.·m²]"},
    {"Luftflöde/Läckage uteluft [l/s.·m²]", "Airflow/leakage of outdoor air [l/s.·m²]"},
    {"Lägsta temperatur vid kall årstid [°C]", "Lowest temperature in the cold season [°C]"},
    {"Lägsta temperatur vid varm årstid [°C]", "Lowest temperature in the warm season [°C]"},
    {"U-värde mellan byggnadens zon och källare [W/°C·m²]",
     "U-value between the building's zone and the basement [W/°C·m²]"},
    {"U-värde mellan golvvärme och källare [W/°C·m²]",
     "U-value between the floor heating and the basement [W/°C·m²]"},
    {"U-värde mellan ovansida golv och golvvärme [W/°C·m²]",
     "U-value between the floor's upper side and the floor heating [W/°C·m²]"},
    {"U-värde på bottenplatta i källare [W/°C·m²]", "U-value of the ground slab in the basement [W/°C·m²]"},
    // The panels' headings of the period shown, as the period list names them.
    {"Alla dagar, hela dygnet", "All days, 24 hours"},
    {"Vardagar, hela dygnet", "Weekdays, 24 hours"},
    {"Helger, hela dygnet", "Weekends, 24 hours"},
    {"Vardagar, dagtid", "Weekdays, daytime"},
    {"Vardagar, nattid", "Weekdays, night"},
    {"Helger, dagtid", "Weekends, daytime"},
    {"Helger, nattid", "Weekends, night"},
};

// Runs on each activation that activation_ lets through, not just the first, so everything in it
// must bear being repeated. It sets captions, visibility and shared state anew and leaves the main
// boxes' texts alone.
void Kon_base::Form_Activate() {
  TranslateForm(this, "en");
  // Comes after TranslateForm and serves the captions that have no language number, matching them
  // by their text. A caption changed in the layout must be changed in kBaseEnglish too.
  ShowCaptionsInEnglish(this, kBaseEnglish);
  const QString notYet = QString::fromStdString(BaseText(kMenuNotAvailableText));
  // The mean U-value dialog edits the bridges when it is there.
  const bool bridgeDialog = static_cast<bool>(buildingWindowLinks().ShowUmItegated);
  CooldbrigeChange->setEnabled(bridgeDialog);
  CooldbrigeChange->setToolTip(bridgeDialog ? QString() : notYet);
  const bool explore = BaseExploreMarker();
  BasementZon->setVisible(explore);
  FloorHeatEnabled->setVisible(explore);
  // In the standard layout, buttons 5 and 7 stand beside the basement zone and floor-heating boxes
  // and are hidden with them. In the extended layout the same indexes belong to the wall rows, so
  // they must stay.
  if (!explore && !extended_) {
    ask[5]->hide();
    ask[7]->hide();
  }
  // -1 names no period. With floor heating ticked, the handler called below refills its panel and
  // sets both again; otherwise they stay at -1, which the drawing methods turn away.
  Week_Old = -1;
  Day_Old = -1;
  CenterFormInMainWindow(this);
  if (FloorHeatEnabled->isChecked()) FloorHeatEnabled_Click();
  // Shared with the other envelope dialogs; Form_Unload sets it back to 1.
  appState().Ps_ActiveEnvelopeDialog = kBaseActiveDialog;
  Bygg_kon::SetEnabledIfLoaded(false);
  // Adds bit 1 and keeps the rest: 2 becomes 3, and the & 2 in Form_Unload makes it 2 again.
  if (popt().HasUvalBase()) popt().UvalBase().Mode = popt().UvalBase().Mode | 1;
}

void Kon_base::Form_Unload() {
  // Set first, so that an activation arriving during the close no longer runs Form_Activate.
  // closeEvent also reads it, to unload once only.
  unloaded_ = true;
  // The summary window was disabled while this dialog was open. Every way out has to pass here, or
  // it would stay disabled.
  Bygg_kon::SetEnabledIfLoaded(true);
  appState().Ps_ActiveEnvelopeDialog = 1;
  if (popt().HasUvalBase()) popt().UvalBase().Mode = popt().UvalBase().Mode & 2;
  hide();
}

bool Kon_base::event(QEvent* e) {
  // The base deletes the window on this one: nothing of it may be read after.
  if (e->type() == QEvent::DeferredDelete) return QDialog::event(e);
  // The event is noted before the base class handles it and acted on afterwards. ownMessages_ goes
  // along so that activations around this window's own message boxes can be told from others.
  activation_.Note(e, ownMessages_);
  const bool handled = QDialog::event(e);
  // Nothing is done before the form is loaded or after it is unloaded, when activations can still
  // arrive.
  if (activation_.ActsOn(e, loaded_ && !unloaded_)) {
    try {
      Form_Activate();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  }
  return handled;
}

// Acts when the focus moves between the main boxes. The box entered gets its whole text selected;
// the box left has its number written back in the program's own format. The event itself always
// goes on to the base class.
bool Kon_base::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != nullptr && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // Leaving the window for another one, or coming back, moves no focus between its boxes.
    if (EnvelopeFocusMove(event)) {
      if (event->type() == QEvent::FocusIn) {
        // Queued, because the mouse press that gave the focus is handled after this event and
        // would clear a selection made now.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
      } else if (StrictNumber(box->text().toStdString())) {
        // A text that is no number stays as typed for the OK to refuse: read as 0 it would be lost.
        box->setText(QString::fromStdString(CStr(CDbl(NumValue(box->text().toStdString())))));
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Kon_base::closeEvent(QCloseEvent* e) {
  // Form_Unload hides the window, and it must do so before QDialog::closeEvent: for a visible
  // dialog that calls reject(), which here leads to cancel_Click and another close().
  if (!unloaded_) Form_Unload();
  e->accept();
  QDialog::closeEvent(e);
}

void Kon_base::reject() { cancel_Click(); }

// ---- handlers ----

void Kon_base::BasementEnabled_Click() {
  // The flag goes into the working copy at once. The zone's check box needs both the basement and
  // the marker file to be shown.
  const bool on = BasementEnabled->isChecked();
  localSheild_->Base.Basement.Enabled = on ? 1 : 0;
  CellarWallFrame->setVisible(on);
  BasementZon->setVisible(BaseExploreMarker() && on);
}

void Kon_base::BasementZon_Click() {
  // Switches the settings button and the flag only. The zone's values are kept, so ticking it
  // again brings them back.
  const bool on = BasementZon->isChecked();
  BasementSettings->setVisible(on);
  localSheild_->Base.Basement.DifferentZoneEnabled = on ? 1 : 0;
}

void Kon_base::FloorHeatEnabled_Click() {
  const bool on = FloorHeatEnabled->isChecked();
  localSheild_->Base.FloorHeat.Enabled = on ? 1 : 0;
  FloorheatSettings->setVisible(on);
  // Repaints the sketch, where the red line depends on this box. The call below refills the panel
  // for the period its list stands on.
  update();
  TimeSelector_Click(kFloorHeatPanel);
}

void Kon_base::Groundconstruction_UpperWall_Click() { SwitchWallRow(Groundconstruction_UpperWall->isChecked(), 7, 8, {}); }

void Kon_base::Groundconstruction_LowerWall_Click() {
  // The calculator button and note at row 9 belong to this row and follow it; the upper row passes
  // an empty list, as it has none.
  SwitchWallRow(Groundconstruction_LowerWall->isChecked(), 6, 5, {Label2[1], uvalbestam[1]});
}

void Kon_base::ask_Click(int index) {
  // Indexes without a case, such as 10 to 13, show this text.
  Integer text = 302;
  switch (index) {
    case 0: text = 1914; break;
    case 1: text = 1915; break;
    case 2: text = 1916; break;
    case 3: text = 7585; break;
    case 4: text = 4421; break;
    case 5: text = 4422; break;
    case 6: text = 4423; break;
    case 7: text = 4424; break;
    case 8: text = 4425; break;
    case 9: text = 4434; break;
    default: break;
  }
  std::string shown = BaseText(text);
  // The extended window has no other place for this remark, so it is added to the help for the
  // outdoor air value, two line breaks below it.
  if (extended_ && index == 3) {
    shown += "\r\r";
    shown += kBase2AirNote;
  }
  ShowInfobox(shown);
}

// Checks the ranges, gathers the texts, stores, and closes only if the store succeeded. Whatever
// is refused on the way leaves the dialog open with the texts as typed.
void Kon_base::ok_Click() {
  // Each box named by the caption beside it, the basement's by its group too.
  const auto box = [this](std::size_t i, RangedField field) { return RangedBox{bvarde[i], field, ShownBoxName(bvarde[i])}; };
  std::vector<RangedBox> boxes{box(0, RangedField::SlabArea),
                               PartBox(bvarde[2], RangedField::SlabUValue, bvarde[0], ShownBoxName(bvarde[2])),
                               box(3, RangedField::GroundTemperature), box(4, RangedField::SlabOutdoorShare)};
  // Without a basement its walls are cleared below, whatever they hold.
  if (extended_ || (BasementEnabled != nullptr && BasementEnabled->isChecked())) {
    // Boxes 6 and 7 hold the wall areas, 5 and 8 the U-values. In the extended layout they are
    // checked even if their row is switched off, when they hold 0.
    for (const std::size_t i : {std::size_t{6}, std::size_t{7}}) boxes.push_back(box(i, RangedField::BasementWallArea));
    for (const std::size_t i : {std::size_t{5}, std::size_t{8}}) boxes.push_back(box(i, RangedField::BasementWallUValue));
  }
  // Raised around each message this window opens and lowered straight after. event() passes the
  // count on, so that closing the message is not taken for a new visit to the window.
  ++ownMessages_;
  const bool inRange = BoxesInRange(this, boxes);
  --ownMessages_;
  if (!inRange) return;
  // The texts go over unparsed. BasementEnabled exists in the standard layout only and counts as 0
  // in the extended one, where t.extended tells the two cases apart.
  GroundDialogTexts t;
  for (std::size_t i = 0; i < bvarde.size(); ++i) t.bvarde[i] = bvarde[i]->text().toStdString();
  t.FloorHeatEnabled = FloorHeatEnabled->isChecked() ? 1 : 0;
  t.BasementEnabled = BasementEnabled != nullptr && BasementEnabled->isChecked() ? 1 : 0;
  t.BasementZon = BasementZon->isChecked() ? 1 : 0;
  t.extended = extended_;
  if (!extended_ && t.BasementEnabled == 0) {
    bvarde[6]->setText(QStringLiteral("0"));
    bvarde[7]->setText(QStringLiteral("0"));
  }
  ++ownMessages_;
  GroundOkResult result;
  try {
    result = Kon_base_ok_Click(t, *localSheild_, localCooldbrige_);
  } catch (...) {
    // The count must come down on an error too, or later activations would be judged as if a
    // message were still open.
    --ownMessages_;
    throw;
  }
  --ownMessages_;
  // Nothing was stored, so the dialog stays open for the user to correct or cancel.
  if (!result.stored) return;
  // A changed ground construction unticks the default-values box in the summary window, if that
  // window is loaded.
  if (result.changed) {
    if (Bygg_kon* summary = Bygg_kon::Loaded()) summary->Defval_bop->setChecked(false);
  }
  SetMainWindowPointer(kPointerDefault);
  close();
}

void Kon_base::cancel_Click() {
  // No data has to be put back: the edits lie in localSheild_ and localCooldbrige_, which go with
  // the window.
  SetMainWindowPointer(kPointerDefault);
  close();
}


// ---- the floor-heating and basement-zone panels ----

void Kon_base::BuildPanels() {
  // The panels start at (120, 120) and nearly fill the window. Their heights also place the bottom
  // rows, so a new height moves the period controls with it.
  const double floorWidth = extended_ ? 9495 : 8415, floorHeight = extended_ ? 8175 : 5655;
  const double zoneWidth = extended_ ? 9375 : 8415, zoneHeight = extended_ ? 8055 : 5655;
  auto frame = [this](const char* name, const char* caption, int textNumber, double width, double height) {
    auto* f = NamedControl(new QGroupBox(QString::fromUtf8(caption), this), name, -1, textNumber);
    BasePlace(f, 120, 120, width, height);
    // Shown, a panel covers the main view.
    f->setAutoFillBackground(true);
    f->hide();
    return f;
  };
  // Both panels' period boxes, list, help, OK and hidden Cancel along the bottom.
  auto periodRow = [this](QWidget* panel, int index, double top, int help) {
    const std::size_t i = static_cast<std::size_t>(index);
    Different_Day[i] = NamedControl(new QCheckBox(QStringLiteral("Different during day"), panel), "Different_Day", index, 4418);
    BasePlace(Different_Day[i], 120, top, 2700, 285);
    Different_Week[i] = NamedControl(new QCheckBox(QStringLiteral("Different during week"), panel), "Different_Week", index, 4419);
    BasePlace(Different_Week[i], 120, top + 300, 2700, 285);
    TimeSelector[i] = NamedControl(new QComboBox(panel), "TimeSelector", index);
    BasePlace(TimeSelector[i], 2940, top + 90, 2700, 315);
    if (help >= 0) {
      ask[static_cast<std::size_t>(help)] = MakeButton(panel, "ask", "?", help);
      BasePlace(ask[static_cast<std::size_t>(help)], 5760, top + 90, 300, 315);
    }
    panelOk[i] = MakeButton(panel, "ok", "&Ok", index + 1, 596);
    BasePlace(panelOk[i], 6960, top + 60, 1260, 420);
    panelCancel[i] = MakeButton(panel, "cancel", "&Avbryt", index + 1, 287);
    // Lies exactly on the panel's OK and is hidden at once, so that only OK is seen.
    BasePlace(panelCancel[i], 6960, top + 60, 1260, 420);
    panelCancel[i]->hide();
  };

  FloorHeatFrame = frame("FloorHeatFrame", "Golvvärme", 4413, floorWidth, floorHeight);
  QGroupBox* f = FloorHeatFrame;
  WHEN[0] = MakeLabel(f, "WHEN", "WHEN");
  NameControl(WHEN[0], "WHEN", 0);
  BaseBold(WHEN[0]);
  BasePlace(WHEN[0], 120, 300, 5100, 360);
  Info = MakeLabel(f, "Info", "");
  Info->setWordWrap(true);
  BasePlace(Info, 5400, 240, 2900, 600);
  La[0] = BasePanelLabel(f, "La", 0, "Dimensionerande golvtemperatur  [°C]", 4414, 120, 690, 3300);
  FloorTemp_High = BasePanelBox(f, "FloorTemp_High", -1, 3480, 690, true);
  FloorTemp_HighAuto = BaseCheck(f, "FloorTemp_HighAuto", "Auto", 0, 4380, 690, 900);
  // The manual sketch: high plateau, slope and low plateau over the outdoor axis, the break points marked.
  const double lines[6][4] = {{2280, 1200, 2880, 1200}, {2880, 1200, 4095, 2100}, {4095, 2100, 4695, 2100},
                              {2280, 2355, 4695, 2355}, {2880, 1200, 2880, 2355}, {4095, 2100, 4095, 2355}};
  for (int k = 0; k < 6; ++k) {
    const double* l = lines[k];
    Line[static_cast<std::size_t>(k)] = new BaseLineShape(f, k + 1, l[0], l[1], l[2], l[3]);
  }
  AutoTempPicture = NamedControl(new CanvasWidget(f), "AutoTempPicture", -1);
  // Covers the area of the manual sketch: 2280 + 2415 = 4695 and 1020 + 1335 = 2355, the sketch's
  // right and lower ends.
  BasePlace(AutoTempPicture, 2280, 1020, 2415, 1335);
  AutoTempPicture->hide();
  const QColor legend[3] = {QColor(192, 0, 0), QColor(0, 0, 128), QColor(0, 128, 0)};
  const double legendTop[3] = {960, 1200, 1440}, legendHeight[3] = {255, 255, 375};
  for (int k = 0; k < 3; ++k) {
    QLabel* l = MakeLabel(f, "LineInfo", "LineInfo");
    NameControl(l, "LineInfo", k);
    BaseForeColour(l, legend[k]);
    BasePlace(l, 4800, legendTop[k], 3495, legendHeight[k]);
    l->hide();
    LineInfo[static_cast<std::size_t>(k)] = l;
  }
  La[1] = BasePanelLabel(f, "La", 1, "Lägsta golvtemperatur  [°C]", 4415, 4800, 1980, 2300);
  FloorTemp_Low = BasePanelBox(f, "FloorTemp_Low", -1, 7200, 1980, true);
  La[2] = BasePanelLabel(f, "La", 2, "Utetemperatur  [°C]", 4416, 120, 2460, 2340, true);
  OutDoorTemp_Low[0] = BasePanelBox(f, "OutDoorTemp_Low", 0, 2490, 2460, true);
  La[3] = BasePanelLabel(f, "La", 3, "Utetemperatur  [°C]", 4417, 120, 2820, 3555, true);
  OutDoorTemp_High[0] = BasePanelBox(f, "OutDoorTemp_High", 0, 3705, 2820, true);
  struct Row {
    int label;
    const char* caption;
  };
  // label is the index in AreaLabel, which has gaps, while the boxes are numbered 0 to 3 in
  // FloorVal by their row. FloorheatSettings_Click later rewrites label 9.
  const Row floorRows[4] = {{2, "U-värde mellan ovansida golv och golvvärme [W/°C·m²]"},
                            {7, "U-värde mellan golvvärme och källare [W/°C·m²]"},
                            {9, "Andel av byggnaden som värms av golvvärme i bottenplatta [-]"},
                            {10, "Andel av bottenplattan som har golvvärme [-]"}};
  for (int k = 0; k < 4; ++k) {
    const double top = 3240 + k * 330;
    AreaLabel[static_cast<std::size_t>(floorRows[k].label)] =
        BasePanelLabel(f, "AreaLabel", floorRows[k].label, floorRows[k].caption, 0, 120, top, 6600);
    FloorVal[static_cast<std::size_t>(k)] = BasePanelBox(f, "FloorVal", k, 6840, top, false);
  }
  AutoTemp = BaseCheck(f, "AutoTemp", "Beräkna temperatur efter behov", 0, 120, 4560, 3900);
  Cooling = BaseCheck(f, "Cooling", "Cooling is possible", 4420, 4200, 4560, 3000);
  Cooling->setEnabled(false);
  // The period controls sit at a fixed distance from the panel's lower edge: 5655 - 735 = 4920 in
  // the standard layout, 8175 - 735 = 7440 in the extended one.
  periodRow(f, kFloorHeatPanel, floorHeight - 735, 8);

  // The same text as the main view's box that switches the zone on.
  BasementFrame = frame("BasementFrame", "Källare som egen zon", 9988, zoneWidth, zoneHeight);
  QGroupBox* b = BasementFrame;
  WHEN[1] = MakeLabel(b, "WHEN", "WHEN");
  NameControl(WHEN[1], "WHEN", 1);
  BaseBold(WHEN[1]);
  BasePlace(WHEN[1], 120, 300, 5100, 360);
  La[7] = BasePanelLabel(b, "La", 7, "Lägsta temperatur vid varm årstid [°C]", 0, 120, 720, 3300);
  BasmentTemp_High = BasePanelBox(b, "BasmentTemp_High", -1, 3480, 720, true);
  La[6] = BasePanelLabel(b, "La", 6, "Lägsta temperatur vid kall årstid [°C]", 0, 120, 1080, 3300);
  BasmentTemp_Low = BasePanelBox(b, "BasmentTemp_Low", -1, 3480, 1080, true);
  La[4] = BasePanelLabel(b, "La", 4, "Utetemperatur  [°C]", 4417, 120, 1440, 3300, true);
  OutDoorTemp_High[1] = BasePanelBox(b, "OutDoorTemp_High", 1, 3480, 1440, true);
  La[5] = BasePanelLabel(b, "La", 5, "Utetemperatur  [°C]", 4416, 120, 1800, 3300, true);
  OutDoorTemp_Low[1] = BasePanelBox(b, "OutDoorTemp_Low", 1, 3480, 1800, true);
  BasementTemp_Picture = NamedControl(new CanvasWidget(b), "BasementTemp_Picture", -1);
  BasePlace(BasementTemp_Picture, 4560, 720, 2415, 1335);
  struct ZoneRow {
    const char* name;
    int label;
    const char* caption;
  };
  const ZoneRow zoneRows[8] = {{"AreaLabel", 8, "Konstant värmekälla el [W/m²]"},
                               {"AreaLabel", 6, "Konstant värmekälla fri [W/m²]"},
                               {"AreaLabel", 3, "U-värde mellan byggnadens zon och källare [W/°C·m²]"},
                               {"UvalueLabel", 3, "Area mellan byggnadens zon och källare [m²]"},
                               {"AreaLabel", 4, "Luftflöde frånluft från byggnadszon [l/s.·m²]"},
                               {"AreaLabel", 5, "Luftflöde/Läckage uteluft [l/s.·m²]"},
                               {"AreaLabel", 11, "Area på bottenplatta i källare [m²]"},
                               {"AreaLabel", 12, "U-värde på bottenplatta i källare [W/°C·m²]"}};
  // The extended role's zone has no slab rows.
  const int zoneRowCount = extended_ ? 6 : 8;
  for (int k = 0; k < zoneRowCount; ++k) {
    const double top = 2280 + k * 330;
    QLabel* l = BasePanelLabel(b, zoneRows[k].name, zoneRows[k].label, zoneRows[k].caption, 0, 120, top, 6000);
    // One row is named UvalueLabel although its caption is an area. It shares index 3 with an
    // AreaLabel, so it must be kept out of the array or it would replace that label.
    if (std::string(zoneRows[k].name) == "AreaLabel") AreaLabel[static_cast<std::size_t>(zoneRows[k].label)] = l;
    BaseVal[static_cast<std::size_t>(k)] = BasePanelBox(b, "BaseVal", k, 6240, top, false);
  }
  // Placed level with the slab's area row, the seventh: 2280 + 6 * 330 = 4260.
  if (!extended_) GroundSlabAuto = BaseCheck(b, "GroundSlabAuto", "Auto", 0, 7140, 2280 + 6 * 330, 900);
  periodRow(b, kBasementPanel, zoneHeight - 675, extended_ ? -1 : 10);
  // Draw_FloorHeat uses this, and loading the form already draws, so it has to exist before
  // Form_Load runs.
  formAccess_ = std::make_unique<QtFormAccess>(this);
}

// Connects the panels so that each change is stored as it is made. The signals also come when code
// writes a box, and it is the Ready test in the store methods that tells the two apart.
void Kon_base::ConnectPanels() {
  auto run = [](const std::function<void()>& handler) {
    try {
      handler();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  };
  auto onText = [this, run](QLineEdit* box, std::function<void()> handler) {
    connect(box, &QLineEdit::textChanged, this, [run, handler] { run(handler); });
  };
  auto onClick = [this, run](QCheckBox* box, std::function<void()> handler) {
    connect(box, &QCheckBox::toggled, this, [run, handler] { run(handler); });
  };
  auto floorStore = [this] { StoreData(kFloorHeatPanel); };
  for (QLineEdit* box : {FloorTemp_High, FloorTemp_Low, FloorVal[0], FloorVal[1], FloorVal[2], FloorVal[3]}) onText(box, floorStore);
  for (QCheckBox* box : {FloorTemp_HighAuto, AutoTemp, Cooling}) onClick(box, floorStore);
  // i is the panel's index as well as the place in the paired arrays: 0 is floor heating, 1 the
  // basement zone.
  for (int i = 0; i < 2; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    onText(OutDoorTemp_High[k], [this, i] { StoreData(i); });
    onText(OutDoorTemp_Low[k], [this, i] { StoreData(i); });
    onClick(Different_Day[k], [this, i] { Different_Day_Click(i); });
    onClick(Different_Week[k], [this, i] { Different_Week_Click(i); });
    connect(TimeSelector[k], &QComboBox::currentIndexChanged, this, [this, run, i] { run([this, i] { TimeSelector_Click(i); }); });
    // Panel OK buttons count from 1, matching the index in their control names.
    connect(panelOk[k], &QPushButton::clicked, this, [this, run, i] { run([this, i] { PanelOk_Click(i + 1); }); });
  }
  for (QLineEdit* box : {BasmentTemp_High, BasmentTemp_Low}) onText(box, [this] { BasementField_Change(); });
  // The extended layout leaves the last two entries null.
  for (QLineEdit* box : BaseVal)
    if (box != nullptr) onText(box, [this] { BasementField_Change(); });
}

void Kon_base::FloorheatSettings_Click() {
  const FloorheatClass& h = localSheild_->Base.FloorHeat;
  // While Ready is false, unticking a split box below passes Different_Click without its merge
  // question, and the panel can be filled without being stored.
  Ready = false;
  Different_Day[0]->setChecked(h.Different_Day != 0);
  Different_Week[0]->setChecked(h.Different_Week != 0);
  // Rebuilds the list and fills the panel for its first period, so the panel opens there whatever
  // was shown last time.
  SetLists(kFloorHeatPanel);
  BasementFrame->hide();
  FloorHeatFrame->show();
  FloorHeatFrame->raise();
  // With a basement the heated slab lies in the basement, so the share in row 9 is captioned as a
  // share of the basement. The stored value is the same field in both cases.
  if (localSheild_->Base.Basement.Enabled == 1) {
    Info->setText(QStringLiteral("OBS!\nGolvvärme för källare!"));
    AreaLabel[9]->setText(QStringLiteral("Andel av källare som värms av golvvärme i bottenplatta [-]"));
  } else {
    Info->clear();
    AreaLabel[9]->setText(QStringLiteral("Andel av byggnaden som värms av golvvärme i bottenplatta [-]"));
  }
  // From here on what the user types is stored, and stays so after the panel is closed.
  Ready = true;
}

void Kon_base::BasementSettings_Click() {
  const Basement_Class& z = localSheild_->Base.Basement;
  // The same order as for the floor-heating panel: flags and list are set with Ready false, the
  // other panel is hidden, and storing starts last.
  Ready = false;
  Different_Day[1]->setChecked(z.Different_Day != 0);
  Different_Week[1]->setChecked(z.Different_Week != 0);
  SetLists(kBasementPanel);
  FloorHeatFrame->hide();
  BasementFrame->show();
  BasementFrame->raise();
  Ready = true;
}

// Only closes the panel, since its values are in localSheild_ already. Index 1 is floor heating;
// anything else is the basement zone.
void Kon_base::PanelOk_Click(int index) {
  if (index == 1) {
    FloorHeatFrame->hide();
    return;
  }
  if (extended_) {
    const double slab = CDbl(NumValue(bvarde[0]->text().toStdString()));
    const double walls[2] = {CDbl(NumValue(bvarde[6]->text().toStdString())), CDbl(NumValue(bvarde[7]->text().toStdString()))};
    // Slab area and both wall areas are read from the main view's boxes, because those reach
    // localSheild_ only on OK. The message is a warning: the panel closes all the same.
    if (BasementZoneLacksContact(localSheild_->Base.Basement, slab, walls[0], walls[1])) {
      ++ownMessages_;
      MsgBox(kGroundZoneWarning, vbOKOnly);
      --ownMessages_;
    }
  }
  BasementFrame->hide();
}

// Rebuilds a panel's period list from its two split boxes and then shows the first period. Without
// a split there is a single period for all time, and the list is hidden.
void Kon_base::SetLists(int index) {
  const std::size_t i = static_cast<std::size_t>(index);
  const bool week = Different_Week[i]->isChecked(), day = Different_Day[i]->isChecked();
  QComboBox* list = TimeSelector[i];
  {
    // The rebuild raises no period choice of its own; the one for the first entry follows.
    const QSignalBlocker quiet(list);
    list->clear();
    if (week || day) list->show();
    for (const GroundPeriodEntry& e : GroundPeriodEntries(week, day))
      list->addItem(QString::fromStdString(e.textNumber == 0 ? std::string(kGroundPeriodAllTime) : BaseText(e.textNumber)));
    // Blocked, this raises no signal, so the handler is called by hand below. It then runs once,
    // with the list complete.
    list->setCurrentIndex(0);
  }
  TimeSelector_Click(index);
  if (!week && !day) list->hide();
}

void Kon_base::SetFrame(int index, Integer week, Integer day) {
  if (index == kFloorHeatPanel) SetFloorHeatFrame(week, day);
  if (index == kBasementPanel) SetBasementFrame(week, day);
}

// Shows one period's values. It expects Ready to be false, as TimeSelector_Click arranges:
// otherwise the first box changed would store a panel holding values of two periods.
void Kon_base::SetFloorHeatFrame(Integer week, Integer day) {
  const FloorHeatPanelFields t = FloorHeatPanelFieldsOf(localSheild_->Base.FloorHeat, {week, day});
  BaseSetText(FloorTemp_High, t.FloorTemp_High);
  BaseSetText(FloorTemp_Low, t.FloorTemp_Low);
  BaseSetText(OutDoorTemp_High[0], t.OutDoorTemp_High);
  BaseSetText(OutDoorTemp_Low[0], t.OutDoorTemp_Low);
  Cooling->setChecked(t.Cooling != 0);
  for (std::size_t k = 0; k < FloorVal.size(); ++k) BaseSetText(FloorVal[k], t.FloorVal[k]);
  AutoTemp->setChecked(t.AutoTemp != 0);
  FloorTemp_HighAuto->setChecked(t.FloorTemp_HighAuto != 0);
  Week_Old = week;
  Day_Old = day;
  Draw_FloorHeat({week, day});
}

void Kon_base::SetBasementFrame(Integer week, Integer day) {
  // All fields are taken out before the first box is written, so later writes to the controls
  // cannot change what is shown.
  const BasementPanelFields t =
      BasementPanelFieldsOf(localSheild_->Base.Basement, {week, day}, localSheild_->Base.GroundSlab, extended_);
  BaseSetText(BasmentTemp_High, t.BasmentTemp_High);
  BaseSetText(BasmentTemp_Low, t.BasmentTemp_Low);
  BaseSetText(OutDoorTemp_High[1], t.OutDoorTemp_High);
  BaseSetText(OutDoorTemp_Low[1], t.OutDoorTemp_Low);
  for (std::size_t k = 0; k < BaseVal.size(); ++k)
    if (BaseVal[k] != nullptr) BaseSetText(BaseVal[k], t.BaseVal[k]);
  if (GroundSlabAuto != nullptr) {
    GroundSlabAuto->setChecked(t.GroundSlabAuto == 1);
    // With the automatic setting the two slab rows show the building's slab and cannot be typed
    // in.
    BaseVal[6]->setEnabled(t.GroundSlabAuto != 1);
    BaseVal[7]->setEnabled(t.GroundSlabAuto != 1);
  }
  Week_Old = week;
  Day_Old = day;
  Draw_BasementTemp({week, day});
}

// Fills the panel for the period chosen in its list and sets the heading. A combination of ticks
// and list position that names no period gives a message and leaves the panel as it was.
void Kon_base::TimeSelector_Click(int index) {
  const std::size_t i = static_cast<std::size_t>(index);
  const GroundPeriodEntry* e =
      GroundPeriodChoice(Different_Week[i]->isChecked(), Different_Day[i]->isChecked(), TimeSelector[i]->currentIndex());
  if (e == nullptr) {
    ++ownMessages_;
    MsgBox(kGroundPeriodFault, vbOKOnly);
    --ownMessages_;
    return;
  }
  // The former value is put back rather than true, because this also runs while the form loads,
  // when storing must stay off. It is restored on an error as well.
  const bool wasReady = Ready;
  Ready = false;
  try {
    SetFrame(index, e->shows.week, e->shows.day);
  } catch (...) {
    Ready = wasReady;
    throw;
  }
  Ready = wasReady;
  WHEN[i]->setText(CaptionFromPairs(e->when, kBaseEnglish));
  Week_Old = e->shows.week;
  Day_Old = e->shows.day;
}

// Tells which period the panel shows, judged by its controls. On false, period is left untouched;
// StoreHits relies on that and fills it with a default first.
bool Kon_base::ShownPeriod(int index, GroundPeriod& period) const {
  const std::size_t i = static_cast<std::size_t>(index);
  const GroundPeriodEntry* e =
      GroundPeriodChoice(Different_Week[i]->isChecked(), Different_Day[i]->isChecked(), TimeSelector[i]->currentIndex());
  if (e == nullptr) return false;
  period = e->shows;
  return true;
}

// Stores the panel for a change typed by the user. The entry's stores can name several periods, so
// one value shown for, say, all days is written to each of them, while shows names the one the
// panel displays.
void Kon_base::StoreData(int index) {
  if (!Ready) return;
  const std::size_t i = static_cast<std::size_t>(index);
  const GroundPeriodEntry* e =
      GroundPeriodChoice(Different_Week[i]->isChecked(), Different_Day[i]->isChecked(), TimeSelector[i]->currentIndex());
  if (e == nullptr) {
    ++ownMessages_;
    MsgBox(kGroundPeriodFault, vbOKOnly);
    --ownMessages_;
    return;
  }
  for (int k = 0; k < e->storeCount; ++k) {
    const GroundPeriod p = e->stores[static_cast<std::size_t>(k)];
    StoreHits(index, p.week, p.day);
  }
}

void Kon_base::BasementField_Change() {
  // Week_Old and Day_Old may name no period or the other panel's after an activation: the list
  // still names the period this panel shows.
  GroundPeriod shown;
  // Stores into the displayed period. A choice that names none is passed over without the message
  // StoreData gives.
  if (ShownPeriod(kBasementPanel, shown)) StoreHits(kBasementPanel, shown.week, shown.day);
}

// Collects the texts as typed, without checking or converting them. Rows this layout lacks keep
// the default text, and a missing GroundSlabAuto counts as 0.
BasementPanelFields Kon_base::BasementFields() const {
  BasementPanelFields f;
  f.BasmentTemp_High = BasmentTemp_High->text().toStdString();
  f.BasmentTemp_Low = BasmentTemp_Low->text().toStdString();
  f.OutDoorTemp_High = OutDoorTemp_High[1]->text().toStdString();
  f.OutDoorTemp_Low = OutDoorTemp_Low[1]->text().toStdString();
  for (std::size_t k = 0; k < BaseVal.size(); ++k)
    if (BaseVal[k] != nullptr) f.BaseVal[k] = BaseVal[k]->text().toStdString();
  f.GroundSlabAuto = GroundSlabAuto != nullptr && GroundSlabAuto->isChecked() ? 1 : 0;
  return f;
}

FloorHeatPanelFields Kon_base::FloorHeatFields() const {
  FloorHeatPanelFields t;
  t.FloorTemp_High = FloorTemp_High->text().toStdString();
  t.FloorTemp_Low = FloorTemp_Low->text().toStdString();
  t.OutDoorTemp_High = OutDoorTemp_High[0]->text().toStdString();
  t.OutDoorTemp_Low = OutDoorTemp_Low[0]->text().toStdString();
  t.Cooling = Cooling->isChecked() ? 1 : 0;
  for (std::size_t k = 0; k < FloorVal.size(); ++k) t.FloorVal[k] = FloorVal[k]->text().toStdString();
  t.AutoTemp = AutoTemp->isChecked() ? 1 : 0;
  t.FloorTemp_HighAuto = FloorTemp_HighAuto->isChecked() ? 1 : 0;
  return t;
}

// Writes the whole panel, not just the box that changed, into one period of the working copy and
// redraws its curve. While Ready is false it does nothing.
void Kon_base::StoreHits(int index, Integer week, Integer day) {
  if (!Ready) return;
  BaseOfBuilding_Class& base = localSheild_->Base;
  // week and day say where to store, shown what to draw. They differ when one change goes to
  // several periods, and the picture then stays on the displayed one.
  GroundPeriod shown{week, day};
  ShownPeriod(index, shown);
  if (index == kBasementPanel) {
    const BasementPanelFields f = BasementFields();
    StoreBasementFields(base.Basement, {week, day}, f, base.GroundSlab, extended_);
    if (!extended_) {
      const bool automatic = f.GroundSlabAuto == 1;
      // The rows show the building's slab, which the store has just given the zone.
      if (automatic) {
        // These writes raise the change signal and so come back here. That ends by itself, as
        // BaseSetText leaves a box alone once its text is equal.
        BaseSetText(BaseVal[6], CStr(base.GroundSlab.Area));
        BaseSetText(BaseVal[7], CStr(base.GroundSlab.Uval));
      }
      BaseVal[6]->setEnabled(!automatic);
      BaseVal[7]->setEnabled(!automatic);
    }
    Draw_BasementTemp(shown);
  } else if (index == kFloorHeatPanel) {
    StoreFloorHeatFields(base.FloorHeat, {week, day}, FloorHeatFields());
    Draw_FloorHeat(shown);
  }
}

void Kon_base::Different_Day_Click(int index) { Different_Click(index, GroundSplit::Day); }
void Kon_base::Different_Week_Click(int index) { Different_Click(index, GroundSplit::Week); }

// Handles a change of the day or week split. Ticking sets the flag and rebuilds the list.
// Unticking by the user first asks how the separate sets are to become one: Yes and No are passed
// to the merge as true and false, and Cancel keeps the split.
void Kon_base::Different_Click(int index, GroundSplit split) {
  const std::size_t i = static_cast<std::size_t>(index);
  QCheckBox* box = split == GroundSplit::Day ? Different_Day[i] : Different_Week[i];
  const bool on = box->isChecked();
  BaseOfBuilding_Class& base = localSheild_->Base;
  // While the form or panel is being filled, unticking is no decision by the user, so nothing is
  // asked and nothing merged.
  if (!on && Ready) {
    const GroundMergeQuestion q = GroundMergeQuestionOf(split);
    ++ownMessages_;
    const int answer = MsgBox(std::string(q.question) + "\n" + q.note, vbYesNoCancel, kGroundMergeTitle);
    --ownMessages_;
    if (answer == vbCancel) {
      // Ticked again, its own click stores the flag and rebuilds the list.
      box->setChecked(true);
      return;
    }
    if (index == kBasementPanel) {
      MergeGroundSets(base.Basement, split, answer == vbYes);
    } else {
      MergeGroundSets(base.FloorHeat, split, answer == vbYes);
    }
  }
  // Set after any merge and before SetLists, which fills the panel from the changed data.
  const Integer flag = on ? 1 : 0;
  if (index == kBasementPanel) {
    (split == GroundSplit::Day ? base.Basement.Different_Day : base.Basement.Different_Week) = flag;
  } else {
    (split == GroundSplit::Day ? base.FloorHeat.Different_Day : base.FloorHeat.Different_Week) = flag;
  }
  SetLists(index);
}

void Kon_base::Draw_BasementTemp(GroundPeriod period) {
  // Weeks and days are numbered 1 and 2. Anything else, such as the -1 set on activation, draws
  // nothing.
  if (period.week < 1 || period.week > 2 || period.day < 1 || period.day > 2) return;
  // The prefix picks the free function of the same name; without it the call would look up this
  // method.
  qn7::Draw_BasementTemp(BasementTemp_Picture->canvas(), *localSheild_, period.week, period.day);
}

void Kon_base::Draw_FloorHeat(GroundPeriod period) {
  if (period.week < 1 || period.week > 2 || period.day < 1 || period.day > 2) return;
  // The drawing's own writes into FloorTemp_HighAuto and FloorTemp_High store the panel and so
  // draw once more; that second drawing changes nothing further, and no deeper one is made.
  if (floorHeatDraws_ >= 2) return;
  // Counts the drawings in progress, one inside the other, and is lowered again on an error. Left
  // raised, it would soon block every later drawing.
  ++floorHeatDraws_;
  try {
    qn7::Draw_FloorHeat(*formAccess_, AutoTempPicture->canvas(), *localSheild_, period.week, period.day);
  } catch (...) {
    --floorHeatDraws_;
    throw;
  }
  --floorHeatDraws_;
}

// The slab calculator hands its result back into bvarde(2), in the extended role also bvarde(8).
void Kon_base::uvalbestam_Click() { Uvalplatta::Show(this, 1, 0, false); }

void Kon_base::CooldbrigeChange_Click() {
  const auto& show = buildingWindowLinks().ShowUmItegated;
  if (!show) return;
  // The result comes through a callback, which may arrive after this window is gone; the pointer
  // then reads as null and the result is dropped.
  QPointer<Kon_base> self(this);
  // The edited bridges replace only this dialog's copy and reach the building when ok_Click stores
  // it. A null result changes nothing.
  show(objectName().toStdString(), *localCooldbrige_, [self](std::shared_ptr<UmClass> edited) {
    if (self && edited) self->SetLocalCooldbrige(std::move(edited));
  });
}

}  // namespace qn7::gui

#include "moc_kon_base.cpp"
