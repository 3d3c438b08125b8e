// The requirement list window on screen: it opens with the version's lists and the values preset
// from the building and the check, a click and typing recompute, and a second show brings the
// open window forward instead of loading another.
#include "gui/regulation/bbr_krav_form.h"
#include "gui/shots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include "runtime/locale_signs.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiBBRKrav : public test::StateTest {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(kBBRKravFormName)) delete w;
    StateTest::TearDown();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // What the user types: the text changes and the box says it was edited.
  static void Type(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->textEdited(text);
  }

  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiBBRKrav, OpensWithTheVersionsListsAndThePresetValues) {
  RegulationCheck().SetVersion(25);
  RegulationCheck().Primärenergifaktor_Ort = 1.2f;
  Bv().Bv_Totalyta = 200;
  QPointer<BBR_Krav_Form> window = BBR_Krav_Form::ShowModeless();
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("BBR krav för BBR25"));
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(WindowRegistry::Instance().Find(kBBRKravFormName), window.data());
  EXPECT_EQ(window->Krav_List->count(), 4);
  EXPECT_EQ(window->Byggnadstyp_List->count(), 5);
  EXPECT_EQ(window->Byggnadstyp_List->item(0)->text(), QString::fromUtf8("Småhus"));
  EXPECT_EQ(window->Text1[0]->text(), "200");
  EXPECT_EQ(window->Text1[1]->text(), "1,2");
  EXPECT_EQ(window->Label8->text(), QString::fromUtf8("90 [kWh/m² Atemp och år]"));
  EXPECT_TRUE(window->Label6[1]->text().startsWith("\n1,6\n"));
  EXPECT_EQ(window->Label7[2]->text(), "qmedel");

  window->Krav_List->setCurrentRow(1);
  window->Byggnadstyp_List->setCurrentRow(2);
  EXPECT_EQ(window->Label8->text(), "4,5 + 0,34 + 2,03 = 6,87 [kW]");
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(window->grab(), shots.filePath("BBR_Krav.png")));
  Type(window->Text1[0], "100");
  Type(window->Text1[1], "0,9");
  EXPECT_EQ(window->Label8->text(), "4,5 + 0,00 + 0,00 = 4,50 [kW]");

  // Shown again: the open window comes forward with what it shows.
  EXPECT_EQ(BBR_Krav_Form::ShowModeless(), window.data());
  EXPECT_EQ(window->Text1[0]->text(), "100");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  window->close();
  Settle();
  EXPECT_TRUE(window.isNull());
}

// The English program: the table's requirement and its figures in English with a decimal point,
// each part of a requirement on lines of its own, as in the Swedish one.
TEST_F(GuiBBRKrav, TheEnglishWindowShowsTheRequirementsInEnglishPartByPart) {
  popt().Language().LanguageName = "english";
  ScopedLocaleSigns english{defaultLocaleSigns()};
  RegulationCheck().SetVersion(25);
  RegulationCheck().Primärenergifaktor_Ort = 1.2f;
  Bv().Bv_Totalyta = 200;
  QPointer<BBR_Krav_Form> window = BBR_Krav_Form::ShowModeless();
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), "BBR requirements for BBR25");
  EXPECT_EQ(window->Label1->text(), "Building type");
  EXPECT_EQ(window->Byggnadstyp_List->item(2)->text(), "Multi-dwelling building");
  EXPECT_EQ(window->Krav_List->item(2)->text(), "Mean thermal transmittance (Um)");
  EXPECT_EQ(window->Text1[1]->text(), "1.2");
  EXPECT_TRUE(window->Label6[0]->text().startsWith("Energy carrier")) << window->Label6[0]->text().toStdString();
  EXPECT_TRUE(window->Label6[1]->text().startsWith("\n1.6\n1.0\n")) << window->Label6[1]->text().toStdString();

  window->Krav_List->setCurrentRow(1);
  window->Byggnadstyp_List->setCurrentRow(2);
  // a = 1.7 × (1.2 - 1) = 0.34; c = (0.025 + 0.02 × 0.2) × (200 - 130) = 2.03; 4.5 + 0.34 + 2.03 = 6.87.
  EXPECT_EQ(window->Label8->text(), "4.5 + 0.34 + 2.03 = 6.87 [kW]");
  const QString text = window->Label3->text();
  EXPECT_FALSE(text.contains(QLatin1Char('\r')));
  EXPECT_TRUE(text.startsWith("4.5 + 1.7 * (Fgeo - 1)\n\nAn addition of")) << text.toStdString();
  EXPECT_EQ(text.count("\n\nAn addition of"), 2) << text.toStdString();
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(window->grab(), shots.filePath("BBR_Krav_english.png")));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7::gui
