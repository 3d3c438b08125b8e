#pragma once
// The building orientation dialog "Val_ori" over the construction summary (it reads and writes
// the summary's angle box), the facade swap "skift_fasad" it opens, and the small sun-height
// input form "SunHeight" that only the developer test window opens.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kValOriName[] = "Val_ori";
inline constexpr char kSkiftFasadName[] = "skift_fasad";
inline constexpr char kSunHeightName[] = "SunHeight";

class Val_ori : public QDialog {
  Q_OBJECT

 public:
  explicit Val_ori(QWidget* parent = nullptr);
  ~Val_ori() override;
  static void ShowModal();
  static Val_ori* Loaded();

  void DrawOrientation();

  QGroupBox* PicRam = nullptr;
  CanvasWidget* pic = nullptr;
  QLabel* tex = nullptr;
  QPushButton* OSTER = nullptr;   // "ÖSTER"
  QPushButton* VASTER = nullptr;  // "VÄSTER"
  QLineEdit* Vadestr = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* byt = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Step(int delta);
  void ok_Click();
  void byt_Click();
};

class skift_fasad : public QDialog {
  Q_OBJECT

 public:
  explicit skift_fasad(QWidget* parent = nullptr);
  ~skift_fasad() override;

  QLabel* Label1 = nullptr;
  std::array<QRadioButton*, 3> fasad{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  int choice = 1;
};

class SunHeight : public QDialog {
  Q_OBJECT

 public:
  explicit SunHeight(QWidget* parent = nullptr);
  ~SunHeight() override;
  static SunHeight* ShowModeless();

  QLineEdit* Lattitud = nullptr;
  QLineEdit* Longiitud = nullptr;
  QLineEdit* Manad = nullptr;  // "Månad"
  QLineEdit* Dag = nullptr;
  QLineEdit* timma = nullptr;
  CanvasWidget* Picture1 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
};

}  // namespace qn7::gui
