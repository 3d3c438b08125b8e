#pragma once
// Information box with a heading, a red text and one Cancel button, shown modally. Cancel leaves
// 0 in Ps_OkAnswer.
#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace qn7::gui {

class PictureBox;

class Mes_form : public QDialog {
  Q_OBJECT

 public:
  explicit Mes_form(QWidget* parent = nullptr);

  PictureBox* Panel3D1 = nullptr;
  PictureBox* Rtextf = nullptr;
  QLabel* Rtext = nullptr;
  QTextEdit* Info = nullptr;
  PictureBox* fraga = nullptr;
  QPushButton* Command3D2 = nullptr;

  void Unload();
  bool Unloaded() const { return unloaded_; }
  // Escape answers as Cancel does.
  void reject() override;

 private:
  void Form_Load();
  void Command3D2_Click();

  bool unloaded_ = false;
};

}  // namespace qn7::gui
