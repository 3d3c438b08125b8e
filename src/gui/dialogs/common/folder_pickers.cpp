/*
 * Builds two windows that let the user browse drives, folders and files, with CoupledLists keeping
 * the three lists in step. In Filesearch a folder change refilters the file list, switches the OK
 * button and refreshes captions; OK then writes the folder to the climate address and makes it the
 * current folder. In FileFetcher each folder or mask change writes the folder into a text box, and
 * the buttons only close the window. Both start in the process's current folder.
 */
#include "gui/dialogs/common/folder_pickers.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/app_state.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "platform/form_access.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {

// The three lists side by side under their headings.
void LayOutLists(QGridLayout* grid, QWidget* driveHeading, DriveListBox* drive, QWidget* dirHeading, DirListBox* dir,
                 QWidget* fileHeading, FileListBox* files) {
  // A null heading leaves its cell empty, as FileFetcher does with all three. The file list starts
  // in row 1 and spans three rows, so it ends level with the folder list in row 3.
  if (driveHeading) grid->addWidget(driveHeading, 0, 0);
  grid->addWidget(drive, 1, 0);
  if (dirHeading) grid->addWidget(dirHeading, 2, 0);
  grid->addWidget(dir, 3, 0);
  if (fileHeading) grid->addWidget(fileHeading, 0, 1);
  grid->addWidget(files, 1, 1, 3, 1);
  dir->setMinimumSize(240, 200);
  files->setMinimumSize(200, 200);
}

}  // namespace

// ---- Filesearch -----------------------------------------------------------------------------

Filesearch::Filesearch(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Filesearch");
  InfoText = MakeLabel(this, "InfoText", "Var finns klimatfiler");
  SetTextNumber(InfoText, 1123);
  disknamn = MakeLabel(this, "disknamn", "&Disk enhet");
  SetTextNumber(disknamn, 1124);
  bibnamn = MakeLabel(this, "bibnamn", "&Bibliotek");
  SetTextNumber(bibnamn, 1125);
  filtext = MakeLabel(this, "filtext", "Filer");
  SetTextNumber(filtext, 1121);
  Res = MakeLabel(this, "Res", "res");
  Drivex = NamedControl(new DriveListBox(this), "Drivex");
  disknamn->setBuddy(Drivex);
  Dirx = NamedControl(new DirListBox(this), "Dirx");
  bibnamn->setBuddy(Dirx);
  Filex = NamedControl(new FileListBox(this), "Filex");
  Filter = NamedControl(new QLineEdit("*.*", this), "Filter");
  Mode = NamedControl(new QLineEdit("0", this), "Mode");
  okbutt = MakeButton(this, "okbutt", "&OK");
  SetTextNumber(okbutt, 286);
  New = MakeButton(this, "New", "&Ny Fil");
  SetTextNumber(New, 1119);
  slutabutt = MakeButton(this, "slutabutt", "&AVSLUTA QN7");
  SetTextNumber(slutabutt, 1120);
  new CoupledLists(Drivex, Dirx, Filex, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(InfoText);
  auto* grid = new QGridLayout;
  LayOutLists(grid, disknamn, Drivex, bibnamn, Dirx, filtext, Filex);
  layout->addLayout(grid, 1);
  auto* fields = new QHBoxLayout;
  fields->addWidget(Filter);
  fields->addWidget(Mode);
  fields->addWidget(Res, 1);
  layout->addLayout(fields);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(okbutt);
  buttons->addWidget(New);
  buttons->addStretch(1);
  buttons->addWidget(slutabutt);
  layout->addLayout(buttons);

  // Set before the connect below, so a change signalled by this call does not run Dirx_Change.
  // Form_Load sets the OK button for the start folder instead, when the window is first shown.
  Dirx->SetPath(QDir::currentPath());
  // The coupling has pointed the file list at the folder; the mask of Filter comes with it, so
  // an edited mask counts from the next folder or drive change.
  connect(Dirx, &DirListBox::PathChanged, this, [this] { Dirx_Change(); });
  connect(okbutt, &QPushButton::clicked, this, &Filesearch::okbutt_Click);
  connect(New, &QPushButton::clicked, this, &Filesearch::New_Click);
  connect(slutabutt, &QPushButton::clicked, this, &Filesearch::slutabutt_Click);
}

void Filesearch::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt sends a show event each time the window appears again, so the flag keeps translation and
  // centring to the first one; a window the user has moved is not centred again.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
}

void Filesearch::Form_Load() {
  TranslateForm(this, "en");
  CenterForm(0, this);
  okbutt->setEnabled(Filex->count() > 0);
}

void Filesearch::Dirx_Change() {
  // Mask and path are both set before the count is read, so OK is enabled only if the new folder
  // holds at least one file that passes the mask.
  Filex->SetPattern(Filter->text());
  Filex->SetPath(Dirx->Path());
  okbutt->setEnabled(Filex->count() > 0);
  RefreshCaptions();
}

void Filesearch::RefreshCaptions() {
  // Mode is a text box used as a switch. It starts at "0"; the text "1", with or without spaces
  // around it, leaves the captions alone.
  if (Mode->text().trimmed() == QLatin1String("1")) return;
  // The captions a project activation gives the main and the result window.
  const AppState& s = appState();
  // Find gives null when there is no main window to be found, and then only Res is updated.
  if (FormAccess* main = Forms().Find(kMainWindowFormName)) main->SetCaption(ControlId(""), "QN7 2017");
  Res->setText(QString::fromStdString(s.ResultCaptionPrefix + s.Ps_ProjectFileName));
}

void Filesearch::okbutt_Click() {
  // The folder shown in Dirx is what counts; a file selected in Filex plays no part.
  const std::string folder = Dirx->Path().toStdString();
  popt().Adress().Climate().Dir = folder;
  try {
    ChDir(folder);
  } catch (const RuntimeError&) {
    // The climate folder is stored; only the current folder stays where it was.
  }
  close();
}

// Closes without touching the stored climate folder or the current folder.
void Filesearch::New_Click() { close(); }

void Filesearch::slutabutt_Click() { MainWindowEndProgram(); }

// ---- FileFetcher ----------------------------------------------------------------------------

FileFetcher::FileFetcher(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("FileFetcher");
  Drive = NamedControl(new DriveListBox(this), "Drive");
  Dir = NamedControl(new DirListBox(this), "Dir");
  FileList = NamedControl(new FileListBox(this), "FileList");
  mask = NamedControl(new QLineEdit("*.*", this), "mask");
  OutPuts = NamedControl(new QLineEdit(this), "OutPuts");
  Inputs = NamedControl(new QLineEdit(this), "Inputs");
  ok = MakeButton(this, "ok", ByLanguage("Ok", "OK"));
  cancel = MakeButton(this, "cancel", ByLanguage("Avbryt", "Cancel"));
  new CoupledLists(Drive, Dir, FileList, this);

  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  LayOutLists(grid, nullptr, Drive, nullptr, Dir, nullptr, FileList);
  layout->addLayout(grid, 1);
  layout->addWidget(mask);
  layout->addWidget(OutPuts);
  layout->addWidget(Inputs);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Connected before the SetPath below, the other way round from Filesearch, so a path change
  // signalled by that call already reaches OutPuts.
  connect(Dir, &DirListBox::PathChanged, this, [this](const QString& folder) { OutPuts->setText(folder); });
  connect(mask, &QLineEdit::textChanged, this, &FileFetcher::mask_Change);
  connect(ok, &QPushButton::clicked, this, &FileFetcher::ok_Click);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  Dir->SetPath(QDir::currentPath());
}

// Runs on every change of the mask text, so the list follows the typing, whereas Filesearch waits
// for the next folder change. OutPuts is set back to the folder, which overwrites anything typed
// there.
void FileFetcher::mask_Change() {
  FileList->SetPattern(mask->text());
  FileList->SetPath(Dir->Path());
  OutPuts->setText(Dir->Path());
}

void FileFetcher::ok_Click() {
  // The window knows three requests ("OptionForm.DirText(0)" to "(2)"), yet hands the folder it
  // shows to none of them: OK only closes, whatever the request.
  close();
}

}  // namespace qn7::gui

#include "moc_folder_pickers.cpp"
