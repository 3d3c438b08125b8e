#include "gui/dialogs/common/select_num_or_graph.h"

#include <QLabel>
#include <QPushButton>

#include "app/menu_commands.h"
#include "dialogs/common/chooser_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"
#include "model/input/ps_input.h"
#include "settings/program_settings.h"

namespace qn7::gui {

using namespace message_box_parts;

SelectNumOrGraph::SelectNumOrGraph(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint) {
  setObjectName("SelectNumOrGraph");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  resize(LayoutPixels(8430), LayoutPixels(4980));
  Label = MakeLabel(this, "Label");
  Label->setWordWrap(true);
  Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font("MS Sans Serif");
  font.setPointSizeF(13.5);
  Label->setFont(font);
  PlaceTwips(Label, {480, 480, 7215, 2400});
  Convert = MakeButton(this, "Convert");
  PlaceTwips(Convert, {480, 3000, 7215, 615});
  Cancel = MakeButton(this, "Cancel");
  PlaceTwips(Cancel, {480, 4080, 7215, 615});
  connect(Convert, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

SelectNumOrGraph* SelectNumOrGraph::Loaded() {
  // A closed notice waits to be deleted: it is not brought back.
  auto* open = qobject_cast<SelectNumOrGraph*>(WindowRegistry::Instance().Find("SelectNumOrGraph"));
  return open != nullptr && open->isVisible() ? open : nullptr;
}

SelectNumOrGraph* SelectNumOrGraph::ShowModeless() {
  SelectNumOrGraph* open = Loaded();
  if (open == nullptr) open = new SelectNumOrGraph(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void SelectNumOrGraph::Form_Load() {
  const SelectNumOrGraphTexts texts = SelectNumOrGraph_Form_Load(Ps().Ps_ArchSetMade);
  const Language& language = popt().Language();
  Label->setText(QString::fromStdString(language.Strings(texts.Label)));
  Convert->setText(QString::fromStdString(language.Strings(texts.Convert)));
  Cancel->setText(QString::fromStdString(language.Strings(texts.Cancel)));
}

void InstallSelectNumOrGraphOpener() {
  RegisterMenuCommand("MNUOptionB", [] { SelectNumOrGraph::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_select_num_or_graph.cpp"
