// The facade part's thermal-bridge windows from the link the simplified facade dialog calls: the
// chain ThermalBridge_Wall_Form -> ThermalBridge_One_Form -> ThermalBridge_Types_Form, a new
// bridge kept by the rebuild and listed, a type added to the working list, a loaded window shown
// again keeping its working copy, the working list released with its window (and held while the
// bridge window still works on it), nothing written into the project; screenshots in both
// languages.
#include "gui/dialogs/building/thermal_bridge_forms.h"
#include "gui/shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <memory>
#include <string>

#include "gui/dialogs/building/building_window_links.h"
#include "gui/envelope_window_fixture.h"
#include "model/envelope/thermal_bridges_class.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiThermalBridgeForms : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    saved_ = buildingWindowLinks();
    InstallThermalBridgeFormLinks();
    Language("svenska");
  }
  void TearDown() override {
    CloseAll();
    buildingWindowLinks() = saved_;
    ThermalBridge_One_Form::SetTB(nullptr, nullptr);
    ThermalBridge_Types_Form::SetTBI(nullptr);
    EnvelopeWindowTest::TearDown();
  }
  static void Language(const char* name) { LoadLanguage(name); }
  static void Close(QWidget* window) {
    if (window == nullptr) return;
    QPointer<QWidget> watched = window;
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
  }
  static void CloseAll() {
    Close(ThermalBridge_Types_Form::Loaded());
    Close(ThermalBridge_One_Form::Loaded());
    Close(ThermalBridge_Wall_Form::Loaded());
  }
  static ThermalBridge_Wall_Form* OpenWall() {
    buildingWindowLinks().ShowThermalBridge_Wall_Form();
    return ThermalBridge_Wall_Form::Loaded();
  }

  BuildingWindowLinks saved_;
};

TEST_F(GuiThermalBridgeForms, TheChainAddsABridgeOfATypeAndListsIt) {
  const auto changedBefore = Pv().Pv_ChangeTime;
  ThermalBridge_Wall_Form* wall = OpenWall();
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(wall->isVisible());
  EXPECT_FALSE(wall->isModal());
  EXPECT_EQ(wall->windowTitle().toStdString(), "Köldbryggor för fasaddel");
  EXPECT_EQ(wall->TB_List->count(), 0);
  EXPECT_EQ(wall->Text1->text().toStdString(), "Namn_Text");

  wall->TB_AddCommand->click();
  ThermalBridge_One_Form* one = ThermalBridge_One_Form::Loaded();
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(one->isModal());
  EXPECT_EQ(one->windowTitle().toStdString(), "Köldbrygga");
  const std::shared_ptr<ThermalBridges_Class> list = wall->WorkingList();
  ASSERT_EQ(list->NrOfBridge(), 1);
  const std::shared_ptr<ThermalBridge_Class> bridge = list->Bridge(1);
  EXPECT_EQ(ThermalBridge_One_Form::TB(), bridge);
  EXPECT_EQ(bridge->BridgeName, "Ny köldbrygga");
  EXPECT_EQ(bridge->Bridge->BridgeType, 1);
  EXPECT_EQ(bridge->Mother, list.get());
  EXPECT_TRUE(bridge->Active);
  EXPECT_EQ(one->BridgeName->text().toStdString(), "Ny köldbrygga");
  // "Lägg till" does not rebuild the list box.
  EXPECT_EQ(wall->TB_List->count(), 0);

  one->TB_AddCommand->click();
  ThermalBridge_Types_Form* types = ThermalBridge_Types_Form::Loaded();
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->windowTitle().toStdString(), "Typdefinition av köldbrygga");
  ASSERT_EQ(list->NrOfBridgeType(), 2);
  EXPECT_EQ(ThermalBridge_Types_Form::TBI(), list->BridgeType(2));
  EXPECT_EQ(list->BridgeType(1)->BridgeName, "Stålregel");
  // A new type: no bridge type and no size kind chosen, no parameter row.
  ASSERT_EQ(types->BridgeType->count(), 3);
  EXPECT_EQ(types->BridgeType->itemText(0).toStdString(), "Punktformig klöldbrygga");
  EXPECT_EQ(types->BridgeType->itemText(2).toStdString(), "Klöldbrygga med area");
  EXPECT_EQ(types->BridgeType->currentIndex(), -1);
  EXPECT_EQ(types->SizeType->count(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(types->Parameter_1[static_cast<std::size_t>(i)]->isVisibleTo(types));

  // Each bridge type offers its own two size kinds; a size kind shows the one parameter row.
  const struct {
    int kind;
    const char* first;
    const char* second;
  } kinds[] = {
      {0, "Ange antal för hela väggarean", "Ange antal per m² för väggarean"},
      {1, "Ange antal m köldbrygga för hela väggarean", "Ange antal m köldbrygga per m² för väggarean"},
      {2, "Ange antal m² köldbryggearea för hela väggarean", "Ange antal m² köldbryggearea per m² för väggarean"},
  };
  for (const auto& k : kinds) {
    types->BridgeType->setCurrentIndex(k.kind);
    ASSERT_EQ(types->SizeType->count(), 2) << k.kind;
    EXPECT_EQ(types->SizeType->itemText(0).toStdString(), k.first);
    EXPECT_EQ(types->SizeType->itemText(1).toStdString(), k.second);
  }
  types->SizeType->setCurrentIndex(1);
  emit types->SizeType->activated(1);
  EXPECT_TRUE(types->Parameter_1[0]->isVisibleTo(types));
  EXPECT_TRUE(types->Parameter_1_Label[0]->isVisibleTo(types));
  EXPECT_EQ(types->Parameter_1_Label[0]->text().toStdString(), "Termisk resistans för köldbrygga");
  EXPECT_EQ(types->Parameter_1[0]->text().toStdString(), "0");
  EXPECT_FALSE(types->Parameter_1[1]->isVisibleTo(types));
  EXPECT_FALSE(types->Parameter_1[2]->isVisibleTo(types));
  // Its "Ok" and "Avbryt" do nothing; the type is not written.
  types->Ok->click();
  types->Cancel->click();
  EXPECT_EQ(ThermalBridge_Types_Form::Loaded(), types);
  EXPECT_EQ(list->BridgeType(2)->BridgeType, 0);

  // "Avbryt" of the bridge window rebuilds the list: the new, active bridge is listed.
  one->Cancel->click();
  EXPECT_EQ(ThermalBridge_One_Form::Loaded(), one);
  ASSERT_EQ(wall->TB_List->count(), 1);
  EXPECT_EQ(wall->TB_List->item(0)->text().toStdString(), "Ny köldbrygga");
  // Its "Ok" takes nothing typed: the bridge keeps its name.
  one->BridgeName->setText("Balkong");
  one->Ok->click();
  EXPECT_EQ(bridge->BridgeName, "Ny köldbrygga");
  EXPECT_EQ(Pv().Pv_ChangeTime, changedBefore);
}

TEST_F(GuiThermalBridgeForms, ALoadedWindowShownAgainKeepsItsWorkingCopy) {
  ThermalBridge_Wall_Form* wall = OpenWall();
  wall->TB_AddCommand->click();
  ThermalBridge_One_Form* one = ThermalBridge_One_Form::Loaded();
  const std::shared_ptr<ThermalBridge_Class> firstCopy = one->WorkingCopy();
  // Another bridge, named otherwise, shown in the loaded window: its box and copy stay.
  auto other = std::make_shared<ThermalBridge_Class>();
  other->BridgeName = "Fönsteranslutning";
  other->Mother = wall->WorkingList().get();
  ThermalBridge_One_Form::SetTB(other, wall->WorkingList());
  EXPECT_EQ(ThermalBridge_One_Form::ShowModeless(), one);
  EXPECT_EQ(one->WorkingCopy(), firstCopy);
  EXPECT_EQ(one->BridgeName->text().toStdString(), "Ny köldbrygga");
  // Once closed, the next showing loads afresh.
  Close(one);
  one = ThermalBridge_One_Form::ShowModeless();
  EXPECT_EQ(one->BridgeName->text().toStdString(), "Fönsteranslutning");

  one->TB_AddCommand->click();
  ThermalBridge_Types_Form* types = ThermalBridge_Types_Form::Loaded();
  ASSERT_NE(types, nullptr);
  const std::shared_ptr<ThermalBridgeType_Class> firstType = types->WorkingCopy();
  one->TB_AddCommand->click();
  EXPECT_EQ(ThermalBridge_Types_Form::Loaded(), types);
  EXPECT_EQ(types->WorkingCopy(), firstType);
  EXPECT_EQ(wall->WorkingList()->NrOfBridgeType(), 3);
}

TEST_F(GuiThermalBridgeForms, TheWorkingListLivesWithItsWindow) {
  ThermalBridge_Wall_Form* wall = OpenWall();
  wall->TB_AddCommand->click();
  std::weak_ptr<ThermalBridges_Class> list = wall->WorkingList();
  // "Ok" closes the window as "Avbryt" does.
  QPointer<QWidget> watched = wall;
  wall->Ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(ThermalBridge_Wall_Form::Loaded(), nullptr);
  // The bridge window still works on the list; its "Lägg till" adds a type to it.
  ThermalBridge_One_Form* one = ThermalBridge_One_Form::Loaded();
  ASSERT_NE(one, nullptr);
  ASSERT_FALSE(list.expired());
  one->TB_AddCommand->click();
  EXPECT_EQ(list.lock()->NrOfBridgeType(), 2);
  one->Cancel->click();  // no facade-part window to rebuild
  CloseAll();
  ThermalBridge_One_Form::SetTB(nullptr, nullptr);
  ThermalBridge_Types_Form::SetTBI(nullptr);
  EXPECT_TRUE(list.expired());
  // Opened again, the facade-part window starts with an empty list.
  wall = OpenWall();
  EXPECT_EQ(wall->WorkingList()->NrOfBridge(), 0);
  EXPECT_EQ(wall->TB_List->count(), 0);
}

TEST_F(GuiThermalBridgeForms, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    CloseAll();
    Language(language);
    const bool english = std::string(language) == "english";
    ThermalBridge_Wall_Form* wall = OpenWall();
    wall->TB_AddCommand->click();
    ThermalBridge_One_Form* one = ThermalBridge_One_Form::Loaded();
    one->Cancel->click();
    one->TB_AddCommand->click();
    ThermalBridge_Types_Form* types = ThermalBridge_Types_Form::Loaded();
    types->BridgeType->setCurrentIndex(1);
    types->SizeType->setCurrentIndex(0);
    emit types->SizeType->activated(0);
    EXPECT_EQ(wall->windowTitle().toStdString(), english ? "Thermal bridges of a facade part" : "Köldbryggor för fasaddel");
    EXPECT_EQ(one->TB_AddCommand->text().toStdString(), english ? "Add" : "Lägg till");
    EXPECT_EQ(types->Parameter_1_Label[0]->text().toStdString(),
              english ? "Thermal resistance of the thermal bridge" : "Termisk resistans för köldbrygga");
    EXPECT_EQ(wall->TB_List->item(0)->text().toStdString(), english ? "New thermal bridge" : "Ny köldbrygga");
    for (QWidget* w : {static_cast<QWidget*>(wall), static_cast<QWidget*>(one), static_cast<QWidget*>(types)})
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("%1_%2.png").arg(w->objectName(), language))));
  }
}

}  // namespace
}  // namespace qn7::gui
