/*
 * Lays out six labels and has FillBenShow write the sentences about the given standard use into
 * them. ShowBenShow creates the window under the main window and fills it once. Closing deletes
 * it, so the next call after that composes the texts afresh.
 */
#include "gui/regulation/ben_show_form.h"

#include <QLabel>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace {

// The object name is also the first text, shown until the logic writes over it.
QLabel* BenShowLabel(QWidget* parent, const char* name, double top, double height) {
  auto* label = new QLabel(QString::fromUtf8(name), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(label, 240, top, 9000, height);
  return label;
}

}  // namespace

BEN_Show_Form::BEN_Show_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kBenShowFormName));
  setWindowTitle(QString::fromStdString(CaptionByLanguage("Brukardata enligt BEN", "Use by BEN")));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  PlaceTwips(this, 0, 0, 9480, 4200);
  Minbyggnad = BenShowLabel(this, "Minbyggnad", 240, 300);
  AntalLägenheter = BenShowLabel(this, "AntalLägenheter", 660, 600);
  // Same place as AntalLägenheter, so the two would overlap if both held text.
  Uppdelning = BenShowLabel(this, "Uppdelning", 660, 600);
  Innomhustemperatur = BenShowLabel(this, "Innomhustemperatur", 1440, 1500);
  // The helper made this label 9000 wide. It is narrowed to 240 to 4680, so that
  // Innomhustemperatur_Of fits beside it from 4800 to 9240.
  PlaceTwips(Innomhustemperatur, 240, 1440, 4440, 1500);
  Innomhustemperatur_Of = BenShowLabel(this, "Innomhustemperatur_Of", 1440, 1500);
  PlaceTwips(Innomhustemperatur_Of, 4800, 1440, 4440, 1500);
  AntalPeroner = BenShowLabel(this, "AntalPeroner", 3240, 300);
  RegisterWindow(this);
}

BEN_Show_Form::~BEN_Show_Form() = default;

// The form keeps no reference to `ben`. A failure is reported and the window stays open.
void BEN_Show_Form::Fill(BEN_Class& ben) {
  try {
    FillBenShow(*form_, ben, Bv().Bv_Totalyta);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

BEN_Show_Form* ShowBenShow(BEN_Class& ben) {
  auto* window = qobject_cast<BEN_Show_Form*>(WindowRegistry::Instance().Find(QString::fromUtf8(kBenShowFormName)));
  if (window == nullptr) {
    window = new BEN_Show_Form(MainWindow());
    window->Fill(ben);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qn7::gui

#include "moc_ben_show_form.cpp"
