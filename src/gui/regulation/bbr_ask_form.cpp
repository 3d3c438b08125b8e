/*
 * Asks the user, in a modal dialog, for the regulation climate zone in two zonings and leaves the
 * answer in two integers that belong to the caller. The constructor builds the controls,
 * translates them and hands them to logic_ through form_ for loading. After that each chosen zone
 * goes to the logic as a zero-based index, and Ok or Skip lets the logic finish before the dialog
 * ends. InstallClimateZoneQuestion hands the climate loader a callback that runs one such dialog
 * per question.
 */
#include "gui/regulation/bbr_ask_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/window_registry.h"
#include "model/climate/climate_loader.h"

namespace qn7::gui {

namespace {

// The Swedish side repeats the window title and the captions set in Build letter for letter, so a
// caption changed there needs the same change here.
constexpr CaptionPair kAskEnglish[] = {
    {"Välj tillhörande zon för BBR beräkning", "Choose the zone for the BBR calculation"},
    {"Zonindelning enligt BBR 2008", "Zones by BBR 2008"},
    {"Zonindelning enligt BBR 2006", "Zones by BBR 2006"},
    {"ZON 1", "ZONE 1"},
    {"ZON 2", "ZONE 2"},
    {"ZON 3", "ZONE 3"},
    {"Spara dessa inställningar i klimatfilen", "Save these settings in the climate file"},
    {"Hoppa över", "Skip"},
    {"Ok", "OK"},
    {"Om zontillhörighet inte finns i klimatfilen fråga efter den vid laddning av klimatfil",
     "Ask for the zone when a climate file that does not hold it is loaded"},
};

// Options of one frame share their object name and are told apart by the "Index" property. The
// index counts from 0 and the caption from 1, so index 2 reads "ZON 3". The left edge is measured
// inside the frame, as the frame is the parent.
QRadioButton* AskOption(QGroupBox* frame, const char* name, int index, double left) {
  auto* option = new QRadioButton(QStringLiteral("ZON %1").arg(index + 1), frame);
  option->setObjectName(QString::fromUtf8(name));
  option->setProperty("Index", index);
  PlaceTwips(option, left, 300, 1200, 255);
  return option;
}

}  // namespace

// Both integers must outlive the window, since the logic is tied to them.
BBRASK_Form::BBRASK_Form(Integer& zone2006, Integer& zone2008, QWidget* parent)
    : QDialog(parent), logic_(zone2006, zone2008) {
  setObjectName(QString::fromUtf8(kBbrAskFormName));
  setWindowTitle(QString::fromUtf8("Välj tillhörande zon för BBR beräkning"));
  // InstallClimateZoneQuestion creates the window on the stack, where a deletion on close would
  // free memory that was not allocated with new.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setModal(true);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  ShowCaptionsInEnglish(this, kAskEnglish);
  RegisterWindow(this);
  // Loading comes last because it works on the finished controls. The toggle signals are connected
  // by then, so an option checked during loading also reaches the click handlers.
  logic_.Form_Load(*form_);
}

BBRASK_Form::~BBRASK_Form() = default;

void BBRASK_Form::Build() {
  PlaceTwips(this, 0, 0, 9000, 3240);
  BBR2008 = new QGroupBox(QStringLiteral("Zonindelning enligt BBR 2008"), this);
  BBR2008->setObjectName(QStringLiteral("BBR2008"));
  PlaceTwips(BBR2008, 240, 120, 8520, 700);
  // The ids given to the group are the option indices 0 to 2, which idToggled passes on as the
  // zone index.
  auto* group2008 = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    BBR2008_Option[static_cast<std::size_t>(i)] = AskOption(BBR2008, "BBR2008_Option", i, 240 + 1800 * i);
    group2008->addButton(BBR2008_Option[static_cast<std::size_t>(i)], i);
  }
  BBR2006 = new QGroupBox(QStringLiteral("Zonindelning enligt BBR 2006"), this);
  BBR2006->setObjectName(QStringLiteral("BBR2006"));
  PlaceTwips(BBR2006, 240, 960, 8520, 700);
  auto* group2006 = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    BBR2006_Option[static_cast<std::size_t>(i)] = AskOption(BBR2006, "BBR2006_Option", i, 240 + 1800 * i);
    group2006->addButton(BBR2006_Option[static_cast<std::size_t>(i)], i);
  }
  Command1 = new QPushButton(QStringLiteral("Spara dessa inställningar i klimatfilen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setEnabled(false);
  PlaceTwips(Command1, 240, 1800, 4320, 375);
  Command3 = new QPushButton(QString::fromUtf8("Hoppa över"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  PlaceTwips(Command3, 4800, 1800, 1800, 375);
  Command2 = new QPushButton(QStringLiteral("Ok"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  PlaceTwips(Command2, 6960, 1800, 1800, 375);
  // Buttons in a QDialog are auto-default, so without this the Enter key could press one of them.
  for (QPushButton* b : {Command1, Command3, Command2}) b->setAutoDefault(false);
  BBRZon = new QCheckBox(
      QString::fromUtf8("Om zontillhörighet inte finns i klimatfilen fråga efter den vid laddning av klimatfil"), this);
  BBRZon->setObjectName(QStringLiteral("BBRZon"));
  PlaceTwips(BBRZon, 240, 2400, 8520, 480);

  // A change of option signals twice, once for the button going off and once for the one going on.
  // From ZON 1 to ZON 3 that is (0, false) and (2, true), and just the second one is a choice.
  connect(group2008, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) logic_.BBR2008_Option_Click(static_cast<Integer>(id));
  });
  connect(group2006, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) logic_.BBR2006_Option_Click(static_cast<Integer>(id));
  });
  // The logic runs before accept() so that its work is done when exec() returns to the loader.
  connect(Command2, &QPushButton::clicked, this, [this] {
    logic_.Command2_Click(*form_);
    accept();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    logic_.Command3_Click();
    reject();
  });
}

// The result of exec() is ignored: what the loader gets back is what the logic wrote into the two
// references. Since exec() blocks, the loader goes on after the window has ended.
void InstallClimateZoneQuestion() {
  setClimateZoneQuestion([](Integer& zone2006, Integer& zone2008) {
    BBRASK_Form window(zone2006, zone2008, MainWindow());
    window.exec();
  });
}

}  // namespace qn7::gui

#include "moc_bbr_ask_form.cpp"
