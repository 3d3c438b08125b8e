#include "gui/dialogs/common/info_text_windows.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/common/small_tool_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "model/reference_libraries.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/shell.h"

namespace qn7::gui {

showtext::showtext(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("showtext"));
  setWindowTitle(QString());
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  for (int i : {1, 0}) {
    auto* label = NamedControl(new QLabel(this), "beskruta", i);
    label->setWordWrap(true);
    if (i == 1) {
      QFont bold = label->font();
      bold.setBold(true);
      bold.setPointSizeF(bold.pointSizeF() * 1.2);
      label->setFont(bold);
    }
    beskruta[static_cast<std::size_t>(i)] = label;
    outer->addWidget(label);
  }
  pan1 = NamedControl(new QFrame(this), "pan1");
  pan1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* panel = new QVBoxLayout(pan1);
  List = NamedControl(new QListWidget(pan1), "List");
  List->setMinimumSize(List->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 90, List->fontMetrics().height() * 16);
  panel->addWidget(List);
  Label1 = NamedControl(new QLabel(QString::fromUtf8("Mer information finns på Energimyndighetens webbplats"), pan1),
                        "Label1", -1, 3008);
  panel->addWidget(Label1);
  auto* buttons = new QHBoxLayout;
  www = new QPushButton(QString::fromUtf8("Gå till hemsida"), pan1);
  www->setObjectName(QStringLiteral("www"));
  www->setProperty("Tag", QStringLiteral("3007"));
  OK_knapp = new QPushButton(QStringLiteral("&OK"), pan1);
  OK_knapp->setObjectName(QStringLiteral("OK_knapp"));
  OK_knapp->setProperty("Tag", QStringLiteral("286"));
  buttons->addWidget(www);
  buttons->addStretch();
  buttons->addWidget(OK_knapp);
  panel->addLayout(buttons);
  outer->addWidget(pan1);
  connect(OK_knapp, &QPushButton::clicked, this, &QDialog::accept);
  connect(www, &QPushButton::clicked, this, &showtext::www_Click);
  RegisterWindow(this);
  Form_Load();
}

void showtext::Form_Load() {
  adjustSize();
  CenterForm(0, this);
  for (const std::string& line : AuthorityTextLines(referenceLibraries().Ps_AuthorityTextSet))
    List->addItem(QString::fromStdString(line));
}

void showtext::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void showtext::Form_Activate() {
  TranslateForm(this);
  SetActiveForm(this);
}

void showtext::www_Click() {
  const std::string address = EnergyAgencyAddress();
  const ShellResult result = OpenDocument(address);
  if (!result.ok) MsgBox(address + "\r" + result.error, vbOKOnly + vbExclamation);
}

Spcialesign::Spcialesign(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("Spcialesign"));
  setWindowTitle(TextByLanguage("Kopiera specialtecken", "Copy special sign"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QHBoxLayout(this);
  for (std::size_t i = 0; i < specsignz.size(); ++i) {
    const QString sign = QString::fromUtf8(kSpecialSigns[i].data(), static_cast<qsizetype>(kSpecialSigns[i].size()));
    auto* button = NamedControl(new QPushButton(sign, this), "specsignz", static_cast<int>(i));
    const int side = button->fontMetrics().height() * 2;
    button->setFixedSize(side, side);
    specsignz[i] = button;
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, i] { specsignz_Click(static_cast<int>(i)); });
  }
  Cancel = NamedControl(new QPushButton(QStringLiteral("&Avbryt"), this), "Cancel", -1, 287);
  layout->addWidget(Cancel);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  TranslateForm(this);
}

Spcialesign* Spcialesign::ShowModeless() {
  auto* open = qobject_cast<Spcialesign*>(WindowRegistry::Instance().Find(QStringLiteral("Spcialesign")));
  if (open == nullptr) open = new Spcialesign(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void Spcialesign::specsignz_Click(int index) {
  Clipboard& board = clipboard();
  board.Clear();
  board.SetText(specsignz[static_cast<std::size_t>(index)]->text().toStdString());
}

}  // namespace qn7::gui
