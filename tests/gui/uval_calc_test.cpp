// The layer U-value calculator from its menu item on the office type building and the shipped
// material library: the worked wall built slot by slot and put on the roof with one run, the
// next opening starting from the stored list; a result without a value refused; a construction
// file saved, the list cleared and loaded back, a failed save and a damaged file reported; slots
// inserted and removed and a fixed thickness; the open roof dialog's box receiving the value; the
// name the welcome dialog runs; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/kon_roof.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/dialogs/building/uval_calc.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/material_library.h"
#include "model/input/field_ranges.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/mistyped_numbers.h"
#include "support/scratch_folder.h"
#include "support/shipped_materials.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiUvalCalc : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    savedLinks_ = buildingWindowLinks();
    InstallByggKonLinks();
    RegisterWindowMenuCommands();
    // A fresh stored list: no layers, the surfaces 0.04 and 0.13.
    for (int i = 0; i < 12; ++i) popt().LagerMaterial(i).Initialize();
    popt().LagerMaterial(-1).Exist = popt().LagerMaterial(12).Exist = true;
    popt().LagerMaterial(-1).Tjocklek = 0.04f;
    popt().LagerMaterial(12).Tjocklek = 0.13f;
    appState().Ps_ActiveEnvelopeDialog = 0;
    Bv().Bv_Roof[2] = 0.2f;
    Pv().Pv_ChangeTime = 0;
    boxes.Clear();
  }
  void TearDown() override {
    // The calculator's menu is a top-level widget of its own that goes with it: guarded pointers.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Uval_calc*>(w) != nullptr || qobject_cast<Kon_roof*>(w) != nullptr) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    buildingWindowLinks() = savedLinks_;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  static Uval_calc* Open(const char* command = "MNUEdit_Ucalc") {
    EXPECT_TRUE(RunMenuCommand(command));
    Uval_calc* w = Uval_calc::Loaded();
    if (w == nullptr) return nullptr;
    QApplication::processEvents();
    // The offscreen platform may not activate a shown window.
    if (w->MaterialLista->count() == 0) w->Form_Activate();
    return w;
  }
  // What a user does: selects the row, picks the library entry, types the thickness.
  static void Put(Uval_calc* w, int row, const char* material, const char* mm) {
    w->Vägg_Lista_Namn->setCurrentRow(row);
    const int entry = w->MaterialLista->findText(QString::fromUtf8(material));
    ASSERT_GE(entry, 0) << material;
    w->MaterialLista->setCurrentIndex(entry);
    emit w->MaterialLista->activated(entry);
    if (mm != nullptr) {
      w->Aktuell_Tjocklek->setText(QString::fromUtf8(mm));
      emit w->Aktuell_Tjocklek->textEdited(w->Aktuell_Tjocklek->text());
    }
  }
  static std::string Result(const Uval_calc* w) { return w->resultat->text().toStdString(); }

  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  // The open envelope dialogs are found by name, as in the program.
  QtFormsCollection forms_;
  ScopedForms formsScope_{forms_};
  BuildingWindowLinks savedLinks_;
};

TEST_F(GuiUvalCalc, TheWorkedWallGoesOnTheRoofAndComesBackAtTheNextOpening) {
  Uval_calc* w = Open();
  ASSERT_NE(w, nullptr);
  // The surfaces alone: R 0.17, U 5.882.
  EXPECT_EQ(Result(w), "5,88");
  // The material table editor is there: its button is no longer greyed.
  EXPECT_TRUE(w->edits->isEnabled());
  EXPECT_NE(w->edits->toolTip(), Text(kMenuNotAvailableText));
  // 120 mm brick (lambda 0.6), 15 mm ventilated air gap, 100 mm cellulose (lambda 0.04):
  // R = 0.17 + 0.2 + 15/0.026/1000 + 2.5 = 3.446923, U = 0.29011, shown 0,29.
  Put(w, 0, "Tegel massivt", nullptr);
  EXPECT_EQ(w->Vägg_Lista_Tjock->item(0)->text(), "120");
  Put(w, 1, "Luftspalt ventilerad", "15");
  Put(w, 2, "Cellulosafiber lösfyll", "100");
  EXPECT_EQ(Result(w), "0,29");
  EXPECT_EQ(w->Vägg_Lista_Namn->item(1)->text(), "Luftspalt ventilerad");
  EXPECT_EQ(w->Vägg_Lista_Tjock->item(2)->text(), "100");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Uval_calc_sv.png")));

  // Nothing envelope dialog open: nothing preselected; the roof ticked goes straight in.
  for (QCheckBox* box : w->Var) EXPECT_FALSE(box->isChecked());
  w->Var[0]->click();
  QPointer<Uval_calc> gone(w);
  w->buidquit->click();
  ASSERT_TRUE(Gone(gone));
  EXPECT_EQ(Bv().Bv_Roof[2], 0.29f);
  EXPECT_EQ(runs, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_EQ(popt().LagerMaterial(1).Tjocklek, 15.0f);
  EXPECT_TRUE(boxes.Records().empty());

  // The next opening (in English now) shows the stored construction; Cancel keeps it.
  std::string english = "english.cod";
  popt().Language().SetLanguage(english);
  w = Open("MNUEdit_ucalc");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Result(w), "0,29");
  EXPECT_EQ(w->Var[0]->text(), "&Roof");
  EXPECT_EQ(w->MNUArkiv->title(), "&File");
  EXPECT_EQ(w->MNUSave->text(), "Save construction");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Uval_calc_en.png")));
  w->clearall->click();
  EXPECT_EQ(Result(w), "5,88");
  gone = w;
  w->quit->click();
  ASSERT_TRUE(Gone(gone));
  EXPECT_EQ(popt().LagerMaterial(0).Exist, true);
  EXPECT_EQ(runs, 1);
}

TEST_F(GuiUvalCalc, AResultWithoutAValueIsRefusedAndTheWindowStays) {
  Uval_calc* w = Open();
  ASSERT_NE(w, nullptr);
  w->Ry_chk->click();
  w->Ri_chk->click();
  EXPECT_EQ(Result(w), "-*-");
  EXPECT_FALSE(w->Ry_value->isVisibleTo(w));
  w->Var[0]->click();
  w->buidquit->click();
  QApplication::processEvents();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(Uval_calc::Loaded(), w);
  EXPECT_EQ(Bv().Bv_Roof[2], 0.2f);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(popt().LagerMaterial(-1).Exist);
}

// A layer's thickness, a surface resistance or the air's conductivity typed with no number, or
// one outside its range, in either language: the roof keeps its U-value, the layer its figure,
// the window stays open with the box selected and one message names the box, its unit and its
// range. One and a half, with either decimal sign, reaches the layer.
TEST_F(GuiUvalCalc, ABoxTypedOutsideItsRangeIsRefusedAndTheLayerKeepsItsValue) {
  struct Row {
    const char* name;
    std::function<QLineEdit*(Uval_calc*)> box;
    RangedField field;
    const char* below;
    std::function<double()> stored;  // null: the box fills no layer
  };
  const Row rows[] = {
      {"thickness", [](Uval_calc* w) { return w->Aktuell_Tjocklek; }, RangedField::LayerThickness, "-1",
       [] { return double{popt().LagerMaterial(0).Tjocklek}; }},
      {"outer surface", [](Uval_calc* w) { return w->Ry_value; }, RangedField::OuterSurfaceResistance, "-0,01",
       [] { return double{popt().LagerMaterial(-1).Tjocklek}; }},
      {"inner surface", [](Uval_calc* w) { return w->Ri_value; }, RangedField::InnerSurfaceResistance, "-0,01",
       [] { return double{popt().LagerMaterial(12).Tjocklek}; }},
      {"air conductivity", [](Uval_calc* w) { return w->AirCondo; }, RangedField::AirConductivity, "0", nullptr},
  };
  for (const char* language : {"svenska", "english"}) {
    const bool swedish = std::string(language) == "svenska";
    const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
    std::string file = std::string(language) + ".cod";
    popt().Language().SetLanguage(file);
    popt().SDECIMAL = swedish ? "," : ".";
    for (const Row& row : rows) {
      for (const test::MistypedNumber& t : test::kMistypedNumbers) {
        const std::string text = t.text == nullptr ? row.below : t.text;
        SCOPED_TRACE(std::string(language) + ", " + row.name + ", " + t.what + " '" + text + "'");
        for (int i = 0; i < 12; ++i) popt().LagerMaterial(i).Initialize();
        popt().LagerMaterial(-1).Tjocklek = 0.04f;
        popt().LagerMaterial(12).Tjocklek = 0.13f;
        Bv().Bv_Roof[2] = 0.2f;
        runs = 0;
        boxes.Clear();
        Uval_calc* w = Open();
        ASSERT_NE(w, nullptr);
        Put(w, 0, "Tegel massivt", nullptr);
        const double before = row.stored ? row.stored() : 0.0;
        const std::string resultBefore = Result(w);
        QLineEdit* box = row.box(w);
        box->setFocus();
        box->setText(QString::fromStdString(text));
        emit box->textEdited(box->text());
        w->Var[0]->click();
        QPointer<Uval_calc> gone(w);
        w->buidquit->click();
        QApplication::processEvents();
        if (t.stored) {
          EXPECT_TRUE(Gone(gone));
          if (row.stored) {
            EXPECT_FLOAT_EQ(static_cast<float>(row.stored()), 1.5f);
          }
          EXPECT_EQ(runs, 1);
          continue;
        }
        ASSERT_FALSE(Gone(gone));
        EXPECT_EQ(Uval_calc::Loaded(), w);
        EXPECT_EQ(Result(w), resultBefore);
        if (row.stored) {
          EXPECT_EQ(row.stored(), before);
        }
        EXPECT_EQ(Bv().Bv_Roof[2], 0.2f);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(w->focusWidget(), box);
        ASSERT_EQ(boxes.Records().size(), 1u);
        const std::string prompt = boxes.Records().back().prompt;
        EXPECT_EQ(prompt.rfind(Text(RangeOf(row.field).nameText).toStdString() + ":\n", 0), 0u) << prompt;
        EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(row.field))), std::string::npos) << prompt;
        EXPECT_EQ(boxes.Records().back().title, w->windowTitle().toStdString());
        w->quit->click();
        QApplication::processEvents();
      }
    }
  }
}

TEST_F(GuiUvalCalc, AConstructionFileSavedClearedAndLoadedBack) {
  Uval_calc* w = Open();
  ASSERT_NE(w, nullptr);
  const fs::path empty = folder_.path() / "tom.qnm";
  dialogs.QueueSave(empty);
  w->MNUSave->trigger();
  // Twelve rows "-": 14 + 12 x 16 bytes.
  EXPECT_EQ(fs::file_size(empty), 206u);

  Put(w, 0, "Tegel massivt", nullptr);
  Put(w, 1, "Luftspalt ventilerad", "15");
  Put(w, 2, "Cellulosafiber lösfyll", "100");
  ASSERT_EQ(Result(w), "0,29");
  const fs::path wall = folder_.path() / "vägg.qnm";
  dialogs.QueueSave(wall);
  w->MNUSave->trigger();
  w->clearall->click();
  EXPECT_EQ(Result(w), "5,88");
  dialogs.QueueOpen(wall);
  w->MNULoad->trigger();
  // Slot 0 made again from its row's name: the whole wall is back.
  EXPECT_EQ(Result(w), "0,29");
  EXPECT_EQ(w->Vägg_Lista_Namn->item(0)->text(), "Tegel massivt");
  EXPECT_EQ(w->Vägg_Lista_Tjock->item(1)->text(), "15");
  EXPECT_EQ(popt().LagerMaterial_T(0).nr, 4);
  EXPECT_TRUE(boxes.Records().empty());

  // A damaged file and a failed save are reported; the list stays.
  const fs::path cut = folder_.path() / "trasig.qnm";
  {
    std::ofstream out(cut, std::ios::binary);
    out << "\x01";
  }
  dialogs.QueueOpen(cut);
  w->MNULoad->trigger();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(Result(w), "0,29");
  dialogs.QueueSave(folder_.path() / "saknas" / "x.qnm");
  w->MNUSave->trigger();
  EXPECT_EQ(boxes.Records().size(), 2u);
  // Cancelled dialogs change nothing and say nothing.
  w->MNULoad->trigger();
  w->MNUSave->trigger();
  EXPECT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(Result(w), "0,29");
}

TEST_F(GuiUvalCalc, SlotsInsertedAndRemovedAndAFixedThickness) {
  Uval_calc* w = Open();
  ASSERT_NE(w, nullptr);
  Put(w, 0, "Tegel massivt", nullptr);
  Put(w, 1, "Luftspalt ventilerad", "15");
  Put(w, 2, "Cellulosafiber lösfyll", "100");
  // An empty slot before the gap: the run still lies between brick and cellulose, U as before.
  w->Vägg_Lista_Namn->setCurrentRow(1);
  w->insert->click();
  EXPECT_EQ(w->Vägg_Lista_Namn->item(1)->text(), "-");
  EXPECT_EQ(w->Vägg_Lista_Namn->item(2)->text(), "Luftspalt ventilerad");
  EXPECT_EQ(popt().LagerMaterial_T(3).Tjocklek, 100.0f);
  EXPECT_EQ(Result(w), "0,29");
  // Row 11 selected: insert does nothing.
  w->Vägg_Lista_Namn->setCurrentRow(11);
  w->insert->click();
  EXPECT_EQ(w->Vägg_Lista_Namn->item(2)->text(), "Luftspalt ventilerad");
  // Removing the empty slot 1 moves the rest up again.
  w->Vägg_Lista_Namn->setCurrentRow(1);
  w->clearone->click();
  EXPECT_EQ(w->Vägg_Lista_Namn->item(1)->text(), "Luftspalt ventilerad");
  EXPECT_EQ(w->Vägg_Lista_Namn->item(3)->text(), "-");
  // A fixed 100 mm kept when glass wool (lambda 0.037, usually 145 mm) replaces the cellulose:
  // R = 0.17 + 0.2 + 0.576923 + 0.1/0.037 = 0.946923 + 2.702703 = 3.649626, U = 0.27400.
  w->Vägg_Lista_Namn->setCurrentRow(2);
  w->Editerad->click();
  EXPECT_TRUE(popt().LagerMaterial_T(2).Editerad);
  Put(w, 2, "Glasull", nullptr);
  EXPECT_EQ(popt().LagerMaterial_T(2).Tjocklek, 100.0f);
  EXPECT_EQ(Result(w), "0,274");
  // Without the fix the library's 145 mm comes in: R = 0.946923 + 0.145/0.037 = 4.865842,
  // U = 0.20551.
  w->Editerad->click();
  Put(w, 2, "Glasull", nullptr);
  EXPECT_EQ(w->Vägg_Lista_Tjock->item(2)->text(), "145");
  EXPECT_EQ(Result(w), "0,205");
}

TEST_F(GuiUvalCalc, WithTheRoofDialogOpenItsBoxTakesTheValue) {
  ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
  Bygg_kon* summary = Bygg_kon::Loaded();
  ASSERT_NE(summary, nullptr);
  Settle(summary);
  summary->ROOF->click();
  Kon_roof* roof = Kon_roof::Loaded();
  ASSERT_NE(roof, nullptr);
  Settle(roof);
  ASSERT_EQ(appState().Ps_ActiveEnvelopeDialog, 3);
  const Single roofBefore = Bv().Bv_Roof[2];
  Uval_calc* w = Open();
  ASSERT_NE(w, nullptr);
  // The roof dialog in front: the roof preselected, the others not.
  EXPECT_TRUE(w->Var[0]->isChecked());
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(w->Var[static_cast<std::size_t>(i)]->isChecked()) << i;
  Put(w, 0, "Tegel massivt", nullptr);
  Put(w, 1, "Luftspalt ventilerad", "15");
  Put(w, 2, "Cellulosafiber lösfyll", "100");
  QPointer<Uval_calc> gone(w);
  w->buidquit->click();
  ASSERT_TRUE(Gone(gone));
  EXPECT_EQ(roof->rvarde[2]->text(), "0,29");
  // Waits for the roof dialog's own OK: the building is untouched, no run; the new stored
  // layer list alone stamps the project.
  EXPECT_EQ(Bv().Bv_Roof[2], roofBefore);
  EXPECT_EQ(runs, 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
}


// A chosen material shows the conductivity its U-value is worked with: concrete of 2300 kg/m³,
// lambda 1.7, 150 mm: R = 0.17 + 0.15 / 1.7 = 0.258235, U = 3.8724, shown 3,87.
TEST_F(GuiUvalCalc, AChosenMaterialShowsTheConductivityItsUValueIsWorkedWith) {
  Uval_calc* w = Open();
  ASSERT_NE(w, nullptr);
  Put(w, 0, "Betong 2300 kg/m3", "150");
  EXPECT_EQ(w->Aktuell_Lambda->text().toStdString(), "1,7");
  EXPECT_EQ(Result(w), "3,87");
  // Back on the row after another: the same conductivity.
  Put(w, 1, "Tegel massivt", nullptr);
  w->Lista_Click(0);
  EXPECT_EQ(w->Aktuell_Lambda->text().toStdString(), "1,7");
  w->Var[0]->click();
  QPointer<Uval_calc> gone(w);
  w->buidquit->click();
  ASSERT_TRUE(Gone(gone));
  // The next opening shows the first layer's conductivity and thickness beside its U-value, not
  // 0,0: concrete and brick, R = 0.17 + 0.15 / 1.7 + 0.12 / 0.6 = 0.458235, U = 2.1823.
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Aktuell_Lambda->text().toStdString(), "1,7");
  EXPECT_EQ(w->Aktuell_Tjocklek->text().toStdString(), "150");
  EXPECT_EQ(Result(w), "2,18");
  gone = w;
  w->quit->click();
  EXPECT_TRUE(Gone(gone));
}


// Every material the list offers shows its own conductivity from the library, chosen on a row
// of its own or on an empty one, in Swedish and in English; a row chosen afresh shows the material
// the list shows for it, with that material's conductivity.
TEST_F(GuiUvalCalc, EveryListedMaterialShowsItsOwnConductivity) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    std::string cod = std::string(language) + ".cod";
    popt().Language().SetLanguage(cod);
    Uval_calc* w = Open();
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<std::string, std::string>> table = test::ShippedMaterials("Svenska");
    if (w->MaterialLista->count() > 1 && table.size() > 1 &&
        w->MaterialLista->itemText(1).toStdString() != table[1].first)
      table = test::ShippedMaterials("English");
    // Entries -1 .. N-1: the placeholder and every material of the file.
    ASSERT_EQ(static_cast<std::size_t>(w->MaterialLista->count()), table.size());
    for (int entry = 0; entry < w->MaterialLista->count(); ++entry) {
      SCOPED_TRACE(table[static_cast<std::size_t>(entry)].first);
      EXPECT_EQ(w->MaterialLista->itemText(entry).toStdString(), table[static_cast<std::size_t>(entry)].first);
      for (int row : {0, 5}) {
        w->Lista_Click(row);
        w->MaterialLista->setCurrentIndex(entry);
        emit w->MaterialLista->activated(entry);
        EXPECT_EQ(w->Aktuell_Lambda->text().toStdString(), table[static_cast<std::size_t>(entry)].second) << "row " << row;
      }
    }
    // A row not yet filled shows the material its list shows, and that one's conductivity.
    w->Lista_Click(7);
    const int shown = w->MaterialLista->currentIndex();
    ASSERT_GE(shown, 0);
    EXPECT_EQ(w->Aktuell_Lambda->text().toStdString(), table[static_cast<std::size_t>(shown)].second)
        << w->MaterialLista->currentText().toStdString();
    QPointer<Uval_calc> gone(w);
    w->quit->click();
    ASSERT_TRUE(Gone(gone));
  }
}

}  // namespace
}  // namespace qn7::gui
