// The two unbalanced-flow calculators on the office type building: UnbalFlows_2 from the developer
// test window's entry "Balans flöde" as the main window's MNU_TESTNEW opens it, UnbalFlows through
// the show function the constant-air-volume dialog calls; typed flows, unit and efficiency, the
// result and the named air stream, the dimensioning choice, every opening starting from the
// defaults, the project left untouched; screenshots in Swedish and English.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/air_flow_units.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/hvac/unbal_flows.h"
#include "gui/envelope_window_fixture.h"
#include "gui/opened_windows.h"
#include "model/hvac/unbalance_flow_class.h"
#include "model/input/pv_input.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

constexpr int kUnbalEntry = 35;  // "Balans flöde"

class GuiUnbalFlows : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    projectBytes_ = test::ReadFile(folder_.path() / "Kontor.QN7");
    RegisterWindowMenuCommands();
    for (QWidget* w : QApplication::topLevelWidgets()) before_.insert(w);
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    boxes.Clear();
  }
  void TearDown() override {
    test::DeleteWindowsOpenedSince([this](QWidget* w) { return before_.count(w) > 0; });
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }

  // As the user reaches it: the main window's item, then the test window's entry.
  static UnbalFlows_2* OpenFromTestWindow() {
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    if (menu == nullptr) return nullptr;
    QApplication::processEvents();
    QPushButton* entry = menu->Meny[kUnbalEntry];
    EXPECT_EQ(menu->StoredCaption(kUnbalEntry), "Balans flöde");
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(entry->toolTip().isEmpty());
    entry->click();
    QApplication::processEvents();
    return UnbalFlows_2::Loaded();
  }
  static QString Unit(Integer sort) { return QString::fromStdString(AirFlowUnitLabel(sort)); }
  static QString Result(const char* percent, Integer stream) {
    return Text(7590) + QString::fromUtf8(percent) + "% " + Text(7591) + " " + Text(stream);
  }
  static QString AtFlow(const char* flow, Integer sort) {
    return "% " + Text(7592) + " " + QString::fromUtf8(flow) + " " + Unit(sort);
  }
  void ExpectProjectUntouched() const {
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(test::ReadFile(folder_.path() / "Kontor.QN7"), projectBytes_);
    EXPECT_TRUE(boxes.Records().empty()) << boxes.Records().front().prompt;
  }

  std::set<QWidget*> before_;
  std::string projectBytes_;
};

TEST_F(GuiUnbalFlows, SearchedCalculatorFromTheTestWindowEntry) {
  QPointer<UnbalFlows_2> w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(TestFunctionForm::Loaded(), nullptr);  // the test window closed behind it
  EXPECT_EQ(w->windowTitle(), Text(7586));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Obalanserat flöde"));
  EXPECT_EQ(w->Label1[0]->text(), QString::fromUtf8("Tilluft"));
  EXPECT_EQ(w->Label1[1]->text(), QString::fromUtf8("Frånluft"));
  EXPECT_EQ(w->E->text(), QString::fromUtf8("Verkningsgrad"));
  EXPECT_EQ(w->Flowselect_Option[0]->text(), QString::fromUtf8("Återvinningsbatteriet är dimensionerat för tilluftsflödet"));
  EXPECT_EQ(w->Label4->text(), QString::fromUtf8("Max effektivitetshöjning vid obalanserat flöde [%]"));

  // The class defaults, and their balanced result.
  EXPECT_EQ(w->SF->text(), "5");
  EXPECT_EQ(w->EF->text(), "5");
  EXPECT_EQ(w->Eff->text(), "80");
  EXPECT_EQ(w->MaxHighing->text(), "20");
  EXPECT_TRUE(w->Flowselect_Option[0]->isChecked());
  ASSERT_EQ(w->SelSortMinFlow->count(), 12);
  for (Integer sort = 0; sort <= 11; ++sort) EXPECT_EQ(w->SelSortMinFlow->itemText(sort), Unit(sort)) << sort;
  EXPECT_EQ(w->SelSortMinFlow->currentIndex(), 0);
  EXPECT_EQ(w->Label2->text(), Unit(0));
  EXPECT_EQ(w->reslab->text(), Result("80.0", 7588));
  EXPECT_EQ(w->Label3->text(), AtFlow("5", 0));
  EXPECT_TRUE(w->reslab->font().bold());

  // Twice the supply flow at 80 %: NTU 4, (1 - e^4) / (1 - 2 e^4) = 49.5 % of the supply air.
  Type(w->SF, "2");
  Type(w->EF, "1");
  EXPECT_EQ(w->reslab->text(), Result("49.5", 7588));
  // 66 %: NTU 0.66 / 0.34 = 1.941, (1 - 6.966) / (1 - 13.932) = 46.1 %.
  Type(w->Eff, "66");
  EXPECT_EQ(w->reslab->text(), Result("46.1", 7588));
  // The unit names the flow, nothing converts.
  w->SelSortMinFlow->setCurrentIndex(2);
  EXPECT_EQ(w->Label2->text(), Unit(2));
  EXPECT_EQ(w->Label3->text(), AtFlow("2", 2));
  EXPECT_EQ(w->reslab->text(), Result("46.1", 7588));
  // The exhaust air the larger: the same figure, of the exhaust air.
  Type(w->SF, "1");
  Type(w->EF, "2");
  EXPECT_EQ(w->reslab->text(), Result("46.1", 7589));
  // The efficiency refers to the dimensioning flow; the choice leaves the figure.
  EXPECT_EQ(w->Label3->text(), AtFlow("1", 2));
  w->Flowselect_Option[1]->click();
  EXPECT_EQ(w->Label3->text(), AtFlow("2", 2));
  EXPECT_EQ(w->reslab->text(), Result("46.1", 7589));
  EXPECT_EQ(w->Data().DimFlowType, 1);
  // The largest increase is kept at the next figure and used by none.
  Type(w->MaxHighing, "35");
  Type(w->Eff, "80");
  EXPECT_EQ(w->Data().Efficency_Max_Increasment, 35.0f);
  EXPECT_EQ(w->reslab->text(), Result("49.5", 7589));
  QApplication::processEvents();  // the window takes the size of its result line
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("UnbalFlows_2_sv.png")));

  // ok closes; nothing typed is kept, nothing reaches the project.
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  ExpectProjectUntouched();
  EXPECT_EQ(UnbalanceFlowData().SupplyAirFlow, 5.0f);
  w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->SF->text(), "5");
  EXPECT_EQ(w->EF->text(), "5");
  EXPECT_EQ(w->Eff->text(), "80");
  EXPECT_EQ(w->MaxHighing->text(), "20");
  EXPECT_TRUE(w->Flowselect_Option[0]->isChecked());
  EXPECT_EQ(w->SelSortMinFlow->currentIndex(), 0);
  EXPECT_EQ(w->reslab->text(), Result("80.0", 7588));
  ExpectProjectUntouched();
}

TEST_F(GuiUnbalFlows, ClosedFormCalculatorThroughItsShowFunction) {
  QPointer<UnbalFlows> w = UnbalFlows::ShowModeless();
  ASSERT_FALSE(w.isNull());
  QApplication::processEvents();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->parentWidget(), nullptr);  // without owner
  EXPECT_EQ(UnbalFlows::ShowModeless(), w.data());
  EXPECT_EQ(UnbalFlows::Loaded(), w.data());
  EXPECT_EQ(w->windowTitle(), Text(7586));
  EXPECT_EQ(w->SelSortMinFlow->count(), 12);
  EXPECT_EQ(w->Label2->text(), Unit(0));
  EXPECT_EQ(w->reslab->text(), Result("80.0", 7588));
  EXPECT_EQ(w->Label3->text(), AtFlow("5", 0));

  struct Case {
    const char *sf, *ef, *eff, *percent;
    Integer stream;
    const char* larger;
  };
  // 2 and 1 at 80 %: C = 0.5, NTU 4: 49.5 %, of the larger flow's stream. Ratio 0.005: 0. The
  // signed larger -10 / 5 is 5 and 10 by size: balanced. At 99.9 % the NTU is 999, e^999 beyond
  // every double: the limit C = 50 %.
  for (const Case& c : {Case{"2", "1", "80", "49.5", 7588, "2"}, Case{"1", "2", "80", "49.5", 7589, "2"},
                        Case{"100", "0.5", "80", "0.0", 7588, "100"}, Case{"-10", "5", "80", "80.0", 7588, "-10"},
                        Case{"2", "1", "99.9", "50.0", 7588, "2"}}) {
    Type(w->SF, c.sf);
    Type(w->EF, c.ef);
    Type(w->Eff, c.eff);
    EXPECT_EQ(w->reslab->text(), Result(c.percent, c.stream)) << c.sf << " " << c.ef << " " << c.eff;
    EXPECT_EQ(w->Label3->text(), AtFlow(c.larger, 0)) << c.sf << " " << c.ef << " " << c.eff;
  }
  Type(w->Eff, "80");
  Type(w->SF, "2");
  Type(w->EF, "1");
  w->SelSortMinFlow->setCurrentIndex(1);
  EXPECT_EQ(w->Label2->text(), Unit(1));
  EXPECT_EQ(w->Label3->text(), AtFlow("2", 1));
  EXPECT_EQ(w->reslab->text(), Result("49.5", 7588));
  QApplication::processEvents();  // the window takes the size of its result line
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("UnbalFlows_sv.png")));
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  ExpectProjectUntouched();
}

TEST_F(GuiUnbalFlows, BothCalculatorsInEnglish) {
  LoadLanguage("english");
  QPointer<UnbalFlows_2> searched = OpenFromTestWindow();
  ASSERT_FALSE(searched.isNull());
  EXPECT_EQ(searched->windowTitle(), QStringLiteral("Unbalanced flow"));
  EXPECT_EQ(searched->Label1[0]->text(), QStringLiteral("Supply air"));
  EXPECT_EQ(searched->Label1[1]->text(), QStringLiteral("Exhaust air"));
  EXPECT_EQ(searched->E->text(), QStringLiteral("Efficiency"));
  EXPECT_EQ(searched->ok->text(), Text(286));
  EXPECT_EQ(searched->Flowselect_Option[1]->text(), Text(9397));
  EXPECT_EQ(searched->Label4->text(), Text(9398));
  Type(searched->SF, "2");
  Type(searched->EF, "1");
  EXPECT_EQ(searched->reslab->text(), QStringLiteral("Efficiency at unbalanced flow = 49.5% refers to the air stream Supply air"));
  QApplication::processEvents();  // the window takes the size of its result line
  ASSERT_TRUE(SaveShot(searched->grab(), Shots().filePath("UnbalFlows_2_en.png")));

  QPointer<UnbalFlows> closed = UnbalFlows::ShowModeless();
  ASSERT_FALSE(closed.isNull());
  QApplication::processEvents();
  EXPECT_EQ(closed->windowTitle(), QStringLiteral("Unbalanced flow"));
  Type(closed->SF, "1");
  Type(closed->EF, "2");
  EXPECT_EQ(closed->reslab->text(), QStringLiteral("Efficiency at unbalanced flow = 49.5% refers to the air stream Exhaust air"));
  EXPECT_EQ(closed->Label3->text(), "% at the flow 2 " + Unit(0));
  QApplication::processEvents();  // the window takes the size of its result line
  ASSERT_TRUE(SaveShot(closed->grab(), Shots().filePath("UnbalFlows_en.png")));
  ExpectProjectUntouched();
}

}  // namespace
}  // namespace qn7::gui
