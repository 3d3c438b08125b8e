#include "gui/dialogs/common/developer_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/menu_command_logic.h"
#include "dialogs/common/developer_switches.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"

namespace qn7::gui {

namespace developer_window_parts {

void Number(QObject* control, int number) { control->setProperty("Tag", QString::number(number)); }

QLineEdit* ValueBox(const char* name, int index, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setProperty("Index", index);
  return box;
}

}  // namespace developer_window_parts

// ---- CmdCmd ----------------------------------------------------------------------------------

CmdCmd::CmdCmd(QWidget* parent) : QDialog(parent) {
  using developer_window_parts::Number;
  setObjectName(QStringLiteral("CmdCmd"));
  setWindowTitle(QStringLiteral("Kommandotolk"));
  Number(this, 5227);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  Kommando = new QLineEdit(this);
  Kommando->setObjectName(QStringLiteral("Kommando"));
  layout->addWidget(Kommando);
  Help = new QComboBox(this);
  Help->setObjectName(QStringLiteral("Help"));
  Help->setEditable(true);
  Help->setInsertPolicy(QComboBox::NoInsert);
  // The text runs exactly as typed: no completion may change its letters.
  Help->setCompleter(nullptr);
  Help->setVisible(false);
  layout->addWidget(Help);
  ResultFrame = new QGroupBox(QStringLiteral("Resultat"), this);
  ResultFrame->setObjectName(QStringLiteral("ResultFrame"));
  Number(ResultFrame, 5068);
  auto* frame = new QVBoxLayout(ResultFrame);
  Result = new QListWidget(ResultFrame);
  Result->setObjectName(QStringLiteral("Result"));
  Result->setMinimumWidth(Result->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);
  frame->addWidget(Result);
  layout->addWidget(ResultFrame);
  Cancel = new QPushButton(QString::fromUtf8("Stäng fönster"), this);
  Cancel->setObjectName(QStringLiteral("Cancel"));
  Number(Cancel, 287);
  Cancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  connect(Kommando, &QLineEdit::textChanged, this, [this](const QString& text) { RunText(text.toUpper()); });
  // The user's own changes of the help list's text: typing into it or choosing a command.
  connect(Help->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { RunText(text); });
  connect(Help, &QComboBox::textActivated, this, [this](const QString& text) { RunText(text); });
  connect(Cancel, &QPushButton::clicked, this, &CmdCmd::Cancel_Click);
  RegisterWindow(this);
  Form_Load();
}

void CmdCmd::Form_Load() {
  TranslateForm(this);
  Result->clear();
}

void CmdCmd::RunText(const QString& text) {
  Result->clear();
  Result->addItem(QString::fromStdString(RunDeveloperCommand(text.toStdString())));
}

void CmdCmd::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    if (Help->isVisible()) {
      Help->setVisible(false);
    } else {
      Help->clear();
      for (const std::string& command : DeveloperCommandHelp()) Help->addItem(QString::fromStdString(command));
      Help->setVisible(true);
    }
  }
  QDialog::mousePressEvent(event);
}

void CmdCmd::Cancel_Click() {
  if (closing_) return;
  closing_ = true;
  MNU_recalc_Click();
  QDialog::reject();
}

void CmdCmd::reject() { Cancel_Click(); }

void CmdCmd::ShowModal() {
  CmdCmd window(MainWindow());
  window.exec();
}

// ---- debugg ----------------------------------------------------------------------------------

debugg::debugg(QWidget* parent) : QWidget(parent, Qt::Window) {
  using developer_window_parts::Number;
  using developer_window_parts::ValueBox;
  setObjectName(QStringLiteral("debugg"));
  setWindowTitle(QStringLiteral("DEBUG FLAGGOR"));
  Number(this, 5562);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  const char* const flags[] = {"färglinje i diaram", "step linjer i diagram", "?", "?", "?"};
  for (int i = 0; i < 5; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(flags[i]), this);
    box->setObjectName(QStringLiteral("debug_flagg"));
    box->setProperty("Index", i);
    if (i == 0) Number(box, 3404);
    if (i == 1) Number(box, 3403);
    debug_flagg[static_cast<std::size_t>(i)] = box;
    layout->addWidget(box);
  }
  auto* grid = new QGridLayout;
  const char* const rows[] = {"Shade off temperature", "Shading effiktivitet vid direkt", "Shading effiktivitet vid diffus"};
  const int numbers[] = {561, 560, 559};
  for (int r = 0; r < 3; ++r) {
    auto* label = new QLabel(QString::fromUtf8(rows[r]), this);
    label->setObjectName(QStringLiteral("RowLabel"));
    label->setProperty("Index", r);
    Number(label, numbers[r]);
    RowLabel[static_cast<std::size_t>(r)] = label;
    grid->addWidget(label, r, 0);
  }
  for (int i = 0; i < 2; ++i) {
    shon[static_cast<std::size_t>(i)] = ValueBox("shon", i, this);
    grid->addWidget(shon[static_cast<std::size_t>(i)], 0, 1 + i);
  }
  for (int i = 0; i < 4; ++i) {
    sueff[static_cast<std::size_t>(i)] = ValueBox("sueff", i, this);
    grid->addWidget(sueff[static_cast<std::size_t>(i)], 1 + i / 2, 1 + i % 2);
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  Balfile = new QPushButton(QStringLiteral("Balans Hopp"), this);
  Balfile->setObjectName(QStringLiteral("Balfile"));
  Number(Balfile, 557);
  ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  Number(ok, 286);
  cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  Number(cancel, 558);
  buttons->addWidget(Balfile);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(Balfile, &QPushButton::clicked, this, &debugg::Balfile_Click);
  connect(ok, &QPushButton::clicked, this, &debugg::ok_Click);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  Form_Load();
}

debugg::~debugg() = default;

void debugg::Form_Load() {
  TranslateForm(this);
  debugg_Form_Load(*form_);
}

debugg* debugg::ShowModeless() {
  auto* open = qobject_cast<debugg*>(WindowRegistry::Instance().Find(QStringLiteral("debugg")));
  if (open == nullptr) open = new debugg(MainWindow());
  open->show();
  open->raise();
  return open;
}

void debugg::Balfile_Click() {
  try {
    WriteTraceDump(TraceDumpPath(), BalanceStepDump());
  } catch (const RuntimeError& e) {
    MsgBox(TraceDumpPath().string() + "\r" + e.Description(), vbOKOnly + vbExclamation);
  }
}

void debugg::ok_Click() {
  debugg_ok_Click(*form_);
  close();
}

}  // namespace qn7::gui
