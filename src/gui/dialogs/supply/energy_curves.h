#pragma once
// The window EnergyCurves ("Heat production"), not modal, from the main window's item
// MNUHeatProduceGraf: the day powers of the last run's production units against the outdoor
// temperature, with help lines under the pointer and a printout. Its logic is
// EnergyCurvesDialog; the window hands it every event of its controls.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class EnergyCurvesDialog;
}

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class EnergyCurves : public QDialog {
  Q_OBJECT

 public:
  explicit EnergyCurves(QWidget* parent = nullptr);
  ~EnergyCurves() override;

  // The open window brought to the front, else a new one.
  static EnergyCurves* ShowModeless();
  EnergyCurvesDialog& Logic() { return *logic_; }

  CanvasWidget* CurveHolder = nullptr;
  QFrame* Controo = nullptr;
  QComboBox* Behov = nullptr;
  QComboBox* Dagperiod = nullptr;
  QComboBox* Värme = nullptr;
  QComboBox* Sort = nullptr;
  QCheckBox* AutoTemp = nullptr;
  QCheckBox* FTempShow = nullptr;
  QCheckBox* Staple = nullptr;
  QCheckBox* SolarCell = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* MinOutdoorTempToDraw = nullptr;
  QLineEdit* MaxOutdoorTempToDraw = nullptr;
  std::array<QLabel*, 2> DimTempLabel{};
  QLineEdit* DimTemp = nullptr;
  QPushButton* Print = nullptr;
  QPushButton* Cancel = nullptr;
  QFrame* PrintViewF = nullptr;
  QLabel* Label3 = nullptr;
  QCheckBox* WithHelpLine = nullptr;
  QPushButton* PrintOk = nullptr;
  QPushButton* PrintCancel = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Connect();
  // Hands the event to the logic; true when the form-translation window is asked for.
  bool Route(const char* name, const char* event, int button = 0, double x = 0, double y = 0);
  void OpenFormTranslation();

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<EnergyCurvesDialog> logic_;
};

// The form-translation window for a window (its right button); empty while that window is not
// installed, and the right button then does nothing.
std::function<void(QWidget* client)>& EnergyCurvesFormTranslationOpener();

void RegisterEnergyCurvesMenuCommand();

}  // namespace qn7::gui
