// The facade-description window opened by the building-part dialog's "Ändra" on the office type
// building with a drawn building: what it shows of the side's description in both languages, a
// part's value typed and a part of construction 1 added, the store that reaches the architecture
// document and refreshes the building-part dialog, a store warning answered Yes that keeps the
// window open with nothing stored, a deletion that the building-part dialog follows, and the
// construction window (a fake in its link) driven as the window's supervisor.
#include "gui/dialogs/building/fasade_details.h"
#include "gui/shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/dialogs/building/build_part.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/construct_details_supervisor.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace fasade_details_window {

namespace fs = std::filesystem;

constexpr std::int32_t kYellow = 0x00FFFF;

void LoadLanguage(const char* name) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string file = std::string(name) + ".cod";
  ASSERT_EQ(popt().Language().SetLanguage(file), 2);
}

QDir Shots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  return shots;
}

std::string Std(const QString& s) { return s.toStdString(); }

// Typed into a box read on key release.
void Type(QLineEdit* box, const char* text) {
  box->setText(QString::fromUtf8(text));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier);
  QApplication::sendEvent(box, &release);
}

// A mouse click on entry `row` of the part list.
void ClickPart(FasadeSpec& w, int row) {
  w.ConstructMultiLista->setCurrentRow(row);
  emit w.ConstructMultiLista->itemClicked(w.ConstructMultiLista->item(row));
}

// The user's choice in a drop-down list.
void Choose(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  emit list->activated(position);
}

std::vector<std::string> Entries(const QListWidget* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list->count(); ++i) entries.push_back(Std(list->item(i)->text()));
  return entries;
}

std::int32_t Color(FasadeSpec& w, const char* name, int index = -1) {
  QtFormAccess form(&w);
  return form.BackColor(ControlId(name, index));
}

class GuiFasadeSpec : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    links_ = buildingWindowLinks();
    LoadLanguage("svenska");
    LocaleSigns swedish;
    swedish.decimal = ",";
    swedish.thousands = " ";
    signs_ = std::make_unique<ScopedLocaleSigns>(swedish);
    OpenOffice();
    InstallBuildPartLinks();
    InstallFasadeSpecLinks();
  }
  void TearDown() override {
    delete FasadeSpec::Loaded();
    delete BuildPart::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    buildingWindowLinks() = links_;
    signs_.reset();
    StateTest::TearDown();
  }
  // The office type building with a drawn building: three constructions, a roof, a base slab and
  // two wall descriptions, and body 2 whose roof is description 1 and whose facades 1 and 2 are
  // description 3.
  void OpenOffice() {
    {
      ScriptedMessageBoxes loading;  // its climate is not looked for here
      OpenProjectFile((fs::path(QN7_DATA_DIR) / "Kontor.QN7").string(), 0);
    }
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    ResetProjectArchFile();
    QN7ArchFile& doc = ProjectArchFile();
    doc.Lot_Width = 40;
    doc.Lot_Length = 30;
    const struct {
      const char* name;
      Integer menuType;
    } constructions[] = {{"Betongbjälklag", 0}, {"Tegelvägg", 1}, {"Takfönster", 3}};
    for (int n = 1; n <= 3; ++n) {
      doc.Construct(n).Name = constructions[n - 1].name;
      doc.Construct(n).MenuType = constructions[n - 1].menuType;
    }
    doc.ConstructNrInternt(3);
    const struct {
      const char* name;
      Integer menuType;
    } records[] = {{"Tak betong", 0}, {"Platta på mark", 2}, {"Tegelfasad", 1}, {"Glasfasad", 1}};
    for (int k = 1; k <= 4; ++k) {
      FasadeData& f = doc.FasadeData(k);
      f.Name = records[k - 1].name;
      f.MenuType = records[k - 1].menuType;
      f.ConstructRef(1) = k == 1 ? 1 : 2;
      f.ConstructMeasureType(1) = 0;
      f.ConstructPart(1) = 0.0f;
    }
    doc.FasadeDataNrInternt(4);
    // The roof: concrete taking the rest and roof windows taking a share of 0.1.
    FasadeData& roof = doc.FasadeData(1);
    roof.ConstructNr = 2;
    roof.ConstructRef(2) = 3;
    roof.ConstructMeasureType(2) = 1;
    roof.ConstructPart(2) = 0.1f;
    doc.CubeNr = 2;
    doc.Cube(1).Name = "Kontor norr";
    CubeClass& south = doc.Cube(2);
    south.Name = "Kontor söder";
    south.Xo = 25, south.Yo = 12, south.XL = 12, south.YL = 8;
    south.FasadDataRef(0, 1);
    south.FasadDataRef(1, 7);
    south.FasadDataRef(2, 7);
    south.FasadDataRef(5, 2);
    Pv().Pv_ChangeTime = 0;
  }
  static BuildPart& OpenBody(Integer body) {
    buildingWindowLinks().ShowBuildPart(body);
    BuildPart* w = BuildPart::Loaded();
    EXPECT_NE(w, nullptr);
    return *w;
  }

  BuildingWindowLinks links_;
  std::unique_ptr<ScopedLocaleSigns> signs_;
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiFasadeSpec, TheRoofSidesDescriptionIsEditedStoredAndChosenInTheBuildPartDialog) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool english = std::string(language) == "english";
    LoadLanguage(language);
    OpenOffice();
    BuildPart& part = OpenBody(2);
    ASSERT_TRUE(part.Change[0]->isEnabled());
    QPointer<FasadeSpec> seen;
    test::ModalDriver<FasadeSpec> driver([&](FasadeSpec* w) {
      seen = w;
      EXPECT_EQ(Std(w->windowTitle()), english ? "Surface description" : "Ytbeskrivning");
      EXPECT_EQ(Std(w->AddFasade->text()), english ? "New part Roof" : "Ny del Tak");
      // Only the roof descriptions are listed; the side's description is loaded.
      ASSERT_EQ(w->DataLista->count(), 1);
      EXPECT_EQ(w->DataLista->currentIndex(), 0);
      EXPECT_EQ(Std(w->Namn->text()), "Tak betong");
      EXPECT_EQ(w->IndexToEdit, 1);
      EXPECT_EQ(w->OldIndexToEdit, 1);
      EXPECT_TRUE(w->NoData->isHidden());
      EXPECT_TRUE(w->TemperaturFrame->isHidden());  // a roof
      EXPECT_TRUE(w->FormFactorFrame->isHidden());
      EXPECT_TRUE(w->MenuType[0]->isChecked());
      const std::string window = english ? "Window" : "Fönster";
      const std::string share = english ? "' (share " : "' (andel ";
      const std::vector<std::string> before = {
          std::string("Betongbjälklag '") + (english ? "Roof" : "Tak") +
              (english ? "' (takes all remaining area)" : "' (tar all övrig yta)"),
          "Takfönster '" + window + share + "0,1)"};
      EXPECT_EQ(Entries(w->ConstructMultiLista), before);
      EXPECT_EQ(Std(w->SumPart->text()), "0,1");
      // The first part is selected: it takes the rest, so its value box is hidden.
      EXPECT_EQ(w->ConstructIndex, 1);
      EXPECT_FALSE(w->Deldata->isHidden());
      EXPECT_TRUE(w->ConstructPart->isHidden());
      EXPECT_EQ(w->ValLista->count(), 3);
      EXPECT_EQ(w->ValLista->currentIndex(), 0);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("FasadeSpec_%1.png").arg(language))));

      // The window share typed key by key: entry and sum follow, the selection stays.
      ClickPart(*w, 1);
      EXPECT_FALSE(w->ConstructPart->isHidden());
      EXPECT_EQ(Std(w->ConstructPart->text()), "0,1");
      EXPECT_EQ(w->ValLista->currentIndex(), 2);
      Type(w->ConstructPart, "0,15");
      EXPECT_EQ(Std(w->ConstructMultiLista->item(1)->text()), "Takfönster '" + window + share + "0,15)");
      EXPECT_EQ(Std(w->SumPart->text()), "0,15");
      EXPECT_EQ(w->ConstructMultiLista->currentRow(), 1);
      EXPECT_EQ(Color(*w, "ConstructPart"), kYellow);

      // A part of construction 1, the list's first entry, as a share of 0.05.
      w->AddConstructpart->click();
      EXPECT_TRUE(w->AddPartMode());
      EXPECT_FALSE(w->NewConsruct->isHidden());
      // The add panel covers the part list and reaches down to the store buttons.
      EXPECT_LT(w->Deldata->y(), w->ConstructMultiLista->y());
      EXPECT_GT(w->Deldata->geometry().bottom(), w->Storit->y());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("FasadeSpec_add_%1.png").arg(language))));
      w->ValLista->setCurrentIndex(0);
      w->ConstructPart->setText(QStringLiteral("0,05"));
      w->SelParOk->click();
      EXPECT_FALSE(w->AddPartMode());
      ASSERT_EQ(w->ConstructMultiLista->count(), 3);
      EXPECT_EQ(w->ConstructMultiLista->currentRow(), 2);
      // 0 + 0.15 + 0.05 = 0.2
      EXPECT_EQ(Std(w->SumPart->text()), "0,2");

      w->Namn->setText(QString::fromUtf8("Tak betong med fönster"));
      EXPECT_EQ(Color(*w, "Namn"), kYellow);
      w->Store->click();
    });
    part.Change[0]->click();
    ASSERT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(FasadeSpec::Loaded(), nullptr);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);

    const FasadeData& roof = ProjectArchFile().FasadeData(1);
    EXPECT_EQ(roof.Name, "Tak betong med fönster");
    ASSERT_EQ(roof.ConstructNr, 3);
    EXPECT_EQ(roof.ConstructPart(2), 0.15f);
    EXPECT_EQ(roof.ConstructRef(3), 1);
    EXPECT_EQ(roof.ConstructMeasureType(3), 1);
    EXPECT_EQ(roof.ConstructPart(3), 0.05f);
    EXPECT_EQ(roof.MenuType, 0);
    EXPECT_NE(Pv().Pv_ChangeTime, 0);
    // The building-part dialog lists the new name and has it chosen for the roof.
    EXPECT_EQ(Std(part.SelFasade[0]->itemText(0)), "Tak betong med fönster");
    EXPECT_EQ(part.SelFasade[0]->currentIndex(), 0);
    EXPECT_EQ(part.WorkingCopy().FasadDataRef[0], 1);
    delete BuildPart::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiFasadeSpec, AWarningAnsweredYesKeepsTheWindowOpenWithNothingStored) {
  FasadeData& brick = ProjectArchFile().FasadeData(3);
  brick.ConstructNr = 2;
  brick.ConstructRef(2) = 3;
  brick.ConstructMeasureType(2) = 1;
  brick.ConstructPart(2) = 0.4f;
  BuildPart& part = OpenBody(2);
  test::ModalDriver<FasadeSpec> driver([&](FasadeSpec* w) {
    EXPECT_EQ(Std(w->Namn->text()), "Tegelfasad");
    ClickPart(*w, 1);
    Type(w->ConstructPart, "1,2");  // a share above 1
    w->Namn->setText(QStringLiteral("Tegel och glas"));
    boxes.QueueAnswer(vbYes);
    w->Store->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ProjectArchFile().FasadeData(3).Name, "Tegelfasad");
    EXPECT_EQ(ProjectArchFile().FasadeData(3).ConstructPart(2), 0.4f);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    // The edits are still there: No stores them and returns.
    EXPECT_EQ(Std(w->Namn->text()), "Tegel och glas");
    boxes.QueueAnswer(vbNo);
    w->Store->click();
  });
  part.Change[1]->click();
  ASSERT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, popt().Language().Strings(4057));
  EXPECT_EQ(boxes.Records()[0].title, popt().Language().Strings(4055));
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  EXPECT_EQ(ProjectArchFile().FasadeData(3).Name, "Tegel och glas");
  EXPECT_EQ(ProjectArchFile().FasadeData(3).ConstructPart(2), 1.2f);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  // Facade 1's list: four same-as entries, then the records; record 3 is chosen.
  EXPECT_EQ(Std(part.SelFasade[1]->currentText()), "Tegel och glas");
}

TEST_F(GuiFasadeSpec, ChoosingAnotherAsksToSaveAndSaveStoresWithoutRefreshingTheBuildPartDialog) {
  BuildPart& part = OpenBody(2);
  test::ModalDriver<FasadeSpec> driver([&](FasadeSpec* w) {
    EXPECT_EQ(w->OldIndexToEdit, 3);
    w->Namn->setText(QStringLiteral("Tegel 2"));
    // Another description: the edited one is asked about; No leaves it as stored.
    boxes.QueueAnswer(vbNo);
    w->DataLista->setCurrentIndex(1);
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(Std(w->Namn->text()), "Glasfasad");
    EXPECT_EQ(w->IndexToEdit, 4);
    EXPECT_EQ(ProjectArchFile().FasadeData(3).Name, "Tegelfasad");
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);

    w->Namn->setText(QStringLiteral("Glas 2"));
    w->Storit->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Std(w->DataLista->itemText(1)), "Glas 2");
    EXPECT_EQ(w->DataLista->currentIndex(), 1);
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);  // the stored copy is the description: no question
    EXPECT_NE(Color(*w, "Namn"), kYellow);

    // A new wall description starts with the parts of the last wall, and is loaded.
    w->AddFasade->click();
    ASSERT_EQ(w->DataLista->count(), 3);
    EXPECT_EQ(w->DataLista->currentIndex(), 2);
    EXPECT_EQ(w->IndexToEdit, 5);
    EXPECT_EQ(ProjectArchFile().FasadeData(5).MenuType, 1);
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    w->Cancel->click();
  });
  part.Change[1]->click();
  ASSERT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(boxes.Records()[0].prompt, popt().Language().Strings(4042));
  EXPECT_EQ(boxes.Records()[0].title, popt().Language().Strings(4043));
  EXPECT_EQ(ProjectArchFile().FasadeData(4).Name, "Glas 2");
  EXPECT_EQ(ProjectArchFile().FasadeDataNr(), 5);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  // Cancel leaves the building-part dialog's lists as they were.
  EXPECT_EQ(part.SelFasade[1]->count(), 4 + 4);
  EXPECT_EQ(Std(part.SelFasade[1]->itemText(4 + 3)), "Glasfasad");
}

TEST_F(GuiFasadeSpec, ADeletedDescriptionLeavesTheBuildPartDialogsSidesWithNone) {
  BuildPart& part = OpenBody(2);
  test::ModalDriver<FasadeSpec> driver([&](FasadeSpec* w) {
    ASSERT_EQ(w->DataLista->count(), 2);  // the two walls
    EXPECT_EQ(w->IndexToEdit, 3);
    boxes.QueueAnswer(vbYes);
    w->DelFasade->click();
    // Glasfasad is description 3 now, listed alone and loaded, without a save question.
    ASSERT_EQ(w->DataLista->count(), 1);
    EXPECT_EQ(Std(w->Namn->text()), "Glasfasad");
    EXPECT_EQ(w->IndexToEdit, 3);
    EXPECT_EQ(w->OldIndexToEdit, -1);
    w->Cancel->click();
  });
  part.Change[1]->click();
  ASSERT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, popt().Language().Strings(4050));
  QN7ArchFile& doc = ProjectArchFile();
  EXPECT_EQ(doc.FasadeDataNr(), 3);
  EXPECT_EQ(doc.Cube(2).FasadDataRef(1), -1);
  EXPECT_EQ(doc.Cube(2).FasadDataRef(0), 1);
  EXPECT_EQ(doc.Cube(2).FasadDataRef(5), 2);
  // The open building-part dialog lists three records and has none chosen for facades 1 and 2,
  // so that its Save cannot give them the record that took the deleted one's number.
  EXPECT_EQ(part.SelFasade[1]->count(), 4 + 3);
  EXPECT_EQ(part.SelFasade[1]->currentIndex(), -1);
  EXPECT_LE(part.WorkingCopy().FasadDataRef[2], 0);
  EXPECT_EQ(part.WorkingCopy().FasadDataRef[0], 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiFasadeSpec, TheConstructionWindowRefreshesThePartsAndTheConstructionList) {
  struct Opened {
    std::string supervisor;
    Integer indexToEdit;
    bool hideStore;
  };
  std::vector<Opened> opened;
  Integer shownLast = 0;  // the construction the fake returns on, 0: the one it was given
  // The construction window as a fake: it renames the construction it is given, then calls back
  // as its store and return does.
  buildingWindowLinks().ShowConstructSpecModal = [&](ConstructSpecSupervisor* s, Integer index, bool hide) {
    opened.push_back({s != nullptr ? s->SupervisorName() : std::string(), index, hide});
    ProjectArchFile().Construct(index).Name = "Konstruktion " + std::to_string(index);
    if (s == nullptr) return;
    s->ConstructNr_Change();
    s->RefillValLista(shownLast != 0 ? shownLast : index);
  };
  BuildPart& part = OpenBody(2);
  test::ModalDriver<FasadeSpec> driver([&](FasadeSpec* w) {
    ASSERT_TRUE(w->Change->isEnabled());
    ClickPart(*w, 1);
    EXPECT_EQ(w->ValLista->currentIndex(), 2);
    w->Change->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].supervisor, "FasadeSpec");
    EXPECT_EQ(opened[0].indexToEdit, 3);
    EXPECT_FALSE(opened[0].hideStore);
    EXPECT_EQ(Std(w->ConstructMultiLista->item(1)->text()).rfind("Konstruktion 3 '", 0), 0u);
    EXPECT_EQ(Std(w->ValLista->itemText(2)), "Konstruktion 3");
    EXPECT_EQ(w->ValLista->currentIndex(), 2);
    // The user's choice of another construction for the selected part.
    Choose(w->ValLista, 1);
    EXPECT_EQ(w->WorkingCopy().ConstructRef(2), 2);
    EXPECT_EQ(Std(w->ConstructMultiLista->item(1)->text()).rfind("Tegelvägg '", 0), 0u);
    // Once the list has been used, the construction window's return on another construction
    // gives it to the part.
    shownLast = 1;
    w->Change->click();
    EXPECT_EQ(opened.back().indexToEdit, 2);
    EXPECT_EQ(w->ValLista->currentIndex(), 0);
    EXPECT_EQ(w->WorkingCopy().ConstructRef(2), 1);
    shownLast = 0;

    w->AddConstructpart->click();
    ASSERT_FALSE(w->NewConsruct->isHidden());
    w->NewConsruct->click();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].indexToEdit, 4);
    EXPECT_EQ(ProjectArchFile().ConstructNr(), 4);
    EXPECT_TRUE(w->NewConsruct->isHidden());
    ASSERT_EQ(w->ValLista->count(), 4);
    EXPECT_EQ(Std(w->ValLista->itemText(3)), "Konstruktion 4");
    EXPECT_EQ(w->ValLista->currentIndex(), 3);
    // The open add panel still adds the new construction.
    w->ConstructPart->setText(QStringLiteral("0,2"));
    w->SelParOk->click();
    ASSERT_EQ(w->WorkingCopy().ConstructNr, 3);
    EXPECT_EQ(w->WorkingCopy().ConstructRef(3), 4);
    w->Cancel->click();
  });
  part.Change[0]->click();
  ASSERT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  // Cancel drops the parts: the roof keeps its two.
  EXPECT_EQ(ProjectArchFile().FasadeData(1).ConstructNr, 2);
}

TEST_F(GuiFasadeSpec, WithoutTheConstructionWindowItsButtonsWaitAndWithoutDescriptionsNoDataCovers) {
  buildingWindowLinks().ShowConstructSpecModal = nullptr;
  // No base slab description: the panel covers the window.
  ProjectArchFile().FasadeData(2).MenuType = 1;
  FasadeSpec* w = FasadeSpec::Prepare(5, 2, 2, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->DataLista->count(), 0);
  EXPECT_FALSE(w->NoData->isHidden());
  EXPECT_FALSE(w->Change->isEnabled());
  EXPECT_FALSE(w->NewConsruct->isEnabled());
  EXPECT_EQ(Std(w->Change->toolTip()), "Inte tillgängligt ännu");
  delete w;

  // A base slab stored with temperature type 2: the group is shown with its options disabled.
  ProjectArchFile().FasadeData(2).MenuType = 2;
  ProjectArchFile().FasadeData(2).TempType = 2;
  w = FasadeSpec::Prepare(5, 2, 2, 2);
  EXPECT_TRUE(w->NoData->isHidden());
  EXPECT_FALSE(w->TemperaturFrame->isHidden());
  EXPECT_TRUE(w->TempType[2]->isChecked());
  for (QRadioButton* option : w->TempType) EXPECT_FALSE(option->isEnabled());
  EXPECT_TRUE(w->WorkingCopy().SameAs(ProjectArchFile(), 2));
  delete w;

  // Opened with no description: nothing selected or loaded, the detail panel hidden.
  w = FasadeSpec::Prepare(1, 2, 1, 0);
  EXPECT_EQ(w->DataLista->count(), 2);
  EXPECT_EQ(w->DataLista->currentIndex(), -1);
  EXPECT_TRUE(w->Namn->text().isEmpty());
  EXPECT_TRUE(w->Deldata->isHidden());
  EXPECT_FALSE(w->FormFactorFrame->isHidden());
  delete w;
}

}  // namespace fasade_details_window
}  // namespace
}  // namespace qn7::gui
