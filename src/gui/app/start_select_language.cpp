/*
 * Shows the language files of a folder, lets the user highlight one and hands the choice on when
 * OK is pressed. Ask drives it: it builds the window, fills in the folder and waits until
 * closeEvent has set unloaded_. The first Show fills the list through Form_Activate; after that a
 * new folder text, the file dialog or the folder button refills it. These paths end in ShowList,
 * which swaps the list for the folder panel when the folder has no languages or the user asks to
 * change it. Highlighting a row goes through LanguageObject, from which the captions are then read
 * again.
 */
#include "gui/app/start_select_language.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "common/program_end.h"
#include "dialogs/common/start_select_language_dialog.h"
#include "gui/app/flag_picture.h"
#include "gui/app/start_dialog_wait.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/dialogs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::gui {

namespace {

constexpr char kStartSelectLanguageName[] = "StartSelectLanguage";

// The logo: the program's name on a plain field.
class LogoPicture : public PictureBox {
 public:
  using PictureBox::PictureBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1F, 0x4E, 0x79));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(std::max(10, height() / 2));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("QN7"));
  }
};

}  // namespace

StartSelectLanguage::StartSelectLanguage(Language& languageObject, ProgramSettings& programSettingsObject,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), LanguageObject(languageObject), ProgramSettingsObject(programSettingsObject) {
  setObjectName(QString::fromLatin1(kStartSelectLanguageName));
  setWindowTitle(QStringLiteral("QN7"));
  PlaceTwips(this, 0, 0, 6600, 4200);

  Image1 = NamedControl(new LogoPicture(this), "Image1");
  PlaceTwips(Image1, 240, 240, 1200, 720);
  Label3 = NamedControl(new QLabel(this), "Label3");
  QFont big = Label3->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  Label3->setFont(big);
  PlaceTwips(Label3, 1620, 300, 4740, 480);
  Label1 = NamedControl(new QLabel(this), "Label1");
  PlaceTwips(Label1, 240, 1140, 4200, 285);

  LanguageList = NamedControl(new QListWidget(this), "LanguageList");
  PlaceTwips(LanguageList, 240, 1440, 3600, 1800);
  // The array order is what LanguageFlag's result indexes: 0 British, 1 Swedish, 2 German. The
  // three share one place, so at most one may be shown at a time.
  for (int i = 0; i < 3; ++i) {
    const auto kind = i == 0 ? FlagPicture::Flag::British : i == 1 ? FlagPicture::Flag::Swedish : FlagPicture::Flag::German;
    flag[i] = NamedControl(new FlagPicture(kind, this), "flag", i);
    flag[i]->setCursor(Qt::ArrowCursor);
    PlaceTwips(flag[i], 4200, 1500, 1500, 900);
    flag[i]->hide();
  }

  Picture1 = NamedControl(new QFrame(this), "Picture1");
  Picture1->setProperty("Kind", QStringLiteral("PictureBox"));
  Picture1->setAutoFillBackground(true);
  // Covers the area of the list and of the flags beside it, so ShowList keeps only one of the two
  // up.
  PlaceTwips(Picture1, 240, 1440, 6120, 1800);
  Label2 = NamedControl(new QLabel(Picture1), "Label2");
  Label2->setWordWrap(true);
  PlaceTwips(Label2, 0, 0, 6120, 720);
  DirPath = NamedControl(new QLineEdit(Picture1), "DirPath");
  PlaceTwips(DirPath, 0, 840, 4560, 330);
  Change = NamedControl(new QPushButton(Picture1), "Change");
  PlaceTwips(Change, 4680, 825, 1440, 360);
  Picture1->hide();

  chdir = NamedControl(new QPushButton(QStringLiteral("..."), this), "chdir");
  PlaceTwips(chdir, 240, 3480, 480, 420);
  ok = NamedControl(new QPushButton(this), "ok");
  PlaceTwips(ok, 3240, 3480, 1440, 420);
  endkn = NamedControl(new QPushButton(this), "endkn");
  PlaceTwips(endkn, 4920, 3480, 1440, 420);
  for (QPushButton* b : {Change, chdir, ok, endkn}) b->setAutoDefault(false);

  connect(LanguageList, &QListWidget::currentRowChanged, this, [this] { LanguageList_Click(); });
  connect(DirPath, &QLineEdit::textChanged, this, [this] { DirPath_Change(); });
  connect(Change, &QPushButton::clicked, this, [this] { Change_Click(); });
  connect(chdir, &QPushButton::clicked, this, [this] {
    // Asks for the panel even when the folder has languages; the value stays 1 until Change_Click
    // clears it.
    showFolderPanel_ = 1;
    Form_Activate();
  });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(endkn, &QPushButton::clicked, this, [this] {
    // Set before close(), since Ask reads it as soon as closeEvent ends the wait. Closing the
    // window by its frame leaves it false, and the program then goes on.
    endRequested_ = true;
    close();
  });
  RegisterWindow(this);
  showFolderPanel_ = 0;
  SetCaptions();
}

StartSelectLanguage::~StartSelectLanguage() { StartSelectLanguage_Closed(LanguageObject, kStartSelectLanguageTerminated); }

StartSelectLanguage* StartSelectLanguage::Loaded() {
  return qobject_cast<StartSelectLanguage*>(WindowRegistry::Instance().Find(QString::fromLatin1(kStartSelectLanguageName)));
}

void StartSelectLanguage::Ask(Language& languageObject, ProgramSettings& programSettingsObject, const std::string& folder) {
  StartSelectLanguage window(languageObject, programSettingsObject);
  {
    // Kept quiet so that DirPath_Change does not fill the list yet; the first Show does it, with
    // the preselected language instead of row 0.
    const QSignalBlocker quiet(window.DirPath);
    window.DirPath->setText(QString::fromStdString(folder));
  }
  window.show();
  const bool waited = WaitForStartAnswer([&window] { return window.Unloaded(); });
  if (!waited || window.EndRequested()) qn7::EndProgram("language choice");
}

// Asks isHidden() rather than isVisible(), so the answer holds even while the window itself is not
// on screen.
int StartSelectLanguage::ShownFlag() const {
  for (int i = 0; i < 3; ++i)
    if (!flag[i]->isHidden()) return i;
  return -1;
}

bool StartSelectLanguage::event(QEvent* event) {
  // The list is filled when the window first shows; the file dialog's return is no new start.
  if (event->type() == QEvent::Show && !property("Activated").toBool()) {
    setProperty("Activated", true);
    Form_Activate();
  }
  return QWidget::event(event);
}

void StartSelectLanguage::closeEvent(QCloseEvent* event) {
  StartSelectLanguage_Closed(LanguageObject, kStartSelectLanguageUnload);
  // Ends the wait in Ask, so it comes after the report. The close only hides the widget, which
  // lives on for Ask to read EndRequested().
  unloaded_ = true;
  event->accept();
}

void StartSelectLanguage::SetCaptions() {
  const auto text = [this](Integer n) { return QString::fromStdString(LanguageObject.LStrings(n)); };
  Label3->setText(text(10));
  Label1->setText(text(4));
  endkn->setText(text(6));
  ok->setText(text(5));
  Label2->setText(text(7));
  Change->setText(text(8));
}

// The flag is left alone when the list comes up: LanguageList_Click has already shown the right
// one by then.
void StartSelectLanguage::ShowList(bool list) {
  Picture1->setVisible(!list);
  LanguageList->setVisible(list);
  if (!list)
    for (FlagPicture* f : flag) f->hide();
}

void StartSelectLanguage::Form_Activate() {
  TranslateForm(this);
  {
    const QSignalBlocker quiet(LanguageList);
    LanguageList->clear();
  }
  SetCaptions();
  const std::vector<std::string> entries = LanguageFileEntries(DirPath->text().toStdString());
  {
    const QSignalBlocker quiet(LanguageList);
    for (const std::string& e : entries) LanguageList->addItem(QString::fromStdString(e));
  }
  if (showFolderPanel_ != 0 || entries.empty()) {
    ShowList(false);
    return;
  }
  // Passing through -1 makes the next call a change of row whatever row was current, so
  // LanguageList_Click runs and sets flag and captions. For -1 itself it finds no item and
  // returns.
  LanguageList->setCurrentRow(-1);
  LanguageList->setCurrentRow(PreselectedLanguage(entries, ProgramSettingsObject.SLANGUAGE));
  ShowList(true);
}

void StartSelectLanguage::LanguageList_Click() {
  QListWidgetItem* item = LanguageList->currentItem();
  if (item == nullptr) return;
  for (FlagPicture* f : flag) f->hide();
  const std::string entry = item->text().toStdString();
  flag[LanguageFlag(entry)]->show();
  HighlightLanguage(LanguageObject, entry);
  SetCaptions();
}

void StartSelectLanguage::DirPath_Change() {
  {
    const QSignalBlocker quiet(LanguageList);
    LanguageList->clear();
  }
  const std::string text = DirPath->text().toStdString();
  const std::string folder = LanguageFolderOf(text);
  if (folder != text) {
    // Writing the folder back fires textChanged and runs this method again; that inner pass finds
    // folder equal to text and fills the list, so this one must stop here. It relies on
    // LanguageFolderOf leaving its own result unchanged.
    DirPath->setText(QString::fromStdString(folder));
    return;
  }
  const std::vector<std::string> entries = LanguageFileEntries(folder);
  if (entries.empty()) {
    ShowList(false);
    return;
  }
  {
    const QSignalBlocker quiet(LanguageList);
    for (const std::string& e : entries) LanguageList->addItem(QString::fromStdString(e));
  }
  LanguageList->setCurrentRow(-1);
  LanguageList->setCurrentRow(0);
  ShowList(true);
}

void StartSelectLanguage::Change_Click() {
  FileDialogRequest request;
  request.title = LanguageObject.LStrings(7);
  request.fileName = "*.cod";
  request.filter = LanguageObject.LStrings(9);
  request.initialFolder = DirPath->text().toStdString();
  // Cleared even if the dialog is cancelled, so a later Form_Activate shows the list again when
  // the folder has languages.
  showFolderPanel_ = 0;
  const FileDialogResult result = ShowOpen(request);
  const std::string chosen = result.cancelled ? std::string() : result.fileName.string();
  // The pattern handed back unchanged counts as no file chosen; folder and list stay as they were.
  if (chosen.empty() || chosen == "*.cod") return;
  std::string fileName;
  const std::string folder = LanguageFolderOf(chosen, &fileName);
  {
    // Quiet, because DirPath_Change would highlight row 0 and fill the list that is filled below.
    const QSignalBlocker quiet(DirPath);
    DirPath->setText(QString::fromStdString(folder));
  }
  const std::vector<std::string> entries = LanguageFileEntries(folder);
  {
    const QSignalBlocker quiet(LanguageList);
    LanguageList->clear();
    for (const std::string& e : entries) LanguageList->addItem(QString::fromStdString(e));
  }
  if (entries.empty()) {
    ShowList(false);
    return;
  }
  // The entry of the file chosen; the first when it is not among them.
  int row = 0;
  // Entries lack the extension: with entries "a" and "b", the file "B.COD" matches "b.cod" and
  // gives row 1.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (QString::fromStdString(entries[i] + ".cod").compare(QString::fromStdString(fileName), Qt::CaseInsensitive) == 0)
      row = static_cast<int>(i);
  LanguageList->setCurrentRow(-1);
  LanguageList->setCurrentRow(row);
  ShowList(true);
}

void StartSelectLanguage::ok_Click() {
  QListWidgetItem* item = LanguageList->currentItem();
  // The choice is handed on before close(), whose closeEvent reports the unload. With no row
  // highlighted the entry passed is empty.
  StartSelectLanguage_ok(LanguageObject, ProgramSettingsObject, item != nullptr ? item->text().toStdString() : std::string(),
                         DirPath->text().toStdString());
  close();
}

}  // namespace qn7::gui
