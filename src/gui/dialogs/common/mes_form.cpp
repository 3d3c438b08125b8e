/*
 * Builds a frameless modal box from nested coloured panels and funnels both the Cancel button and
 * Escape through Command3D2_Click. That handler records the answer 0 and then calls Unload, which
 * ends the modal wait and schedules the box for deletion. A caller that uses Unload directly
 * closes the box without touching Ps_OkAnswer.
 */
#include "gui/dialogs/common/mes_form.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "common/app_state.h"
#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

Mes_form::Mes_form(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Mes_form");
  setModal(true);
  FillBackground(this, kWhite);
  setFont(BoldFont(8.25));
  SizeTwips(this, kMesFormWidth, kMesFormHeight);

  // Positions are relative to the parent, so the parts inside a panel move along when that panel
  // is moved.
  Panel3D1 = Panel(this, "Panel3D1", kLightYellow, {120, 120, 5055, 2775});
  Rtextf = Panel(Panel3D1, "Rtextf", kPaleYellow, {120, 120, 4815, 1575});

  Rtext = new QLabel("Label1", Rtextf);
  Rtext->setObjectName("Rtext");
  Rtext->setAttribute(Qt::WA_TranslucentBackground);
  Rtext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Rtext->setWordWrap(true);
  PlaceTwips(Rtext, {30, 60, 4815, 1695});

  Info = new QTextEdit(Rtextf);
  Info->setObjectName("Info");
  Info->setFrameShape(QFrame::NoFrame);
  Info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Info->setFont(BoldFont(12));
  Info->setTextColor(kRed);
  FillBackground(Info, kLightYellow);
  // setTextColor affects only the current character format; the palette makes red the default for
  // text without a colour of its own. The palette is fetched after FillBackground so that it keeps
  // the yellow background.
  QPalette palette = Info->palette();
  palette.setColor(QPalette::Text, kRed);
  Info->setPalette(palette);
  PlaceTwips(Info, {120, 840, 4575, 615});

  fraga = Panel(Panel3D1, "fraga", kGrey, {120, 1800, 4815, 855});
  Command3D2 = new QPushButton("&Avbryt", fraga);
  Command3D2->setObjectName("Command3D2");
  SetTextNumber(Command3D2, 287);
  Command3D2->setFont(BoldFont(12));
  PlaceTwips(Command3D2, {2520, 120, 2175, 615});
  connect(Command3D2, &QPushButton::clicked, this, &Mes_form::Command3D2_Click);

  // Comes last, because the translation works on the controls already built.
  Form_Load();
}

void Mes_form::Form_Load() {
  MainWindowLink& link = MainWindowLink::Instance();
  link.TranslateForm(this);
  link.MousePointerDefault();
  RegisterWindow(this);
}

void Mes_form::Command3D2_Click() {
  MainWindowLink::Instance().MousePointerDefault();
  // Set before Unload, so the answer is in place when the caller's modal wait returns.
  appState().Ps_OkAnswer = 0;
  Unload();
}

void Mes_form::reject() { Command3D2_Click(); }

// The flag makes a second call do nothing. The base class reject is named explicitly, since the
// override would lead back through Command3D2_Click to here. Deletion is deferred because the
// caller's modal loop is still running on this object.
void Mes_form::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  QDialog::reject();  // ends the caller's modal wait
  deleteLater();
}

}  // namespace qn7::gui
