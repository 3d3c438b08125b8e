#include "gui/dialogs/building/kon_base.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <exception>
#include <filesystem>
#include <functional>

#include "app/main_window_rules.h"
#include "common/app_state.h"
#include "dialogs/building/ground_store.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/envelope/uval_base_type.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr double kBaseInnerWidth = 8865;
constexpr double kBaseInnerHeight = 6360;
constexpr double kBase2InnerWidth = 9615;
constexpr double kBase2InnerHeight = 8640;
constexpr Integer kBaseCaptionText = 1904;
constexpr Integer kBase2CaptionText = 9985;
constexpr Integer kBaseActiveDialog = 4;
constexpr char kBaseExploreMarker[] = "Exploreing_qn7.txt";
constexpr char kBase2AirNote[] = "Detta värde gäller även för eventuella källarväggar under mark.";

Kon_base* baseInstance = nullptr;

void BasePlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

std::string BaseText(Integer n) { return popt().Language().Strings(n); }

bool BaseExploreMarker() {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(popt().SROOTDIR) / kBaseExploreMarker, ec);
}

QLineEdit* BaseBox(QWidget* parent, int index, double left, double top) {
  auto* box = NamedControl(new QLineEdit(parent), "bvarde", index);
  BasePlace(box, left, top, 1200, 315);
  return box;
}

QLabel* BaseLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                  double top, double width) {
  QLabel* l = MakeLabel(parent, name, caption);
  NameControl(l, name, index, textNumber);
  BasePlace(l, left, top + 30, width, 285);
  return l;
}

QCheckBox* BaseCheck(QWidget* parent, const char* name, const char* caption, int textNumber, double left, double top,
                     double width) {
  auto* c = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, -1, textNumber);
  BasePlace(c, left, top + 15, width, 285);
  return c;
}

// The buttons of windows not built yet stay greyed with the note why.
QPushButton* BaseNotYet(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                        double top, double width) {
  QPushButton* b = MakeButton(parent, name, caption, index, textNumber);
  BasePlace(b, left, top, width, 375);
  b->setEnabled(false);
  b->setToolTip(QString::fromStdString(BaseText(kMenuNotAvailableText)));
  return b;
}

}  // namespace

Kon_base::Kon_base(bool extended, QWidget* parent)
    : QDialog(parent), extended_(extended), localSheild_(std::make_unique<BuildingSheild_Class>()) {
  setObjectName(QString::fromUtf8(extended ? kKonBase2FormName : kKonBaseFormName));
  setWindowTitle(extended ? QStringLiteral("Grundkonstruktion") : QStringLiteral("Platta mot mark"));
  SetTextNumber(this, extended ? kBase2CaptionText : kBaseCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(extended ? kBase2InnerWidth : kBaseInnerWidth),
               LayoutPixels(extended ? kBase2InnerHeight : kBaseInnerHeight));
  if (extended) {
    BuildExtended();
  } else {
    BuildStandard();
  }
  bvarde[1] = BaseBox(this, 1, (extended ? kBase2InnerWidth : kBaseInnerWidth) + 300, 120);
  bvarde[1]->hide();
  Connect();
  RegisterWindow(this);
  baseInstance = this;
  try {
    Form_Load();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  loaded_ = true;
}

Kon_base::~Kon_base() {
  if (!unloaded_) {
    try {
      Form_Unload();
    } catch (...) {
      // A window being destroyed reports nothing more.
    }
  }
  if (baseInstance == this) baseInstance = nullptr;
}

Kon_base* Kon_base::Loaded() { return baseInstance != nullptr && !baseInstance->unloaded_ ? baseInstance : nullptr; }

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
  uvalbestam[0] = BaseNotYet(GroundFrame, "uvalbestam", -1, "Beräkna uvärde", 1905, 4560, 1080, 1920);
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
  BasementSettings = BaseNotYet(CellarWallFrame, "BasementSettings", -1, "Inställningar", 0, 3240, 2010, 1860);
  BasementSettings->hide();
  ask[5] = MakeButton(CellarWallFrame, "ask", "?", 5);
  BasePlace(ask[5], 5220, 2040, 300, 315);

  FloorHeatEnabled = BaseCheck(this, "FloorHeatEnabled", "Floor Heat Enabled", 854, 120, 5040, 3000);
  FloorHeatEnabled->hide();
  FloorheatSettings = BaseNotYet(this, "FloorheatSettings", -1, "Inställningar", 0, 3240, 5010, 1860);
  ask[7] = MakeButton(this, "ask", "?", 7);
  BasePlace(ask[7], 5220, 5040, 300, 315);
  ok = MakeButton(this, "ok", "&Ok", 0, 596);
  BasePlace(ok, 5880, 5760, 1260, 420);
  cancel = MakeButton(this, "cancel", "&Avbryt", 0, 287);
  BasePlace(cancel, 7320, 5760, 1260, 420);
}

void Kon_base::BuildExtended() {
  auto row = [](int r) { return 120.0 + r * 390; };
  auto help = [this, &row](int index, int r) {
    ask[static_cast<std::size_t>(index)] = MakeButton(this, "ask", "?", index);
    BasePlace(ask[static_cast<std::size_t>(index)], 4500, row(r), 300, 315);
  };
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
  BasementSettings = BaseNotYet(this, "BasementSettings", -1, "Inställningar", 0, 3240, row(10), 1200);
  BasementSettings->hide();
  help(12, 10);
  FloorHeatEnabled = BaseCheck(this, "FloorHeatEnabled", "Floor Heat Enabled", 854, 120, row(11), 3000);
  FloorheatSettings = BaseNotYet(this, "FloorheatSettings", -1, "Inställningar", 0, 3240, row(11), 1200);
  help(13, 11);
  CooldbrigeChange = BaseNotYet(this, "CooldbrigeChange", -1, "Ändra köldbryggor", 9989, 120, row(12), 3000);
  for (int i = 0; i < 2; ++i) {
    const double top = row(i == 0 ? 1 : 9);
    uvalbestam[static_cast<std::size_t>(i)] = BaseNotYet(this, "uvalbestam", i, "Beräkna uvärde", 1905, 5040, top, 1920);
    Label2[static_cast<std::size_t>(i)] = MakeLabel(this, "Label2", "OBS Ange det kombinerade U-värdet för både platta och mark");
    NameControl(Label2[static_cast<std::size_t>(i)], "Label2", i, 360);
    Label2[static_cast<std::size_t>(i)]->setWordWrap(true);
    Label2[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
    BasePlace(Label2[static_cast<std::size_t>(i)], 5040, top + 390, 4440, 660);
  }
  rowControls1_ = {labels[4], labels[5], ask[5], ask[6]};
  rowControls2_ = {labels[6], labels[7], ask[9], ask[11]};
  ok = MakeButton(this, "ok", "&Ok", 0, 596);
  BasePlace(ok, 6840, 8100, 1260, 420);
  cancel = MakeButton(this, "cancel", "&Avbryt", 0, 287);
  BasePlace(cancel, 8220, 8100, 1260, 420);
}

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
    if (ask[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    connect(ask[i], &QPushButton::clicked, this, [this, run, index] { run([this, index] { ask_Click(index); }); });
  }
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
  for (QLineEdit* box : bvarde) box->installEventFilter(this);
}

void Kon_base::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  // The sketch of soil, slab and wall stubs; the extended role has it lower, uncovered.
  const double dx = extended_ ? -120 : 0;
  const double dy = extended_ ? 2280 : 0;
  QPainter p(this);
  auto rect = [&](double left, double top, double width, double height, QColor colour) {
    p.fillRect(LayoutPixels(left + dx), LayoutPixels(top + dy), LayoutPixels(width), LayoutPixels(height), colour);
  };
  rect(360, 3840, 7335, 975, QColor(128, 64, 0));
  rect(2520, 3840, 3495, 255, QColor(128, 128, 128));
  rect(2520, 3120, 135, 735, QColor(192, 192, 192));
  rect(5880, 3120, 135, 735, QColor(192, 192, 192));
  if (FloorHeatEnabled->isChecked()) {
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(LayoutPixels(2640 + dx), LayoutPixels(3900 + dy), LayoutPixels(5880 + dx), LayoutPixels(3900 + dy));
  }
}

// ---- load, activation, unload ----

void Kon_base::Form_Load() {
  if (Work().LocalSheild) localSheild_->CopyOf(*Work().LocalSheild);
  Bygg_kon::SetEnabledIfLoaded(false);
  const GroundDialogTexts t = GroundDialogTextsOf(*localSheild_, Work(), extended_);
  FloorHeatEnabled->setChecked(t.FloorHeatEnabled != 0);
  FloorHeatEnabled_Click();
  if (BasementEnabled != nullptr) {
    BasementEnabled->setChecked(t.BasementEnabled != 0);
    BasementEnabled_Click();
  }
  BasementZon->setChecked(t.BasementZon != 0);
  BasementZon_Click();
  for (int i = 0; i <= 4; ++i) bvarde[static_cast<std::size_t>(i)]->setText(QString::fromStdString(t.bvarde[static_cast<std::size_t>(i)]));
  if (extended_) {
    const Basement_Class& b = localSheild_->Base.Basement;
    const QSignalBlocker upper(Groundconstruction_UpperWall);
    const QSignalBlocker lower(Groundconstruction_LowerWall);
    // The rows follow their captions: above ground the walls towards outdoor air.
    Groundconstruction_UpperWall->setChecked(b.Outdoor.Area != 0.0f && b.Outdoor.Uval != 0.0f);
    Groundconstruction_LowerWall->setChecked(b.Ground.Area != 0.0f && b.Ground.Uval != 0.0f);
  }
  for (int i = 5; i <= 8; ++i) {
    bvarde[static_cast<std::size_t>(i)]->setText(QString::fromStdString(t.bvarde[static_cast<std::size_t>(i)]));
    bvarde_Old[static_cast<std::size_t>(i)] = t.bvarde[static_cast<std::size_t>(i)];
  }
  if (extended_) {
    // A row switched off shows nothing and its boxes hold 0 until it is switched on again.
    SwitchWallRow(Groundconstruction_UpperWall->isChecked(), 7, 8, {});
    SwitchWallRow(Groundconstruction_LowerWall->isChecked(), 6, 5, {Label2[1], uvalbestam[1]});
  }
  if (popt().HasUvalBase()) popt().UvalBase().Mode = 1;
  localCooldbrige_ = std::make_shared<UmClass>();
  if (Work().LocalCooldbrige) localCooldbrige_->CopyOf(*Work().LocalCooldbrige);
  CooldbrigeChange->setVisible(localCooldbrige_->Exist != 1);
  SetMainWindowPointer(kPointerDefault);
}

void Kon_base::SwitchWallRow(bool on, int areaBox, int uvalBox, std::initializer_list<QWidget*> controls) {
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

void Kon_base::Form_Activate() {
  TranslateForm(this, "en");
  const QString notYet = QString::fromStdString(BaseText(kMenuNotAvailableText));
  for (QPushButton* b : {uvalbestam[0], uvalbestam[1], CooldbrigeChange, BasementSettings, FloorheatSettings})
    if (b != nullptr) b->setToolTip(notYet);
  const bool explore = BaseExploreMarker();
  BasementZon->setVisible(explore);
  FloorHeatEnabled->setVisible(explore);
  if (!explore && !extended_) {
    ask[5]->hide();
    ask[7]->hide();
  }
  CenterFormInMainWindow(this);
  appState().Ps_ActiveEnvelopeDialog = kBaseActiveDialog;
  Bygg_kon::SetEnabledIfLoaded(false);
  if (popt().HasUvalBase()) popt().UvalBase().Mode = popt().UvalBase().Mode | 1;
}

void Kon_base::Form_Unload() {
  unloaded_ = true;
  Bygg_kon::SetEnabledIfLoaded(true);
  appState().Ps_ActiveEnvelopeDialog = 1;
  if (popt().HasUvalBase()) popt().UvalBase().Mode = popt().UvalBase().Mode & 2;
  hide();
}

bool Kon_base::event(QEvent* e) {
  activation_.Note(e, ownMessages_);
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && loaded_ && !unloaded_ && activation_.Acts()) {
    try {
      Form_Activate();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  }
  return handled;
}

bool Kon_base::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != nullptr && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // Leaving the window for another one, or coming back, moves no focus between its boxes.
    if (EnvelopeFocusMove(event)) {
      if (event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
      } else {
        box->setText(QString::fromStdString(CStr(CDbl(NumValue(box->text().toStdString())))));
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Kon_base::closeEvent(QCloseEvent* e) {
  if (!unloaded_) Form_Unload();
  e->accept();
  QDialog::closeEvent(e);
}

void Kon_base::reject() { cancel_Click(); }

// ---- handlers ----

void Kon_base::BasementEnabled_Click() {
  const bool on = BasementEnabled->isChecked();
  localSheild_->Base.Basement.Enabled = on ? 1 : 0;
  CellarWallFrame->setVisible(on);
  BasementZon->setVisible(BaseExploreMarker() && on);
}

void Kon_base::BasementZon_Click() {
  const bool on = BasementZon->isChecked();
  BasementSettings->setVisible(on);
  localSheild_->Base.Basement.DifferentZoneEnabled = on ? 1 : 0;
}

void Kon_base::FloorHeatEnabled_Click() {
  const bool on = FloorHeatEnabled->isChecked();
  localSheild_->Base.FloorHeat.Enabled = on ? 1 : 0;
  FloorheatSettings->setVisible(on);
  update();
}

void Kon_base::Groundconstruction_UpperWall_Click() { SwitchWallRow(Groundconstruction_UpperWall->isChecked(), 7, 8, {}); }

void Kon_base::Groundconstruction_LowerWall_Click() {
  SwitchWallRow(Groundconstruction_LowerWall->isChecked(), 6, 5, {Label2[1], uvalbestam[1]});
}

void Kon_base::ask_Click(int index) {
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
  if (extended_ && index == 3) {
    shown += "\r\r";
    shown += kBase2AirNote;
  }
  ShowInfobox(shown);
}

void Kon_base::ok_Click() {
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
    --ownMessages_;
    throw;
  }
  --ownMessages_;
  if (!result.stored) return;
  if (result.changed) {
    if (Bygg_kon* summary = Bygg_kon::Loaded()) summary->Defval_bop->setChecked(false);
  }
  SetMainWindowPointer(kPointerDefault);
  close();
}

void Kon_base::cancel_Click() {
  SetMainWindowPointer(kPointerDefault);
  close();
}

}  // namespace qn7::gui
