#pragma once
// The extra electricity users dialog ExtraEl ("Extra elförbrukare"), modeless from the main
// window's item "Extra el". Five rows over the working list of users with a scroll bar; each row
// has its own header line, whose data captions follow the row's kind of input. The main
// window's Edit > Delete calls Tabort_Click on it while it was the window in use. The grid and
// OK are dialogs/loads/extra_el_dialog.h.
#include <QDialog>

#include <array>
#include <memory>
#include <optional>

#include "dialogs/loads/extra_el_dialog.h"
#include "model/input/field_ranges.h"

class QComboBox;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qn7::gui {

class QtFormAccess;

class ExtraEl : public QDialog {
  Q_OBJECT

 public:
  explicit ExtraEl(QWidget* parent = nullptr);
  ~ExtraEl() override;

  static ExtraEl* Loaded();
  static ExtraEl* ShowModeless();

  // Edit > Delete: the user of the active row goes.
  Q_INVOKABLE void Tabort_Click();

  template <class W>
  using Rows = std::array<W*, kExtraElRows>;
  Rows<QLabel> Label0{};
  Rows<QLineEdit> Text1{}, Text2{}, Text3{}, Text4{}, Text5{}, Text6{};
  Rows<QComboBox> Combo1{};
  Rows<QLabel> Text7{}, Text8{};
  Rows<QLabel> Label1{}, Label2{}, Label3{}, Label4{}, Label5{}, Label6{}, Label7{}, Label8{}, Label9{};
  QScrollBar* Scroll = nullptr;
  QLineEdit* scv = nullptr;
  QLabel* Antnamn = nullptr;
  QLabel* totstr = nullptr;
  QPushButton* remov = nullptr;
  QPushButton* EEF_Print = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QFrame* Utskr_panel = nullptr;
  std::array<QPushButton*, 5> Command1{};

  const ExtraElGrid& Grid() const { return grid_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Build();
  void Form_Load();
  void Form_Activate();
  // The rows and totals from the working list (sco_upp).
  void sco_upp();
  // The count, the scroll bar, the remove button and the row colours as the grid has them.
  void ShowGridState();
  void RowFocusIn(QObject* control);
  void RowFocusOut(QObject* control);
  void NumberChanged(int row, Integer column, QLineEdit* box);
  // The quantity a row's box of a column holds: the data columns' follow the row's kind.
  RangedField FieldOf(int row, Integer column) const;
  // The box's number when it is one in its range; a text that is not leaves the list as it was.
  std::optional<Single> TypedNumber(int row, Integer column, QLineEdit* box) const;
  // The OK's refusal of a user's shown box that is no number in its range, before any is stored.
  bool TypedValuesInRange();
  void EEF_Print_Click();
  void ok_Click();

  ExtraElGrid grid_;
  std::unique_ptr<QtFormAccess> form_;
  // The data columns' captions by row, as last shown.
  std::array<std::array<Integer, 3>, kExtraElRows> dataCaptions_{};
};

// The main window's item "Extra el".
void RegisterExtraElMenuCommand();

}  // namespace qn7::gui
