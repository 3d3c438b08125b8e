#pragma once
// The variable panels of the report generator window: the list of the report's variables and
// equations with its status box, and the selection panel over it that picks a catalogue entry,
// its options and its name. Their logic is ReportVariableEditor; the panels show its view after
// every handler.
#include <QFrame>

#include <array>

#include "dialogs/printing/report_variables.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class ReportVariablePanel : public QFrame {
  Q_OBJECT

 public:
  ReportVariablePanel(QWidget* parent, ReportDefinition& def, ReportValueMemory& memory,
                      ReportVariableEditor::CatalogueOf catalogue);

  ReportVariableEditor& editor() { return editor_; }
  // The selection panel's own size: it opens centred over the window's backdrop.
  static constexpr double kSelectPanelWidthTwips = 9300;
  static constexpr double kSelectPanelHeightTwips = 5775;
  // The selection panel moves onto `host`, the window's area that holds the backdrop.
  void HostSelectPanelOn(QWidget* host);

  QLabel* VariableListHead = nullptr;
  QListWidget* VariableList = nullptr;
  QPushButton* VariableListAdd = nullptr;
  QPushButton* VariableListdel = nullptr;
  QPushButton* VariabelEdit = nullptr;
  QPushButton* Copyvariablename = nullptr;
  QLineEdit* statusr = nullptr;
  QLabel* NameOfVar = nullptr;
  QLabel* variabnr = nullptr;
  QLabel* Varename = nullptr;
  QLabel* MytValue = nullptr;

  QFrame* VariableSelectPanel = nullptr;
  std::array<QLabel*, 4> VariableDescription{};
  QListWidget* VariableTypeList = nullptr;
  QListWidget* VariableSub1TypeList = nullptr;
  QListWidget* VariableListIn = nullptr;
  QGroupBox* Timeopf = nullptr;
  std::array<QRadioButton*, 4> Timeop{};
  QGroupBox* Direction = nullptr;
  std::array<QRadioButton*, 6> DirectionOption{};
  QGroupBox* SortTypeF = nullptr;
  std::array<QRadioButton*, 2> Squar{};
  QGroupBox* Timedepframe = nullptr;
  std::array<QRadioButton*, 4> PowerType{};
  QGroupBox* SortF = nullptr;
  std::array<QRadioButton*, 8> SortO{};
  // The unit panel: over the time, basis, quantity and unit-step groups while it shows.
  QFrame* IndataShow = nullptr;
  QGroupBox* SortTypeFX = nullptr;
  std::array<QRadioButton*, 2> SquarX{};
  QLabel* ShowSort = nullptr;
  QGroupBox* NrOfDigFr = nullptr;
  QComboBox* NrOfDigChoise = nullptr;
  QCheckBox* AddSort = nullptr;
  std::array<QPushButton*, 1> Help{};
  QCheckBox* HelpInfo = nullptr;
  QFrame* HelpView = nullptr;
  std::array<QLineEdit*, 2> HelpText{};
  std::array<QRadioButton*, 3> NameType{};
  QCheckBox* AutoSetMallName = nullptr;
  QPushButton* AutoName = nullptr;
  QLineEdit* MyVariableName = nullptr;
  QLineEdit* PresentValue = nullptr;
  QPushButton* VariableOk = nullptr;
  QPushButton* VariableCancel = nullptr;

  void ShowView();
  // The window became the active one.
  void Activate();

 signals:
  // The selection panel opened (false) or closed (true): the window's other controls follow.
  void MainControlsEnabled(bool enabled);
  // "Functions" chosen in the entry list: the equation editor opens on this row.
  void EquationRowChosen(int row);
  // The "?" button: the window shows its help text.
  void HelpRequested(int index);
  // The selection panel opened, or was double clicked while open: one more overlay level.
  void OverlayOpened();

 protected:
  // The selection panel covers the whole list panel at every size.
  void resizeEvent(QResizeEvent* e) override;
  // A double click on the open selection panel's background opens it again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ReportVariableEditor editor_;
};

}  // namespace qn7::gui
