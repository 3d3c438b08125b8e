#include "gui/app/start_qn7.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/common/drive_dir_file_lists.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"

namespace qn7::gui {

StartQN7::StartQN7(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("StartQN7");
  setWindowTitle(TextByLanguage("Första start av QN7", "Start QN7 for the first time"));

  Description1 = NamedControl(new QLabel(this), "Description1");
  Description1->setWordWrap(true);
  auto* rows = new QGridLayout;
  for (int i = 0; i < 6; ++i) {
    Directory[i] = NamedControl(new QLineEdit("*.*", this), "Directory", i);
    Directory[i]->setMinimumWidth(360);
    change[i] = NamedControl(new QPushButton(TextByLanguage("ändra", "change"), this), "change", i);
    rows->addWidget(Directory[i], i, 0);
    rows->addWidget(change[i], i, 1);
    connect(change[i], &QPushButton::clicked, this, [this, i] { change_Click(i); });
  }
  Anser = NamedControl(new QLineEdit("running", this), "Anser");
  ok = NamedControl(new QPushButton(TextByLanguage("ok", "OK"), this), "ok");
  connect(ok, &QPushButton::clicked, this, &StartQN7::ok_Click);

  Change_Menu = NamedControl(new QGroupBox(this), "Change_Menu");
  Where[0] = new QRadioButton("Select a map", Change_Menu);
  Where[1] = new QRadioButton("Select a net adress", Change_Menu);
  for (int i = 0; i < 2; ++i) {
    Where[i]->setObjectName("Where");
    Where[i]->setProperty("Index", i);
    connect(Where[i], &QRadioButton::clicked, this, [this, i] { Where_Click(i); });
  }
  Where[0]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    sets[i] = NamedControl(new QWidget(Change_Menu), "sets", i);
  }
  Change_Drive = NamedControl(new DriveListBox(sets[0]), "Change_Drive");
  Change_Dir = NamedControl(new DirListBox(sets[0]), "Change_Dir");
  Change_Dir->SetPath(QDir::currentPath());
  // Choosing a drive moves the folder list to it, as in every window with these lists.
  new CoupledLists(Change_Drive, Change_Dir, nullptr, this);
  auto* pick = new QGridLayout(sets[0]);
  pick->addWidget(new QLabel("Drive:", sets[0]), 0, 0);
  pick->addWidget(Change_Drive, 0, 1);
  pick->addWidget(new QLabel("Dir:", sets[0]), 1, 0, Qt::AlignTop);
  pick->addWidget(Change_Dir, 1, 1);
  NetAdress = NamedControl(new QLineEdit("//255.255.255.255/QN7", sets[1]), "NetAdress");
  auto* net = new QVBoxLayout(sets[1]);
  net->addWidget(NetAdress);
  net->addStretch(1);
  sets[1]->setVisible(false);
  Change_ok = NamedControl(new QPushButton("Ok", Change_Menu), "Change_ok");
  Change_Cancel = NamedControl(new QPushButton("Cancel", Change_Menu), "Change_Cancel");
  connect(Change_ok, &QPushButton::clicked, this, &StartQN7::Change_ok_Click);
  connect(Change_Cancel, &QPushButton::clicked, this, &StartQN7::Change_Cancel_Click);
  auto* menu = new QVBoxLayout(Change_Menu);
  auto* where = new QHBoxLayout;
  where->addWidget(Where[0]);
  where->addWidget(Where[1]);
  menu->addLayout(where);
  menu->addWidget(sets[0], 1);
  menu->addWidget(sets[1], 1);
  auto* changeButtons = new QHBoxLayout;
  changeButtons->addStretch(1);
  changeButtons->addWidget(Change_ok);
  changeButtons->addWidget(Change_Cancel);
  menu->addLayout(changeButtons);
  Change_Menu->setVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Description1);
  layout->addLayout(rows);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Anser);
  bottom->addStretch(1);
  bottom->addWidget(ok);
  layout->addLayout(bottom);
  layout->addWidget(Change_Menu, 1);
}

void StartQN7::change_Click(int index) {
  row_ = index;
  // A row that names no folder (its first text "*.*") leaves the folder list where it was.
  Change_Dir->SetPath(Directory[index]->text());
  Change_Menu->setVisible(true);
}

void StartQN7::Where_Click(int index) {
  sets[0]->setVisible(index == 0);
  sets[1]->setVisible(index != 0);
}

void StartQN7::Change_ok_Click() {
  Directory[row_]->setText(Where[0]->isChecked() ? Change_Dir->Path() : NetAdress->text());
  Change_Cancel_Click();
}

void StartQN7::Change_Cancel_Click() { Change_Menu->setVisible(false); }

void StartQN7::ok_Click() { Anser->setText("ok"); }

}  // namespace qn7::gui

#include "moc_start_qn7.cpp"
