#include "gui/dialogs/common/sok_projekt.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

#include "dialogs/common/project_search.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {

// "Inte en projektfil": what the version shows for a file the project reader does not read.
constexpr Integer kNotAProjectFileText = 9770;

}  // namespace

SökProjekt::SökProjekt(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("SökProjekt");
  setWindowTitle("Leta efter fil");
  setProperty("Tag", "3050");
  setAttribute(Qt::WA_DeleteOnClose);

  DriveL = MakeLabel(this, "DriveL", "Enhet", 3059);
  DirL = MakeLabel(this, "DirL", "Mapp", 3058);
  FileL = MakeLabel(this, "FileL", "Filer", 1121);
  PatternL = MakeLabel(this, "PatternL", "Mask", 3057);
  Drive1 = NamedControl(new DriveListBox(this), "Drive1");
  Dir1 = NamedControl(new DirListBox(this), "Dir1");
  Dir1->setMinimumSize(240, 220);
  File1 = NamedControl(new FileListBox(this), "File1");
  File1->setMinimumSize(220, 220);
  Pattern = NamedControl(new QLineEdit("*.*", this), "Pattern");
  PatternIsQn7 = MakeButton(this, "PatternIsQn7", "Visa bara qn7 filer", -1, 3051);
  PatternIsAll = MakeButton(this, "PatternIsAll", "Visa alla filer", -1, 3052);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 15);
  MainVersionL = MakeLabel(this, "MainVersionL", "Version", 2431);
  MainVersion = MakeLabel(this, "MainVersion", "2007");
  PartVersion = MakeLabel(this, "PartVersion", "0");
  DatumL = MakeLabel(this, "DatumL", "Datum på fil", 3056);
  Datum = MakeLabel(this, "Datum", "1999/01/01 12:12:00");
  for (int i = 0; i < 10; ++i) {
    beskriv[i] = MakeLabel(this, "beskriv", "", 3053);
    beskriv[i]->setProperty("Index", i);
  }
  ClimateFilename = MakeLabel(this, "ClimateFilename", "", 3055);
  Actklimatort = MakeLabel(this, "Actklimatort", "", 3054);
  new CoupledLists(Drive1, Dir1, File1, this);

  auto* lists = new QGridLayout;
  lists->addWidget(DriveL, 0, 0);
  lists->addWidget(Drive1, 1, 0);
  lists->addWidget(DirL, 2, 0);
  lists->addWidget(Dir1, 3, 0);
  lists->addWidget(FileL, 0, 1);
  lists->addWidget(File1, 1, 1, 3, 1);
  auto* mask = new QHBoxLayout;
  mask->addWidget(PatternL);
  mask->addWidget(Pattern, 1);
  mask->addWidget(PatternIsQn7);
  mask->addWidget(PatternIsAll);
  auto* head = new QGridLayout;
  head->addWidget(MainVersionL, 0, 0);
  auto* version = new QHBoxLayout;
  version->addWidget(MainVersion);
  version->addWidget(PartVersion);
  version->addStretch(1);
  head->addLayout(version, 0, 1);
  head->addWidget(DatumL, 1, 0);
  head->addWidget(Datum, 1, 1);
  for (int i = 0; i < 10; ++i) head->addWidget(beskriv[i], 2 + i, 0, 1, 2);
  head->addWidget(ClimateFilename, 12, 0, 1, 2);
  head->addWidget(Actklimatort, 13, 0, 1, 2);
  auto* columns = new QHBoxLayout;
  columns->addLayout(lists, 3);
  columns->addLayout(head, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(mask);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  Form_Load();
  connect(Pattern, &QLineEdit::textChanged, this, &SökProjekt::Pattern_Change);
  connect(PatternIsQn7, &QPushButton::clicked, this, &SökProjekt::PatternIsQn7_Click);
  connect(PatternIsAll, &QPushButton::clicked, this, &SökProjekt::PatternIsAll_Click);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { File1_Click(File1->row(item)); });
  RegisterWindow(this);
}

SökProjekt* SökProjekt::ShowModeless() {
  auto* open = OpenWindow<SökProjekt>("SökProjekt");
  if (open == nullptr) open = new SökProjekt(MainWindow());
  ShowInFront(open);
  return open;
}

void SökProjekt::Form_Load() {
  TranslateForm(this, "en");
  Pattern->setText("*.qn7");
  File1->SetPattern(Pattern->text());
  // With no project folder the lists stay at their start, the current folder.
  if (!Dir1->SetPath(QString::fromStdString(popt().Adress().Project().Dir))) Dir1->SetPath(QDir::currentPath());
  File1->Refresh();
}

void SökProjekt::Pattern_Change() { File1->SetPattern(Pattern->text()); }

void SökProjekt::PatternIsQn7_Click() {
  Pattern->setText("*.qn7");
  File1->SetPattern(Pattern->text());
}

void SökProjekt::PatternIsAll_Click() {
  Pattern->setText("*.*");
  File1->SetPattern(Pattern->text());
}

void SökProjekt::File1_Click(int row) {
  QListWidgetItem* item = File1->item(row);
  if (item == nullptr) return;
  const std::string path = QDir(Dir1->Path()).filePath(item->text()).toStdString();
  const ProjectPreview preview = PreviewProjectFile(path);
  switch (preview.outcome) {
    case ProjectPreview::Outcome::NoFile:
      MsgBox("No File: " + path);
      return;
    case ProjectPreview::Outcome::NotProjectFile:
      MainVersion->setText(QString::fromStdString(popt().Language().Strings(kNotAProjectFileText)));
      PartVersion->clear();
      Datum->setText(QString::fromStdString(preview.Datum));
      return;
    case ProjectPreview::Outcome::Shown:
      break;
  }
  MainVersion->setText(QString::fromStdString(preview.MainVersion));
  PartVersion->setText(QString::fromStdString(preview.PartVersion));
  Datum->setText(QString::fromStdString(preview.Datum));
  if (preview.head.textsRead)
    for (int i = 0; i < 10; ++i) beskriv[i]->setText(QString::fromStdString(preview.head.texts.at(i)));
  if (preview.ClimateFilename) ClimateFilename->setText(QString::fromStdString(*preview.ClimateFilename));
  if (preview.Actklimatort) Actklimatort->setText(QString::fromStdString(*preview.Actklimatort));
}

}  // namespace qn7::gui

#include "moc_sok_projekt.cpp"
