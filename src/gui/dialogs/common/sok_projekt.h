#pragma once
// SökProjekt ("Leta efter fil"): finds project files on disk with a drive, a folder and a file
// list under a mask, and previews the head of the file clicked (format version, date,
// description texts, climate) without loading it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace qn7::gui {

class DirListBox;
class DriveListBox;
class FileListBox;

class SökProjekt : public QWidget {
  Q_OBJECT

 public:
  explicit SökProjekt(QWidget* parent = nullptr);
  // The one window, made on first use, shown in front and modeless.
  static SökProjekt* ShowModeless();

  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  FileListBox* File1 = nullptr;
  QLineEdit* Pattern = nullptr;
  QPushButton* PatternIsQn7 = nullptr;
  QPushButton* PatternIsAll = nullptr;
  QPushButton* Cancel = nullptr;
  QLabel* DriveL = nullptr;
  QLabel* DirL = nullptr;
  QLabel* FileL = nullptr;
  QLabel* PatternL = nullptr;
  QLabel* MainVersionL = nullptr;
  QLabel* MainVersion = nullptr;
  QLabel* PartVersion = nullptr;
  QLabel* DatumL = nullptr;
  QLabel* Datum = nullptr;
  std::array<QLabel*, 10> beskriv{};
  QLabel* ClimateFilename = nullptr;
  QLabel* Actklimatort = nullptr;

  void Pattern_Change();
  void PatternIsQn7_Click();
  void PatternIsAll_Click();
  // The preview of a file of the list.
  void File1_Click(int row);

 private:
  void Form_Load();
};

}  // namespace qn7::gui
