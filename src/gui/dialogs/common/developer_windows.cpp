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
#include "gui/platform/control_kind.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"

namespace qn7::gui {

// ---- CmdCmd ----------------------------------------------------------------------------------

CmdCmd::CmdCmd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CmdCmd"));
  setWindowTitle(QStringLiteral("Kommandotolk"));
  SetTextNumber(this, 5227);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  Kommando = NamedControl(new QLineEdit(this), "Kommando");
  layout->addWidget(Kommando);
  Help = NamedControl(new QComboBox(this), "Help");
  Help->setEditable(true);
  Help->setInsertPolicy(QComboBox::NoInsert);
  // The text runs exactly as typed: no completion may change its letters.
  Help->setCompleter(nullptr);
  Help->setVisible(false);
  layout->addWidget(Help);
  ResultFrame = NamedControl(new QGroupBox(QStringLiteral("Resultat"), this), "ResultFrame", -1, 5068);
  auto* frame = new QVBoxLayout(ResultFrame);
  Result = NamedControl(new QListWidget(ResultFrame), "Result");
  Result->setMinimumWidth(Result->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);
  frame->addWidget(Result);
  layout->addWidget(ResultFrame);
  Cancel = NamedControl(new QPushButton(QString::fromUtf8("Stäng fönster"), this), "Cancel", -1, 287);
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
  setObjectName(QStringLiteral("debugg"));
  setWindowTitle(QStringLiteral("DEBUG FLAGGOR"));
  SetTextNumber(this, 5562);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  const char* const flags[] = {"färglinje i diagram", "Linjer med steg i diagram", "?", "?", "?"};
  for (int i = 0; i < 5; ++i) {
    auto* box = NamedControl(new QCheckBox(QString::fromUtf8(flags[i]), this), "debug_flagg", i);
    if (i == 0) SetTextNumber(box, 3404);
    if (i == 1) SetTextNumber(box, 3403);
    debug_flagg[static_cast<std::size_t>(i)] = box;
    layout->addWidget(box);
  }
  auto* grid = new QGridLayout;
  const char* const rows[] = {"Temperatur då skuggningen upphör", "Skuggningens effektivitet vid direkt", "Skuggningens effektivitet vid diffus"};
  const int numbers[] = {561, 560, 559};
  for (int r = 0; r < 3; ++r) {
    auto* label = NamedControl(new QLabel(QString::fromUtf8(rows[r]), this), "RowLabel", r);
    SetTextNumber(label, numbers[r]);
    RowLabel[static_cast<std::size_t>(r)] = label;
    grid->addWidget(label, r, 0);
  }
  for (int i = 0; i < 2; ++i) {
    shon[static_cast<std::size_t>(i)] = NamedControl(new QLineEdit(this), "shon", i);
    grid->addWidget(shon[static_cast<std::size_t>(i)], 0, 1 + i);
  }
  for (int i = 0; i < 4; ++i) {
    sueff[static_cast<std::size_t>(i)] = NamedControl(new QLineEdit(this), "sueff", i);
    grid->addWidget(sueff[static_cast<std::size_t>(i)], 1 + i / 2, 1 + i % 2);
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  Balfile = NamedControl(new QPushButton(QStringLiteral("Balans Hopp"), this), "Balfile", -1, 557);
  ok = NamedControl(new QPushButton(QStringLiteral("&OK"), this), "ok", -1, 286);
  cancel = NamedControl(new QPushButton(QStringLiteral("&Cancel"), this), "cancel", -1, 558);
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

#include "moc_developer_windows.cpp"
