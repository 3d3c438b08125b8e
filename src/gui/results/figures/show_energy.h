#pragma once
// The window ShowEnergy ("DELYTOR"), modal from the main window's item MNUHelp_ShowEnergy: five
// option buttons, each redrawing both panes of the result window's climate temperature diagram
// with one part of the air handling's energy hatched, and a button that redraws them unmarked and
// closes. It stores nothing.
#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

namespace qn7::gui {

class ShowEnergy : public QDialog {
  Q_OBJECT

 public:
  explicit ShowEnergy(QWidget* parent = nullptr);
  ~ShowEnergy() override;
  static void ShowModal();

  std::array<QRadioButton*, 5> Selection{};
  QPushButton* OK_knapp = nullptr;

  void Selection_Click(int index);
  void OK_knapp_Click();
};

// The main window's diagram-type items and the air-handling energy item.
void RegisterDiagramTypeMenuCommands();

}  // namespace qn7::gui
