#pragma once
// The equation editor panel of the report generator window: the equations' names, the name and
// formula of the one shown, its unit and result, and the list of names to insert. Its logic is
// ReportEquationEditor; the panel shows the editor's view after every handler.
#include <QFrame>

#include "dialogs/printing/report_equations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class ReportEquationPanel : public QFrame {
  Q_OBJECT

 public:
  ReportEquationPanel(QWidget* parent, ReportDefinition& def, const ReportValueMemory& memory,
                      ReportEquationEditor::CatalogueOf catalogue);

  ReportEquationEditor& editor() { return editor_; }

  QComboBox* SelOper = nullptr;
  QLabel* NameLab = nullptr;
  QLineEdit* SelText = nullptr;
  QLineEdit* VaiableDef = nullptr;
  QLabel* SortLab = nullptr;
  QLineEdit* sorttext = nullptr;
  QLabel* PrevalueL = nullptr;
  QLineEdit* PrValue = nullptr;
  QPushButton* AddOperation = nullptr;
  QPushButton* DeleteOperation = nullptr;
  QPushButton* AddAPar = nullptr;
  QPushButton* EquationViewOk = nullptr;
  QPushButton* EquationViewC = nullptr;
  QFrame* AddAParView = nullptr;
  QListWidget* AddAParList = nullptr;
  QPushButton* AddAParOk = nullptr;
  QPushButton* AddParCancel = nullptr;
  QFrame* ADDEQUATION = nullptr;
  QLabel* NoEquation = nullptr;
  QPushButton* ADDEQUATIONb = nullptr;

  // "Edit" of the group "Functions": the editor over the whole of `area`, moving onto it when
  // it lies elsewhere (the list page or the selection panel on the backdrop).
  void OpenOver(QWidget* area, int variableListRow);
  void ShowView();

 signals:
  // "Ok" passed the names and closed the editor.
  void Closed();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void InsertParameter();
  ReportEquationEditor editor_;
};

}  // namespace qn7::gui
