#pragma once
// The season window SommarDeff (dialogs/climate/season_dialog.h): one instance, not modal,
// opened by the "Ställ in sommar/vinter period" buttons of the loads editor and the aggregate
// list. Its texts are fixed Swedish ones.
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/climate/season_dialog.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class SommarDeff : public QDialog {
  Q_OBJECT

 public:
  explicit SommarDeff(QWidget* parent = nullptr);
  ~SommarDeff() override;

  static SommarDeff* Loaded();
  // Opened from a window that may be modal itself: the season window is its child, so that it
  // takes input beside it (no opener: the main window's).
  static SommarDeff* ShowModelessFrom(QWidget* opener);

  SeasonDialog& logic() { return logic_; }

  QLabel* Head[2] = {};  // Head(8) "SOMMAR", Head(0) "VÅR/HÖST"
  QLabel* Label1 = nullptr;
  QPushButton* SettAll[2] = {};
  QLabel* Tot_S = nullptr;
  QLabel* Tot_V = nullptr;
  QLabel* Tot_H = nullptr;
  CanvasWidget* ShowSelection[3] = {};
  QLineEdit* TPart_S[13] = {};
  QLineEdit* TPart_W[13] = {};
  QCheckBox* NoSpring = nullptr;
  QRadioButton* SelectPeriod[2] = {};
  QLabel* Label2 = nullptr;
  CanvasWidget* Duration = nullptr;
  QRadioButton* Graph_Option[2] = {};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  void Run(FunctionRef<void()> handler);
  void Repaint();

  SeasonDialog logic_;
  std::unique_ptr<QtFormAccess> form_;
  bool loaded_ = false;
};

}  // namespace qn7::gui
