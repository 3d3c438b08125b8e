#pragma once
// The moisture handling window HumInAir ("Fukthantering"): how much of a cooling coil's work
// dries the supply air for the project climate, with its psychrometric diagram. A calculator: it
// reads the climate's hours and stores nothing. The main window's item opens it modeless, the
// developer test window's entry modal. Its texts are fixed Swedish texts.
#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class MoistureHandling;
}

namespace qn7::gui {

class CanvasWidget;

class HumInAir : public QDialog {
  Q_OBJECT

 public:
  explicit HumInAir(QWidget* parent = nullptr);
  ~HumInAir() override;

  static HumInAir* Loaded();
  // The open window brought to the front, else a new one.
  static HumInAir* ShowModeless();
  // The window shown modal until it closes.
  static void ShowModal();

  QLabel* mängd = nullptr;
  QLineEdit* ReturnAirPortion_Text = nullptr;
  std::array<QLabel*, 2> Label2{};
  QLineEdit* SetPointTemp_1_Text = nullptr;
  QLineEdit* SetPointTemp_2_Text = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* InletAirTemp_Text = nullptr;
  QGroupBox* DiagramFrame = nullptr;
  QLabel* Label_1 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* LookPointTemp_Text = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* LookPointFukt_Text = nullptr;
  CanvasWidget* DIAGRAM = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label_2 = nullptr;
  QLabel* Label_3 = nullptr;
  QLabel* Label_4 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Build();
  void UpdateDiagram();
  void DIAGRAM_MouseDown(double x, double y);
  void Box_Change();

  // Set while an update runs, so that the boxes it writes start no update of their own.
  bool InUpdate = false;
  std::unique_ptr<MoistureHandling> moisture_;
};

// The main window's item "Fukthantering".
void RegisterHumInAirMenuCommand();
// The developer test window's entry "Latent kylbehov" (modal).
void InstallHumInAirLink();

}  // namespace qn7::gui
