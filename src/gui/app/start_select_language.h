#pragma once
// The language file choice window StartSelectLanguage: the languages of a folder's language files
// with the flag of the one highlighted, the folder itself, and on OK the language and folder
// chosen. Its captions follow the highlighted language at once.
#include <QWidget>

#include <array>
#include <string>

#include "runtime/types.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7 {
class Language;
class ProgramSettings;
}  // namespace qn7

namespace qn7::gui {

class FlagPicture;
class PictureBox;

class StartSelectLanguage : public QWidget {
  Q_OBJECT

 public:
  StartSelectLanguage(Language& languageObject, ProgramSettings& programSettingsObject, QWidget* parent = nullptr);
  ~StartSelectLanguage() override;

  static StartSelectLanguage* Loaded();
  // Shows the window on the folder and waits until it is gone; "Avbryt" ends the program.
  static void Ask(Language& languageObject, ProgramSettings& programSettingsObject, const std::string& folder);

  Language& LanguageObject;
  ProgramSettings& ProgramSettingsObject;

  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* LanguageList = nullptr;
  QWidget* Picture1 = nullptr;
  QLineEdit* DirPath = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Change = nullptr;
  QPushButton* chdir = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* endkn = nullptr;
  std::array<FlagPicture*, 3> flag{};
  PictureBox* Image1 = nullptr;

  // The flag shown; -1 when none is.
  int ShownFlag() const;
  bool EndRequested() const { return endRequested_; }
  bool Unloaded() const { return unloaded_; }

  void Form_Activate();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetCaptions();
  void LanguageList_Click();
  void DirPath_Change();
  void Change_Click();
  void ok_Click();
  void ShowList(bool list);

  Integer showFolderPanel_ = 0;
  bool filling_ = false;
  bool endRequested_ = false;
  bool unloaded_ = false;
};

}  // namespace qn7::gui
