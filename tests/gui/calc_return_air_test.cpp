// The return-air calculator from the main window's item "Återluft" on the office type building:
// the item is enabled, the window opens with the calculator's values, its streams are drawn as
// the flows say, OK hands the efficiency to the project or to the constant-air-volume dialog in
// front, Cancel hands nothing, and what was typed is there at the next opening; screenshots in
// Swedish and English.
#include "gui/dialogs/hvac/calc_return_air.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/menu_commands.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "gui/app/grunden.h"
#include "gui/platform/qt_form_access.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/ret_air_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "runtime/locale_signs.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {
namespace calc_return_air_window {

std::string RetStd(const QString& s) { return s.toStdString(); }

class GuiReturnAir : public test::VCavWindowTest {
 protected:
  void AfterLoad() override { Pv().Pv_ChangeTime = 100.0; }
  void SetUp() override {
    VCavWindowTest::SetUp();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    delete Calc_ReturnAir::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    VCavWindowTest::TearDown();
  }
  // The calculator as the user opens it: the main window's item.
  Calc_ReturnAir* OpenFromTheMenu() {
    if (!main_) main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("REturnAir"));
    if (item == nullptr || !menu.Enabled("REturnAir")) return nullptr;
    item->setVisible(true);
    item->trigger();
    return Calc_ReturnAir::Loaded();
  }
  static bool Closed(QPointer<Calc_ReturnAir>& w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }

  std::unique_ptr<Grunden> main_;
};

TEST_F(GuiReturnAir, TheMenuItemOpensTheCalculatorInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    main_.reset();
    main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    ASSERT_TRUE(menu.HasControl("REturnAir"));
    EXPECT_TRUE(menu.Enabled("REturnAir"));
    auto* item = qobject_cast<QAction*>(menu.FindControl("REturnAir"));
    ASSERT_NE(item, nullptr);
    EXPECT_NE(RetStd(item->toolTip()), popt().Language().Strings(9780));
    const bool english = std::string(language) == "english";
    EXPECT_EQ(menu.Caption("REturnAir"), english ? "Return air" : "Återluft");

    QPointer<Calc_ReturnAir> w = OpenFromTheMenu();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(RetStd(w->windowTitle()), english ? "Return air" : "Återluft");
    EXPECT_EQ(RetStd(w->BeforeVXX_use->text()),
              english ? "Heat exchanger between return air and room" : "Mellan återluft och rum sitter VVX");
    // The first values: extract 2 at 23 degC, return 1, supply 2; inlet 2 − 1 = 1, the mix 11.5,
    // 11.5 / 23 = 50 %.
    EXPECT_EQ(RetStd(w->ExtFlow_Text->text()), "2");
    EXPECT_EQ(RetStd(w->InletFlow_Text->text()), "1");
    EXPECT_EQ(RetStd(w->ResLabel->text()), english
                                                 ? "This corresponds to a total efficiency of 50% of one heat exchanger."
                                                 : "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");
    EXPECT_FALSE(w->BeforeVXX_use->isChecked());
    EXPECT_EQ(RetStd(w->Effency2->text()), "80");
    QtFormAccess form(w.data());
    EXPECT_FALSE(form.Visible("VVX_2"));
    EXPECT_FALSE(form.Visible("OverAirLine"));
    // The menu opens the one calculator, brought to the front.
    EXPECT_EQ(OpenFromTheMenu(), w.data());

    w->BeforeVXX_use->click();
    w->AfterVXX_use->click();
    w->SupFlow_Text->setText("2.5");
    EXPECT_TRUE(form.Visible("VVX_2"));
    EXPECT_TRUE(form.Visible("OverAirLine"));
    EXPECT_TRUE(form.Visible("OverAirLinePos"));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Calc_ReturnAir_%1.png").arg(language))));
    w->Cancel->click();
    EXPECT_TRUE(Closed(w));
    ReturnAirCalc() = RetAir_Class();
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(GuiReturnAir, TheStreamsAreDrawnAsTheFlowsSay) {
  QPointer<Calc_ReturnAir> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  w->ExtFlow_Text->setText("10");
  w->SupFlow_Text->setText("10");
  w->ReFlow_Text->setText("4");
  // Inlet and exhaust 6 are the lowest: 20 wide; 10 × 20 / 6 = 33; the return 4 × 20 / 6 = 13.
  EXPECT_EQ(RetStd(w->InletFlow_Text->text()), "6");
  EXPECT_EQ(w->DrawnLineWidth(kRetAirInlet), 20);
  EXPECT_EQ(w->DrawnLineWidth(kRetAirExhaust), 20);
  EXPECT_EQ(w->DrawnLineWidth(kRetAirExtract), 33);
  EXPECT_EQ(w->DrawnLineWidth(kRetAirSupply), 33);
  EXPECT_EQ(w->DrawnLineWidth(kRetAirReturn), 13);
  // Supply 5 and return 7: 2 leave through the inlet, 5 through the leaks.
  w->SupFlow_Text->setText("5");
  w->ReFlow_Text->setText("7");
  QtFormAccess form(w.data());
  EXPECT_EQ(RetStd(w->InletFlow_Text->text()), "-2");
  EXPECT_TRUE(form.Visible("InletArrowNeg"));
  EXPECT_FALSE(form.Visible("InletArrowPos"));
  EXPECT_TRUE(form.Visible("OverAirLineNeg"));
  EXPECT_EQ(RetStd(w->OverAirLineText->text()), "5.00");
  EXPECT_EQ(w->DrawnLineWidth(kRetAirInlet), 20);
  // All supply air returned and no exhaust: the exhaust line goes.
  w->ExtFlow_Text->setText("7");
  EXPECT_EQ(w->DrawnLineWidth(kRetAirExhaust), 0);
  EXPECT_FALSE(form.Visible("ExtRestLine"));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// With no climate-control dialog in front OK asks before it writes both user days of the
// project, naming the old and the new efficiency; "Nej" changes nothing and keeps the window,
// "Ja" writes, marks the project changed and calculates it. The typed values are there at the
// next opening, the exchanger boxes clear again.
TEST_F(GuiReturnAir, OkWithoutAClimateDialogAsksThenSetsTheProjectsHeatRecoveryAndCalculates) {
  ASSERT_EQ(CavCopies().Ps_VentDialogName, "");
  Bv().Bv_Verkningsgrad[1] = 60.0f;
  Bv().Bv_Verkningsgrad[2] = 65.0f;
  QPointer<Calc_ReturnAir> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  w->Effency2->setText("80");
  w->BeforeVXX_use->click();
  // E = 23 − 0.8 (23 − E / 2) gives the extract air after the exchanger 7.67 and the supply air
  // 19.17 degC: 19.17 / 23 = 83.3 %.
  EXPECT_EQ(RetStd(w->ResLabel->text()), "Detta motsvarar en total effektivitet på 83.3% på en värmeväxlare.");
  boxes_.QueueAnswer(vbNo);
  w->Ok->click();
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Prompts().back(),
            "Värmeåtervinningens verkningsgrad i projektet ändras från 60/65 % till 83.3 % för båda brukardagarna och "
            "projektet räknas om. Vill du ändra den?");
  EXPECT_FALSE(Closed(w));
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[1], 60.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[2], 65.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs_, 0);

  boxes_.QueueAnswer(vbYes);
  w->Ok->click();
  EXPECT_EQ(boxes_.MsgBoxCount(), 2u);
  EXPECT_TRUE(Closed(w));
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[1], 83.3f);
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[2], 83.3f);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs_, 1);
  boxes_.Clear();

  // Cancel hands nothing over; the calculator keeps what was typed.
  Pv().Pv_ChangeTime = 100.0;
  w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->BeforeVXX_use->isChecked());
  EXPECT_EQ(RetStd(w->ResLabel->text()), "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");
  w->ExtTemp_Text->setText("21");
  w->ReFlow_Text->setText("1.5");
  w->Cancel->click();
  EXPECT_TRUE(Closed(w));
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[1], 83.3f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(RetStd(w->ExtTemp_Text->text()), "21");
  EXPECT_EQ(RetStd(w->ReFlow_Text->text()), "1.5");
  // Supply 2 − return 1.5.
  EXPECT_EQ(RetStd(w->InletFlow_Text->text()), "0.5");
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// The constant-air-volume dialog in front takes the result in its heat-recovery box, and its OK
// takes it into the working set; the project waits for the climate-control dialog's OK.
TEST_F(GuiReturnAir, TheConstantAirVolumeDialogInFrontTakesTheResult) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  const Single stored = Bv().Bv_Verkningsgrad[1];
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  ASSERT_EQ(CavCopies().Ps_VentDialogName, "V_CAV");
  QPointer<Calc_ReturnAir> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  w->BeforeVXX_use->click();
  w->Ok->click();
  EXPECT_TRUE(Closed(w));
  EXPECT_EQ(RetStd(cav->invalue[5]->text()), "83,3");
  EXPECT_EQ(Bv().Bv_Verkningsgrad[1], stored);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  Ok(cav);
  EXPECT_TRUE(cav.isNull());
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_Verkningsgrad[1], 83.3f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace calc_return_air_window
}  // namespace
}  // namespace qn7::gui
