#pragma once
// The about box: the running version with its build date, a link to the product's web site and
// the start option that looks for a newer version. Modeless; Help > About loads it when it is not
// open, and every way of closing it unloads it, so each new showing reads the version and the
// setting afresh.
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace qn7::gui {

inline constexpr char kAboutFormName[] = "Present_about_2017";

class Present_about_2017 : public QDialog {
  Q_OBJECT

 public:
  // Builds the box and runs its load handler; not shown yet.
  explicit Present_about_2017(QWidget* parent = nullptr);

  // The loaded box; nullptr when it is not loaded.
  static Present_about_2017* Loaded();
  // The loaded box, or a new one (its load runs).
  static Present_about_2017* LoadedOrNew();

  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* VadSker = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QLabel*, 2> Versionstext{};
  QPushButton* Cancel = nullptr;
  QCheckBox* CheckVersionStatus = nullptr;
  QLabel* CheckVersionStatusL = nullptr;
  // One-shot: puts the pointer back 5 s after it took the link's icon.
  QTimer* Iconx = nullptr;

  void Label2_Click();
  void Label2_MouseMove();
  void Image2_MouseMove();
  void Iconx_Timer();
  void CheckVersionStatus_Click();
  void Unload();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void reject() override;

 private:
  void Form_Load();
  void Form_Activate();
  bool unloaded_ = false;
};

// Help > About: loads the box when it is not loaded, shows Cancel, hides VadSker and shows the
// box modeless (a box already open is only brought to the front).
void MNUHelp_aboat_Click();

// Registers MNUHelp_aboat.
void RegisterAboutMenuCommands();

}  // namespace qn7::gui
