#pragma once
// The window BerUnderlagForm ("Beräkningsunderlag"): the shares of the heat sinks per energy-carrier
// group of the last regulation calculation, with their weighting factors. Shown without being
// modal; "Avbryt" unloads it, and showing it again reads the shares anew. Its logic is Qt-free
// (dialogs/regulation/calculation_basis.h).
#include <QDialog>

class QListWidget;
class QPushButton;

namespace qn7::gui {

class BerUnderlagForm : public QDialog {
  Q_OBJECT

 public:
  explicit BerUnderlagForm(QWidget* parent = nullptr);

  // The open window, or a new one; shown without being modal and brought to the front.
  static BerUnderlagForm* ShowModeless();

  QPushButton* CommandCancel = nullptr;
  QListWidget* List1 = nullptr;

 private:
  void Form_Load();
};

}  // namespace qn7::gui
