// The primary-energy sheet of the versions from 29 on with the program's own regulation versions:
// the mouse over the weighted heating opens its detail, the sheet closes it, and the settings'
// OK refreshes the sheet or swaps it for the sheet of the version chosen.
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "runtime/locale_signs.h"
#include "dialogs/regulation/primary_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "gui/regulation/bbr_options_form.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/regulation/bbr_text29.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "regulation/version_factory.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Gives each test a building of 200 in total area, a climate and regulation version 31, which the
// sheet for versions from 29 on handles. Windows are found by object name and driven by events
// sent directly to their controls.
class GuiPrimaryEnergySheet : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    InstallRegulationVersions();
    Bv().Bv_Totalyta = 200.0f;
    MyClimate().Name = "Umeå";
    RegulationCheck().Version = 31;
    RegulationCheck().Byggnads_Index = 1;
  }
  // The windows are deleted before the links they may use are reset. topLevelWidgets returns its
  // list by value, so the loop does not walk a list that the deletions change.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString name = w->objectName();
      if (name == kPrimaryEnergySheetFormName || name == kRequirementSheetFormName ||
          name == QString::fromUtf8(kBBROptionsFormName))
        delete w;
    }
    RegisterMenuCommand("MNUSpecEnergy", nullptr);
    requirementSheetLinks() = {};
    regulationVersionLinks() = savedLinks;
    StateTest::TearDown();
  }
  // Handling one event can post another, hence several rounds; deferred deletions are then sent
  // explicitly, since processEvents leaves them waiting.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void MoveOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }

  // Initialised when the fixture is constructed, before SetUp installs the regulation versions, so
  // it holds the links as they were and TearDown can restore them.
  RegulationVersionLinks savedLinks = regulationVersionLinks();
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiPrimaryEnergySheet, MouseOverTheWeightedHeatingOpensTheDetailAndTheSheetClosesIt) {
  QPointer<BBRText29> sheet = BBRText29::ShowModeless();
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(sheet->form().Caption("HEADER"), "Redovisning av Primärenergital enligt BBR 31(2022)");
  // A reference that is still read after Cancel, so Settle must not run in between: it could
  // destroy the sheet.
  QtFormAccess& form = sheet->form();
  EXPECT_FALSE(form.Visible("Detalij_1"));
  MoveOver(sheet->findChild<QWidget*>(QStringLiteral("Värmeenergi")));
  EXPECT_TRUE(form.Visible("Detalij_1"));
  MoveOver(sheet->findChild<QWidget*>(QStringLiteral("PicBox")));
  EXPECT_FALSE(form.Visible("Detalij_1"));
  // Opens the detail again, so that the last check shows Cancel closing it and not the earlier
  // move over PicBox.
  MoveOver(sheet->findChild<QWidget*>(QStringLiteral("Värmeenergi")));
  sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
  EXPECT_FALSE(form.Visible("Detalij_1"));
}

TEST_F(GuiPrimaryEnergySheet, SettingsOkRefreshesTheSheetOrSwapsItForTheVersionChosen) {
  RegisterRegulationMenuCommands();
  ASSERT_TRUE(RunMenuCommand("MNUSpecEnergy"));
  QPointer<BBRText29> sheet = BBRText29::Loaded();
  ASSERT_FALSE(sheet.isNull());
  // A marker that only a refresh overwrites: if it is gone after OK with the version unchanged,
  // the same sheet was filled in again.
  sheet->form().SetCaption("SpecEnergi", "stale");

  QPointer<BBR_Options> options = BBR_Options::ShowModeless();
  ASSERT_FALSE(options.isNull());
  options->findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
  Settle();
  ASSERT_FALSE(sheet.isNull());
  EXPECT_NE(sheet->form().Caption("SpecEnergi"), "stale");

  options = BBR_Options::ShowModeless();
  ASSERT_FALSE(options.isNull());
  auto* version = options->findChild<QComboBox*>(QStringLiteral("VerCom"));
  // Matches on the start of the entry only; findText gives -1 when there is none, which the next
  // line catches.
  const int v27 = version->findText(QStringLiteral("SVERIGE BBR 27"), Qt::MatchStartsWith);
  ASSERT_GE(v27, 0);
  version->setCurrentIndex(v27);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // signal is sent by hand.
  emit version->activated(v27);
  options->findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
  Settle();
  EXPECT_EQ(RegulationCheck().Version, 27);
  // Going from 31 to 27 leaves the range of this sheet: it must be destroyed, not hidden, and
  // BBRText25 takes its place.
  EXPECT_TRUE(sheet.isNull());
  ASSERT_NE(BBRText25::Loaded(), nullptr);
  EXPECT_TRUE(BBRText25::Loaded()->isVisible());
}

}  // namespace
}  // namespace qn7::gui
