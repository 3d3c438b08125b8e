#pragma once
// TotalAnalys_Reset: after an accepted analysis, which building the program holds from now on:
// "Original", "Åtgärdad byggnad" (offered when the package took measures in) or "Delåtgärdad
// byggnad" with a panel of the first 40 measures to tick. A building that cannot be read back
// keeps the dialog open and changes nothing.
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qn7::gui {

inline constexpr char kTotalAnalysResetName[] = "TotalAnalys_Reset";

class TotalAnalys_Reset : public QDialog {
  Q_OBJECT

 public:
  explicit TotalAnalys_Reset(bool measuredOffered, QWidget* parent = nullptr);
  static TotalAnalys_Reset* Loaded();
  // Modeless and in front.
  static TotalAnalys_Reset* ShowModeless(bool measuredOffered);

  void ValAvByggnadDo_Click(int index);
  void ok_Click();
  void Cancel_Click();

  QLabel* Label1 = nullptr;
  QPushButton* ValAvByggnadDo[3] = {};
  QFrame* AllaÅtgärder = nullptr;
  QCheckBox* Åtg[40] = {};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Finish(int choice);
};

}  // namespace qn7::gui
