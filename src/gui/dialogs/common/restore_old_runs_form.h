#pragma once
// The restore window "Återställning av tidigare körningar" (the backups of earlier runs, the days
// they are kept, the reading of files of two older builds) and the window "Ändra versionsdatum
// på fil" that it opens, which reads a project file as a chosen format version. Both modeless.
#include <QDialog>

#include "app/restore_old_runs.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class Restore_OldRuns_Form : public QDialog {
  Q_OBJECT

 public:
  explicit Restore_OldRuns_Form(QWidget* parent = nullptr);

  // The open window brought to the front, or a new one.
  static Restore_OldRuns_Form* ShowModeless();

  QLabel* Label1 = nullptr;
  QLineEdit* NumberOfDays_TextBox = nullptr;
  QPushButton* NumberOfDays_CommandButton = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* KeptBackups_Label = nullptr;  // how many dated backups are kept
  QListWidget* AllBackupFiles_ListBox = nullptr;
  QPushButton* Ok_CommandButton = nullptr;
  QPushButton* Cancel_CommandButton = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command3 = nullptr;

  const RestoreWindowData& Data() const { return data_; }

 private:
  void Form_Load();

  RestoreWindowData data_;
};

class ReadFileWhithDate : public QDialog {
  Q_OBJECT

 public:
  explicit ReadFileWhithDate(QWidget* parent = nullptr);

  // The open window brought to the front, or a new one; loading it closes the restore window.
  static ReadFileWhithDate* ShowModeless();

  QLabel* Label1 = nullptr;
  QLineEdit* FileName = nullptr;
  QPushButton* SelectFile = nullptr;
  QListWidget* VersionPoss = nullptr;
  QPushButton* LoadFile = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
};

}  // namespace qn7::gui
