#pragma once
// The form-sheet header window "Blankett": the 30 header fields in their grid (a right click on a
// field edits its header text), each field's kind list and multi-line box, the visibility mode,
// the variable chooser for kind "INDATA", the preview of the window's own state (left click) or
// of the stored settings (other buttons), the restore of the default header, help, OK and Cancel.
// It works on its own copy; only OK and a confirmed restore change the settings.
#include <QDialog>

#include <array>

#include "dialogs/sheet/optional_blankett_logic.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qn7 {
class DataContainer;
}

namespace qn7::gui {

class OptionalBlankett : public QDialog {
  Q_OBJECT

 public:
  explicit OptionalBlankett(QWidget* parent = nullptr);
  ~OptionalBlankett() override;

  static OptionalBlankett* Open();
  // The one window, filled from the settings: modeless (the page-layout page) or modal (the
  // project identification window).
  static OptionalBlankett* ShowWindow(bool modal);

  std::array<QGroupBox*, kSheetFields> FrameBox{};
  std::array<QComboBox*, kSheetFields> FrameIndata{};
  std::array<QCheckBox*, kSheetFields> Multiline{};
  std::array<QCheckBox*, kSheetFields> FrameBoxVisible{};
  QPushButton* reset = nullptr;
  QPushButton* SetVisiblity = nullptr;
  QPushButton* PrewievL = nullptr;
  QPushButton* HelpMe = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QFrame* SetVisiblityFrame = nullptr;
  QPushButton* setvisok = nullptr;
  QFrame* IndataFrame = nullptr;
  QLabel* IndataLabel = nullptr;
  QLineEdit* IndataText = nullptr;
  QLabel* writel = nullptr;
  QListWidget* InsetStadard = nullptr;
  QFrame* INDATASELECTFRAME = nullptr;
  QListWidget* SelecedIndata = nullptr;
  QLineEdit* SelecedIndataIndex = nullptr;
  QGroupBox* DirsFrame = nullptr;
  std::array<QRadioButton*, 4> Direction{};
  QLabel* IndataValue = nullptr;
  QPushButton* ok1 = nullptr;
  QFrame* Prew = nullptr;
  std::array<QGroupBox*, kSheetFields> PrewFrB{};
  std::array<QLabel*, kSheetFields> PreFrBC{};
  QPushButton* PrewOk = nullptr;
  QFrame* HelpScreen = nullptr;
  QLabel* HelpText = nullptr;
  QPushButton* HelpOk = nullptr;

  // The handlers, as the controls call them.
  void FillFromSettings();
  void SetVisiblity_Click();
  void FrameBoxVisible_Click(int field);
  void setvisok_Click();
  void FrameBox_MouseDown(int field, int button);
  void IndataText_Enter();
  void InsetStadard_Click(int row);
  void HideEditor();
  void FrameIndata_Click(int field);
  void SelecedIndata_Click();
  void SelecedIndataIndex_Change();
  void ok1_Click();
  void PrewievL_MouseDown(int button);
  void reset_Click();
  void HelpMe_Click();
  void ok_Click();
  // The window's own state, as OK would store it.
  SheetHeaderCopy CurrentCopy() const;
  Integer CurrentField() const { return current_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  Integer current_ = 0;
  std::array<Integer, kSheetFields> variable_{};
  std::array<Integer, kSheetFields> direction_{};
  bool filling_ = false;
  DataContainer* catalogue_ = nullptr;
};

}  // namespace qn7::gui
