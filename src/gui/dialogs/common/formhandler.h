#pragma once
// The tool that prepares a window's keyed language file: writes it from the window's texts,
// re-keys it, takes the window's texts into it, derives the English files and writes a copy
// without repeated rows. Modal; windows that offer it open it with a right click.
#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QPushButton;

namespace qn7::gui {

class Formhandler : public QDialog {
  Q_OBJECT

 public:
  explicit Formhandler(QWidget* parent = nullptr);

  // Shows the tool modally for the window; nothing while the tool is already open (a right click
  // on the tool itself among them).
  static void ShowFor(QWidget* client);
  // The tool while it is open; nullptr otherwise.
  static Formhandler* Loaded();

  QPointer<QWidget> ClientForm;
  QLabel* FormName = nullptr;
  std::array<QPushButton*, 5> LangCreate{};
  QPushButton* Command1 = nullptr;

 private:
  void Form_Load();
  void LangCreate_Click(int index);
  void Command1_Click();
};

// The right clicks of the windows that offer the tool.
void InstallFormhandlerOpeners();

}  // namespace qn7::gui
