/*
 * Asks for a path in a small window and hands the text to the settings through a provider. The
 * buttons and the title bar just set answer_ or endRequested_; Ask polls these two, then decides
 * whether to return, ask again or end the program.
 */
#include "gui/app/curt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/program_end.h"
#include "gui/app/start_dialog_wait.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "settings/curt.h"

namespace qn7::gui {

namespace {
// Serves as object name and as lookup key, so Loaded() depends on both uses staying equal.
constexpr char kCurtName[] = "Curt";
}  // namespace

Curt::Curt(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QString::fromLatin1(kCurtName));
  setWindowTitle(QStringLiteral("QN7"));
  PlaceTwips(this, 0, 0, 6600, 2280);
  info = NamedControl(new QLabel(TextByLanguage(kCurtInfoTextSwedish, kCurtInfoText), this), "info");
  info->setWordWrap(true);
  PlaceTwips(info, 240, 120, 6120, 780);
  Cuif = NamedControl(new QLineEdit(this), "Cuif");
  PlaceTwips(Cuif, 240, 1020, 6120, 330);
  ok = NamedControl(new QPushButton(QStringLiteral("OK"), this), "ok");
  PlaceTwips(ok, 240, 1620, 1500, 420);
  EndP = NamedControl(new QPushButton(TextByLanguage("Avsluta programmet", "End program"), this), "EndP");
  PlaceTwips(EndP, 4560, 1620, 1800, 420);
  for (QPushButton* b : {ok, EndP}) b->setAutoDefault(false);
  // An empty field also counts as answered here; Ask sorts it out after the wait.
  connect(ok, &QPushButton::clicked, this, [this] { answer_ = Cuif->text().toStdString(); });
  connect(EndP, &QPushButton::clicked, this, [this] { endRequested_ = true; });
  RegisterWindow(this);
}

Curt::~Curt() = default;

Curt* Curt::Loaded() { return qobject_cast<Curt*>(WindowRegistry::Instance().Find(QString::fromLatin1(kCurtName))); }

// The title bar's close is "End program": the start-up waits for an answer no window could give.
void Curt::closeEvent(QCloseEvent* event) {
  // A close after OK keeps the answer already given.
  if (!answer_) endRequested_ = true;
  event->accept();
}

// An empty answer is no answer: a new prompt asks again.
std::optional<std::string> Curt::Ask() {
  for (;;) {
    // A fresh window each round starts with answer_ unset; a reused one would still hold the empty
    // answer and end the wait at once.
    Curt prompt;
    prompt.show();
    const bool waited = WaitForStartAnswer([&prompt] { return prompt.Answered() || prompt.EndRequested(); });
    // The end is tested before the answer is read, so it wins if both were set.
    if (!waited || prompt.EndRequested()) qn7::EndProgram("program location prompt");
    if (!prompt.answer_->empty()) return prompt.answer_;
  }
}

void InstallCurt() {
  // The provider's text argument is ignored; the prompt shows its own fixed text.
  setCurtProvider([](const std::string&) { return Curt::Ask(); });
}

}  // namespace qn7::gui

#include "moc_curt.cpp"
