/*
 * Wires the night fan boxes and several small controls, and puts the temperature panel into the
 * dialog. The panel's ViewTempPart box takes the place of the designed one in both the controls_
 * map and the member, so later reads by either way reach the same box. The Look button fills the
 * panel from the form as it stands at the click.
 */
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <functional>

#include "dialogs/hvac/v_cav_night.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/view_temp_panel.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "model/run/run_tables.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr int kCavLookText = 9476;

void CavNightGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The supply-air diagram goes away as soon as the pointer reaches it.
class CavPicHider : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter returns false, so the move event still goes on to the widget it has just hidden.
    if (event->type() == QEvent::MouseMove)
      if (auto* widget = qobject_cast<QWidget*>(watched)) widget->hide();
    return false;
  }
};

}  // namespace

void V_CAV::BuildNightAndSmallHandlers() {
  handlers_.nightfan_Click = [this](int /*index*/) {
    QtFormAccess form(this);
    CavNightFanClick(form, runTables().USERDAY_I, State, handlers_);
  };
  for (int i = 0; i < 2; ++i)
    if (nightfan[i] != nullptr)
      connect(nightfan[i], &QCheckBox::clicked, this, [this, i] { CavNightGuarded([this, i] { handlers_.nightfan_Click(i); }); });

  // The panel's friction share is the dialog's ViewTempPart, which the load sets: one box, in
  // the panel, in place of the catalogue's.
  ViewTemp = new ViewTempPanel(this);
  ViewTemp->adjustSize();
  ViewTemp->hide();
  // The map entry and the member are both set anew below; left alone, they would point to the
  // deleted box.
  if (QWidget* designed = Control("ViewTempPart")) delete designed;
  controls_[{"ViewTempPart", -1}] = ViewTemp->ViewTempPart;
  ViewTempPart = ViewTemp->ViewTempPart;

  Look = MakeButton(Explain[11] != nullptr ? static_cast<QWidget*>(Explain[11]) : this, "Look", "Visa temperaturer", -1,
                    kCavLookText);
  PlaceTwips(Look, 2100, 330, 1500, 285);
  controls_[{"Look", -1}] = Look;
  // The texts are read at each click, so the panel follows edits made since it was last filled.
  connect(Look, &QPushButton::clicked, this, [this] {
    CavNightGuarded([this] {
      const CavViewTempTexts texts = CavLookTexts(QtFormAccess(this));
      ViewTemp->Fill(texts.maxFlow, texts.dayHygienicFlow, texts.nightHygienicFlow, texts.sfp);
    });
  });

  if (maxcoolmp != nullptr)
    connect(maxcoolmp, &QLineEdit::textChanged, this, [this] {
      CavNightGuarded([this] { CavMaxCoolChange(QtFormAccess(this)); });
    });
  // textEdited comes only from typing. A name that code puts in the box therefore does not rename
  // the schedule.
  if (NamnSh != nullptr)
    connect(NamnSh, &QLineEdit::textEdited, this, [](const QString& name) {
      CavNightGuarded([&] { CavRenameFanSchedule(runTables().USERDAY_I, name.toStdString()); });
    });
  if (pic != nullptr) {
    // Tracking makes Qt send moves with no button held, which the hider needs to react to the bare
    // pointer.
    pic->setMouseTracking(true);
    pic->installEventFilter(new CavPicHider(pic));
  }
}

}  // namespace qn7::gui
