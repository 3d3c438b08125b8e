#include "gui/dialogs/common/restore_old_runs_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace restore_runs_window {

constexpr CaptionPair kRestoreEnglish[] = {
    {"Återställning av tidigare körningar", "Restoring earlier runs"},
    {"Antal dagar som körningar ska sparas", "Number of days runs are kept"},
    {"Spara", "Save"},
    {"Återställ till körning från tid ....", "Restore the run from the time ...."},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
    {"Läs in fil från version 2016-2-1", "Read a file of version 2016-2-1"},
    {"Läs in fil från version 2016-12-2", "Read a file of version 2016-12-2"},
    {"Ändra filens version vid inläsning", "Change the file's version when reading"},
    {"Ändra versionsdatum på fil", "Change the version date of a file"},
    {"Fil", "File"},
    {"Läs in filen med denna versionsdatum", "Read the file with this version date"},
};

}  // namespace restore_runs_window

Restore_OldRuns_Form::Restore_OldRuns_Form(QWidget* parent) : QDialog(parent) {
  setObjectName("Restore_OldRuns_Form");
  setWindowTitle(QString::fromUtf8("Återställning av tidigare körningar"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  Label1 = MakeLabel(this, "Label1", "Antal dagar som körningar ska sparas");
  NumberOfDays_TextBox = NamedControl(new QLineEdit(this), "NumberOfDays_TextBox");
  NumberOfDays_TextBox->setMaximumWidth(80);
  NumberOfDays_CommandButton = MakeButton(this, "NumberOfDays_CommandButton", "Spara");
  Label2 = MakeLabel(this, "Label2", "Återställ till körning från tid ....");
  KeptBackups_Label = MakeLabel(this, "KeptBackups_Label", "");
  KeptBackups_Label->setWordWrap(true);
  AllBackupFiles_ListBox = NamedControl(new QListWidget(this), "AllBackupFiles_ListBox");
  Ok_CommandButton = MakeButton(this, "Ok_CommandButton", "Ok");
  Cancel_CommandButton = MakeButton(this, "Cancel_CommandButton", "Avbryt");
  Command1 = MakeButton(this, "Command1", "Läs in fil från version 2016-2-1");
  Command4 = MakeButton(this, "Command4", "Läs in fil från version 2016-12-2");
  Command3 = MakeButton(this, "Command3", "Ändra filens version vid inläsning");

  auto* layout = new QVBoxLayout(this);
  auto* days = new QHBoxLayout;
  days->addWidget(Label1);
  days->addWidget(NumberOfDays_TextBox);
  days->addWidget(NumberOfDays_CommandButton);
  days->addStretch(1);
  layout->addLayout(days);
  layout->addWidget(Label2);
  layout->addWidget(AllBackupFiles_ListBox, 1);
  layout->addWidget(KeptBackups_Label);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Ok_CommandButton);
  buttons->addStretch(1);
  buttons->addWidget(Cancel_CommandButton);
  layout->addLayout(buttons);
  auto* older = new QHBoxLayout;
  older->addWidget(Command1);
  older->addWidget(Command4);
  older->addWidget(Command3);
  layout->addLayout(older);
  resize(620, 460);

  connect(NumberOfDays_CommandButton, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    NumberOfDays_CommandButton_Click(form);
  });
  connect(AllBackupFiles_ListBox, &QListWidget::currentRowChanged, this, [this] {
    QtFormAccess form(this);
    AllBackupFiles_ListBox_Click(form);
  });
  connect(Ok_CommandButton, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    if (Ok_CommandButton_Click(form, data_)) close();
  });
  connect(Cancel_CommandButton, &QPushButton::clicked, this, &QWidget::close);
  connect(Command1, &QPushButton::clicked, this, [this] {
    ReadAsOlderBuild(1);
    close();
  });
  connect(Command4, &QPushButton::clicked, this, [this] {
    ReadAsOlderBuild(2);
    close();
  });
  connect(Command3, &QPushButton::clicked, this, [] { ReadFileWhithDate::ShowModeless(); });
  ShowCaptionsInEnglish(this, restore_runs_window::kRestoreEnglish);
  RegisterWindow(this);
  Form_Load();
}

Restore_OldRuns_Form* Restore_OldRuns_Form::ShowModeless() {
  auto* open = qobject_cast<Restore_OldRuns_Form*>(WindowRegistry::Instance().Find("Restore_OldRuns_Form"));
  if (open == nullptr) open = new Restore_OldRuns_Form(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void Restore_OldRuns_Form::Form_Load() {
  QtFormAccess form(this);
  Restore_OldRuns_Form_Load(form, data_);
}

ReadFileWhithDate::ReadFileWhithDate(QWidget* parent) : QDialog(parent) {
  setObjectName("ReadFileWhithDate");
  setWindowTitle(QString::fromUtf8("Ändra versionsdatum på fil"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  Label1 = MakeLabel(this, "Label1", "Fil");
  FileName = NamedControl(new QLineEdit(this), "FileName");
  FileName->setMinimumWidth(360);
  SelectFile = MakeButton(this, "SelectFile", "...");
  VersionPoss = NamedControl(new QListWidget(this), "VersionPoss");
  LoadFile = MakeButton(this, "LoadFile", "Läs in filen med denna versionsdatum");
  Cancel = MakeButton(this, "Cancel", "Avbryt");

  auto* layout = new QVBoxLayout(this);
  auto* file = new QHBoxLayout;
  file->addWidget(Label1);
  file->addWidget(FileName, 1);
  file->addWidget(SelectFile);
  layout->addLayout(file);
  layout->addWidget(VersionPoss, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(LoadFile);
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);
  resize(520, 480);

  connect(FileName, &QLineEdit::returnPressed, this, [this] {
    QtFormAccess form(this);
    FileName_KeyUp(form, 13);
  });
  connect(SelectFile, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    SelectFile_Click(form);
  });
  connect(VersionPoss, &QListWidget::currentRowChanged, this, [this] {
    QtFormAccess form(this);
    VersionPoss_Click(form);
  });
  connect(LoadFile, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    if (LoadFile_Click(form)) close();
  });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  ShowCaptionsInEnglish(this, restore_runs_window::kRestoreEnglish);
  RegisterWindow(this);
  Form_Load();
}

ReadFileWhithDate* ReadFileWhithDate::ShowModeless() {
  auto* open = qobject_cast<ReadFileWhithDate*>(WindowRegistry::Instance().Find("ReadFileWhithDate"));
  if (open == nullptr) open = new ReadFileWhithDate(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void ReadFileWhithDate::Form_Load() {
  QtFormAccess form(this);
  ReadFileWhithDate_Form_Load(form);
  if (QWidget* restore = WindowRegistry::Instance().Find("Restore_OldRuns_Form")) restore->close();
}

}  // namespace qn7::gui

#include "moc_restore_old_runs_form.cpp"
