#pragma once
// The drive, folder and file lists of the windows that pick a folder or a file, and their one
// coupling: a drive change moves the folder list to the drive, a folder change points the file
// list at the folder, and a window's mask sets the file list's pattern. A list that is asked
// for a drive or folder that cannot be read stays as it was.
#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qn7::gui {

// The drives of the platform's drive list, one entry each.
class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveListBox(QWidget* parent = nullptr);
  QString Drive() const;
  // Chooses a drive without telling the coupling; false when it is not in the list.
  bool ShowDrive(const QString& drive);
  // Reads the platform's drive list again.
  void Refresh();

 signals:
  // The user or a program chose another drive.
  void DriveChanged(const QString& drive);
};

// The folder's parent folders down from the drive, the folder itself (selected) and its
// subfolders; activating an entry moves the list there.
class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit DirListBox(QWidget* parent = nullptr);
  const QString& Path() const { return path_; }
  // Moves the list to the folder and tells the coupling; false (the list as it was) when the
  // folder does not exist or cannot be read.
  bool SetPath(const QString& folder);
  // The folder an entry stands for.
  static QString EntryFolder(const QListWidgetItem* item);

 signals:
  void PathChanged(const QString& folder);

 private:
  QString path_;
};

// The files of a folder that match the pattern ("*.qn7", several separated by ";"), by name
// without regard to case; letter case does not count in the pattern either.
class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);
  const QString& Path() const { return path_; }
  const QString& Pattern() const { return pattern_; }
  // Points the list at the folder; false (the list as it was) when it cannot be read.
  bool SetPath(const QString& folder);
  void SetPattern(const QString& pattern);
  // Lists the folder again.
  void Refresh();
  QStringList Entries() const;

 signals:
  void ListChanged();

 private:
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
};

// Couples the lists a window has (any of the three may be absent).
class CoupledLists : public QObject {
  Q_OBJECT

 public:
  CoupledLists(DriveListBox* drive, DirListBox* folders, FileListBox* files, QObject* parent);

 private:
  DriveListBox* drive_;
  DirListBox* folders_;
  FileListBox* files_;
};

}  // namespace qn7::gui
