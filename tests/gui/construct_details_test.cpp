// The construction window on the office type building set up as a drawn building: opened
// through its link by a facade-description window (a fake supervisor that records what it is
// told) and from the shape editor's body menu; the type panels and their six copies of every
// input driven by name; "Spara" storing into the document, stamping the project without a run
// and refilling the supervisor's list with names only on the stored construction; "Avbryt"
// giving back the construction it was opened on; the store question; adding and deleting; the
// layer calculator's and the slab calculator's U-value arriving through their links, the window
// list's values through the boxes; the leakage editor keeping the chosen record and the
// solar-protection dialog's slot -1 (stand-ins, as neither is built); screenshots in Swedish and
// English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "gui/shots.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/construct_details.h"
#include "gui/dialogs/common/set_leakage_window.h"
#include "gui/dialogs/building/construct_details_supervisor.h"
#include "gui/dialogs/building/graph_menu.h"
#include "gui/dialogs/building/uval_calc.h"
#include "gui/dialogs/building/uvalplatta.h"
#include "gui/dialogs/building/window_figures_windows.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "dialogs/building/uval_calc_store.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/lager_material_typ.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/reference_libraries.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/mistyped_numbers.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

// What a facade-description window is told.
class FakeFacadeWindow : public ConstructSpecSupervisor {
 public:
  explicit FakeFacadeWindow(std::string name = "FasadeSpec") : name_(std::move(name)) {}
  std::string SupervisorName() const override { return name_; }
  void RefillValLista(Integer position) override {
    refills.push_back(position);
    // What the list would show: the names alone, entry p being construction p + 1.
    listed.clear();
    QN7ArchFile& doc = ProjectArchFile();
    for (int i = 1; i <= doc.ConstructNr(); ++i) listed.push_back(doc.Construct(i).Name);
  }
  void ConstructNr_Change() override { ++partRebuilds; }

  std::vector<Integer> refills;
  std::vector<std::string> listed;
  int partRebuilds = 0;

 private:
  std::string name_;
};

class GuiConstructSpec : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    // The office as drawn bodies, as the building menu sets it up: constructions, facade data and
    // one leakage record from its input.
    ProjectArchFile().NewSet();
    ASSERT_GE(ProjectArchFile().ConstructNr(), 3);
    savedLinks_ = buildingWindowLinks();
    InstallConstructSpecLinks();
    InstallSetLeakageOpener();
    // Two more leakage records to choose among.
    QN7ArchFile& doc = ProjectArchFile();
    doc.LeakageNrInternt(3);
    doc.Leakage(2).Name = "Normal";
    doc.Leakage(3).Name = QString::fromUtf8("Otät").toStdString();
    // Construction 2 a light wall with a glass share of its own.
    ConstructData& two = doc.Construct(2);
    two.Name = QString::fromUtf8("Yttervägg").toStdString();
    two.MenuType = 1;
    two.heavyness = 0;
    two.GlasPart = 0.3f;
    two.Uval = 0.25f;
    two.Thickness = 0.35f;
    two.LeakageRef = 0;
    Pv().Pv_ChangeTime = 0;
    boxes.Clear();
  }
  void TearDown() override {
    buildingWindowLinks() = savedLinks_;
    uvalCalcLinks() = {};
    uvalplattaLinks() = {};
    constructSpecLinks() = {};
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<ConstructSpec*>(w) != nullptr || qobject_cast<Uval_calc*>(w) != nullptr ||
          qobject_cast<Uvalplatta*>(w) != nullptr || qobject_cast<WinList*>(w) != nullptr)
        delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  // Opens the window through its link and runs `act` on it once shown; false when it never
  // showed or stayed open.
  static bool Run(ConstructSpecSupervisor* supervisor, Integer index, bool hideStore,
                  const std::function<void(ConstructSpec*)>& act) {
    test::ModalDriver<ConstructSpec> driver([&](ConstructSpec* w) {
      QApplication::processEvents();
      act(w);
    });
    buildingWindowLinks().ShowConstructSpecModal(supervisor, index, hideStore);
    return driver.Acted() && !driver.TimedOut();
  }
  // The user leaves a box for another control of the window.
  static void Leave(QLineEdit* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  static void Choose(QComboBox* list, int entry) {
    list->setCurrentIndex(entry);
    emit list->activated(entry);
  }
  static std::vector<QString> Texts(const std::array<QLineEdit*, ConstructSpec::kPanels>& boxes) {
    std::vector<QString> texts;
    for (const QLineEdit* b : boxes) texts.push_back(b->text());
    return texts;
  }
  static std::vector<QString> Six(const char* text) { return std::vector<QString>(6, QString::fromUtf8(text)); }
  static bool AllMarked(const auto& controls) {
    for (const QWidget* c : controls)
      if (!ConstructSpec::IsMarked(c)) return false;
    return true;
  }
  static bool NoneMarked(const ConstructSpec* w) {
    for (int p = 0; p < ConstructSpec::kPanels; ++p)
      for (const QWidget* c : std::initializer_list<const QWidget*>{w->Uval[p], w->Thickness[p], w->GlasPart[p],
                                                                    w->SolarFactor[p], w->LeakageLista[p], w->intshade[p],
                                                                    w->skugg[p], w->MenuType[p]})
        if (ConstructSpec::IsMarked(c)) return false;
    return !ConstructSpec::IsMarked(w->Namn);
  }
  static int VisiblePanel(const ConstructSpec* w) {
    int shown = -1;
    for (int p = 0; p < ConstructSpec::kPanels; ++p)
      if (w->Menu[p]->isVisible()) shown = shown == -1 ? p : 99;
    return shown;
  }
  bool Stamped() const { return Pv().Pv_ChangeTime != 0; }

  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
  BuildingWindowLinks savedLinks_;
};

// A box that holds no number in its range, in both languages: the working record keeps its
// value, leaving the box names it (its caption, unit and range) and keeps the text selected,
// "Spara" refuses it again and the document and the change stamp stay; one and a half in either
// decimal sign is stored.
TEST_F(GuiConstructSpec, ABoxThatHoldsNoNumberInItsRangeIsNamedWhenLeftAndNotStored) {
  struct Row {
    const char* name;
    RangedField field;
    std::array<QLineEdit*, ConstructSpec::kPanels> ConstructSpec::*boxes;
    std::array<QLabel*, ConstructSpec::kPanels> ConstructSpec::*captions;
    Single ConstructData::*value;
    Single stored;  // in the document before
  };
  const Row rows[] = {
      {"U-value", RangedField::ConstructUValue, &ConstructSpec::Uval, &ConstructSpec::UvalL, &ConstructData::Uval, 0.25f},
      {"thickness", RangedField::ConstructThickness, &ConstructSpec::Thickness, &ConstructSpec::ThicknessL,
       &ConstructData::Thickness, 0.35f}};
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    const ScopedLocaleSigns signs(std::string(language) == "svenska" ? swedishLocaleSigns() : defaultLocaleSigns());
    for (const Row& row : rows) {
      for (const test::MistypedNumber& t : test::kMistypedNumbers) {
        const std::string text = t.text == nullptr ? "-1" : t.text;
        SCOPED_TRACE(std::string(language) + ", " + row.name + ", " + t.what + " '" + text + "'");
        ConstructData& two = ProjectArchFile().Construct(2);
        two.Uval = 0.25f;
        two.Thickness = 0.35f;
        Pv().Pv_ChangeTime = 0;
        boxes.Clear();
        FakeFacadeWindow facade;
        ASSERT_TRUE(Run(&facade, 2, false, [&](ConstructSpec* w) {
          QLineEdit* box = (w->*row.boxes)[1];  // the wall panel, the one shown
          const Single loaded = w->Working().*row.value;
          Type(box, QString::fromStdString(text));
          Leave(box);
          if (t.stored) {
            EXPECT_EQ(w->Working().*row.value, 1.5f);
            w->StorIt->click();
            EXPECT_TRUE(boxes.Prompts().empty());
            w->Cancel->click();
            return;
          }
          // Typed key by key, the record keeps the last number in range on the way: "1,2" of
          // "1,2,3", "1" of "1e30"; never a silent 0.
          const std::string what = t.what;
          const Single kept = what == "no number" ? 1.2f : what == "far above" ? 1.0f : loaded;
          EXPECT_EQ(w->Working().*row.value, kept);
          ASSERT_EQ(boxes.Prompts().size(), 1u);
          EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(row.field))), std::string::npos) << boxes.Prompts().back();
          // Named by its caption, as the window shows it.
          EXPECT_EQ(boxes.Prompts().back().rfind((w->*row.captions)[1]->text().toStdString() + ":\n", 0), 0u)
              << boxes.Prompts().back();
          EXPECT_EQ(boxes.Records().back().title, w->windowTitle().toStdString());
          EXPECT_EQ(box->text().toStdString(), text);
          EXPECT_EQ(w->focusWidget(), box);
          w->StorIt->click();
          EXPECT_EQ(boxes.Prompts().size(), 2u);
          w->Cancel->click();
        }));
        EXPECT_EQ(ProjectArchFile().Construct(2).*row.value, t.stored ? 1.5f : row.stored);
        EXPECT_EQ(Stamped(), t.stored);
      }
    }
  }
}

TEST_F(GuiConstructSpec, TheFacadeWindowsConstructionIsEditedStoredAndGivenBack) {
  FakeFacadeWindow facade;
  const Integer count = ProjectArchFile().ConstructNr();
  ASSERT_TRUE(Run(&facade, 2, false, [&](ConstructSpec* w) {
    // Opened on construction 2: chosen, shown in the wall panel, nothing marked.
    EXPECT_EQ(w->windowTitle().toStdString(), "Konstruktions Spec");
    EXPECT_EQ(w->DataLista->count(), count);
    EXPECT_EQ(w->DataLista->currentIndex(), 1);
    EXPECT_EQ(w->IndexToEdit, 2);
    EXPECT_EQ(w->OldIndexToEdit, 2);
    EXPECT_FALSE(w->nosel->isVisible());
    EXPECT_TRUE(w->store->isVisible());
    EXPECT_EQ(w->Namn->text(), QString::fromUtf8("Yttervägg"));
    EXPECT_EQ(VisiblePanel(w), 1);
    EXPECT_TRUE(w->MenuType[1]->isChecked());
    EXPECT_EQ(w->Menulabel[1]->text(), QString::fromUtf8("Vägg, Tak"));
    EXPECT_EQ(Texts(w->Uval), Six("0,25"));
    EXPECT_EQ(Texts(w->Thickness), Six("0,35"));
    for (int p = 0; p < 6; ++p) EXPECT_TRUE(w->heavyness[10 * p]->isChecked()) << p;
    // The record's own glass share stays: showing a wall does not apply the type rule.
    EXPECT_EQ(w->Working().GlasPart, 0.3f);
    EXPECT_TRUE(NoneMarked(w));
    // The leakage lists hold the document's three records.
    EXPECT_EQ(w->LeakageLista[4]->count(), 3);
    EXPECT_EQ(w->LeakageLista[4]->itemText(2), QString::fromUtf8("Otät"));
    // The leakage editor is offered; the solar-protection dialog is not there yet.
    EXPECT_TRUE(w->Change_Leakage[0]->isEnabled());
    EXPECT_NE(w->Change_Leakage[0]->toolTip(), Text(9780));
    EXPECT_FALSE(w->skf[3]->isEnabled());
    EXPECT_TRUE(w->WindowList[2]->isEnabled());
    EXPECT_EQ(w->UvalCalc[2], nullptr);  // the slab panel has the slab calculator only
    ASSERT_NE(w->UvalBaseCalc[2], nullptr);
    EXPECT_EQ(w->GlasPart[3]->toolTip(), Text(9216));

    // The window type: its panel alone, the option marked, the glass share kept.
    w->MenuType[3]->click();
    EXPECT_EQ(VisiblePanel(w), 3);
    EXPECT_EQ(w->Working().MenuType, 3);
    EXPECT_TRUE(ConstructSpec::IsMarked(w->MenuType[3]));
    EXPECT_FALSE(ConstructSpec::IsMarked(w->MenuType[1]));
    EXPECT_EQ(w->Working().GlasPart, 0.3f);
    // 0.9 typed with a decimal point: 0.9 at once; on leaving, all six boxes show it with the
    // decimal comma.
    Type(w->GlasPart[3], "0.9");
    EXPECT_EQ(w->Working().GlasPart, 0.9f);
    EXPECT_TRUE(ConstructSpec::IsMarked(w->GlasPart[3]));
    EXPECT_FALSE(ConstructSpec::IsMarked(w->GlasPart[0]));
    Leave(w->GlasPart[3]);
    EXPECT_EQ(Texts(w->GlasPart), Six("0,9"));
    EXPECT_TRUE(AllMarked(w->GlasPart));
    w->intshade[3]->click();
    EXPECT_EQ(w->Working().InternalShades, 1);
    for (QCheckBox* box : w->intshade) EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(AllMarked(w->intshade));

    // The advanced panel shows every input; the door's "Tung port" is the walls' medium.
    w->MenuType[5]->click();
    EXPECT_EQ(VisiblePanel(w), 5);
    EXPECT_EQ(w->Working().GlasPart, 0.9f);
    Type(w->Thickness[5], "0,20");
    EXPECT_EQ(w->Working().Thickness, 0.2f);
    Leave(w->Thickness[5]);
    EXPECT_EQ(Texts(w->Thickness), Six("0,20"));  // as typed
    Type(w->Uval[5], "1,20");
    EXPECT_EQ(w->Working().Uval, 1.2f);
    Leave(w->Uval[5]);
    EXPECT_EQ(Texts(w->Uval), Six("1,2"));  // written from the value
    w->heavyness[41]->click();
    EXPECT_EQ(w->Working().heavyness, 1);
    EXPECT_EQ(w->heavyness[41]->text(), QString::fromUtf8("Tung port (Tung ståldörr)"));
    EXPECT_TRUE(w->heavyness[11]->isChecked());
    EXPECT_TRUE(w->heavyness[1]->isChecked());
    EXPECT_EQ(w->heavyness[11]->text(), QString::fromUtf8("Medeltung byggnad"));
    EXPECT_TRUE(ConstructSpec::IsMarked(w->heavyness[11]));
    EXPECT_FALSE(ConstructSpec::IsMarked(w->heavyness[10]));
    Choose(w->LeakageLista[5], 2);
    EXPECT_EQ(w->Working().LeakageRef, 2);
    for (QComboBox* list : w->LeakageLista) EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_TRUE(AllMarked(w->LeakageLista));
    Type(w->Namn, "Glasvägg");
    EXPECT_EQ(w->Working().Name, "Glasvägg");
    EXPECT_TRUE(ConstructSpec::IsMarked(w->Namn));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ConstructSpec_advanced_sv.png")));
    // Nothing has reached the document yet.
    EXPECT_EQ(ProjectArchFile().Construct(2).Uval, 0.25f);

    // Spara: into the document, the project stamped without a run; the facade window's parts
    // rebuilt and its list refilled with the names alone on the stored construction.
    w->StorIt->click();
    const ConstructData& two = ProjectArchFile().Construct(2);
    EXPECT_EQ(two.Name, "Glasvägg");
    EXPECT_EQ(two.MenuType, 5);
    EXPECT_EQ(two.GlasPart, 0.9f);
    EXPECT_EQ(two.Thickness, 0.2f);
    EXPECT_EQ(two.Uval, 1.2f);
    EXPECT_EQ(two.heavyness, 1);
    EXPECT_EQ(two.LeakageRef, 2);
    EXPECT_EQ(two.InternalShades, 1);
    EXPECT_TRUE(Stamped());
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(NoneMarked(w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->DataLista->itemText(1), QString::fromUtf8("Glasvägg"));
    EXPECT_EQ(facade.partRebuilds, 1);
    EXPECT_EQ(facade.refills, (std::vector<Integer>{2}));
    ASSERT_GE(facade.listed.size(), 2u);
    EXPECT_EQ(facade.listed.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(facade.listed[1], "Glasvägg");

    // Another construction, then back: an unstored change asks; No drops it.
    Choose(w->DataLista, 0);
    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_EQ(w->IndexToEdit, 1);
    const std::string firstName = ProjectArchFile().Construct(1).Name;
    Type(w->Namn, "Ändrad");
    boxes.QueueAnswer(vbNo);
    Choose(w->DataLista, 0);  // the one already shown
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, Text(4131).toStdString());
    EXPECT_EQ(boxes.Records()[0].title, Text(4043).toStdString());
    EXPECT_EQ(w->Namn->text().toStdString(), firstName);
    EXPECT_EQ(ProjectArchFile().Construct(1).Name, firstName);

    // Avbryt: the facade window's list goes back to construction 2, which it was opened on.
    QPointer<ConstructSpec> watch(w);
    w->Cancel->click();
    EXPECT_FALSE(w->isVisible());
  }));
  EXPECT_EQ(facade.refills, (std::vector<Integer>{2, 2}));
  EXPECT_EQ(facade.partRebuilds, 1);
  EXPECT_EQ(ConstructSpec::Loaded(), nullptr);
}

TEST_F(GuiConstructSpec, StoreAndReturnRebuildsTheFacadeWindowsPartsAndAnotherSupervisorIsLeftAlone) {
  FakeFacadeWindow facade;
  ASSERT_TRUE(Run(&facade, 2, false, [&](ConstructSpec* w) {
    Type(w->Uval[1], "0,18");
    // Opened on 2, the list chooses 3 meanwhile: the facade window still gets 2 back.
    boxes.QueueAnswer(vbYes);
    Choose(w->DataLista, 2);
    EXPECT_EQ(ProjectArchFile().Construct(2).Uval, 0.18f);  // Yes stored it
    EXPECT_TRUE(Stamped());
    Type(w->Uval[0], "0,5");
    w->store->click();
  }));
  EXPECT_EQ(ProjectArchFile().Construct(3).Uval, 0.5f);
  EXPECT_EQ(facade.partRebuilds, 1);
  EXPECT_EQ(facade.refills, (std::vector<Integer>{2}));
  EXPECT_EQ(runs, 0);

  // A supervisor of another name is told nothing.
  FakeFacadeWindow other("Kon_wall");
  ASSERT_TRUE(Run(&other, 1, false, [&](ConstructSpec* w) {
    w->StorIt->click();
    w->Cancel->click();
  }));
  EXPECT_TRUE(other.refills.empty());
  EXPECT_EQ(other.partRebuilds, 0);

  // The close box (and Escape) close without telling the facade window anything.
  FakeFacadeWindow closed;
  ASSERT_TRUE(Run(&closed, 1, false, [&](ConstructSpec* w) { w->close(); }));
  ASSERT_TRUE(Run(&closed, 1, false, [&](ConstructSpec* w) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &escape);
  }));
  EXPECT_TRUE(closed.refills.empty());
  EXPECT_EQ(ConstructSpec::Loaded(), nullptr);
}

TEST_F(GuiConstructSpec, AddingAndDeletingChangeTheDocumentAtOnce) {
  FakeFacadeWindow facade;
  const Integer count = ProjectArchFile().ConstructNr();
  ASSERT_TRUE(Run(&facade, 1, false, [&](ConstructSpec* w) {
    w->AddFasade->click();
    ASSERT_EQ(ProjectArchFile().ConstructNr(), count + 1);
    EXPECT_EQ(w->DataLista->count(), count + 1);
    EXPECT_EQ(w->DataLista->currentIndex(), count);
    EXPECT_EQ(w->IndexToEdit, count + 1);
    const std::string added = "Konstruktion (" + std::to_string(count + 1) + ")";
    EXPECT_EQ(w->Namn->text().toStdString(), added);
    EXPECT_EQ(Texts(w->Uval), Six("1"));  // a new construction's U-value 1.0
    EXPECT_TRUE(Stamped());

    // Deleting construction 2 moves the later ones down and chooses the one now in its place.
    Choose(w->DataLista, 1);
    const std::string third = ProjectArchFile().Construct(3).Name;
    boxes.QueueAnswer(vbNo);
    w->DelFasade->click();
    EXPECT_EQ(ProjectArchFile().ConstructNr(), count + 1);
    boxes.QueueAnswer(vbYes);
    w->DelFasade->click();
    ASSERT_EQ(boxes.Records().size(), 2u);
    // 4064, the name, 4049: "Vill du ta bort konstruktionen (Yttervägg) ?"
    EXPECT_EQ(boxes.Records()[1].prompt, "Vill du ta bort konstruktionen (Yttervägg) ?");
    EXPECT_EQ(boxes.Records()[1].title, Text(4050).toStdString());
    EXPECT_EQ(ProjectArchFile().ConstructNr(), count);
    EXPECT_EQ(w->DataLista->currentIndex(), 1);
    EXPECT_EQ(w->Namn->text().toStdString(), third);
    // The last one deleted: the first is chosen.
    Choose(w->DataLista, count - 1);
    boxes.QueueAnswer(vbYes);
    w->DelFasade->click();
    EXPECT_EQ(ProjectArchFile().ConstructNr(), count - 1);
    EXPECT_EQ(w->DataLista->currentIndex(), 0);
    w->Cancel->click();
  }));
  // Opened on construction 1: the list goes back to it.
  EXPECT_EQ(facade.refills, (std::vector<Integer>{1}));
  EXPECT_EQ(facade.listed.size(), static_cast<std::size_t>(count - 1));
}

TEST_F(GuiConstructSpec, TheShapeEditorsItemOpensItWithNothingChosen) {
  buildingWindowLinks().ShowGraph_Menu = nullptr;
  InstallGraphMenuLinks();
  InstallConstructSpecLinks();
  buildingWindowLinks().ShowGraph_Menu();
  GraphMenuWindow* editor = GraphMenuWindow::Open();
  ASSERT_NE(editor, nullptr);
  QApplication::processEvents();
  Graph_Menu().ValdFigur = 1;
  editor->ShowPart(50, 30);
  QLabel* item = editor->PropL[1];
  ASSERT_TRUE(item->isEnabled());
  EXPECT_TRUE(item->toolTip().isEmpty());
  EXPECT_EQ(item->text(), QString::fromUtf8("Ändra i konstruktionsdetalj"));
  const std::string before = ProjectArchFile().Construct(1).Name;
  bool shown = false;
  test::ModalDriver<ConstructSpec> driver([&](ConstructSpec* w) {
    shown = true;
    QApplication::processEvents();
    EXPECT_EQ(w->Supervisor, nullptr);
    EXPECT_EQ(w->DataLista->currentIndex(), -1);
    EXPECT_TRUE(w->nosel->isVisible());
    EXPECT_EQ(w->noselLabel->text(), Text(4301));
    EXPECT_FALSE(w->store->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ConstructSpec_nothing_chosen_sv.png")));
    // Nothing to store or delete yet.
    w->StorIt->click();
    w->DelFasade->click();
    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_FALSE(Stamped());
    // Choosing one lifts the cover and shows the store-and-return button.
    Choose(w->DataLista, 0);
    EXPECT_FALSE(w->nosel->isVisible());
    EXPECT_TRUE(w->store->isVisible());
    EXPECT_EQ(w->Namn->text().toStdString(), before);
    Type(w->Namn, "Tak nytt");
    w->store->click();
  });
  const QPointF at(item->width() / 2.0, item->height() / 2.0);
  QMouseEvent release(QEvent::MouseButtonRelease, at, item->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(item, &release);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(ProjectArchFile().Construct(1).Name, "Tak nytt");
  EXPECT_TRUE(Stamped());
  EXPECT_EQ(runs, 0);
  delete editor;
}

TEST_F(GuiConstructSpec, TheCalculatorsResultsArriveInTheWorkingCopy) {
  // A fresh stored layer list: the surfaces 0.04 and 0.13 alone.
  for (int i = 0; i < 12; ++i) popt().LagerMaterial(i).Initialize();
  popt().LagerMaterial(-1).Exist = popt().LagerMaterial(12).Exist = true;
  popt().LagerMaterial(-1).Tjocklek = 0.04f;
  popt().LagerMaterial(12).Tjocklek = 0.13f;
  const Single roofBefore = Bv().Bv_Roof[2];
  FakeFacadeWindow facade;
  ASSERT_TRUE(Run(&facade, 2, false, [&](ConstructSpec* w) {
    Integer senderIndex = -1;
    std::string senderName;
    test::ModalDriver<Uval_calc> layers([&](Uval_calc* calc) {
      senderIndex = calc->SenderIndex;
      senderName = calc->SenderForm ? calc->SenderForm->objectName().toStdString() : "";
      if (calc->MaterialLista->count() == 0) calc->Form_Activate();
      // 120 mm brick (lambda 0.6), 15 mm ventilated air gap, 100 mm cellulose (lambda 0.04):
      // R = 0.17 + 0.2 + 15/0.026/1000 + 2.5 = 3.446923, U = 0.29011, shown 0,29.
      auto put = [calc](int row, const char* material, const char* mm) {
        calc->Vägg_Lista_Namn->setCurrentRow(row);
        const int entry = calc->MaterialLista->findText(QString::fromUtf8(material));
        ASSERT_GE(entry, 0) << material;
        calc->MaterialLista->setCurrentIndex(entry);
        emit calc->MaterialLista->activated(entry);
        if (mm != nullptr) {
          calc->Aktuell_Tjocklek->setText(QString::fromUtf8(mm));
          emit calc->Aktuell_Tjocklek->textEdited(calc->Aktuell_Tjocklek->text());
        }
      };
      put(0, "Tegel massivt", nullptr);
      put(1, "Luftspalt ventilerad", "15");
      put(2, "Cellulosafiber lösfyll", "100");
      EXPECT_EQ(calc->resultat->text(), "0,29");
      calc->buidquit->click();
    });
    w->UvalCalc[1]->click();
    EXPECT_TRUE(layers.Acted());
    EXPECT_EQ(senderName, "ConstructSpec");
    EXPECT_EQ(senderIndex, 1);
    EXPECT_EQ(w->Working().Uval, 0.29f);
    EXPECT_EQ(Texts(w->Uval), Six("0,29"));
    EXPECT_TRUE(AllMarked(w->Uval));
    EXPECT_EQ(ProjectArchFile().Construct(2).Uval, 0.25f);

    // The slab calculator hands over the text it shows.
    std::string slabText;
    test::ModalDriver<Uvalplatta> slab([&](Uvalplatta* calc) {
      slabText = calc->Uval->text().toStdString();
      calc->store->click();
    });
    w->MenuType[2]->click();
    EXPECT_EQ(w->Working().GlasPart, 0.0f);  // a base slab takes no glass
    w->UvalBaseCalc[2]->click();
    EXPECT_TRUE(slab.Acted());
    ASSERT_FALSE(slabText.empty());
    EXPECT_EQ(Texts(w->Uval), std::vector<QString>(6, QString::fromStdString(slabText)));
    EXPECT_GT(w->Working().Uval, 0.0f);
    const Single slabU = w->Working().Uval;

    // An empty hand-over empties the boxes and gives 0.
    w->SetUVal("");
    EXPECT_EQ(w->Working().Uval, 0.0f);
    EXPECT_EQ(Texts(w->Uval), Six(""));
    w->SetUVal(slabText);
    EXPECT_EQ(w->Working().Uval, slabU);
    w->StorIt->click();
    w->Cancel->click();
  }));
  EXPECT_EQ(ProjectArchFile().Construct(2).MenuType, 2);
  EXPECT_GT(ProjectArchFile().Construct(2).Uval, 0.0f);
  EXPECT_NE(ProjectArchFile().Construct(2).Uval, 0.29f);
  // Nothing went into the building input.
  EXPECT_EQ(Bv().Bv_Roof[2], roofBefore);
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiConstructSpec, TheWindowListWritesItsRowIntoTheTwelveBoxes) {
  // Two window types; the second gives its U-value as a range: its mean 1.3.
  WindowLibrary()[0] = {"Tvåglas", "2,9", "0,76"};
  WindowLibrary()[1] = {"Treglas", "1,2-1,4", "0,50"};
  WindowLibrary()[2].TypeName = popt().Language().Strings(1427);
  FakeFacadeWindow facade;
  ASSERT_TRUE(Run(&facade, 2, false, [&](ConstructSpec* w) {
    w->MenuType[3]->click();
    test::ModalDriver<WinList> list([&](WinList* l) {
      EXPECT_EQ(l->TypeCount(), 2);
      for (int f = 1; f <= 4; ++f) EXPECT_FALSE(l->Var[static_cast<std::size_t>(f)]->isVisible()) << f;
      EXPECT_TRUE(l->OK_knapp->isEnabled());
      l->List[1]->setCurrentRow(1);
      emit l->List[1]->itemClicked(l->List[1]->item(1));
      l->OK_knapp->click();
    });
    w->WindowList[3]->click();
    EXPECT_TRUE(list.Acted());
    EXPECT_EQ(w->Working().Uval, 1.3f);
    EXPECT_EQ(w->Working().SolarFactor, 0.5f);
    EXPECT_EQ(Texts(w->Uval), Six("1,3"));
    EXPECT_EQ(Texts(w->SolarFactor), Six("0,5"));
    EXPECT_TRUE(AllMarked(w->Uval));
    EXPECT_TRUE(AllMarked(w->SolarFactor));
    w->Cancel->click();
  }));
  // Cancelled: the document keeps the construction as it was.
  EXPECT_EQ(ProjectArchFile().Construct(2).Uval, 0.25f);
  EXPECT_FALSE(Stamped());
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiConstructSpec, TheLeakageEditorKeepsTheChosenRecordAndTheSolarDialogWorksOnSlotMinusOne) {
  // Stand-ins for the two dialogs, which other parts of the program build.
  Integer actLeakage = 0;
  constructSpecLinks().ShowSetLeakageModal = [&](Integer act) {
    actLeakage = act;
    LeakageData().Del(1);  // the chosen "Otät" moves from record 3 to record 2
  };
  int solarShown = 0;
  buildingWindowLinks().ShowSolSkParModal = [&] {
    ++solarShown;
    EXPECT_EQ(Bv().Bv_ShadeSlotWork, -1);
    EXPECT_EQ(Work().Bvtt_ShadeOnTemp(-1, 1), 24.0f);  // the construction's stop temperature
    Work().Bvtt_ShadeOnTemp(-1, 1) = 27.0f;
    Work().Bvtt_ShadeFaktorDir(-1, 0) = 0.6f;
  };
  ProjectArchFile().Construct(2).solarParTemp2 = 24.0f;
  FakeFacadeWindow facade;
  ASSERT_TRUE(Run(&facade, 2, false, [&](ConstructSpec* w) {
    EXPECT_TRUE(w->Change_Leakage[1]->isEnabled());
    EXPECT_TRUE(w->skf[3]->isEnabled());
    Choose(w->LeakageLista[1], 2);
    ASSERT_EQ(w->Working().LeakageRef, 2);
    w->Change_Leakage[1]->click();
    EXPECT_EQ(actLeakage, 3);
    EXPECT_EQ(w->LeakageLista[0]->count(), 2);
    EXPECT_EQ(w->Working().LeakageRef, 1);
    for (QComboBox* list : w->LeakageLista) EXPECT_EQ(list->currentText(), QString::fromUtf8("Otät"));
    EXPECT_TRUE(AllMarked(w->LeakageLista));

    w->MenuType[3]->click();
    w->ClearColor();
    w->skf[3]->click();
    EXPECT_EQ(solarShown, 1);
    EXPECT_EQ(w->Working().solarParTemp2, 27.0f);
    EXPECT_EQ(w->Working().solarParDir1, 0.6f);
    EXPECT_TRUE(NoneMarked(w));
    // The working copy now differs: choosing another construction asks.
    boxes.QueueAnswer(vbYes);
    Choose(w->DataLista, 0);
    EXPECT_EQ(boxes.Records().size(), 1u);
    w->Cancel->click();
  }));
  const ConstructData& two = ProjectArchFile().Construct(2);
  EXPECT_EQ(two.LeakageRef, 1);
  EXPECT_EQ(ProjectArchFile().Leakage(two.LeakageRef + 1).Name, QString::fromUtf8("Otät").toStdString());
  EXPECT_EQ(two.solarParTemp2, 27.0f);
}

TEST_F(GuiConstructSpec, TheLeakageButtonEditsTheReferencesAndTheFacadesKeepTheirChoice) {
  ProjectArchFile().Construct(3).LeakageRef = 2;  // another construction on "Otät"
  ASSERT_TRUE(Run(nullptr, 2, false, [&](ConstructSpec* w) {
    Choose(w->LeakageLista[1], 1);
    bool acted = false;
    test::ModalDriver<SetLeakage> editor([&](SetLeakage* e) {
      acted = true;
      // Opened on the facade's reference, its curve drawn.
      EXPECT_EQ(e->DataLista->currentIndex(), 1);
      EXPECT_EQ(e->Namn->text(), "Normal");
      EXPECT_FALSE(e->Errortext->isVisibleTo(e));
      // Values that are not a valid pair replace the curve by the explanation; Spara refuses them.
      e->leaking->setText("0,3");
      e->leakfakt->setText("0,2");
      EXPECT_TRUE(e->Errortext->isVisibleTo(e));
      boxes.Clear();
      e->StorIt->click();
      EXPECT_EQ(boxes.Prompts().back(), "not correct indata!");
      EXPECT_EQ(ProjectArchFile().Leakage(2).Data1, 0.1f);
      // A valid pair; then the first reference goes, and ok stores by record.
      e->leakfakt->setText("0,4");
      EXPECT_FALSE(e->Errortext->isVisibleTo(e));
      e->DataLista->setCurrentIndex(0);
      boxes.QueueAnswer(vbYes);
      e->DelFasade->click();
      EXPECT_EQ(e->DataLista->count(), 2);
      EXPECT_TRUE(SaveShot(e->grab(), Shots().filePath("set_leakage.png")));
      e->Store->click();
    });
    w->Change_Leakage[1]->click();
    EXPECT_TRUE(acted);
    // The lists are refilled: two references, the facade still on "Normal".
    EXPECT_EQ(w->LeakageLista[0]->count(), 2);
    EXPECT_EQ(w->LeakageLista[1]->currentText(), "Normal");
    w->Cancel->click();
  }));
  QN7ArchFile& doc = ProjectArchFile();
  ASSERT_EQ(doc.LeakageNr(), 2);
  EXPECT_EQ(doc.Leakage(1).Name, "Normal");
  EXPECT_FLOAT_EQ(doc.Leakage(1).Data1, 0.3f);
  EXPECT_FLOAT_EQ(doc.Leakage(1).Data2, 0.4f);
  // The construction on the third reference keeps it, now second.
  EXPECT_EQ(doc.Leakage(doc.Construct(3).LeakageRef + 1).Name, QString::fromUtf8("Otät").toStdString());
  EXPECT_TRUE(Stamped());
}

TEST_F(GuiConstructSpec, InEnglish) {
  LoadLanguage("english");
  popt().Language().LanguageName = "English";
  ASSERT_TRUE(Run(nullptr, 2, false, [&](ConstructSpec* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "Construction specification");
    EXPECT_EQ(w->MenuType[5]->text(), "Advanced");
    EXPECT_EQ(w->UvalL[1]->text().toStdString(), "U-value [W/m²·°C]");
    EXPECT_EQ(w->skf[3]->toolTip(), "Not available yet");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ConstructSpec_wall_en.png")));
    w->MenuType[3]->click();
    EXPECT_EQ(w->GlasPart[3]->toolTip().toStdString(), "If 10% of the window area is frames and glazing bars, enter 0.9 here");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ConstructSpec_window_en.png")));
    w->Cancel->click();
  }));
}

TEST_F(GuiConstructSpec, SwedishScreenshotsOfEveryPanel) {
  ASSERT_TRUE(Run(nullptr, 2, false, [&](ConstructSpec* w) {
    for (int p = 0; p < ConstructSpec::kPanels; ++p) {
      w->MenuType[p]->click();
      EXPECT_EQ(VisiblePanel(w), p);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ConstructSpec_panel_%1_sv.png").arg(p))));
    }
    w->Cancel->click();
  }));
}

}  // namespace
}  // namespace qn7::gui
