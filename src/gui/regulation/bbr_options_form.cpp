/*
 * Edits the settings of the BBR calculation in a non-modal window and, on Ok, brings the results
 * and open result sheets into line with them. Build creates the controls and connects user actions
 * to logic_, mostly through Run, which turns an exception into an error report. Ok first checks
 * the typed numbers, then lets the logic take the settings, starts the recalculations and
 * refreshes or replaces the sheets by version. The object names given in Build are also the keys
 * by which TypedInRange and eventFilter recognise controls, so they must change together.
 */
#include "gui/regulation/bbr_options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/ben_options_form.h"
#include "gui/regulation/bbr_text13.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/regulation/bbr_text29.h"
#include "gui/regulation/pe_faktor_form.h"
#include "gui/results/result_window_ref.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "platform/shell.h"

namespace qn7::gui {

namespace {

// The authority's page on the building regulations.
constexpr char kOptionsRegulationPage[] = "https://www.boverket.se/sv/byggande/bygg-och-renovera/boverkets-byggregler/";

// Controls of one series share a name and differ by the "Index" property, as the two BuilElOption
// buttons do with 0 and 1. With kNoIndex the property is not set.
template <class W>
W* OptNamed(W* widget, const char* name, int index = kNoIndex) {
  widget->setObjectName(QString::fromUtf8(name));
  if (index != kNoIndex) widget->setProperty("Index", index);
  return widget;
}

QLabel* OptLabel(QWidget* parent, const char* caption, const char* name, int index = kNoIndex) {
  return OptNamed(new QLabel(QString::fromUtf8(caption), parent), name, index);
}

// Auto-default is switched off because Enter in one of the text boxes would otherwise press a
// button of the dialog.
QPushButton* OptButton(QWidget* parent, const char* caption, const char* name) {
  auto* button = OptNamed(new QPushButton(QString::fromUtf8(caption), parent), name);
  button->setAutoDefault(false);
  return button;
}

// Asks for visibility because a closed window with WA_DeleteOnClose can stay among the top-level
// widgets, hidden, until its deferred deletion. Returning that one would hand out a window about
// to vanish.
BBR_Options* OpenOptionsWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* open = qobject_cast<BBR_Options*>(w); open != nullptr && open->isVisible()) return open;
  return nullptr;
}

}  // namespace

// Keeps exceptions from passing through Qt's event handling, which does not support them. Nothing
// is rolled back: what `f` changed before it threw remains changed.
template <class F>
void BBR_Options::Run(F&& f) {
  try {
    f();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

namespace {

// The window's own captions; those the settings logic writes it puts in the language itself.
constexpr CaptionPair kOptionsEnglish[] = {
    {"BBR beräkningens inställningar", "Settings of the BBR calculation"},
    {"Standardvärden", "Standard values"},
    {"Hämta standardvärden", "Get the standard values"},
    {"Sätt standardvärden", "Set as standard values"},
    {"Klimatzon", "Climate zone"},
    {"Välj efter klimat", "Choose by climate"},
    {"Byggnadstyp", "Type of building"},
    {"Eluppvärmd", "Electrically heated"},
    {"Auto från värmesystem", "Auto from the heating system"},
    {"Större än 50m²", "Larger than 50 m²"},
    {"Auto från A-Temp", "Auto from A-temp"},
    {"Fastighetsbelysning ", "Building lighting"},
    {"Fastighets-maskinel ", "Building machines"},
    {"Extra fastighetsel", "Extra building electricity"},
    {"kWh/m²,år", "kWh/m²,year"},
    {"% av förbrukning", "% of the use"},
    {"Totala värden för byggnaden [MWh/år]", "Totals of the building [MWh/year]"},
    {"Byggnadens luftflöde", "The building's airflow"},
    {"Luftflöde vid DVUT", "Airflow at DVUT"},
    {"Auto värde", "Auto value"},
    {"Frikyla till kylanläggningen från egen anläggning", "Free cooling to the cooling plant from an own plant"},
    {"Installerad eleffekt för uppvärmning [kW]", "Installed electric power for heating [kW]"},
    {"Max installerad effekt =", "Highest installed power ="},
    {"OBS Eget ansvar att mata in rätt värde!", "Note: entering the right value is your own responsibility!"},
    {"Egenskaper BEN", "BEN settings"},
    {"Geografisk justeringsfaktor", "Geographical adjustment factor"},
    {"Tal mellan 0,8 och 1,9", "A number from 0.8 to 1.9"},
    {"Gå till boverkets hemsida om BBR", "Go to Boverket's web page on BBR"},
    {"PE tal", "PE factors"},
    {"Ok", "OK"},
    {"Avbryt", "Cancel"}};

}  // namespace

BBR_Options::BBR_Options(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kBBROptionsFormName));
  setWindowTitle(QString::fromUtf8("BBR beräkningens inställningar"));
  // The window must be created with new, and the pointer from ShowModeless holds until the window
  // is closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  // Stands between the two steps on purpose: Build must have made the captions, and the texts that
  // Form_Load writes are already in the right language.
  ShowCaptionsInEnglish(this, kOptionsEnglish);
  RegisterWindow(this);
  // An error while loading does not leave the constructor. loaded_ stays false, which ShowModeless
  // checks before showing and Ok checks before saving.
  try {
    logic_.Form_Load(*form_);
    loaded_ = true;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

BBR_Options::~BBR_Options() = default;

// Lays the controls out in one grid, with `row` moving down block by block, so the order of the
// blocks is the order on screen. Signals are connected at the end, when the controls they capture
// exist.
void BBR_Options::Build() {
  auto* outer = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  QMenu* head = menuBar->addMenu(QString::fromUtf8("Standardvärden"));
  head->setObjectName(QStringLiteral("MNUHead"));
  QAction* get = head->addAction(QString::fromUtf8("Hämta standardvärden"));
  get->setObjectName(QStringLiteral("MNUGet"));
  QAction* set = head->addAction(QString::fromUtf8("Sätt standardvärden"));
  set->setObjectName(QStringLiteral("MNUSet"));
  outer->setMenuBar(menuBar);

  auto* grid = new QGridLayout;
  int row = 0;
  grid->addWidget(OptLabel(this, "BBR Version", "VerComLabel"), row, 0);
  grid->addWidget(OptLabel(this, "Klimatzon", "ZonComLabel"), row, 2);
  ++row;
  auto* verCom = OptNamed(new QComboBox(this), "VerCom");
  auto* zonCom = OptNamed(new QComboBox(this), "ZonCom");
  auto* zonAuto = OptNamed(new QCheckBox(QString::fromUtf8("Välj efter klimat"), this), "ZonAuto");
  grid->addWidget(verCom, row, 0, 1, 2);
  grid->addWidget(zonCom, row, 2, 1, 2);
  grid->addWidget(zonAuto, row, 4);
  ++row;
  grid->addWidget(OptLabel(this, "Byggnadstyp", "BuiComLabel"), row, 0);
  auto* elCheck = OptNamed(new QCheckBox(QString::fromUtf8("Eluppvärmd"), this), "ElCheck");
  auto* elAuto = OptNamed(new QCheckBox(QString::fromUtf8("Auto från värmesystem"), this), "ElCheckAuto");
  grid->addWidget(elCheck, row, 2);
  grid->addWidget(elAuto, row, 3);
  ++row;
  auto* buiCom = OptNamed(new QComboBox(this), "BuiCom");
  auto* storCheck = OptNamed(new QCheckBox(QString::fromUtf8("Större än 50m²"), this), "StorCheck");
  auto* storAuto = OptNamed(new QCheckBox(QString::fromUtf8("Auto från A-Temp"), this), "StorCheckAuto");
  grid->addWidget(buiCom, row, 0, 1, 2);
  grid->addWidget(storCheck, row, 2);
  grid->addWidget(storAuto, row, 3);
  ++row;

  // The trailing blanks in the first two captions are part of the keys in kOptionsEnglish and must
  // match there; TypedInRange trims them off when it reads the labels.
  const char* labels[3][2] = {{"Fastighetsbelysning ", "BuilLightElLabel"},
                              {"Fastighets-maskinel ", "BuilAuxElLabel"},
                              {"Extra fastighetsel", "BuilXtraElLabel"}};
  const char* boxes[3] = {"BuilLightEl", "BuilAuxEl", "BuilXtraEl"};
  const char* totals[3] = {"BuilLightEl_Act", "BuilAuxEl_Act", "BuilXtraEl_Act"};
  std::array<QLineEdit*, 3> elBoxes{};
  // Each kind of electricity takes one column, with its caption in `row`, its box one below and
  // its total three below. The row between is left for the shared heading. The block starts at row
  // 4, so captions are in 4, boxes in 5, the heading in 6 and totals in 7, and adding 4 leads to
  // row 8.
  for (int k = 0; k < 3; ++k) {
    auto* label = OptLabel(this, labels[k][0], labels[k][1]);
    label->setWordWrap(true);
    grid->addWidget(label, row, k);
    elBoxes[k] = OptNamed(new QLineEdit(this), boxes[k]);
    grid->addWidget(elBoxes[k], row + 1, k);
    grid->addWidget(OptLabel(this, "", totals[k]), row + 3, k);
  }
  // The two buttons exclude each other because they have the same parent. Index 1 is the one
  // TypedInRange looks for to pick the range of the three boxes.
  auto* option0 = OptNamed(new QRadioButton(QString::fromUtf8("kWh/m²,år"), this), "BuilElOption", 0);
  auto* option1 = OptNamed(new QRadioButton(QString::fromUtf8("% av förbrukning"), this), "BuilElOption", 1);
  grid->addWidget(option0, row, 3);
  grid->addWidget(option1, row + 1, 3);
  grid->addWidget(OptLabel(this, "Totala värden för byggnaden [MWh/år]", "Label1"), row + 2, 0, 1, 3);
  row += 4;

  grid->addWidget(OptLabel(this, "Byggnadens luftflöde", "AirFlowSelLabel"), row, 0);
  auto* airVal = OptNamed(new QLineEdit(this), "AirFlowVal");
  auto* airSel = OptNamed(new QComboBox(this), "AirFlowSel");
  grid->addWidget(airVal, row, 1);
  grid->addWidget(OptLabel(this, "[l/s,m²]", "AirFlowSortLabel", 0), row, 2);
  grid->addWidget(airSel, row, 3, 1, 2);
  ++row;
  grid->addWidget(OptLabel(this, "Luftflöde vid DVUT", "Label9"), row, 0);
  auto* dvutVal = OptNamed(new QLineEdit(this), "AirFlowVal_DVUT");
  auto* dvutAuto = OptNamed(new QCheckBox(QString::fromUtf8("Auto värde"), this), "AirflowDVUT_Auto");
  grid->addWidget(dvutVal, row, 1);
  grid->addWidget(OptLabel(this, "[l/s,m²]", "AirFlowSortLabel", 2), row, 2);
  grid->addWidget(dvutAuto, row, 3);
  ++row;
  auto* coolLabel = OptLabel(this, "Frikyla till kylanläggningen från egen anläggning", "Label2");
  // A wrapped caption may need more height than the grid first gives it; ShowModeless looks for
  // this flag when it corrects the rows.
  coolLabel->setWordWrap(true);
  grid->addWidget(coolLabel, row, 0);
  auto* myCool = OptNamed(new QLineEdit(QStringLiteral("0"), this), "MyCool");
  grid->addWidget(myCool, row, 1);
  grid->addWidget(OptLabel(this, "[kWh/m²]", "Sort", 2), row, 2);
  ++row;
  auto* powerLabel = OptLabel(this, "Installerad eleffekt för uppvärmning [kW]", "InstalledPowerLabel");
  powerLabel->setWordWrap(true);
  grid->addWidget(powerLabel, row, 0);
  auto* power = OptNamed(new QLineEdit(this), "InstalledPower");
  auto* powerAuto = OptNamed(new QCheckBox(QString::fromUtf8("Auto värde"), this), "InstalledPower_Auto");
  grid->addWidget(power, row, 1);
  grid->addWidget(powerAuto, row, 3);
  ++row;
  // Each pass takes a full row of its own, and `row` is left on the first free row after the three
  // labels.
  for (int i = 0; i < 3; ++i) grid->addWidget(OptLabel(this, "Max installerad effekt =", "Add_1_desc_Label", i), row++, 0, 1, 5);

  auto* benVal = OptNamed(new QComboBox(this), "BEN_val");
  auto* benVersion = OptNamed(new QLineEdit(QStringLiteral("-"), this), "BenVersion");
  grid->addWidget(benVal, row, 0, 1, 2);
  grid->addWidget(OptLabel(this, "Version", "Label5"), row, 2);
  grid->addWidget(benVersion, row, 3);
  grid->addWidget(OptLabel(this, "OBS Eget ansvar att mata in rätt värde!", "Label3"), row, 4);
  ++row;
  auto* benUse = OptNamed(new QCheckBox(this), "BEN_Use");
  auto* benOption = OptButton(this, "Egenskaper BEN", "BEN_Option");
  grid->addWidget(benUse, row, 0);
  grid->addWidget(benOption, row, 1);
  connect(benOption, &QPushButton::clicked, this, [this] { ShowBenOptions(logic_.WorkBBR.BEN, this); });
  ++row;
  grid->addWidget(OptLabel(this, "Geografisk justeringsfaktor", "PrimärenergifaktorLabel"), row, 0);
  auto* fgeo = OptNamed(new QLineEdit(QStringLiteral("0"), this), "Primärenergifaktor_Text");
  grid->addWidget(fgeo, row, 1);
  auto* tip = OptLabel(this, "", "Primärenergifaktor_Tip_Label");
  tip->setWordWrap(true);
  // Spans two rows, the second shared with the caption below the box. The height correction in
  // ShowModeless passes it over, as it handles labels of a single row.
  grid->addWidget(tip, row, 2, 2, 3);
  ++row;
  grid->addWidget(OptLabel(this, "Tal mellan 0,8 och 1,9", "Label4"), row, 0, 1, 2);
  ++row;
  outer->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  auto* web = OptButton(this, "Gå till boverkets hemsida om BBR", "ViewInfo_BBR");
  auto* pe = OptButton(this, "PE tal", "PE_Command");
  auto* ok = OptButton(this, "Ok", "Ok_Button");
  auto* cancel = OptButton(this, "Avbryt", "Cancel_Button");
  for (QPushButton* b : {web, pe, ok, cancel}) buttons->addWidget(b);
  outer->addLayout(buttons);

  // User actions only: what the logic writes into a control is no change of the user's.
  connect(verCom, &QComboBox::activated, this, [this] { Run([&] { logic_.VerCom_Click(*form_); }); });
  // The signals activated, clicked and textEdited stay silent when code changes a control. With
  // currentIndexChanged, toggled or textChanged, each value the logic writes would come back to it
  // as an edit.
  connect(zonCom, &QComboBox::activated, this, [this] { Run([&] { logic_.ZonCom_Click(*form_); }); });
  connect(buiCom, &QComboBox::activated, this, [this] { Run([&] { logic_.BuiCom_Click(*form_); }); });
  connect(zonAuto, &QCheckBox::clicked, this, [this] { Run([&] { logic_.ZonAuto_Click(*form_); }); });
  connect(elCheck, &QCheckBox::clicked, this, [this] { Run([&] { logic_.ElCheck_Click(*form_); }); });
  connect(elAuto, &QCheckBox::clicked, this, [this] { Run([&] { logic_.ElCheckAuto_Click(*form_); }); });
  connect(storCheck, &QCheckBox::clicked, this, [this] { Run([&] { logic_.StorCheck_Click(*form_); }); });
  connect(storAuto, &QCheckBox::clicked, this, [this] { Run([&] { logic_.StorCheckAuto_Click(*form_); }); });
  // A click on an exclusive radio button leaves it checked, even if it was so before, so the state
  // is passed as a plain true.
  connect(option0, &QRadioButton::clicked, this, [this] { Run([&] { logic_.BuilElOption_Click(*form_, 0, true); }); });
  connect(option1, &QRadioButton::clicked, this, [this] { Run([&] { logic_.BuilElOption_Click(*form_, 1, true); }); });
  for (int k = 0; k < 3; ++k)
    connect(elBoxes[k], &QLineEdit::textEdited, this, [this, k] { Run([&] { logic_.BuilEl_Change(*form_, k); }); });
  connect(airSel, &QComboBox::activated, this, [this] { Run([&] { logic_.AirFlowSel_Click(*form_); }); });
  connect(airVal, &QLineEdit::textEdited, this, [this] { Run([&] { logic_.AirFlowVal_Change(*form_); }); });
  connect(dvutAuto, &QCheckBox::clicked, this, [this] { Run([&] { logic_.AirflowDVUT_Auto_Click(*form_); }); });
  connect(dvutVal, &QLineEdit::textEdited, this, [this] { Run([&] { logic_.AirFlowVal_DVUT_Change(*form_); }); });
  connect(powerAuto, &QCheckBox::clicked, this, [this] { Run([&] { logic_.InstalledPower_Auto_Click(*form_); }); });
  connect(power, &QLineEdit::textEdited, this, [this] { Run([&] { logic_.InstalledPower_Change(*form_); }); });
  connect(myCool, &QLineEdit::textEdited, this, [this] { Run([&] { logic_.MyCool_Change(*form_); }); });
  // QLineEdit has no signal for gaining focus, so the window watches the box's events and
  // eventFilter picks out FocusIn.
  fgeo->installEventFilter(this);
  connect(fgeo, &QLineEdit::textEdited, this, [this] { Run([&] { logic_.Primärenergifaktor_Text_Change(*form_); }); });
  connect(benVal, &QComboBox::activated, this, [this] { Run([&] { logic_.BEN_val_Click(*form_); }); });
  connect(benVersion, &QLineEdit::textEdited, this, [this] { Run([&] { logic_.BenVersion_Change(*form_); }); });
  // The version is asked for at the click, so the PE window opens for what the logic holds at that
  // moment.
  connect(pe, &QPushButton::clicked, this, [this] { PE_Faktor_Form::ShowModeless(logic_.PE_Version()); });
  connect(web, &QPushButton::clicked, this, [] { OpenDocument(kOptionsRegulationPage); });
  connect(set, &QAction::triggered, this, [this] {
    const std::string message = logic_.MNUSet_Click();
    if (!message.empty()) MsgBox(message);
  });
  // An empty message means there is nothing to tell and no box appears. The work is done inside
  // Run because the logic gets the form here and an error in it must be reported.
  connect(get, &QAction::triggered, this, [this] {
    Run([&] {
      const std::string message = logic_.MNUGet_Click(*form_);
      if (!message.empty()) MsgBox(message);
    });
  });
  connect(ok, &QPushButton::clicked, this, &BBR_Options::Ok_Button_Click);
  connect(cancel, &QPushButton::clicked, this, &BBR_Options::Cancel_Button_Click);
}

// Tells the logic about the focus and then passes the event on. Returning true instead would
// swallow it, and the box would not handle its own focus.
bool BBR_Options::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched->objectName() == QString::fromUtf8("Primärenergifaktor_Text"))
    logic_.Primärenergifaktor_Text_GotFocus();
  return QDialog::eventFilter(watched, event);
}

// Gathers the visible number boxes with the range each must keep and the caption the user sees
// beside it, then lets BoxesInRange judge them together. False makes Ok stop.
bool BBR_Options::TypedInRange() {
  // Reads the caption from the screen, so the name is in the language shown. A missing label gives
  // an empty name instead of a failure.
  const auto named = [this](const char* name) {
    const QLabel* label = findChild<QLabel*>(QString::fromUtf8(name));
    return label != nullptr ? label->text().trimmed().toStdString() : std::string();
  };
  // The property electricity as a share of the use, or in kWh/m² a year.
  bool percent = false;
  // Both buttons carry the same name, so the one for percent is found by its index. If it were
  // absent, `percent` would stay false and the range per area would apply.
  for (const QRadioButton* option : findChildren<QRadioButton*>(QStringLiteral("BuilElOption")))
    if (option->property("Index").toInt() == 1) percent = option->isChecked();
  const RangedField property = percent ? RangedField::PropertyElectricityShare : RangedField::RegulationEnergyPerArea;
  // Ties each box to its range and to the label that names it. The first three share `property`,
  // so the same typed number is judged as a share or as energy per area depending on the chosen
  // option. A new number box needs an entry here, or Ok takes it unchecked.
  const std::pair<const char*, std::pair<RangedField, std::string>> entries[] = {
      {"BuilLightEl", {property, named("BuilLightElLabel")}},
      {"BuilAuxEl", {property, named("BuilAuxElLabel")}},
      {"BuilXtraEl", {property, named("BuilXtraElLabel")}},
      {"AirFlowVal", {RangedField::AirFlow, named("AirFlowSelLabel")}},
      {"AirFlowVal_DVUT", {RangedField::AirFlow, named("Label9")}},
      {"MyCool", {RangedField::RegulationEnergyPerArea, named("Label2")}},
      {"InstalledPower", {RangedField::SupplyPower, named("InstalledPowerLabel")}},
      {"BenVersion", {RangedField::RuleVersion, named("Label5")}},
      {"Primärenergifaktor_Text", {RangedField::GeographicFactor, named("PrimärenergifaktorLabel")}}};
  // isVisibleTo(this) asks whether the box itself is hidden within the window, whatever the state
  // of the window on screen.
  std::vector<RangedBox> boxes;
  // Only the boxes of the chosen version and options: a hidden one shows no value of its own.
  for (const auto& [name, field] : entries)
    if (auto* box = findChild<QLineEdit*>(QString::fromUtf8(name)); box != nullptr && box->isVisibleTo(this))
      boxes.emplace_back(box, field.first, field.second);
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

// Checks, saves, recalculates, updates the sheets and closes, in that order. If a step inside Run
// throws, the steps after it are skipped and the error is reported, but the window still closes.
void BBR_Options::Ok_Button_Click() {
  // Returns before the logic has taken anything over, so the window stays open with the typed
  // values for correction.
  if (loaded_ && !TypedInRange()) return;
  if (loaded_) {
    Run([&] {
      // Must come first: the recalculations and the version read below are to follow the settings
      // just accepted.
      logic_.Ok_Click();
      // Calls the method by its name, so it has to remain a slot or be marked Q_INVOKABLE, and a
      // renaming is noticed at run time rather than by the compiler. In the same thread the call
      // runs at once, before the sheets are filled. Without a result window it is left out.
      if (auto* res = ResultWindow()) QMetaObject::invokeMethod(res, "BBR_Calc");
      // The link may be empty, and calling an empty function would throw, so it is tested first.
      if (const auto& solar = runDriverLinks().SolarCellsRunAll) solar();
      // An open result sheet follows the settings: filled anew within its versions (the sheet of
      // the versions before 25 loads again); when the version leaves them it is closed and the
      // sheet of the new version opens in its place.
      const Integer version = RegulationCheck().Version;
      // Exactly one of the three flags is true for any version: 24 gives sheet13, 25 and 28 give
      // sheet25, and 29 gives sheet29. New limits must keep them free of gaps and overlaps.
      const bool sheet13 = version < 25;
      const bool sheet25 = version >= 25 && version <= 28;
      const bool sheet29 = version >= 29;
      // Stays false when no sheet had to be closed, so Ok does not open a sheet the user had not
      // opened. Going from version 25 to 29 with the 25 sheet open closes it, sets this and opens
      // the 29 sheet.
      bool swapped = false;
      if (BBRText13* sheet = BBRText13::Loaded()) {
        if (sheet13) {
          sheet->Form_Load();
          sheet->raise();
        } else {
          sheet->close();
          swapped = true;
        }
      }
      if (BBRText25* sheet = BBRText25::Loaded()) {
        if (sheet25) {
          sheet->FillData();
          sheet->raise();
        } else {
          sheet->close();
          swapped = true;
        }
      }
      if (BBRText29* sheet = BBRText29::Loaded()) {
        if (sheet29) {
          sheet->FillData();
          sheet->raise();
        } else {
          sheet->close();
          swapped = true;
        }
      }
      // Opening waits until the three checks are done, so a sheet opened here is not met by them
      // and filled a second time. As the flags exclude each other, one sheet at most is opened.
      if (swapped && sheet13) BBRText13::ShowModeless();
      if (swapped && sheet25) BBRText25::ShowModeless();
      if (swapped && sheet29) BBRText29::ShowModeless();
    });
  }
  close();
}

// Leaves without calling Ok_Click; the unloading is done in closeEvent as for every other way of
// closing.
void BBR_Options::Cancel_Button_Click() { close(); }

// The flag is set before Form_Unload runs, so a further close event, even one raised during the
// unloading, does not unload twice.
void BBR_Options::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    Run([] { BBR_Options_Dialog::Form_Unload(); });
  }
  QDialog::closeEvent(event);
}

// Returns the visible window if there is one, with its unsaved entries untouched, or else a new
// one. The result is nullptr when loading failed; the window was not shown then and is deleted
// directly.
BBR_Options* BBR_Options::ShowModeless() {
  BBR_Options* window = OpenOptionsWindow();
  if (window == nullptr) {
    window = new BBR_Options(MainWindow());
    if (!window->Loaded()) {
      delete window;
      return nullptr;
    }
  }
  // Comes before the measuring below, which needs the widths the captions really get in the shown
  // window.
  window->show();
  window->raise();
  window->activateWindow();
  // A grid gives word-wrapped captions their rows' heights before their widths: each row takes
  // the lines its captions need at the widths they got.
  if (auto* grid = window->findChild<QGridLayout*>()) {
    // Forces a pending layout to be carried out now, so the widths and cell heights read in the
    // loop are real ones.
    grid->activate();
    bool grown = false;
    for (int i = 0; i < grid->count(); ++i) {
      auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
      if (label == nullptr || !label->wordWrap()) continue;
      // Compares the height the text needs at its present width with the height of its cell. A
      // caption that needs 34 pixels in a cell of 18 raises the row to 34; one that fits is left
      // alone. Labels over several rows are skipped, since their need belongs to no single row.
      const int need = label->heightForWidth(label->width());
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(i, &row, &column, &rows, &columns);
      if (rows != 1 || need <= grid->cellRect(row, column).height()) continue;
      grid->setRowMinimumHeight(row, need);
      // Holds this caption's own need even if another one in the same row sets a lower row minimum
      // afterwards, as the three electricity captions could.
      label->setMinimumHeight(need);
      grown = true;
    }
    // The cached size hints are dropped first so that the new minimums count. The window grows but
    // does not shrink: at 700 by 500 with a hint of 650 by 560 it becomes 700 by 560. The last
    // activate spreads the new size over the rows.
    if (grown) {
      window->layout()->invalidate();
      window->layout()->activate();
      window->resize(window->size().expandedTo(window->sizeHint()));
      window->layout()->activate();
    }
  }
  return window;
}

}  // namespace qn7::gui

#include "moc_bbr_options_form.cpp"
