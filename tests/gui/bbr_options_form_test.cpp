// The regulation settings window on screen: it opens with the project's check, and its buttons
// store (Ok) or forget (Avbryt) what was chosen.
#include "gui/regulation/bbr_options_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "regulation/version_factory.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiBBROptions : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    InstallRegulationVersions();
    Bv().Bv_Totalyta = 200.0f;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(kBBROptionsFormName)) delete w;
    regulationVersionLinks() = savedLinks;
    StateTest::TearDown();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  RegulationVersionLinks savedLinks = regulationVersionLinks();
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiBBROptions, OpensWithTheChecksValuesAndOkOrCancelDecides) {
  BBR_Class& check = RegulationCheck();
  check.Version = 31;
  check.Byggnads_Index = 1;
  check.Frikyla_ÄrVärde = 2.5f;
  QPointer<BBR_Options> window = BBR_Options::ShowModeless();
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("BBR beräkningens inställningar"));
  auto* version = window->findChild<QComboBox*>(QStringLiteral("VerCom"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->currentText(), QStringLiteral("SVERIGE BBR 31 (2022)"));
  EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("BuiCom"))->currentIndex(), 1);
  EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("MyCool"))->text(), QStringLiteral("2.5"));
  EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("Add_1_desc_Label"))->text().isEmpty());
  // Opening again brings the same window forward.
  EXPECT_EQ(BBR_Options::ShowModeless(), window.data());

  // Avbryt: nothing of the choice reaches the check.
  auto* cool = window->findChild<QLineEdit*>(QStringLiteral("MyCool"));
  cool->setText(QStringLiteral("4"));
  emit cool->textEdited(cool->text());
  window->findChild<QPushButton*>(QStringLiteral("Cancel_Button"))->click();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(check.Frikyla_ÄrVärde, 2.5f);

  // Ok: it does.
  window = BBR_Options::ShowModeless();
  ASSERT_FALSE(window.isNull());
  cool = window->findChild<QLineEdit*>(QStringLiteral("MyCool"));
  cool->setText(QStringLiteral("4"));
  emit cool->textEdited(cool->text());
  window->findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(check.Frikyla_ÄrVärde, 4.0f);
  EXPECT_EQ(check.Version, 31);
}

}  // namespace
}  // namespace qn7::gui
