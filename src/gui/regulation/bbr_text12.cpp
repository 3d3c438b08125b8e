#include "gui/regulation/bbr_text12.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <vector>

#include "app/menu_commands.h"
#include "settings/settings_state.h"
#include "settings/program_settings.h"
#include "model/regulation/bbr_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "runtime/runtime_error.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/regulation/sheet_picture_print.h"
#include "platform/printer.h"
#include "regulation/zone_maps.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr Integer kFirstNewerRegulation = 25;
// The sheet's version index of BBR 24 and its building types of premises and of flats.
constexpr Single kNewestOlderSheet = 6.0f;
constexpr Integer kOlderSheetPremises = 4;
constexpr Integer kOlderSheetFlats = 2;

}  // namespace

namespace bbr_text12_parts {

constexpr double kCmTwips = kTwipsPerInch / 2.54;

// The container's key as the design writes it in the parent field: "Name" or "Name(i)".
QString ContainerKey(const res::ControlDesign& c) {
  QString key = QString::fromStdString(c.name);
  if (c.index != kNoIndex) key += QStringLiteral("(%1)").arg(c.index);
  return key;
}

// The printed sheet, its day and night columns and the boxes on them are paper; the panels over
// it are window grey.
bool IsPaper(const QString& name, const QWidget* parent) {
  return name == "PicBox" || name == "Picture2" || parent->property("Paper").toBool();
}

// The sheet's own kinds beside those every result sheet has.
QWidget* MakeControl(const res::ControlDesign& c, QWidget* parent) {
  const QString caption = QString::fromStdString(c.caption);
  QWidget* w = nullptr;
  if (QWidget* input = MakeInputControl(c.kind, caption, parent)) {
    w = input;
  } else if (c.kind == "Canvas") {
    w = new CanvasWidget(parent);
  } else if (c.kind == "PictureBox") {
    auto* box = new PictureBox(parent);
    if (IsPaper(QString::fromStdString(c.name), parent)) {
      SheetFilled(box, Qt::white);
      box->setProperty("Paper", true);
    } else {
      box->setFrameShape(QFrame::Box);
      SheetFilled(box, box->palette().color(QPalette::Window));
    }
    w = box;
  } else {
    return MakeSheetControl(c, parent);
  }
  return NameAndPlaceSheetControl(w, c);
}

// Gives the canvas the widget's size now: a hidden widget hears of its size only when shown.
void MatchCanvas(CanvasWidget* w) {
  const double tppX = kTwipsPerInch / LayoutDpiX(w);
  const double tppY = kTwipsPerInch / LayoutDpiY(w);
  w->canvas().SetTwipsPerPixel(tppX, tppY);
  w->canvas().SetSizeTwips(w->width() * tppX, w->height() * tppY);
}

void DrawPicture(CanvasWidget* w) {
  const std::string name = w->objectName().toStdString();
  if (name == "Image3") {
    const int index = w->property("Index").toInt();
    DrawZoneMap(w->canvas(), static_cast<ZoneDivision>(std::clamp(index, 0, 2)));
  } else if (name == "BostadInfoPage" || name == "LokalinfoPage") {
    DrawRequirementInfoPage(w->canvas(), name == "BostadInfoPage");
  }
}

// Lets the program's other events run until `done` holds.
void WaitInEventLoop(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start();
  loop.exec();
}

void SetSheetTimer(const char* name, bool on) {
  BBRText12* sheet = BBRText12::Loaded();
  if (sheet == nullptr) return;
  auto* timer = sheet->findChild<QTimer*>(QString::fromLatin1(name));
  if (timer == nullptr) return;
  if (on) {
    timer->start();
  } else {
    timer->stop();
  }
}

}  // namespace bbr_text12_parts

std::function<void(std::string_view handler, int index)>& olderSheetHandlerTrace() {
  static std::function<void(std::string_view, int)> trace;
  return trace;
}

BBRText12::BBRText12(QWidget* parent) : QDialog(parent), form_(std::make_unique<QtFormAccess>(this)) {
  setObjectName(QString::fromLatin1(kOlderSheetFormName));
  setWindowTitle(TextByLanguage("Specifik energianvändning", "Specific energy use"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  try {
    TranslateForm(this, "en");
    ShowSheetCaptionsInLanguage(*form_, OlderSheetDesign());
    DrawPictures();
    OpenOnTheProjectsOwnSheet();
    sheet_.Form_Load(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  // Connected after the load: what the load sets is no user's action.
  Connect();
}

BBRText12::~BBRText12() {
  if (!keptProjectMemory_) return;
  Bv().BBRMinne = keptMinne_;
  Bv().BBR_Text = keptText_;
  // The project has its own settings back, so what the sheet stored is gone again: a stamp of the
  // sheet's own, with no edit after it, goes too, and the project asks for no save for it.
  if (sheetStamp_ && Pv().Pv_ChangeTime == *sheetStamp_) Pv().Pv_ChangeTime = stampBeforeSheet_;
}

void BBRText12::OpenOnTheProjectsOwnSheet() {
  // A Swedish project of a regulation after the older editions is shown the newest of them for
  // its own kind, not whatever its own rules keep in the sheet's memory (an index of the Estonian
  // rules among them).
  const BBR_Class& check = RegulationCheck();
  if (check.Version < kFirstNewerRegulation || popt().Site > 1) return;
  BvInput& bv = Bv();
  keptProjectMemory_ = true;
  keptMinne_ = bv.BBRMinne;
  keptText_ = bv.BBR_Text;
  const Integer kind = check.Byggnads_Index == 2 ? kOlderSheetPremises : kOlderSheetFlats;
  bv.BBRMinne.at(3) = static_cast<Single>(kind);
  bv.BBRMinne.at(5) = kNewestOlderSheet;
  bv.BBR_Text.at(0) = kind;
}

BBRText12* BBRText12::Loaded() { return OpenWindow<BBRText12>(kOlderSheetFormName); }

BBRText12* BBRText12::ShowModeless() { return ShowSingleWindow<BBRText12>(kOlderSheetFormName, MainWindow()); }

QWidget* BBRText12::Control(std::string_view name, int index) const {
  const auto it = controls_.find({std::string(name), index});
  return it == controls_.end() ? nullptr : it->second;
}

void BBRText12::Build() {
  using namespace bbr_text12_parts;
  const std::vector<res::ControlDesign>& design = OlderSheetDesign();
  QHash<QString, const res::ControlDesign*> containerDesigns;
  for (const res::ControlDesign& c : design)
    if (c.kind == "PictureBox") containerDesigns.insert(ContainerKey(c), &c);
  QHash<QString, QWidget*> containers;
  QHash<QString, QButtonGroup*> groups;
  // A container may stand in the list after controls it holds; it is made when first needed, so
  // it still comes after the siblings listed before that control.
  std::function<QWidget*(const res::ControlDesign&)> make = [&](const res::ControlDesign& c) -> QWidget* {
    const QString parentKey = QString::fromUtf8(c.parent.data(), static_cast<qsizetype>(c.parent.size()));
    QWidget* parent = this;
    if (!c.parent.empty()) {
      parent = containers.value(parentKey, nullptr);
      if (parent == nullptr) {
        const res::ControlDesign* container = containerDesigns.value(parentKey, nullptr);
        parent = container != nullptr ? make(*container) : this;
      }
    }
    if (c.kind == "PictureBox") {
      if (QWidget* made = containers.value(ContainerKey(c), nullptr)) return made;
    }
    QWidget* w = MakeControl(c, parent);
    if (c.kind == "Shape") w->lower();
    if (c.kind == "PictureBox") containers.insert(ContainerKey(c), w);
    // The option buttons of one array within one container are one group.
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
      QButtonGroup*& group = groups[parentKey + QLatin1Char('/') + w->objectName()];
      if (group == nullptr) group = new QButtonGroup(this);
      group->addButton(option);
    }
    controls_[{c.name, c.index}] = w;
    return w;
  };
  for (const res::ControlDesign& c : design) {
    if (c.kind == "Timer") {
      auto* timer = new QTimer(this);
      timer->setObjectName(QString::fromStdString(c.name));
      timer->setInterval(c.interval);
      if (c.enabled) timer->start();
      continue;
    }
    make(c);
  }
  PlaceTwips(this, 0, 0, kOlderSheetWidth, kOlderSheetHeight);
  for (auto& [key, w] : controls_) {
    if (auto* canvas = qobject_cast<CanvasWidget*>(w)) {
      connect(canvas, &CanvasWidget::resized, this, [canvas] {
        try {
          bbr_text12_parts::DrawPicture(canvas);
        } catch (...) {
          ReportUnhandledError(std::current_exception());
        }
      });
    }
  }
}

void BBRText12::DrawPictures() {
  for (auto& [key, w] : controls_) {
    if (auto* canvas = qobject_cast<CanvasWidget*>(w)) {
      bbr_text12_parts::MatchCanvas(canvas);
      bbr_text12_parts::DrawPicture(canvas);
    }
  }
}

bool BBRText12::Run(const char* handler, int index, FunctionRef<void()> body) {
  bool ran = false;
  ++running_;
  const double stamp = Pv().Pv_ChangeTime;
  try {
    if (const auto& trace = olderSheetHandlerTrace()) trace(handler, index);
    body();
    ran = true;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  if (Pv().Pv_ChangeTime != stamp) {
    if (!sheetStamp_) stampBeforeSheet_ = stamp;
    sheetStamp_ = Pv().Pv_ChangeTime;
  }
  --running_;
  if (running_ == 0 && closeWhenDone_) {
    closeWhenDone_ = false;
    close();
  }
  return ran;
}

void BBRText12::closeEvent(QCloseEvent* e) {
  if (running_ > 0) {
    closeWhenDone_ = true;
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void BBRText12::done(int result) {
  if (running_ > 0) {
    closeWhenDone_ = true;
    return;
  }
  QDialog::done(result);
}

void BBRText12::Connect() {
  // A handler of a control array receives the control's index.
  using Handler = std::function<void(int)>;
  struct Wire {
    const char* handler;
    Handler run;
  };
  const std::map<std::string, Wire> wires = {
      {"Atemp", {"Atemp_Change", [this](int) { sheet_.Atemp_Change(*form_); }}},
      {"InstallPower", {"InstallPower_Change", [this](int) { sheet_.InstallPower_Change(*form_); }}},
      {"MyCool", {"MyCool_Change", [this](int) { sheet_.MyCool_Change(*form_); }}},
      {"LightPartFVal", {"LightPartFVal_Change", [this](int) { sheet_.LightPartFVal_Change(*form_); }}},
      {"AuxPartFVal", {"AuxPartFVal_Change", [this](int) { sheet_.AuxPartFVal_Change(*form_); }}},
      {"AvFlow", {"AvFlow_Change", [this](int) { sheet_.AvFlow_Change(*form_); }}},
      {"q", {"q_Change", [this](int) { sheet_.q_Change(*form_); }}},
      {"Edi", {"Edi_Click", [this](int i) { sheet_.Edi_Click(*form_, i); }}},
      {"BBRhelp", {"BBRhelp_MouseUp", [this](int) { sheet_.BBRhelp_MouseUp(*form_); }}},
      {"Primenergy", {"Primenergy_Click", [this](int) { sheet_.Primenergy_Click(*form_); }}},
      {"ElectricHeat", {"ElectricHeat_MouseUp", [this](int) { sheet_.ElectricHeat_MouseUp(*form_); }}},
      {"qsame", {"qsame_Click", [this](int) { sheet_.qsame_Click(*form_); }}},
      {"ZonSel", {"ZonSel_MouseUp", [this](int i) { sheet_.ZonSel_MouseUp(*form_, i); }}},
      {"BuildingTypes", {"BuildingTypes_MouseUp", [this](int i) { sheet_.BuildingTypes_MouseUp(*form_, i); }}},
      {"FlowSel", {"FlowSel_MouseUp", [this](int i) { sheet_.FlowSel_MouseUp(*form_, i); }}},
      {"Site", {"Site_Click", [this](int) { sheet_.Site_Click(*form_); }}},
      {"BuildType_Combo", {"BuildType_Combo_Click", [this](int) { sheet_.BuildType_Combo_Click(*form_); }}},
      {"Help", {"Help_Click", [this](int i) { sheet_.Help_Click(*form_, i); }}},
      {"HelpOk", {"HelpOk_Click", [this](int i) { sheet_.HelpOk_Click(*form_, i); }}},
      {"CmdPrint", {"CmdPrint_Click", [this](int) { sheet_.CmdPrint_Click(*form_); }}},
      {"Print", {"Print_Click", [this](int) { sheet_.Print_Click(*form_); }}},
      {"ShowSetting", {"ShowSetting_Click", [this](int) { sheet_.ShowSetting_Click(*form_); }}},
      {"OK_Settings", {"OK_Settings_Click", [this](int) { sheet_.OK_Settings_Click(*form_); }}},
      {"ViewInfo", {"ViewInfo_Click", [this](int) { sheet_.ViewInfo_Click(*form_); }}},
      {"ViewInfo_BBR", {"ViewInfo_BBR_Click", [this](int) { sheet_.ViewInfo_BBR_Click(*form_); }}},
      {"BostadInfoCommand", {"BostadInfoCommand_Click", [this](int) { sheet_.BostadInfoCommand_Click(*form_); }}},
      {"LokalinfoCommand", {"LokalinfoCommand_Click", [this](int) { sheet_.LokalinfoCommand_Click(*form_); }}},
  };
  for (auto& [key, w] : controls_) {
    const auto wire = wires.find(key.first);
    if (wire == wires.end()) continue;
    const char* name = wire->second.handler;
    const int index = key.second;
    const auto act = [this, name, index, run = wire->second.run] { Run(name, index, [&] { run(index); }); };
    // Only the user's own actions: none of these signals comes from a change made in code.
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
      connect(box, &QLineEdit::textEdited, this, act);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      connect(button, &QAbstractButton::clicked, this, act);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      connect(combo, &QComboBox::activated, this, act);
    }
  }
  if (auto* site = qobject_cast<QComboBox*>(Control("Site")))
    connect(site, &QComboBox::highlighted, this, [this] { Run("Site_Scroll", kNoIndex, [this] { sheet_.Site_Scroll(*form_); }); });
  // "ok" closes the sheet through the CloseSheet link once it has stored: a refused or failed
  // store leaves the sheet open with what the user entered.
  if (auto* ok = qobject_cast<QPushButton*>(Control("ok")))
    connect(ok, &QPushButton::clicked, this, [this] { Run("ok_Click", kNoIndex, [this] { sheet_.ok_Click(*form_); }); });
  if (auto* timer = findChild<QTimer*>(QStringLiteral("Timer1")))
    connect(timer, &QTimer::timeout, this, [this] { Run("Timer1_Timer", kNoIndex, [this] { sheet_.Timer1_Timer(*form_); }); });
  if (auto* timer = findChild<QTimer*>(QStringLiteral("HelpTimer")))
    connect(timer, &QTimer::timeout, this,
            [this] { Run("HelpTimer_Timer", kNoIndex, [this] { sheet_.HelpTimer_Timer(*form_); }); });
}

void InstallOlderSheetLinks() {
  OlderSheetLinks& links = olderSheetLinks();
  links.PrintPicture = PrintFormTexts;
  links.WaitUntil = bbr_text12_parts::WaitInEventLoop;
  links.SetPrintTimer = [](bool on) { bbr_text12_parts::SetSheetTimer("Timer1", on); };
  links.SetHelpTimer = [](bool on) { bbr_text12_parts::SetSheetTimer("HelpTimer", on); };
  // The window goes once the handler that asked for it has returned.
  links.CloseSheet = [] {
    if (BBRText12* sheet = BBRText12::Loaded()) sheet->close();
  };
}

void RegisterOlderSheetCommand() {
  InstallOlderSheetLinks();
  // Every installation opens the sheet; one whose site choice fixes the version list gets it
  // with the list disabled (the load sees to that).
  RegisterMenuCommand("MNU_OldSpecEn", [] { BBRText12::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_bbr_text12.cpp"
