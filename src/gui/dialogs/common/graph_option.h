#pragma once
// The chart options window "GraphOption": one report diagram's definition drawn on its chart,
// with a movable tabbed panel that edits it, the diagram-file and copy menus and a preview table
// of the numbers behind the chart. It keeps no chart data of its own; the report diagram's
// owner fills the definition's tables before set-up (GraphOptionTarget).
#include <QPointer>
#include <QMainWindow>

#include <array>
#include <memory>

#include "dialogs/common/graph_option.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qn7::gui {

class QtChartControl;
class QtFormAccess;
class LegendEditor;

class GraphOption : public QMainWindow {
  Q_OBJECT

 public:
  explicit GraphOption(QWidget* parent = nullptr);
  ~GraphOption() override;

  static GraphOption* Open();
  // The window made and loaded, not shown (the caller fills the definition, then InitMe, show).
  static GraphOption* Load();

  GraphOptionCore& Core() { return *core_; }
  QtFormAccess& Form() { return *form_; }

  QtChartControl* mschart = nullptr;
  QtChartControl* OutChart = nullptr;
  QTabWidget* SSTab = nullptr;
  std::array<QLabel*, 9> Miveg1{};
  QFrame* AdditionalText = nullptr;  // element 1 of its array
  QFrame* preview = nullptr;
  std::array<QLineEdit*, 10> lt{};
  std::array<QFrame*, 10> ltc{};
  std::array<QLineEdit*, 60> MT{};
  QPushButton* PrevCan = nullptr;

  void MNULoad_Click();
  void MNUSAve_Click();
  void MNUSaveAs_Click();
  void MNUCopyGraph_Click();
  void MNUPreView_Click();
  void SerieColorEdit_Click();
  // Opens the legend style editor on the style chosen in the window's style list.
  void EditLegend_Click();
  // The editor once opened, else nullptr.
  LegendEditor* Editor() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTabs();
  void BuildPreview();
  void BuildMenus();
  // Focus and change events of a control of a group reach the core.
  void Wire(QWidget* control);

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<GraphOptionCore> core_;
  // Guarded: whoever closes the program's windows may delete the editor before this window.
  QPointer<LegendEditor> legendEditor_;
};

// The report generator's calling order on a diagram file (empty: a new definition) and the
// current project's run: its heat figures as the variables of one data file.
GraphOption* OpenGraphOptionOnRunFigures(const std::filesystem::path& diagramFile);
// The test window's entry: asks for a diagram file in the report folder (Cancel: a new one).
void OpenGraphOptionFromTestWindow();

}  // namespace qn7::gui
