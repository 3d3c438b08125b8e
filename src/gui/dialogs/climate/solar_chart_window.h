#pragma once
// The chart window "Solinstrålning vid olika utetemperaturer": the last run's solar values of
// one direction against outdoor temperature, and its print panel for the pages of direct and
// diffuse radiation. Modeless; it only reads.
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kSolarGraphName[] = "SolarGraph";

class SolarGraph : public QDialog {
  Q_OBJECT

 public:
  explicit SolarGraph(QWidget* parent = nullptr);
  ~SolarGraph() override;
  static SolarGraph* ShowModeless();
  static SolarGraph* Loaded();

  void Form_Load();
  void rita();

  CanvasWidget* Graf = nullptr;
  QLabel* VaderstreckLabel = nullptr;
  QComboBox* Vstr = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* TypSolar = nullptr;
  QLabel* SortLabel = nullptr;
  QComboBox* Sort = nullptr;
  QPushButton* Print = nullptr;
  QPushButton* Cancel = nullptr;
  QFrame* PrintPanel = nullptr;
  std::array<QCheckBox*, 6> PrintVal{};
  QPushButton* PrintDo = nullptr;
  QPushButton* PrintCancel = nullptr;

 private:
  void UpdatePrintDo();
  void PrintDo_Click();
  bool readyToDraw_ = false;
};

}  // namespace qn7::gui
