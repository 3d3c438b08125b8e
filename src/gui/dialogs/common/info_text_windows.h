#pragma once
// Two small windows of the main window: the information text window showtext, which lists one
// section of the authority texts under the heading its opener sets and opens the energy agency's
// web site, and the special-character window Spcialesign, whose buttons put one character each on
// the clipboard.
#include <QDialog>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class showtext : public QDialog {
  Q_OBJECT

 public:
  // Loading lists the section Ps_AuthorityTextSet names, so the opener chooses it first.
  explicit showtext(QWidget* parent = nullptr);

  std::array<QLabel*, 2> beskruta{};  // 1 the heading, 0 the sub-heading
  QFrame* pan1 = nullptr;
  QListWidget* List = nullptr;
  QPushButton* OK_knapp = nullptr;
  QPushButton* www = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void www_Click();
};

class Spcialesign : public QWidget {
  Q_OBJECT

 public:
  explicit Spcialesign(QWidget* parent = nullptr);

  // The open window brought forward, or a new one shown modeless.
  static Spcialesign* ShowModeless();

  std::array<QPushButton*, 5> specsignz{};
  QPushButton* Cancel = nullptr;

 private:
  void specsignz_Click(int index);
};

}  // namespace qn7::gui
