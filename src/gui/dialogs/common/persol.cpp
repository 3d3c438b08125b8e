/*
 * Shows six ready-made texts under two bold headings, with a button that closes and thereby
 * deletes the window. The constructor builds the labels and then fills them through Form_Load,
 * while ShowModeless reuses a visible window as it stands, so new figures appear only after
 * closing and reopening.
 */
#include "gui/dialogs/common/persol.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "dialogs/common/person_heat.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

Persol::Persol(QWidget* parent) : QDialog(parent) {
  setObjectName("Persol");
  setWindowTitle(TextByLanguage("Person och Sollaster", "Person and solar loads"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  SizeTwips(this, 4800, 3960);
  // Ordered by Tr index, not by position on screen: heading 6 at 120 stands above rows 0 to 2 (480
  // to 1080), heading 7 at 1500 above rows 3 to 5 (1860 to 2460).
  static constexpr ControlRect kPlaces[] = {{360, 480, 4200, 285},  {360, 780, 4200, 285},  {360, 1080, 4200, 285},
                                            {360, 1860, 4200, 285}, {360, 2160, 4200, 285}, {360, 2460, 4200, 285},
                                            {120, 120, 4440, 315},  {120, 1500, 4440, 315}};
  for (int i = 0; i < 8; ++i) {
    QLabel* label = NamedControl(new QLabel(this), "Tr", i);
    PlaceTwips(label, kPlaces[i]);
    Tr[static_cast<std::size_t>(i)] = label;
  }
  Tr[6]->setText(QString::fromUtf8("Solinstrålning"));
  SetTextNumber(Tr[6], 9976);
  Tr[7]->setText(QString::fromUtf8("Person genererad värme"));
  SetTextNumber(Tr[7], 9977);
  for (QLabel* heading : {Tr[6], Tr[7]}) heading->setFont(BoldFont(8.25));
  Command1 = MakeButton(this, "Command1", "Cancel", -1, 287);
  PlaceTwips(Command1, {3000, 3240, 1560, 495});
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

Persol* Persol::Loaded() {
  auto* open = qobject_cast<Persol*>(WindowRegistry::Instance().Find("Persol"));
  return open != nullptr && open->isVisible() ? open : nullptr;
}

Persol* Persol::ShowModeless() {
  Persol* open = Loaded();
  if (open == nullptr) open = new Persol(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void Persol::Form_Load() {
  TranslateForm(this);
  // Fetched after TranslateForm, so the values are the last thing written to their labels. The six
  // texts go to Tr[0] to Tr[5] and leave the headings alone.
  const std::array<std::string, 6> texts = PersolTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) Tr[i]->setText(QString::fromStdString(texts[i]));
}

}  // namespace qn7::gui

#include "moc_persol.cpp"
