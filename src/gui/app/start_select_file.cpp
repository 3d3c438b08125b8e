#include "gui/app/start_select_file.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialogs/common/start_select_file.h"
#include "gui/app/start_dialog_wait.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_teardown.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/settings_startup.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {

constexpr const char* kSeek = "¤seek";

// The window can come before the language file is read: the language chosen, or the one read,
// names the texts the program writes itself; Swedish until either is English.
bool StartTextsInEnglish() { return UCase(popt().DefinedLanguage()) == "ENGLISH" || IsEnglishLanguage(); }


}  // namespace

StartSelectFile::StartSelectFile(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("StartSelectFile");
  setAttribute(Qt::WA_DeleteOnClose, false);

  Label3 = NamedControl(new QLabel("Welcome to QN7", this), "Label3");
  SetTextNumber(Label3, 7554);
  QFont big = Label3->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  Label3->setFont(big);
  for (int i = 0; i < 3; ++i) {
    flag[i] = NamedControl(new FlagPicture(static_cast<FlagPicture::Flag>(i), this), "flag", i);
    flag[i]->setVisible(false);
    flag[i]->setFixedSize(60, 36);
  }
  Missing_file_for = NamedControl(new QLabel(this), "Missing_file_for");
  FileNameT = NamedControl(new QLabel(this), "FileNameT");
  FileNameT->setFont(big);
  Descript = NamedControl(new QLabel(this), "Descript");
  Descript->setWordWrap(true);

  Picture1 = NamedControl(new QWidget(this), "Picture1");
  Standard_plats_för_filer = NamedControl(new QLabel(Picture1), "Standard_plats_för_filer");
  SetTextNumber(Standard_plats_för_filer, 7555);
  DirPath = NamedControl(new QLineEdit(Picture1), "DirPath");
  DirPath->setMinimumWidth(420);
  auto* pictureLayout = new QVBoxLayout(Picture1);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  pictureLayout->addWidget(Standard_plats_för_filer);
  pictureLayout->addWidget(DirPath);

  SELECT_FILE = NamedControl(new QLabel(this), "SELECT_FILE");
  File1 = NamedControl(new FileListBox(this), "File1");
  File1->setMinimumHeight(140);
  Dirnamn = NamedControl(new QLabel(this), "Dirnamn");
  Use_this_as_the_default_directory = NamedControl(new QCheckBox(this), "Use_this_as_the_default_directory");
  SetTextNumber(Use_this_as_the_default_directory, 7558);

  ok = NamedControl(new QPushButton(QString(), this), "ok");
  SetTextNumber(ok, 286);
  ok->setEnabled(false);
  Change = NamedControl(new QPushButton(QString(), this), "Change");
  SetTextNumber(Change, 7559);
  Skip_this_search_Run_QN7_without_the_file =
      NamedControl(new QPushButton(QString(), this), "Skip_this_search_Run_QN7_without_the_file");
  SetTextNumber(Skip_this_search_Run_QN7_without_the_file, 7557);
  end_program = NamedControl(new QPushButton(QString(), this), "end_program");
  SetTextNumber(end_program, 7556);
  reset = NamedControl(new QPushButton("Reset", this), "reset");
  Reset_All = NamedControl(new QPushButton("Reset all", this), "Reset_All");

  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(Label3, 1);
  for (FlagPicture* f : flag) head->addWidget(f);
  layout->addLayout(head);
  auto* missing = new QHBoxLayout;
  missing->addWidget(Missing_file_for);
  missing->addWidget(FileNameT, 1);
  layout->addLayout(missing);
  layout->addWidget(Descript);
  layout->addWidget(Picture1);
  layout->addWidget(SELECT_FILE);
  layout->addWidget(File1, 1);
  layout->addWidget(Dirnamn);
  layout->addWidget(Use_this_as_the_default_directory);
  auto* buttons = new QGridLayout;
  buttons->addWidget(ok, 0, 0);
  buttons->addWidget(Change, 0, 1);
  buttons->addWidget(Skip_this_search_Run_QN7_without_the_file, 1, 0, 1, 2);
  buttons->addWidget(end_program, 2, 0);
  auto* resets = new QHBoxLayout;
  resets->addWidget(reset);
  resets->addWidget(Reset_All);
  buttons->addLayout(resets, 2, 1);
  layout->addLayout(buttons);

  // A typed folder counts when it is complete; a pasted or chosen one at once.
  connect(DirPath, &QLineEdit::editingFinished, this, &StartSelectFile::DirPath_Change);
  connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) File1_Click(row);
  });
  connect(Change, &QPushButton::clicked, this, &StartSelectFile::Change_Click);
  connect(ok, &QPushButton::clicked, this, &StartSelectFile::ok_Click);
  connect(Skip_this_search_Run_QN7_without_the_file, &QPushButton::clicked, this, &StartSelectFile::Skip_Click);
  connect(end_program, &QPushButton::clicked, this, &StartSelectFile::end_program_Click);
  connect(reset, &QPushButton::clicked, this, &StartSelectFile::reset_Click);
  connect(Reset_All, &QPushButton::clicked, this, &StartSelectFile::Reset_All_Click);
}

StartSelectFile::~StartSelectFile() {
  DisconnectControls(this);
  // Form_Terminate: the window object ends, and a wait that it did not end yet ends now.
  ProgramSettings& s = popt();
  if (s.AnserString == kSeek) s.AnserString = "¤Terminated";
  settingsStartupState().DialogAnswered = 1;
  if (!unloaded_) {
    unloaded_ = true;
    emit Answered();
  }
}

void StartSelectFile::Fill(const MissingFileRequest& request) {
  Use_this_as_the_default_directory->setText(QString::fromStdString(request.Use_this_as_the_default_directory));
  Use_this_as_the_default_directory->setChecked(true);
  Skip_this_search_Run_QN7_without_the_file->setText(
      QString::fromStdString(request.Skip_this_search_Run_QN7_without_the_file));
  Skip_this_search_Run_QN7_without_the_file->setVisible(true);
  FileNameT->setText(QString::fromStdString(request.FileNameT));
  File1->SetPattern(QString::fromStdString(request.File1Pattern));
  File1->SetPath(QString::fromStdString(request.DirPath));
  DirPath->setText(QString::fromStdString(request.DirPath));
  DirPath_Change();
  Missing_file_for->setText(QString::fromStdString(request.Missing_file_for));
  Descript->setText(QString::fromStdString(request.Descript).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  ok->setText(QString::fromStdString(request.ok));
  end_program->setText(QString::fromStdString(request.end_program));
  Change->setText(QString::fromStdString(request.Change));
  SELECT_FILE->setText(QString::fromStdString(request.ListLabel));
  Standard_plats_för_filer->setText(QString::fromStdString(request.Standard_plats_för_filer));
  dialogTitle_ = request.DialogTitle;
  dialogFilter_ = request.DialogFilter;
}

void StartSelectFile::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!activated_) {
    activated_ = true;
    Form_Activate();
  }
}

void StartSelectFile::Form_Activate() {
  // Before the language file is read its numbers have no texts: the captions the finder wrote
  // stay then, rather than the numbers' placeholders.
  const std::pair<int, QWidget*> numbered[] = {{7554, Label3},
                                               {7555, Standard_plats_för_filer},
                                               {7556, end_program},
                                               {7557, Skip_this_search_Run_QN7_without_the_file},
                                               {7558, Use_this_as_the_default_directory},
                                               {7559, Change},
                                               {286, ok}};
  for (const auto& [number, control] : numbered) {
    const QString caption = control->property("text").toString();
    if (!caption.isEmpty()) SetDefaultText(static_cast<Integer>(number), caption.toStdString(), caption.toStdString());
  }
  TranslateForm(this, "en");
  const int shown = LanguageFlagIndex(popt().DefinedLanguage());
  const bool swedish = !StartTextsInEnglish();
  reset->setText(swedish ? QString::fromUtf8("Återställ") : QStringLiteral("Reset"));
  Reset_All->setText(swedish ? QString::fromUtf8("Återställ allt") : QStringLiteral("Reset all"));
  for (int i = 0; i < 3; ++i) flag[i]->setVisible(i == shown);
  layout()->activate();
  veka();
}

void StartSelectFile::veka() {
  ProgramSettings& s = popt();
  File1->SetPath(DirPath->text());
  std::vector<std::string> entries;
  for (const QString& entry : File1->Entries()) entries.push_back(entry.toStdString());
  const int best = BestMatchIndex(entries, FileNameT->text().toStdString());
  if (best < 0) {
    s.AnserString3.clear();
    ok->setEnabled(false);
    return;
  }
  File1->setCurrentRow(best);
  s.AnserString3 = entries[static_cast<std::size_t>(best)];
  ok->setEnabled(true);
}

void StartSelectFile::DirPath_Change() {
  const FolderRuleStep step = FolderRule(DirPath->text().toStdString(), FileNameT->text().toStdString());
  if (step.kind == FolderRuleStep::Kind::PutBack) {
    if (DirPath->text() != File1->Path()) {
      DirPath->setText(File1->Path());
      DirPath_Change();
    }
    return;
  }
  // A whole path typed into the field leaves the list at its folder: veka's own pointing at the
  // field's text then finds no folder and keeps the list where it is.
  if (!File1->SetPath(QString::fromStdString(step.folder))) return;
  veka();
}

void StartSelectFile::File1_Click(int row) {
  QListWidgetItem* item = File1->item(row);
  if (item == nullptr) return;
  popt().AnserString3 = item->text().toStdString();
  ok->setEnabled(true);
}

void StartSelectFile::Change_Click() {
  FileDialogRequest request;
  request.title = dialogTitle_;
  request.fileName = FileNameT->text().toStdString();
  request.filter = dialogFilter_;
  request.initialFolder = File1->Path().toStdString();
  const FileDialogResult chosen = ShowOpen(request);
  // A cancelled dialog leaves the folder and the choice as they were.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  const std::string path = chosen.fileName.string();
  Dirnamn->setText(QString::fromStdString(path));
  std::string listed;
  const std::string folder = FolderOfChosenFile(path, listed);
  if (!folder.empty()) Dirnamn->setText(QString::fromStdString(folder));
  DirPath->setText(Dirnamn->text());
  DirPath_Change();
  popt().AnserString3 = listed;
  veka();
}

void StartSelectFile::ok_Click() {
  ProgramSettings& s = popt();
  s.AnserString = "¤ok";
  s.AnserLogical = Use_this_as_the_default_directory->isChecked() ? 1 : 0;
  // The folder the list shows: a whole path typed into the field is no folder to open from.
  s.AnserString2 = File1->Path().isEmpty() ? DirPath->text().toStdString() : File1->Path().toStdString();
  close();
}

void StartSelectFile::Skip_Click() {
  popt().AnserString = "¤Skip";
  close();
}

void StartSelectFile::end_program_Click() { Answer("¤End"); }

void StartSelectFile::reset_Click() {
  const bool swedish = !StartTextsInEnglish();
  if (MsgBox(swedish ? "Vill du ta bort all information om QN7?" : "Do you want to remove all information about QN7?",
             vbYesNo, swedish ? "TA BORT!" : "REMOVE!") != vbYes)
    return;
  ResetProgramTraces();
  Answer("¤End");
}

void StartSelectFile::Reset_All_Click() { ResetAllProgramTraces(); }

void StartSelectFile::Answer(const char* code) {
  popt().AnserString = code;
  close();
}

void StartSelectFile::closeEvent(QCloseEvent* event) {
  Form_Unload();
  QWidget::closeEvent(event);
}

void StartSelectFile::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  ProgramSettings& s = popt();
  if (s.AnserString == kSeek) s.AnserString = "¤Unload";
  settingsStartupState().DialogAnswered = 1;
  emit Answered();
}

void InstallMissingFileWindow() {
  setMissingFileProvider([](const MissingFileRequest& request) {
    ProgramSettings& s = popt();
    auto* window = new StartSelectFile;
    window->Fill(request);
    settingsStartupState().DialogAnswered = 0;
    s.AnserString = kSeek;
    QPointer<StartSelectFile> shown = window;
    window->show();
    WaitForStartAnswer([&] {
      return shown.isNull() || s.AnserString != kSeek || settingsStartupState().DialogAnswered == 1;
    });
    delete shown.data();
    MissingFileAnswer answer;
    answer.AnserString = s.AnserString;
    answer.AnserString2 = s.AnserString2;
    answer.AnserString3 = s.AnserString3;
    answer.AnserLogical = s.AnserLogical;
    return answer;
  });
}

}  // namespace qn7::gui

#include "moc_start_select_file.cpp"
