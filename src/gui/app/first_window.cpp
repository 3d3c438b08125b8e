/*
 * Shows the first-start window, where the user settles the language and the program folder, and
 * turns the outcome into a FirstWindowAnswer. Build creates the controls and connections once;
 * Form_Load fills in the texts and runs again when a flag click changes the language. The folder
 * travels both ways: text in RootDir moves the folder list, and a mouse release on the list writes
 * showDirPath_ back to RootDir. The buttons that finish do not close the window but set
 * StatusString, the shared DialogAnswered or endRequested_, and Ask waits until one of these
 * changes.
 */
#include "gui/app/first_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "common/program_end.h"
#include "dialogs/common/first_window_dialog.h"
#include "gui/app/flag_picture.h"
#include "gui/app/start_dialog_wait.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr char kFirstWindowName[] = "FirstWindow";

}  // namespace

// Build has to run before Form_Load, which writes to the controls. The settings are held by
// reference and must outlive the window.
FirstWindow::FirstWindow(ProgramSettings& settings, QWidget* parent) : QWidget(parent, Qt::Window), settings_(settings) {
  setObjectName(QString::fromLatin1(kFirstWindowName));
  setWindowTitle(QStringLiteral("QN7"));
  // Ask keeps the window on the stack, so Qt must not delete it when it closes.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Build();
  RegisterWindow(this);
  Form_Load();
}

FirstWindow::~FirstWindow() = default;

FirstWindow* FirstWindow::Loaded() {
  return qobject_cast<FirstWindow*>(WindowRegistry::Instance().Find(QString::fromLatin1(kFirstWindowName)));
}

// Creation order matters: later siblings lie on top of earlier ones, so the panels made after the
// plain controls cover them when shown. DefaultWindow comes last and reaches from 100 to 3460
// twips, which leaves the flags at 3600 and the end button at 4080 in reach below it.
void FirstWindow::Build() {
  // Tall enough that the end button's panel (foot at 4500) keeps the 240 twips from the window's
  // foot that the controls keep from its left edge.
  PlaceTwips(this, 0, 0, 7200, 4740);

  ResultL = NamedControl(new QLabel(this), "ResultL");
  PlaceTwips(ResultL, 240, 240, 4200, 285);
  RootDir = NamedControl(new QLineEdit(this), "RootDir");
  PlaceTwips(RootDir, 240, 540, 4800, 330);
  Change = NamedControl(new QPushButton(this), "Change");
  PlaceTwips(Change, 5160, 525, 1800, 360);
  Change_to_standard = NamedControl(new QPushButton(this), "Change_to_standard");
  PlaceTwips(Change_to_standard, 240, 2400, 3000, 360);
  DefaultCheck = NamedControl(new QCheckBox(this), "DefaultCheck");
  PlaceTwips(DefaultCheck, 240, 2880, 6720, 330);
  ok = NamedControl(new QPushButton(this), "ok");
  PlaceTwips(ok, 3360, 2400, 1200, 360);
  ends = NamedControl(new QPushButton(this), "ends");
  PlaceTwips(ends, 4680, 2400, 2280, 360);

  // Index 0 is the British flag and 1 the Swedish one, in the frames, the flags and flag_Click
  // alike. Each flag lies 60 twips inside its frame: 660 + 2 * 60 = 780 wide and 420 + 2 * 60 =
  // 540 high.
  for (int i = 0; i < 2; ++i) {
    SelectLanguage[i] = NamedControl(new QFrame(this), "SelectLanguage", i);
    SelectLanguage[i]->setProperty("Kind", QStringLiteral("Frame"));
    SelectLanguage[i]->setFrameShape(QFrame::Box);
    SelectLanguage[i]->setLineWidth(2);
    PlaceTwips(SelectLanguage[i], 5280 + i * 900, 3600, 780, 540);
    flag[i] = NamedControl(new FlagPicture(i == 0 ? FlagPicture::Flag::British : FlagPicture::Flag::Swedish, this),
                           "flag", i);
    PlaceTwips(flag[i], 5340 + i * 900, 3660, 660, 420);
    connect(flag[i], &FlagPicture::clicked, this, [this, i] { flag_Click(i); });
  }

  Panel3D1 = MakeRaisedPanel(this, "Panel3D1");
  PlaceTwips(Panel3D1, 240, 4080, 1200, 420);
  EndProgram = NamedControl(new QPushButton(Panel3D1), "EndProgram");
  PlaceTwips(EndProgram, 60, 45, 1080, 330);

  ChangeWindow = MakeRaisedPanel(this, "ChangeWindow");
  PlaceTwips(ChangeWindow, 100, 1065, 6960, 2200);
  DriveL = NamedControl(new QLabel(ChangeWindow), "DriveL");
  PlaceTwips(DriveL, 120, 120, 1200, 285);
  ShowDrive = NamedControl(new QLineEdit(ChangeWindow), "ShowDrive");
  PlaceTwips(ShowDrive, 1320, 90, 3000, 330);
  DirL = NamedControl(new QLabel(ChangeWindow), "DirL");
  PlaceTwips(DirL, 120, 540, 1200, 285);
  ShowDir = NamedControl(new QListWidget(ChangeWindow), "ShowDir");
  PlaceTwips(ShowDir, 1320, 510, 4200, 1560);
  ChangeWindowOk = NamedControl(new QPushButton(ChangeWindow), "ChangeWindowOk");
  PlaceTwips(ChangeWindowOk, 5640, 1680, 1200, 360);

  NetAdress = MakeRaisedPanel(this, "NetAdress");
  PlaceTwips(NetAdress, 270, 1800, 6000, 960);
  confirmInfo = NamedControl(new QLabel(NetAdress), "confirmInfo");
  PlaceTwips(confirmInfo, 120, 120, 4200, 600);
  confirmInfo->setWordWrap(true);
  confirm = NamedControl(new QPushButton(NetAdress), "confirm");
  PlaceTwips(confirm, 4560, 300, 1200, 360);

  DefaultWindow = MakeRaisedPanel(this, "DefaultWindow");
  PlaceTwips(DefaultWindow, 100, 100, 7000, 3360);
  for (int i = 0; i < 2; ++i) {
    DefaultWindowInfo[i] = NamedControl(new QLabel(DefaultWindow), "DefaultWindowInfo", i);
    DefaultWindowInfo[i]->setWordWrap(true);
    PlaceTwips(DefaultWindowInfo[i], 240, 240 + i * 600, 6520, i == 0 ? 540 : 900);
  }
  DefaultWindowOk = NamedControl(new QPushButton(DefaultWindow), "DefaultWindowOk");
  PlaceTwips(DefaultWindowOk, 240, 2640, 1800, 420);
  DefaultWindowNo = NamedControl(new QPushButton(DefaultWindow), "DefaultWindowNo");
  PlaceTwips(DefaultWindowNo, 2280, 2640, 2400, 420);

  // DefaultWindow stays visible, so it is what the user meets first; its "No" button uncovers the
  // folder controls.
  ChangeWindow->hide();
  NetAdress->hide();

  // This way out sets DialogAnswered and leaves StatusString alone, so the answer Ask returns
  // still carries kFirstWindowWaiting. A caller has to look at DialogAnswered to recognise it.
  connect(DefaultWindowOk, &QPushButton::clicked, this, [this] {
    FirstWindowAcceptShownLanguage(settings_);
    settingsStartupState().DialogAnswered = 1;
  });
  connect(DefaultWindowNo, &QPushButton::clicked, this, [this] { DefaultWindow->hide(); });
  connect(Change, &QPushButton::clicked, this, [this] {
    ChangeWindow->show();
    ChangeWindow->raise();
  });
  connect(ChangeWindowOk, &QPushButton::clicked, this, [this] { ChangeWindow->hide(); });
  // Setting a different text fires textChanged, so the folder list follows without a call here.
  connect(Change_to_standard, &QPushButton::clicked, this,
          [this] { RootDir->setText(QString::fromStdString(settings_.SROOTDIR)); });
  // If FirstWindowOk gives back kFirstWindowWaiting, the wait in Ask goes on and the window stays
  // for another try.
  connect(ok, &QPushButton::clicked, this, [this] {
    StatusString = FirstWindowOk(settings_, RootDir->text().toStdString(), DefaultCheck->isChecked());
  });
  // Unlike EndProgram below, this returns a status to whoever asked; EndProgram makes Ask end the
  // program itself.
  connect(ends, &QPushButton::clicked, this, [this] { StatusString = kFirstWindowEnd; });
  connect(EndProgram, &QPushButton::clicked, this, [this] { endRequested_ = true; });
  connect(RootDir, &QLineEdit::textChanged, this, [this] { RootDir_Change(); });
  connect(confirm, &QPushButton::clicked, this, [this] { confirm_Click(); });
  // The item's label is just the folder name or "..", so the full path is kept under UserRole. It
  // is copied out before PointFolderList runs, because that clears the list and deletes the item.
  connect(ShowDir, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (item != nullptr) PointFolderList(item->data(Qt::UserRole).toString().toStdString());
  });
  // Mouse events of an item view arrive at its viewport; a filter on ShowDir itself would miss the
  // release.
  ShowDir->viewport()->installEventFilter(this);
  ShowDrive->installEventFilter(this);
}

// Can run repeatedly: it does not show or hide the panels, and it leaves RootDir and
// DefaultWindowInfo[1] alone, so the values Ask put there survive a change of language.
void FirstWindow::Form_Load() {
  PlaceTwips(DefaultWindow, 100, 100, 7000, 3360);
  PlaceTwips(ChangeWindow, 100, 1065, 6960, 2200);
  PlaceTwips(NetAdress, 270, 1800, 6000, 960);
  const bool swedish = FirstWindowSwedishInUse(settings_);
  // One frame is visible at a time and marks the language in use.
  SelectLanguage[1]->setVisible(swedish);
  SelectLanguage[0]->setVisible(!swedish);
  const auto text = [this](int n) {
    return QString::fromStdString(settings_.Language().LStrings(static_cast<Integer>(n)));
  };
  DefaultWindowInfo[0]->setText(text(29));
  DefaultWindowNo->setText(text(30));
  DefaultWindowOk->setText(text(31));
  ResultL->setText(text(32));
  Change_to_standard->setText(text(33));
  Change->setText(text(34));
  DefaultCheck->setText(text(35));
  ok->setText(text(36));
  ends->setText(text(37));
  DriveL->setText(text(38));
  DirL->setText(text(39));
  // The window speaks the language its flag chose, before the program has one.
  EndProgram->setText(swedish ? QStringLiteral("Avsluta") : QStringLiteral("End"));
  ChangeWindowOk->setText(swedish ? QStringLiteral("Ok") : QStringLiteral("OK"));
  confirm->setText(swedish ? QString::fromUtf8("Verkställ") : QStringLiteral("Apply"));
}

void FirstWindow::flag_Click(int index) {
  if (FirstWindowFlagClick(settings_, index)) Form_Load();
}

std::string FirstWindow::ShowDirPath() const { return showDirPath_; }

// Lists the subfolders of a folder and remembers it in showDirPath_. On false both the list and
// showDirPath_ are unchanged, so they keep describing the same folder.
bool FirstWindow::PointFolderList(const std::string& folder) {
  const QDir dir(QString::fromStdString(folder));
  // The empty text needs its own test, since QDir takes it as the current folder, which would pass
  // the other two.
  if (folder.empty() || !dir.exists() || !dir.isReadable()) return false;
  showDirPath_ = folder;
  ShowDir->clear();
  auto* up = new QListWidgetItem(QStringLiteral(".."), ShowDir);
  // cleanPath resolves the step up: for /home/a the stored path is /home rather than /home/a/.. .
  up->setData(Qt::UserRole, QDir::cleanPath(dir.absoluteFilePath(QStringLiteral(".."))));
  // The dot entries are left out because the ".." row has already been added by hand at the top.
  for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(sub.fileName(), ShowDir);
    item->setData(Qt::UserRole, sub.absoluteFilePath());
  }
  return true;
}

void FirstWindow::RootDir_Change() {
  const std::string text = RootDir->text().toStdString();
  // Runs on each change of the text, so half-typed paths are normal: until the text names a
  // readable folder, the list keeps showing the last one that did.
  if (!PointFolderList(text)) return;
  // Filling ShowDrive from here cannot start ShowDrive_KeyUp, which reacts to key releases and not
  // to changed text.
  if (const std::optional<std::string> drive = FirstWindowDriveOf(text))
    ShowDrive->setText(QString::fromStdString(*drive));
}

void FirstWindow::ShowDrive_KeyUp() {
  // A network path waits for the confirm button, while a local folder is listed at once. Text that
  // is neither changes nothing. RootDir is not touched until the user clicks in the list.
  const FirstWindowDriveTyped typed = FirstWindowDriveTypedAt(ShowDrive->text().toStdString());
  if (typed.network) {
    NetAdress->show();
    NetAdress->raise();
  } else if (typed.folder) {
    PointFolderList(*typed.folder);
  }
}

void FirstWindow::confirm_Click() {
  const std::optional<std::string> folder = FirstWindowNetworkFolder(ShowDrive->text().toStdString());
  // Text that gives no network folder and a folder that cannot be read end alike: the message
  // appears and the panel stays open for another try.
  if (!folder || !PointFolderList(*folder)) {
    confirmInfo->setText(QString::fromStdString(settings_.Language().LStrings(kFirstWindowFailedPathText)));
    return;
  }
  NetAdress->hide();
  // Clears an earlier failure message, which would otherwise greet the user the next time the
  // panel opens.
  confirmInfo->clear();
}

bool FirstWindow::eventFilter(QObject* watched, QEvent* event) {
  // RootDir receives the folder being listed, not the row under the mouse. With /home listed, one
  // click on "a" writes /home; where a double click activates, the list has already moved to
  // /home/a when the second release arrives, so that is written.
  if (watched == ShowDir->viewport() && event->type() == QEvent::MouseButtonRelease) {
    RootDir->setText(QString::fromStdString(showDirPath_));
  } else if (watched == ShowDrive && event->type() == QEvent::KeyRelease) {
    ShowDrive_KeyUp();
  }
  // The event is passed on, so the list still selects and the field still takes the key.
  return QWidget::eventFilter(watched, event);
}

// Closed by its title bar, the window ends the program as its end button does; the start-up
// would otherwise wait for an answer that no window can give.
void FirstWindow::closeEvent(QCloseEvent* event) {
  // A close after a choice keeps that choice; just an unanswered window turns into an end.
  if (StatusString == kFirstWindowWaiting && settingsStartupState().DialogAnswered != 1) StatusString = kFirstWindowEnd;
  event->accept();
}

FirstWindowAnswer FirstWindow::Ask(const FirstWindowRequest& request) {
  ProgramSettings& settings = request.Settings != nullptr ? *request.Settings : popt();
  FirstWindow window(settings);
  window.DefaultWindowInfo[1]->setText(QString::fromStdString(request.DefaultWindowInfo1));
  // This already fires RootDir_Change, so the list and the drive are filled before the window is
  // shown.
  window.RootDir->setText(QString::fromStdString(request.RootDir));
  window.StatusString = kFirstWindowWaiting;
  // The flag is shared state outside the window: a 1 left from an earlier round would end the wait
  // at once.
  settingsStartupState().DialogAnswered = 0;
  window.show();
  const bool waited = WaitForStartAnswer([&window] {
    return window.StatusString != kFirstWindowWaiting || settingsStartupState().DialogAnswered == 1 ||
           window.EndRequested();
  });
  // The qualifier is needed, because inside this class the plain name EndProgram means the button.
  if (!waited || window.EndRequested()) qn7::EndProgram("first-start window");
  FirstWindowAnswer answer;
  answer.StatusString = window.StatusString;
  // The folder text is returned for each status, so the caller must check the status before using
  // it.
  answer.RootDir = window.RootDir->text().toStdString();
  window.hide();
  return answer;
}

void InstallFirstWindow() {
  // Nothing is built until the settings call the provider; each call then gets a window of its
  // own.
  setFirstWindowProvider([](const FirstWindowRequest& request) { return FirstWindow::Ask(request); });
}

}  // namespace qn7::gui

#include "moc_first_window.cpp"
