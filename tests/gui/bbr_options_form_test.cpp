// The regulation settings window on screen: it opens with the project's check, and its buttons
// store (Ok) or forget (Avbryt) what was chosen.
#include "gui/regulation/bbr_options_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "settings/program_settings.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "regulation/version_factory.h"
#include "storage/project_save.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/started_program.h"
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

// A geographic factor below the rule's table, 0,75, is refused at Ok by the range its hint gives,
// 0,8 to 1,9: the message names the box and the range, the window stays open, and neither the
// check nor the project's file changes, not by a byte; the table's own ends are taken.
TEST_F(GuiBBROptions, AGeographicFactorOutsideTheRulesTableIsRefusedAndChangesNothing) {
  // A started program with its language and a project of its own: the office start file.
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  popt().SDECIMAL = ",";
  InstallRegulationVersions();
  BBR_Class& check = RegulationCheck();
  check.Version = 29;
  check.Primärenergifaktor_Ort = 1.2f;
  test::ScratchFolder folder;
  const std::string file = (folder.path() / "Fgeo.qn7").string();
  appState().Ps_AktuelProjectFile = file;
  ASSERT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes.Prompts());
  const std::string bytes = test::ReadFile(file);
  const double stamp = Pv().Pv_ChangeTime;
  // What the save itself said (this bare project has no climate files to link).
  const std::size_t said = boxes.Prompts().size();

  QPointer<BBR_Options> window = BBR_Options::ShowModeless();
  ASSERT_FALSE(window.isNull());
  auto* fgeo = window->findChild<QLineEdit*>(QString::fromUtf8("Primärenergifaktor_Text"));
  ASSERT_NE(fgeo, nullptr);
  // The box takes typing once it has had the focus, as a user's click gives it.
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(fgeo, &focus);
  fgeo->setText(QStringLiteral("0,75"));
  emit fgeo->textEdited(fgeo->text());
  window->findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
  Settle();
  ASSERT_FALSE(window.isNull()) << "the window stays open";
  ASSERT_EQ(boxes.Prompts().size(), said + 1) << testing::PrintToString(boxes.Prompts());
  const std::string refusal = boxes.Prompts().back();
  EXPECT_NE(refusal.find("Geografisk justeringsfaktor"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find(AllowedRangeText(RangeOf(RangedField::GeographicFactor))), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("0,75 ligger utanför det tillåtna."), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("Tillåtet: från 0,8 till 1,9."), std::string::npos) << refusal;
  EXPECT_EQ(check.Primärenergifaktor_Ort, 1.2f);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(test::ReadFile(file), bytes);

  // The table's ends are the rule's own factors.
  for (const char* taken : {"1,9", "0,8"}) {
    fgeo->setText(QString::fromUtf8(taken));
    emit fgeo->textEdited(fgeo->text());
    EXPECT_TRUE(CheckFieldText(RangedField::GeographicFactor, taken).ok) << taken;
  }
  window->findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
  Settle();
  EXPECT_TRUE(window.isNull()) << testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(boxes.Prompts().size(), said + 1) << testing::PrintToString(boxes.Prompts());
  EXPECT_FLOAT_EQ(check.Primärenergifaktor_Ort, 0.8f);
}

}  // namespace
}  // namespace qn7::gui
