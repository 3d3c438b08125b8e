/*
 * Builds the update window in code and leaves the check itself to free functions that reach the
 * controls through a QtFormAccess. ShowModeless creates and shows the window, then runs Form_Load,
 * which fills data_. The handlers for the release buttons and the log list work on that same
 * data_, so they depend on the load having run. A one-shot timer can close the window.
 */
#include "gui/dialogs/common/update_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

// Pairs of the Swedish caption and its English text. The Swedish side has to match the captions
// set in the constructor and the title, letter for letter, or there is nothing to pair it with.
constexpr CaptionPair kUpdateEnglish[] = {
    {"Kontroll av uppdateringar", "Check for updates"},
    {"Programmets version", "This program"},
    {"Senaste tillgängliga version", "Latest available version"},
    {"Upplaga", "Edition"},
    {"Datum", "Date"},
    {"Programmet är den senaste utgåvan", "The program is the latest release"},
    {"Uppgradera eller nedgradera till nedanstående version", "Upgrade or downgrade to the version below"},
    {"Uppdateringar", "Updates"},
    {"Avbryt", "Cancel"},
};

}  // namespace

CheckUpdate::CheckUpdate(QWidget* parent) : QDialog(parent) {
  setObjectName("CheckUpdate");
  setWindowTitle(QString::fromUtf8("Kontroll av uppdateringar"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  // The position is the Label index. The empty entries are the value cells, such as 5 and 8 for
  // the version of this program and of the latest release, and they stay blank until the load.
  static constexpr const char* kCaptions[14] = {"Programmets version", "Senaste tillgängliga version", "Version",
                                                "Upplaga", "Revision", "", "", "", "", "", "", "Datum", "", ""};
  for (int i = 0; i < 14; ++i)
    Label[static_cast<std::size_t>(i)] = NamedControl(new QLabel(QString::fromUtf8(kCaptions[i]), this), "Label", i);
  auto* grid = new QGridLayout;
  grid->addWidget(Label[0], 0, 1);
  grid->addWidget(Label[1], 0, 2);
  // Rows version, edition, revision and date: title, this program, latest release.
  const int rows[4][3] = {{2, 5, 8}, {3, 6, 9}, {4, 7, 10}, {11, 12, 13}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) grid->addWidget(Label[static_cast<std::size_t>(rows[r][c])], r + 1, c);

  INfolab = NamedControl(new QLabel(QString::fromUtf8("Programmet är den senaste utgåvan"), this), "INfolab");
  Label1 = NamedControl(new QLabel(QString::fromUtf8("Uppgradera eller nedgradera till nedanstående version"), this),
                        "Label1");
  auto* offers = new QGridLayout;
  for (int i = 0; i < kMaxOfferedReleases; ++i) {
    QPushButton* button = MakeButton(this, "Command1", "", i);
    // Nothing is offered before the site has named a release.
    button->setVisible(false);
    Command1[static_cast<std::size_t>(i)] = button;
    // Ten buttons to a column, filled downwards: button 23 lands in row 3 of column 2.
    offers->addWidget(button, i % 10, i / 10);
    connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  Label2 = NamedControl(new QLabel("Uppdateringar", this), "Label2");
  ListOfUpdate = NamedControl(new QListWidget(this), "ListOfUpdate");
  SelectedUnit = NamedControl(new QLabel(this), "SelectedUnit");
  SelectedUnit->setWordWrap(true);
  SelectedUnit->setMinimumHeight(60);
  SelectedUnit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  Timer1 = NamedControl(new QTimer(this), "Timer1");
  // Once started, the timer fires a single time after 10 ms, from the event loop, so the handler
  // that started it has returned before the window closes.
  Timer1->setInterval(10);
  Timer1->setSingleShot(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(INfolab);
  layout->addWidget(Label1);
  layout->addLayout(offers);
  layout->addWidget(Label2);
  layout->addWidget(ListOfUpdate, 1);
  layout->addWidget(SelectedUnit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);
  resize(560, 640);

  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(Timer1, &QTimer::timeout, this, &CheckUpdate::Timer1_Timer);
  // This signal follows the current row, so the arrow keys update the text as a mouse click does.
  connect(ListOfUpdate, &QListWidget::currentRowChanged, this, &CheckUpdate::ListOfUpdate_Click);
  // Comes after the controls are made, since it works on the captions they already carry.
  ShowCaptionsInEnglish(this, kUpdateEnglish);
  RegisterWindow(this);
}

CheckUpdate* CheckUpdate::ShowModeless() {
  if (auto* open = qobject_cast<CheckUpdate*>(WindowRegistry::Instance().Find("CheckUpdate"))) {
    open->show();
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* window = new CheckUpdate(MainWindow());
  // Shown before the load, so the window is already open while the check runs.
  window->show();
  window->Form_Load();
  return window;
}

void CheckUpdate::Form_Load() {
  // The form access lives for this one call; what must last between events is kept in data_.
  QtFormAccess form(this);
  CheckUpdate_Form_Load(form, data_);
}

void CheckUpdate::Command1_Click(int index) {
  QtFormAccess form(this);
  CheckUpdate_Command1_Click(form, data_, index);
}

void CheckUpdate::ListOfUpdate_Click() {
  QtFormAccess form(this);
  qn7::ListOfUpdate_Click(form, data_.Log);
}

// With WA_DeleteOnClose this also ends the window and its data_.
void CheckUpdate::Timer1_Timer() { close(); }

}  // namespace qn7::gui

#include "moc_update_windows.cpp"
