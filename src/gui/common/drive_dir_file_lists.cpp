/*
 * Gives three list boxes, for drives, folders and files, and couples them. The folder box is the
 * centre: its SetPath rebuilds the list and emits PathChanged, on which CoupledLists moves the
 * drive box and refills the file box. A drive chosen by the user enters through the same SetPath.
 * A folder that cannot be read is refused before anything is cleared, so the boxes keep what they
 * showed.
 */
#include "gui/common/drive_dir_file_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

#include <string>
#include <vector>

#include "platform/drive_list.h"

namespace qn7::gui {

namespace {

constexpr int kFolderRole = Qt::UserRole;

std::vector<std::string> Drives() { return DriveList(); }

// On Windows "C:\data\" becomes "C:/data".
QString Clean(const QString& folder) { return QDir::cleanPath(QDir::fromNativeSeparators(folder)); }

bool Readable(const QString& folder) {
  const QFileInfo info(folder);
  return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  Refresh();
  // The activated signal comes only from the user's choice, so setting the index from code does
  // not send DriveChanged.
  connect(this, &QComboBox::activated, this, [this](int) { emit DriveChanged(Drive()); });
}

QString DriveListBox::Drive() const { return currentText(); }

bool DriveListBox::ShowDrive(const QString& drive) {
  const int index = findText(drive);
  if (index < 0) return false;
  const QSignalBlocker quiet(this);
  setCurrentIndex(index);
  return true;
}

void DriveListBox::Refresh() {
  const QString kept = currentText();
  const QSignalBlocker quiet(this);
  clear();
  for (const std::string& drive : Drives()) addItem(QString::fromStdString(drive));
  const int index = findText(kept);
  if (index >= 0) setCurrentIndex(index);
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  // EntryFolder returns the path by value, which matters because SetPath deletes the item in
  // clear().
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { SetPath(EntryFolder(item)); });
}

QString DirListBox::EntryFolder(const QListWidgetItem* item) {
  return item == nullptr ? QString() : item->data(kFolderRole).toString();
}

bool DirListBox::SetPath(const QString& folder) {
  const QString path = Clean(folder);
  if (!Readable(path)) return false;
  const QDir dir(path);
  const QStringList subfolders =
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

  clear();
  // The parents from the drive down, each a step further in.
  QStringList chain;
  // For "/home/user" the chain becomes "/", "/home", "/home/user", indented by 0, 2 and 4 spaces,
  // with the subfolders at 6. The second test ends the walk where a path is its own parent.
  for (QString p = path;; p = QFileInfo(p).path()) {
    chain.prepend(p);
    if (QDir(p).isRoot() || QFileInfo(p).path() == p) break;
  }
  int depth = 0;
  for (const QString& p : chain) {
    const QString name = QDir(p).isRoot() ? p : QFileInfo(p).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
    // The shown text is an indented bare name, so the full path travels with the item.
    item->setData(kFolderRole, p);
    ++depth;
  }
  // Taken before the subfolders are added: the last row of the chain, which is the folder itself.
  const int current = count() - 1;
  for (const QString& sub : subfolders) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
    item->setData(kFolderRole, dir.filePath(sub));
  }
  setCurrentRow(current);
  // Set before the signal, so a receiver asking Path() gets the new folder.
  path_ = path;
  emit PathChanged(path_);
  return true;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

bool FileListBox::SetPath(const QString& folder) {
  const QString path = Clean(folder);
  if (!Readable(path)) return false;
  path_ = path;
  Refresh();
  return true;
}

void FileListBox::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  Refresh();
}

void FileListBox::Refresh() {
  clear();
  if (!path_.isEmpty()) {
    QDir dir(path_);
    QStringList filters;
    // A pattern of "*.cod; *.txt" gives two filters, the blank trimmed; an empty pattern gives
    // "*".
    for (const QString& p : pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) filters << p.trimmed();
    if (filters.isEmpty()) filters << QStringLiteral("*");
    // "*.*" of the Windows lists matches a name without a point too.
    for (QString& f : filters)
      if (f == QLatin1String("*.*")) f = QStringLiteral("*");
    dir.setNameFilters(filters);
    addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
  }
  // Sent also when no folder is set and the list is just emptied.
  emit ListChanged();
}

QStringList FileListBox::Entries() const {
  QStringList entries;
  for (int i = 0; i < count(); ++i) entries << item(i)->text();
  return entries;
}

CoupledLists::CoupledLists(DriveListBox* drive, DirListBox* folders, FileListBox* files, QObject* parent)
    : QObject(parent), drive_(drive), folders_(folders), files_(files) {
  if (drive_ != nullptr && folders_ != nullptr) {
    connect(drive_, &DriveListBox::DriveChanged, this, [this](const QString& chosen) {
      // A drive that cannot be read leaves the lists, the drive list among them, as they were.
      if (!folders_->SetPath(chosen)) drive_->ShowDrive(QString::fromStdString(DriveOfPath(folders_->Path().toStdString(), Drives())));
    });
  }
  if (folders_ != nullptr) {
    // No loop arises: ShowDrive blocks the drive box's signals and so does not come back as
    // DriveChanged.
    connect(folders_, &DirListBox::PathChanged, this, [this](const QString& folder) {
      if (drive_ != nullptr) drive_->ShowDrive(QString::fromStdString(DriveOfPath(folder.toStdString(), Drives())));
      if (files_ != nullptr) files_->SetPath(folder);
    });
  }
}

}  // namespace qn7::gui

#include "moc_drive_dir_file_lists.cpp"
