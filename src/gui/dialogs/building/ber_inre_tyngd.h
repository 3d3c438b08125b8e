#pragma once
// The internal heaviness dialog "Beräkna inre tyngd": a typed curve factor and the graph of the
// response it gives over a day. Modeless; it stores nothing. Its buttons hide it, so the next
// opening shows the last factor and its graph; closing it by its frame ends it.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

class BerInreTyngd : public QDialog {
  Q_OBJECT

 public:
  explicit BerInreTyngd(QWidget* parent = nullptr);
  ~BerInreTyngd() override;

  // The loaded window shown again and brought to the front, or a new one.
  static BerInreTyngd* ShowModeless();

  QGroupBox* Frame1 = nullptr;
  QLineEdit* kurvfaktor = nullptr;
  CanvasWidget* graf = nullptr;
  QLabel* Explanation = nullptr;  // what the graph shows
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void kurvfaktor_Change();
};

// The building menu's heaviness item opens the dialog.
void RegisterInternalHeavinessMenuCommand();

}  // namespace qn7::gui
