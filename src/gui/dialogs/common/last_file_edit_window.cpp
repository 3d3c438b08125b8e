#include "gui/dialogs/common/last_file_edit_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include "dialogs/common/last_file_edit.h"
#include "gui/app/grunden.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {

QPointer<LastFileEdit> lastFileEditOpen;

QPushButton* LastFileSmallButton(QWidget* parent, const char* name, const char* caption, const ControlRect& place) {
  QPushButton* b = MakeButton(parent, name, caption);
  QFont font = b->font();
  font.setPointSize(18);
  b->setFont(font);
  PlaceTwips(b, place);
  return b;
}

}  // namespace

LastFileEdit::LastFileEdit(QWidget* parent) : QDialog(parent) {
  setObjectName("LastFileEdit");
  setModal(true);
  setWindowTitle("Edit fast file memory");
  resize(LayoutPixels(9015), LayoutPixels(4725));

  LProjectFileMemoryNrMax = MakeLabel(this, "LProjectFileMemoryNrMax", "ProjectFileMemoryNrMax", 3520);
  LProjectFileMemoryNrMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PlaceTwips(LProjectFileMemoryNrMax, {0, 120, 3015, 375});
  M_ProjectFileMemoryNrMax = NamedControl(new QLineEdit(this), "M_ProjectFileMemoryNrMax");
  PlaceTwips(M_ProjectFileMemoryNrMax, {3240, 120, 495, 375});
  L_ProjectFileMemoryNrAct = MakeLabel(this, "L_ProjectFileMemoryNrAct", "ProjectFileMemoryNrAct", 3521);
  L_ProjectFileMemoryNrAct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PlaceTwips(L_ProjectFileMemoryNrAct, {0, 600, 3015, 375});
  M_ProjectFileMemoryNrAct = NamedControl(new QLineEdit(this), "M_ProjectFileMemoryNrAct");
  PlaceTwips(M_ProjectFileMemoryNrAct, {3240, 600, 495, 375});
  List_of_last_files = MakeLabel(this, "List_of_last_files", "Last files", 3519);
  PlaceTwips(List_of_last_files, {360, 1080, 2175, 240});
  M_ProjectFileMemory = NamedControl(new QListWidget(this), "M_ProjectFileMemory");
  PlaceTwips(M_ProjectFileMemory, {360, 1320, 3375, 2865});

  Edit_Frame = NamedControl(new QGroupBox("Edit", this), "Edit_Frame", -1, 3522);
  PlaceTwips(Edit_Frame, {3960, 1560, 4935, 1935});
  Edit_Frame->hide();
  M_SelectedText = NamedControl(new QTextEdit(Edit_Frame), "M_SelectedText");
  M_SelectedText->setAcceptRichText(false);
  PlaceTwips(M_SelectedText, {600, 360, 4095, 1335});
  Edit = LastFileSmallButton(Edit_Frame, "Edit", ">", {0, 480, 495, 375});
  ChangeIt = LastFileSmallButton(Edit_Frame, "ChangeIt", "<", {0, 1080, 495, 375});
  add = LastFileSmallButton(this, "add", "+", {2400, 4200, 495, 375});
  sub = LastFileSmallButton(this, "sub", "-", {3000, 4200, 495, 375});
  ok = MakeButton(this, "ok", "ok", -1, 596);
  PlaceTwips(ok, {5640, 4200, 1335, 375});
  cancel = MakeButton(this, "cancel", "cancel", -1, 287);
  PlaceTwips(cancel, {7200, 4200, 1335, 375});

  connect(M_ProjectFileMemory, &QListWidget::itemClicked, Edit_Frame, &QWidget::show);
  connect(Edit, &QPushButton::clicked, this, &LastFileEdit::Edit_Click);
  connect(ChangeIt, &QPushButton::clicked, this, &LastFileEdit::ChangeIt_Click);
  connect(add, &QPushButton::clicked, this, &LastFileEdit::add_Click);
  connect(sub, &QPushButton::clicked, this, &LastFileEdit::sub_Click);
  connect(M_ProjectFileMemoryNrMax, &QLineEdit::editingFinished, this, &LastFileEdit::M_ProjectFileMemoryNrMax_LostFocus);
  connect(ok, &QPushButton::clicked, this, &LastFileEdit::ok_Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  RegisterWindow(this);
  Form_Load();
}

LastFileEdit::~LastFileEdit() {
  // The dialog hides as it goes, and the count box then loses its focus: its change has nothing
  // left to change.
  M_ProjectFileMemoryNrMax->blockSignals(true);
}

void LastFileEdit::ShowModal() {
  LastFileEdit editor(MainWindow());
  lastFileEditOpen = &editor;
  editor.exec();
  lastFileEditOpen = nullptr;
}

void LastFileEdit::Form_Load() {
  TranslateForm(this);
  setWindowTitle(QString::fromStdString(popt().Language().Strings(3523)));
  const LastFileEditValues v = LoadLastFileEdit(popt());
  M_ProjectFileMemoryNrAct->setText(QString::fromStdString(v.NrAct));
  M_ProjectFileMemoryNrMax->setText(QString::fromStdString(v.NrMax));
  M_ProjectFileMemory->clear();
  for (const std::string& file : v.Files) M_ProjectFileMemory->addItem(QString::fromStdString(file));
}

void LastFileEdit::Edit_Click() {
  if (QListWidgetItem* item = M_ProjectFileMemory->currentItem()) M_SelectedText->setPlainText(item->text());
}

void LastFileEdit::ChangeIt_Click() {
  QListWidgetItem* item = M_ProjectFileMemory->currentItem();
  const QString text = M_SelectedText->toPlainText();
  if (item != nullptr && !text.isEmpty()) item->setText(text);
}

void LastFileEdit::add_Click() {
  M_ProjectFileMemory->addItem(kLastFilePlaceholder);
  Edit_Frame->show();
  ShowCount();
}

void LastFileEdit::sub_Click() {
  const int row = M_ProjectFileMemory->currentRow();
  if (M_ProjectFileMemory->count() > 0 && row >= 0) {
    if (M_ProjectFileMemory->count() == 1) {
      M_ProjectFileMemory->clear();
      Edit_Frame->hide();
    } else {
      delete M_ProjectFileMemory->takeItem(row);
    }
  }
  ShowCount();
}

void LastFileEdit::ShowCount() { M_ProjectFileMemoryNrAct->setText(QString::number(M_ProjectFileMemory->count())); }

void LastFileEdit::M_ProjectFileMemoryNrMax_LostFocus() {
  // The question's own window takes the focus from the box, which would end the editing again.
  if (askingSign_) return;
  askingSign_ = true;
  QtFormAccess form(this);
  TextBoxNumber(form, "M_ProjectFileMemoryNrMax");
  askingSign_ = false;
  const std::string shown = LastFileEditMaxText(M_ProjectFileMemoryNrMax->text().toStdString());
  M_ProjectFileMemoryNrMax->setText(QString::fromStdString(shown));
}

void LastFileEdit::ok_Click() {
  LastFileEditValues v;
  v.NrMax = M_ProjectFileMemoryNrMax->text().toStdString();
  v.NrAct = M_ProjectFileMemoryNrAct->text().toStdString();
  for (int i = 0; i < M_ProjectFileMemory->count(); ++i) v.Files.push_back(M_ProjectFileMemory->item(i)->text().toStdString());
  const std::string refused = CheckLastFileEdit(v, LProjectFileMemoryNrMax->text().toStdString(),
                                                L_ProjectFileMemoryNrAct->text().toStdString());
  if (!refused.empty()) {
    MsgBox(refused, vbOKOnly | vbExclamation);
    return;
  }
  StoreLastFileEdit(popt(), v);
  if (Grunden* main = LoadedGrunden()) {
    QtFormAccess form(main);
    popt().SetIndivid(form, mainWindowServices().FileMemmoryAreas);
  }
  accept();
}

}  // namespace qn7::gui

#include "moc_last_file_edit_window.cpp"
