#pragma once
// TotalAnalysAddBrukstid ("Addera en brukstid"): one more service-life class for the analysis the
// measure editor works on, with its years and colour. Years that a class has already are refused
// and the dialog stays; OK adds the class to that analysis at once.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class TotalAnalysClass;
}

namespace qn7::gui {

inline constexpr char kTotalAnalysAddBrukstidName[] = "TotalAnalysAddBrukstid";

class TotalAnalysAddBrukstid : public QDialog {
  Q_OBJECT

 public:
  TotalAnalysAddBrukstid(TotalAnalysClass& analysis, QWidget* parent = nullptr);
  // Shown over `parent` until it closes; true when a class was added.
  static bool ShowModal(TotalAnalysClass& analysis, QWidget* parent);

  void ok_Click();
  void BrukstiderFärgText_Click();

  QLineEdit* BrukstiderÅrText = nullptr;
  QLineEdit* BrukstiderFärgText = nullptr;
  QLabel* BrukstidLabel = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paint();

  TotalAnalysClass& analysis_;
  long colour_ = 0;
};

}  // namespace qn7::gui
