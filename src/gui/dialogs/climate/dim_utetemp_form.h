#pragma once
// The window of the design outdoor temperature dialog (dialogs/climate/dim_utetemp_dialog.h):
// one instance, not modal; opening it again brings the open one to the front with its choices.
// Its captions are fixed Swedish texts.
#include <QDialog>

#include <memory>

#include "dialogs/climate/dim_utetemp_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class QtFormAccess;

class DimUtetemp_Form : public QDialog {
  Q_OBJECT

 public:
  explicit DimUtetemp_Form(QWidget* parent = nullptr);
  ~DimUtetemp_Form() override;

  static DimUtetemp_Form* Loaded();
  static DimUtetemp_Form* ShowModeless();

  QLabel* Orter_Label = nullptr;
  QListWidget* Orter_List = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* AntDag_List = nullptr;
  QLabel* Pos_Label = nullptr;
  QLabel* Resultat_Label = nullptr;
  QPushButton* Cancel = nullptr;

  DimUtetempDialog& logic() { return logic_; }

 private:
  void Build();
  void Run(void (DimUtetempDialog::*handler)(FormAccess&));

  DimUtetempDialog logic_;
  std::unique_ptr<QtFormAccess> form_;
  bool loaded_ = false;
};

// The main menu's "DVUT"; the power-dimensioning dialog's button opens the same window.
void RegisterDimUtetempMenuCommand();

}  // namespace qn7::gui
