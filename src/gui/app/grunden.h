#pragma once
// The main window: the program's one multiple-document window, its menu tree, and its own life
// (load, activation, resize, close, the menu lock and the one-shot timer that removes the start
// window). The rules of its menu states live in app/main_window_rules.h, the menu tree and its
// captions in settings/main_menu_tree.h and settings/menu_captions.h.
#include <QMainWindow>
#include <QPointer>

#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "runtime/types.h"

class QMdiArea;
class QMenu;
class QRadioButton;
class QTimer;
class QToolBar;

namespace qn7::gui {

class Grunden : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the menus, registers the window as "Grunden" and runs its load handler.
  explicit Grunden(QWidget* parent = nullptr);
  ~Grunden() override;
  // The menu captions in the program's language: the design captions, translated, then the
  // numbered and the language-bound ones (also after the language changes).
  void CaptionMenus();

  // ---- Public fields ----
  Integer CostTo = 0;
  std::string File1N, File1F, File2N, File2F, File3N, File3F;
  bool ShowSolaecellExist = false;
  bool InRezise = false;
  Integer StartStopVar = 0;

  // The exit-pending flag: true while the exit procedure still has to run.
  bool QuitingFace() const;
  void SetQuitingFace(bool pending);

  QMdiArea* MdiArea() const { return mdi_; }

  Q_INVOKABLE void End_Program_Execute();
  Q_INVOKABLE void ResActivate();
  Q_INVOKABLE void MDIForm_Activate();
  Q_INVOKABLE void MDIForm_Resize();
  Q_INVOKABLE void Resize();
  Q_INVOKABLE void LOCKME();
  Q_INVOKABLE void UNLOCKME();
  Q_INVOKABLE void EnglishIt();
  Q_INVOKABLE void Climate_1_Click();
  Q_INVOKABLE void Climate_2_Click();
  Q_INVOKABLE void Menu_SetLanguageTexts_Click();
  // Opens the welcome dialog again; its choice brings the result window back.
  Q_INVOKABLE void MNUView_Click();

  // Starts the one-shot timer that unloads the start form.
  void EnableGrunTimer();

  // Runs the command of the item of that name and index, as when it is chosen.
  void ChooseItem(const QString& name, int index = -1);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // Greys the items no subsystem has given a command yet, telling why in their tool tips.
  void GreyItemsWithoutCommand();
  void MDIForm_Load();
  void AdoptResultWindow();
  void MDIForm_MouseMove();
  void GrunTimer_Timer();
  void StorePlacement(bool withState);
  void UnloadStartForm();

  QMdiArea* mdi_ = nullptr;
  QToolBar* tools_ = nullptr;  // holds the tool area Panel3D1
  QWidget* panel3D1_ = nullptr;
  QRadioButton* quitingFace_ = nullptr;
  QTimer* grunTimer_ = nullptr;
  std::vector<std::string> MenuCaptions;
  MainMenuLock lock_;
};

// The loaded main window; nullptr while it is not loaded.
Grunden* LoadedGrunden();

// Registers the commands of the items the main window answers itself (the site information
// items, the sensitivity item, the reload of the language texts, "Fördelning av värme", the
// view menu's welcome dialog, the update, restore and registry clean-up windows, and the small
// tool windows: special characters, data-file identity and the debug window).
void RegisterWindowMenuCommands();

}  // namespace qn7::gui
