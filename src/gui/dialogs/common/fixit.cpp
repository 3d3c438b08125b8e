/*
 * Builds a modal box with a question above a column of answer buttons, runs it and returns the
 * index of the pressed button. The constructor makes the controls once with placeholder texts; Ask
 * fills them per question, blocks in exec and then reads the answer that Select_Click has stored.
 * InstallFixitWindow puts the same call behind a hook, so that a caller can ask without knowing
 * this class.
 */
#include "gui/dialogs/common/fixit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {
QPointer<Fixit> fixitAsking;
}  // namespace

Fixit::Fixit(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Fixit");
  setModal(true);
  SizeTwips(this, 5070, 2670);
  Texts = MakeLabel(this, "Texts", "");
  Texts->setAlignment(Qt::AlignCenter);
  Texts->setWordWrap(true);
  Texts->setFont(BoldFont(9.75));
  PlaceTwips(Texts, {0, 0, 5055, 735});
  for (int i = 0; i < kFixitAnswers; ++i) {
    QPushButton* b = MakeButton(this, "Select", "Select(0).Caption", i, kFixitAnswerTextNumber);
    PlaceTwips(b, {0, kFixitFirstAnswerTop + kFixitAnswerStep * i, 5055, 375});
    connect(b, &QPushButton::clicked, this, [this, i] { Select_Click(i); });
    Select[static_cast<std::size_t>(i)] = b;
  }
  RegisterWindow(this);
  TranslateForm(this);
}

void Fixit::Select_Click(int index) {
  // accept ends the exec in Ask, which then reads this index. A box closed in another way leaves
  // the initial -1.
  answer_ = index;
  accept();
}

int Fixit::Ask(const std::string& question, const std::array<std::string, kFixitAnswers>& answers) {
  Fixit box(MainWindow());
  box.Texts->setText(QString::fromStdString(question));
  for (int i = 0; i < kFixitAnswers; ++i) {
    const std::string& answer = answers[static_cast<std::size_t>(i)];
    QPushButton* b = box.Select[static_cast<std::size_t>(i)];
    b->setText(QString::fromStdString(answer));
    // A hidden button keeps its place and index: with only answers 0 and 2 given, the second
    // visible button still returns 2.
    b->setVisible(!answer.empty());
  }
  fixitAsking = &box;
  box.exec();
  fixitAsking = nullptr;
  return box.Answer();
}

void InstallFixitWindow() {
  ventDialogWindows().Fixit = [](const std::string& question, const std::array<std::string, 5>& answers) {
    return Fixit::Ask(question, answers);
  };
}

}  // namespace qn7::gui

#include "moc_fixit.cpp"
