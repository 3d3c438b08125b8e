#pragma once
// The thermal-mass model window Tyngdmodel ("Inre tyngd"): a sketch of the room node with its three
// heat capacities, a choice of preset heaviness and two frames of preview data. It computes and
// stores nothing; its one behaviour is showing and hiding the data frames, and closing. Not modal;
// an entry of the developer test menu opens it.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class CanvasWidget;

class Tyngdmodel : public QDialog {
  Q_OBJECT

 public:
  explicit Tyngdmodel(QWidget* parent = nullptr);
  ~Tyngdmodel() override;

  // The loaded window shown again and brought to the front, or a new one.
  static Tyngdmodel* ShowModeless();

  QGroupBox* Frame1 = nullptr;
  // 0 "Tung", 1 "Medel", 2 "Lätt", 3 "Välj eget".
  QRadioButton* sett[4] = {};
  CanvasWidget* Picture1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Varmekapacitans = nullptr;
  // Text1 to Text5.
  QLineEdit* Text[5] = {};
  QLabel* Label8 = nullptr;
  // 0 "data enligt nedan", 1 "data för aktuell byggnad".
  QRadioButton* preview[2] = {};
  QGroupBox* buildingdata[2] = {};
  QLineEdit* dataV[10] = {};
  QLabel* TextV[10] = {};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  void preview_Click(int index);

 private:
  void DrawSketch();
};

}  // namespace qn7::gui
