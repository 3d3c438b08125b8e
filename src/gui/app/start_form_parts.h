#pragma once
// What the start form Present_2017 builds its controls with, its controls, variables and
// handlers (StartFormBase), and the wait of a start sequence that runs inside its form's load:
// nested event loops that a handler wakes, and a program end asked for meanwhile that ends the
// start.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <string>

#include "gui/common/form_ref.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "runtime/types.h"
#include "settings/first_project_choice.h"

class QCheckBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTimer;

namespace qn7::gui {

class PictureBox;

// The intervals of the start forms' timers (ms); tests shorten them so that nothing waits.
struct StartFormTimings {
  int TimerBase = 1000;
  int TimerShutdown = 20000;
  int TimerToEnd = 300;
  int NoInternetTimer = 1000;
};
StartFormTimings& startFormTimings();

namespace start_form_parts {

inline constexpr char kInstructionText[] =
    "Välj typhus att starta simuleringen med genom att klicka på något av valen nedan";

// The built-in texts 4354-4367 of the start forms, Swedish only (the language files give the
// English), for the numbers the language file lacks.
void RegisterStartTexts();

// Back and text colours of a text box or label, filled.
void SetColours(QWidget* widget, const QColor& back, const QColor& text);
// The back colour of a text box alone.
void SetBack(QWidget* widget, const QColor& back);

QLabel* StartLabel(QWidget* parent, const char* name, const QString& text, const ControlRect& box, int index = -1);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, const ControlRect& box);
// Disabled until the form starts it.
QTimer* NewTimer(QObject* parent, const char* name, int interval);
QFont StartFont(double points, QFont::Weight weight, bool italic = false);

// The splash: dark brown shading to light, the product's name and edition in the middle.
QPixmap SplashPicture(int width, int height, const QString& title);
// A start picture: a house outline on the choice colour, inverted when selected.
QPixmap HousePicture(int width, int height, bool selected, const QColor& choiceColour);

// The waits of a start sequence.
class StartWait {
 public:
  // Lets window events run until `done`; a program end asked for meanwhile (or an application
  // that is ending) ends the start.
  void Until(const std::function<bool()>& done);
  // Lets pending events run once, with the same end.
  void Pump();
  // Wakes the innermost wait so that it tests its condition again.
  void Wake();
  // Asked by a handler that ends the program: every wait ends the start.
  void RequestEnd();

 private:
  QEventLoop* loop_ = nullptr;
  bool endRequested_ = false;
};

// What the editions of the start form differ in, colours and captions of the shared controls.
struct StartFormLook {
  QColor form;
  QColor sequence;  // SekvesHide
  QColor panel;     // Panel3D1
  ControlRect captionBox;  // VadSker
  double captionPoints = 0;
  QColor versionCaption;  // NewVersionX(0); its shadow is white
  // The start panel's items, its pictures and the new-version notice.
  QColor choice;
  QColor front;  // MyFront
  // The edition on the splash pictures.
  QString splashTitle;
  // The text numbers of TextIn(0..6), 0 for none.
  std::array<int, 7> choiceTags{};
};

// The start form's controls, variables and handlers. The form builds its controls with the Build
// groups, in its own order, and keeps its own start.
class StartFormBase : public QWidget, public DeferredUnload {
  Q_OBJECT

 public:
  ~StartFormBase() override;
  // While the start runs in the form, an unload once the main window is shown ends the form
  // after the start's last step; before that it is refused.
  bool DeferUnload() override;

  // ---- Public variables ----
  // 0 while the menu waits; 2 after a choice or with a command-line project.
  Integer SelType = 0;
  Integer TimerBaseV = 0;
  Integer WxT = 0;
  Integer SetMode = 0;
  std::string File1N, File2N, File3N;
  std::string File1F, File2F, File3F;
  std::string FileLaten;
  Integer Go = 0;
  // The step under way, shown by the start's error message.
  Integer StartStep = 0;

  // ---- Controls ----
  PictureBox* MyFront = nullptr;
  PictureBox* Panel3D1 = nullptr;
  QLabel* VadSker = nullptr;
  QLabel* Label2Programstart_step_2 = nullptr;
  std::array<QLabel*, 2> NewVersionX{};
  QLabel* Released = nullptr;
  std::array<QLineEdit*, 7> TextIn{};
  // Elements 0 and 4 only.
  std::array<PictureBox*, 5> EnergiPic{};
  std::array<QLabel*, 5> ImaBackg{};
  std::array<QLabel*, 1> DERST{};
  QCheckBox* DERSTCheck = nullptr;
  PictureBox* SekvesHide = nullptr;
  QPushButton* ShutDown = nullptr;
  PictureBox* Message = nullptr;
  QLabel* MessageText = nullptr;
  QPushButton* MessageOk = nullptr;
  PictureBox* NewVersionSquar = nullptr;
  QPushButton* UppdateDO = nullptr;
  QTimer* TimerBase = nullptr;
  QTimer* TimerShutdown = nullptr;
  QTimer* TimerToEnd = nullptr;
  QTimer* NoInternetTimer = nullptr;

  // ---- Handlers ----
  void Form_Activate();
  void Form_KeyDown();
  void Form_MouseDown();
  virtual void Form_Unload(Integer Cancel = 0) = 0;
  void Panel3D1_Click();
  void MyFront_Click();
  void DrawDara(Integer Index);
  void visaAllDara(Integer Index);
  void TextIn_Click(Integer Index);
  void TextIn_MouseMove(Integer Index);
  void EnergiPic_Click(Integer Index);
  void ImaBackg_Click(Integer Index);
  void MessageOk_Click();
  void ShutDown_Click();
  void TimerBase_Timer();
  void TimerShutdown_Timer();
  void TimerToEnd_Timer();
  void File_load_Click();

  // True once the start has shown the main window: from then on the form may be unloaded.
  bool MainWindowShown() const { return mainWindowShown_; }

 protected:
  StartFormBase(QWidget* parent, const StartFormLook& look);

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // The form's size and background, SekvesHide, the information panel Panel3D1 and its caption
  // VadSker.
  void BuildInformationPanel();
  // Label2Programstart_step_2, NewVersionX and Released.
  void BuildVersionCaption();
  // The start panel: DERST, DERSTCheck, the items TextIn and the pictures EnergiPic with their
  // ImaBackg.
  void BuildStartPanel();
  void BuildShutDown();
  // NewVersionSquar with its two lines, Label4(0) and Label4(1), returned.
  std::array<QLabel*, 2> BuildUpdateNotice();
  // Message and MyFront, built last so that they cover the form.
  void BuildMessageAndFront();
  // The timers all but an edition's own, with the shared handlers connected.
  void BuildTimers();

  // The start under way in the form for the object's life; an unload asked for meanwhile
  // happens at its end.
  class SequenceRun {
   public:
    explicit SequenceRun(StartFormBase& form);
    ~SequenceRun();
    SequenceRun(const SequenceRun&) = delete;
    SequenceRun& operator=(const SequenceRun&) = delete;

   private:
    StartFormBase& form_;
  };

  static std::string Text(Integer n);
  static int Px(int twips);
  void LayOut();
  // The start's first values: the user day, the regulation record's version, and TimerBase,
  // which brings the start panel.
  void StartDefaults();
  // The command line, then the settings it names; an error in the settings leaves the rest to
  // the defaults.
  StartCommand ReadCommandAndSettings(const std::string& commandLine, const std::string& localeLanguage);
  // The form translated, captioned and shown where `placement` puts it; a decimal sign ";" ends
  // the program.
  void ShowStartForm(int placement);
  virtual void ShowVersionCaption() = 0;
  void ShowVersionLines(const std::string& updateText);
  // After an interrupted session with a backup, item 6 offers to resume it (backup copy 2).
  void OfferResume();
  // The type buildings of the start file (or the built-in ones) in the menu and the variables.
  void ReadStartFile();
  void ShrinkSplash();
  // Shows the start panel once TimerBase has ticked (or a press brought it).
  void OpenStartPanel();
  void ShowStepCaption(const char* step);
  FirstProjectInputs FirstInputs(const StartCommand& command) const;
  void MakeStartProject(const FirstProjectPlan& plan);
  // The main window shown with the type buildings; the form's own waits follow.
  void HandOverToMainWindow();
  void ShowStartError(const std::exception& e) const;
  // The start under way in the form, before the main window is shown.
  bool StartWaits() const { return sequenceRunning_ && !mainWindowShown_; }

  Integer BackupCount = 0;
  Integer RestoreKind = 1;
  bool mainWindowShown_ = false;
  bool sequenceRunning_ = false;
  bool unloadPending_ = false;
  StartWait wait_;

 private:
  const StartFormLook look_;
};

}  // namespace start_form_parts
}  // namespace qn7::gui
