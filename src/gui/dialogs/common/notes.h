#pragma once
// The project notes window Notes ("Anteckningar"): text notes kept in the project file, or
// formatted notes (fonts, colours, paragraphs, pictures) kept in a rich-text file beside it. Its
// menus import and save rich text, print, insert a picture or a link to a file, switch the mode,
// insert special signs and show help; a right click in the formatted editor opens the formatting
// panel FormPic. "Ok" stores the notes and marks the project changed. One modeless instance; the
// window is not translated.
#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace qn7::gui {

inline constexpr char kNotesName[] = "Notes";

class Notes : public QDialog {
  Q_OBJECT

 public:
  explicit Notes(QWidget* parent = nullptr);
  ~Notes() override;

  static Notes* Loaded();
  static Notes* Show();

  QMenuBar* menuBar = nullptr;
  QAction* MNUOpen = nullptr;
  QAction* MNUSaveAs = nullptr;
  QAction* MNUPrint = nullptr;
  QAction* MNUCancel = nullptr;
  QAction* MNUInsertLink = nullptr;
  QAction* AdvancedNotes_ = nullptr;
  QAction* SimpleNotes_ = nullptr;
  std::array<QAction*, 5> MNUSpecialSign{};
  QAction* MNUHelp = nullptr;
  QPlainTextEdit* TextBlock = nullptr;
  QTextEdit* TextBox = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QFrame* HelpPic = nullptr;
  QPushButton* Cancel_Help = nullptr;
  QLabel* HelpLabel = nullptr;
  // The formatting panel.
  QFrame* FormPic = nullptr;
  QComboBox* cmbFontName = nullptr;
  QComboBox* cmbFontSize = nullptr;
  QCheckBox* Bold = nullptr;
  QCheckBox* Strikethrue = nullptr;
  QCheckBox* Italic = nullptr;
  QCheckBox* Underline = nullptr;
  QComboBox* cmbFontColor = nullptr;
  QLineEdit* RightIndent = nullptr;
  QLineEdit* Indent = nullptr;
  QLineEdit* HangingIndent = nullptr;
  QLineEdit* CharOffset = nullptr;
  QCheckBox* Bullet = nullptr;
  std::array<QCheckBox*, 3> Alignment{};
  QPushButton* Ok_Form = nullptr;

  // The editors follow the checked mode entry; text crosses over from a non-empty editor.
  void SetFormat();
  void SizeHelp();
  void ok_Click();
  void MNUOpen_Click();
  void MNUSaveAs_Click();
  void MNUPrint_Click();
  void MNUInsertLink_Click();
  void MNUSpecialSign_Click(int index);
  void MNUHelp_Click();
  void ChooseMode(bool formatted);
  // A right mouse button at x, y (twips of the editor) opens the formatting panel.
  void TextBox_MouseDown(int button, double x, double y);
  void Alignment_Click(int index);
  void Ok_Form_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void FillFormatLists();
};

// The main window's notes command opens the window.
void InstallNotesOpener();

}  // namespace qn7::gui
