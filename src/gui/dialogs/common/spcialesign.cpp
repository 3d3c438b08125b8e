#include "gui/dialogs/common/spcialesign.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "dialogs/common/small_tool_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "platform/clipboard.h"

namespace qn7::gui {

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

#include "moc_spcialesign.cpp"
