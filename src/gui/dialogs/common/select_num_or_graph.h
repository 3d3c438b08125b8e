#pragma once
// The notice about converting the building input between the drawn and the numeric mode, in the
// texts of the project's current mode. Modeless; nothing is read back. The conversion itself is
// the shape editor's and the construction summary's: Convert closes the notice as Cancel does.
#include <QDialog>

class QLabel;
class QPushButton;

namespace qn7::gui {

class SelectNumOrGraph : public QDialog {
  Q_OBJECT

 public:
  explicit SelectNumOrGraph(QWidget* parent = nullptr);

  // The open notice brought to the front, or a new one.
  static SelectNumOrGraph* ShowModeless();
  static SelectNumOrGraph* Loaded();

  QLabel* Label = nullptr;
  QPushButton* Convert = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
};

// The main window's options item that shows the notice.
void InstallSelectNumOrGraphOpener();

}  // namespace qn7::gui
