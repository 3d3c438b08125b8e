/*
 * Puts a window over the core object viewer_: the list and the buttons hand it the selected row,
 * and the window redraws from viewer_.Lines when the core reports a change. Build creates the
 * controls, Form_Load fills them, and the button handlers run their core calls inside RunReported.
 * While viewer_.GStL is set, closing or deleting the window goes through Avbryt_Click, so
 * whichever way it ends the core gets to drop its changes.
 */
#include "gui/dialogs/loads/schedules/schema_viewer.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <string>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace schema_viewer_window {

constexpr Integer kNotAvailableText = 9780;
constexpr Integer kOkText = 16;
constexpr Integer kCancelText = 15;
constexpr int kClientWidth = 8640;
constexpr int kClientHeight = 5115;

QString T(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }

}  // namespace schema_viewer_window

// Form_Load translates the controls and Draw fills SchemaLista, so Build has to have created them
// before the form is loaded.
Schema_Viewer::Schema_Viewer(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kSchemaViewerName, "Schema");
  SetTextNumber(this, kScheduleViewerCaptionText);
  Build();
  LoadForm();
}

Schema_Viewer::~Schema_Viewer() {
  // Deleted without being closed: the second editor must not outlive the copy it shows.
  if (viewer_.GStL) RunReported([this] { viewer_.Avbryt_Click(); });
  ForgetInstance();
}

void Schema_Viewer::Build() {
  using namespace schema_viewer_window;
  resize(LayoutPixels(kClientWidth), LayoutPixels(kClientHeight));
  SchemaListaNamn = MakeLabel(this, "SchemaListaNamn", "Aktuella schema", kScheduleViewerHeadingText);
  PlaceTwips(SchemaListaNamn, 600, 360, 1935, 255);
  SchemaLista = NamedControl(new QListWidget(this), "SchemaLista");
  SchemaLista->setSelectionMode(QAbstractItemView::SingleSelection);
  PlaceTwips(SchemaLista, 600, 600, 4575, 2985);
  View_ = MakeButton(this, "View_", "Visa", -1, kScheduleViewerViewText);
  PlaceTwips(View_, 5520, 600, 1215, 375);
  Delete_ = MakeButton(this, "Delete_", "Ta bort", -1, kScheduleViewerRemoveButtonText);
  PlaceTwips(Delete_, 5520, 1080, 1215, 375);
  Command3 = MakeButton(this, "Command3", "Ta bort alla", -1, kScheduleViewerRemoveAllText);
  PlaceTwips(Command3, 720, 4200, 2295, 375);
  Ok = MakeButton(this, "Ok", "Ok", -1, kOkText);
  PlaceTwips(Ok, 6120, 4320, 975, 375);
  Avbryt = MakeButton(this, "Avbryt", "Avbryt", -1, kCancelText);
  PlaceTwips(Avbryt, 7200, 4320, 975, 375);
  // Both stay hidden until ShowButtons finds viewer_.ButtonsVisible set, which it checks on a
  // change of selection and on activation.
  View_->hide();
  Delete_->hide();

  // The focus alone gives the list a current line without selecting it: only a selected line
  // counts.
  connect(SchemaLista, &QListWidget::itemSelectionChanged, this, [this] {
    // The core sees the click first because ShowButtons reads its ButtonsVisible. A cleared
    // selection arrives here too, as row -1.
    RunReported([&] {
      viewer_.SchemaLista_Click(SelectedLine());
      ShowButtons();
    });
  });
  connect(View_, &QPushButton::clicked, this, [this] { RunReported([&] { viewer_.View_Click(SelectedLine()); }); });
  connect(Delete_, &QPushButton::clicked, this, [this] {
    RunReported([&] {
      // The list is rebuilt only when the core answers true; otherwise it keeps its lines and
      // selection.
      if (viewer_.Delete_Click(SelectedLine())) Draw();
    });
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    RunReported([&] {
      if (viewer_.Command3_Click()) Draw();
    });
  });
  connect(Ok, &QPushButton::clicked, this, [this] {
    RunReported([&] { viewer_.Ok_Click(); });
    // Closing leads to closeEvent, which calls Avbryt_Click only if GStL is still set after
    // Ok_Click.
    close();
  });
  connect(Avbryt, &QPushButton::clicked, this, [this] {
    RunReported([&] { viewer_.Avbryt_Click(); });
    close();
  });
}

void Schema_Viewer::Form_Load() {
  using namespace schema_viewer_window;
  TranslateForm(this);
  viewer_.Form_Load();
  Draw();
}

// Items are added in the order of viewer_.Lines, so a list row is also the index of its line;
// sorting the widget would make SelectedLine point the core at the wrong schedule.
void Schema_Viewer::Draw() {
  RunReported([this] {
    viewer_.Draw();
    // A rebuilt list has no selection; the buttons stay as the last click left them.
    const QSignalBlocker quiet(SchemaLista);
    SchemaLista->clear();
    for (const std::string& line : viewer_.Lines) SchemaLista->addItem(QString::fromStdString(line));
  });
}

int Schema_Viewer::SelectedLine() const {
  const QList<QListWidgetItem*> selected = SchemaLista->selectedItems();
  return selected.isEmpty() ? -1 : SchemaLista->row(selected.front());
}

void Schema_Viewer::ShowButtons() {
  using namespace schema_viewer_window;
  View_->setVisible(viewer_.ButtonsVisible);
  Delete_->setVisible(viewer_.ButtonsVisible);
  // The second schedule editor's window is installed by its own subsystem.
  const bool editor = static_cast<bool>(scheduleViewerLinks().ShowSecondEditor);
  // Without an installed editor the button remains visible but greyed, with the reason as its tool
  // tip. An empty tip clears that reason once the link exists.
  View_->setEnabled(editor);
  View_->setToolTip(editor ? QString() : T(kNotAvailableText));
}

bool Schema_Viewer::event(QEvent* e) {
  // Activation comes again when the user returns from another window, so the buttons are brought
  // up to date then as well.
  if (e->type() == QEvent::WindowActivate) RunReported([this] { Form_Activate(); });
  return QDialog::event(e);
}

void Schema_Viewer::Form_Activate() {
  ShowButtons();
  SetActiveForm(this);
}

void Schema_Viewer::closeEvent(QCloseEvent* e) {
  // Closed by its frame: nothing adopted, as with Avbryt.
  if (viewer_.GStL) RunReported([this] { viewer_.Avbryt_Click(); });
  QDialog::closeEvent(e);
}

void RegisterSchemaViewerMenuCommand() {
  RegisterMenuCommand("MnuSchema", [] { Schema_Viewer::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_schema_viewer.cpp"
