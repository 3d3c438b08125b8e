/*
 * Lets the user pick a project file through coupled drive, folder and file lists and hands the
 * chosen place to ManualSave or ManualLoad. Form_Load puts the remembered place into the controls,
 * and ManualPlaceOf collects it from them again for both actions. The window closes itself only
 * when the action reports success, and closing also deletes it, so callers find it through Loaded
 * instead of keeping a pointer.
 */
#include "gui/dialogs/common/manual_save_and_store_window.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/manual_load_save.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

// The window hints leave out the close button, so the title bar offers only minimizing, and Cancel
// is the visible way out.
ManualSaveandStore::ManualSaveandStore(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
  // Loaded searches the window registry for this same name, so the two must stay equal.
  setObjectName("ManualSaveandStore");
  setWindowTitle(TextByLanguage("Manuell Lagra / Spara", "Manual store / save"));
  // ShowModeless creates the window with new and nobody deletes it by hand; this attribute frees
  // it on closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  SizeTwips(this, 9315, 7335);
  Label1 = MakeLabel(this, "Label1", "Diskar", 9211);
  PlaceTwips(Label1, {600, 360, 2400, 240});
  Drive1 = NamedControl(new DriveListBox(this), "Drive1");
  PlaceTwips(Drive1, {600, 600, 7935, 315});
  Label2 = MakeLabel(this, "Label2", "Mappar", 9212);
  PlaceTwips(Label2, {600, 1080, 2400, 240});
  Dir1 = NamedControl(new DirListBox(this), "Dir1");
  PlaceTwips(Dir1, {600, 1320, 7935, 1665});
  Label3 = MakeLabel(this, "Label3", "Filer", 1121);
  PlaceTwips(Label3, {600, 3120, 2400, 240});
  File1 = NamedControl(new FileListBox(this), "File1");
  PlaceTwips(File1, {600, 3480, 8055, 2040});
  Label4 = MakeLabel(this, "Label4", "Filnamn", 9213);
  PlaceTwips(Label4, {600, 5760, 2400, 240});
  Text1 = NamedControl(new QLineEdit(this), "Text1");
  PlaceTwips(Text1, {600, 6000, 7935, 285});
  Save = MakeButton(this, "Save", "Spara", -1, 36);
  PlaceTwips(Save, {600, 6480, 1815, 495});
  Load = MakeButton(this, "Load", "Hämta", -1, 7094);
  PlaceTwips(Load, {2640, 6480, 1815, 495});
  Clera_memory = MakeButton(this, "Clera_memory", "Clear memory ", -1, 9214);
  PlaceTwips(Clera_memory, {4680, 6480, 1935, 495});
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 287);
  PlaceTwips(Cancel, {6840, 6480, 1815, 495});

  // Made before Form_Load runs, so the lists are already coupled when the remembered place is put
  // into them.
  coupling_ = new CoupledLists(Drive1, Dir1, File1, this);
  connect(File1, &QListWidget::itemClicked, this, &ManualSaveandStore::File1_Click);
  connect(Save, &QPushButton::clicked, this, &ManualSaveandStore::Save_Click);
  connect(Load, &QPushButton::clicked, this, &ManualSaveandStore::Load_Click);
  // Acts at once and leaves the window open, unlike a successful save or load.
  connect(Clera_memory, &QPushButton::clicked, this, [] { ClearFileDialogMemory(); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

// A closed window can stay in memory until the event loop deletes it. The visibility test keeps
// such a window from being taken for an open one.
ManualSaveandStore* ManualSaveandStore::Loaded() {
  auto* open = qobject_cast<ManualSaveandStore*>(WindowRegistry::Instance().Find("ManualSaveandStore"));
  return open != nullptr && open->isVisible() ? open : nullptr;
}

ManualSaveandStore* ManualSaveandStore::ShowModeless() {
  ManualSaveandStore* open = Loaded();
  if (open == nullptr) open = new ManualSaveandStore(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

// Goes from drive to folder to file list, so each narrower setting is made last and stands
// whatever the wider ones put there. An empty remembered field leaves its control as it is, except
// the folder, which gets a default.
void ManualSaveandStore::Form_Load() {
  TranslateForm(this);
  const ManualFileMemory& memory = manualFileMemory();
  Drive1->Refresh();
  if (!memory.Drive.empty()) Drive1->ShowDrive(QString::fromStdString(memory.Drive));
  // Without a remembered place the lists start in the working folder.
  Dir1->SetPath(memory.Folder.empty() ? QDir::currentPath() : QString::fromStdString(memory.Folder));
  if (!memory.ListFolder.empty()) File1->SetPath(QString::fromStdString(memory.ListFolder));
  if (!memory.FileName.empty()) Text1->setText(QString::fromStdString(memory.FileName));
}

void ManualSaveandStore::File1_Click() {
  // Without a current row the name box keeps its text. Otherwise the name is built from the folder
  // the file list shows, which need not be the one selected in Dir1.
  if (QListWidgetItem* item = File1->currentItem())
    Text1->setText(QString::fromStdString(ManualFileName(File1->Path().toStdString(), item->text().toStdString())));
}

namespace {
// The values are matched by position, so their order must follow the fields of ManualFileMemory:
// drive, folder, the file list's folder, file name. The name comes from the box, so one typed by
// hand counts as much as one clicked.
ManualFileMemory ManualPlaceOf(const ManualSaveandStore& w) {
  return {w.Drive1->Drive().toStdString(), w.Dir1->Path().toStdString(), w.File1->Path().toStdString(),
          w.Text1->text().toStdString()};
}
}  // namespace

void ManualSaveandStore::Save_Click() {
  // When the result is false the window stays open with the chosen place intact, so the user can
  // change it and try again.
  if (ManualSave(ManualPlaceOf(*this))) close();
}

void ManualSaveandStore::Load_Click() {
  if (ManualLoad(ManualPlaceOf(*this))) close();
}

}  // namespace qn7::gui

#include "moc_manual_save_and_store_window.cpp"
