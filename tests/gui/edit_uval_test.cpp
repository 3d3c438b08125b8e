// The material table editor from the layer calculator's button `edits` on the office type
// building and a copy of the shipped material library: a material found by name and edited, the
// list sorted and a material removed, OK writing the library file and the calculator's layers
// following their materials; Restore, Add and the full list; the printout on the recording
// printer and to a PDF file, its abort button; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/edit_uval.h"
#include "gui/dialogs/building/uval_calc.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/material_library.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/codepage.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiEditUval : public test::OfficeWindowTest {
 protected:
  void TearDown() override {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Uval_calc*>(w) != nullptr || qobject_cast<Edit_Uval*>(w) != nullptr) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    buildingWindowLinks() = savedLinks_;
    SetCurrentPrinter(nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  // The program started on a folder of its own in `language` (its library read from the copy
  // there), the office opened, the calculator opened from its menu item with no layers.
  Uval_calc* Start(const char* language) {
    test::StartProgramInShippedFolder(folder_.path(), language);
    EXPECT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    savedLinks_ = buildingWindowLinks();
    InstallByggKonLinks();
    RegisterWindowMenuCommands();
    for (int i = 0; i < 12; ++i) popt().LagerMaterial(i).Initialize();
    boxes.Clear();
    EXPECT_TRUE(RunMenuCommand("MNUEdit_Ucalc"));
    Uval_calc* w = Uval_calc::Loaded();
    if (w == nullptr) return nullptr;
    QApplication::processEvents();
    if (w->MaterialLista->count() == 0) w->Form_Activate();
    return w;
  }
  fs::path LibraryFile(const char* language) const {
    return fs::path(popt().Adress().Material().Dir) / MaterialLibrary::LibraryFileName(language);
  }
  // A layer as the user puts it in: the row selected, the material picked from the list.
  static void Put(Uval_calc* w, int row, const char* material) {
    w->Vägg_Lista_Namn->setCurrentRow(row);
    const int entry = w->MaterialLista->findText(QString::fromUtf8(material));
    ASSERT_GE(entry, 0) << material;
    w->MaterialLista->setCurrentIndex(entry);
    emit w->MaterialLista->activated(entry);
  }
  // The list row holding `name`, selected as a click does.
  static int Select(Edit_Uval* e, const char* name) {
    const QList<QListWidgetItem*> found = e->lmaterial->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    if (found.size() != 1) return -1;
    const int row = e->lmaterial->row(found.front());
    e->lmaterial->setCurrentRow(row);
    return row;
  }
  // The editor opened from the calculator's button, `act` run on it once it is up; the editor is
  // closed after it.
  static bool FromEdits(Uval_calc* w, const std::function<void(Edit_Uval*)>& act) {
    test::ModalDriver<Edit_Uval> driver([&](Edit_Uval* e) {
      act(e);
      e->cancel_k->click();
    });
    w->edits->click();
    return driver.Acted() && !driver.TimedOut();
  }
  static std::vector<std::string> Texts(const CanvasPage& page) {
    std::vector<std::string> texts;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
  ScopedMessageWindows windows_;
  BuildingWindowLinks savedLinks_;
};

TEST_F(GuiEditUval, EditingSortingAndRemovingReachTheLibraryFileAndTheCalculatorsLayers) {
  Uval_calc* w = Start("svenska");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->edits->isEnabled());
  EXPECT_NE(w->edits->toolTip(), Text(kMenuNotAvailableText));
  Put(w, 0, "Tegel massivt");
  Put(w, 1, "Polyetenfolie");
  Put(w, 2, "Lera");
  Put(w, 3, "Glasull");
  // Brick 120/0.6 (0.2), foil 0.2/0.33 (0.000606), clay 500/1.5 (0.333333), wool 145/0.037
  // (3.918919), mm/1000, and the surfaces 0.17: R = 4.622858, U = 0.216317, cut to 0,216.
  EXPECT_EQ(w->resultat->text().toStdString(), "0,216");
  w->Vägg_Lista_Namn->setCurrentRow(3);
  const std::string shipped = test::ReadFile(LibraryFile("Svenska"));
  ASSERT_FALSE(shipped.empty());

  ASSERT_TRUE(FromEdits(w, [&](Edit_Uval* e) {
    EXPECT_EQ(e->windowTitle(), Text(655));
    ASSERT_EQ(e->lmaterial->count(), 48);
    // At opening position 0 is shown and locked.
    EXPECT_EQ(e->nr->text(), "0");
    EXPECT_EQ(e->namnet->text().toStdString(), "Betong 2300 kg/m3");
    EXPECT_FALSE(e->namnet->isEnabled());
    EXPECT_FALSE(e->Save_file->isVisible());

    // The foil of 0.2 mm shows 0; not edited, it is written back as it was.
    ASSERT_EQ(Select(e, "Polyetenfolie"), 36);
    EXPECT_EQ(e->Tjocklek->text(), "0");
    // Glass wool: unlocked, its conductivity typed 0,036 (brick stays as it is).
    ASSERT_EQ(Select(e, "Glasull"), 13);
    EXPECT_EQ(e->egenskap->text(), "0,037");
    e->Edit->click();
    EXPECT_TRUE(e->egenskap->isEnabled());
    Type(e->egenskap, "0,036");
    // The fixed resistance shows its resistance label and no thickness.
    Select(e, "Luftspalt 25 mm oventilerad R 0,18");
    EXPECT_TRUE(e->typ[2]->isChecked());
    EXPECT_FALSE(e->Tjocklek->isVisibleTo(e));
    EXPECT_EQ(e->komentersrad[4]->text(), Text(676));
    Select(e, "Luftspalt ventilerad");
    EXPECT_TRUE(e->typ[1]->isChecked());
    EXPECT_FALSE(e->egenskap->isVisibleTo(e));

    e->Sortk->click();
    EXPECT_EQ(e->Sortk->text(), Text(663));
    EXPECT_EQ(e->lmaterial->item(0)->text().toStdString(), "Aluminium");
    // Clay removed, the question answered Yes.
    const int clay = Select(e, "Lera");
    ASSERT_GE(clay, 0);
    boxes.QueueAnswer(vbYes);
    e->takeaway->click();
    EXPECT_EQ(e->lmaterial->count(), 47);
    EXPECT_EQ(boxes.Prompts().back(), "Vill du ta bort material nr " + std::to_string(clay) + " Lera");
    EXPECT_EQ(e->lmaterial->currentRow(), clay);
    ASSERT_TRUE(SaveShot(e->grab(), Shots().filePath("Edit_Uval_sv.png")));
    e->ok_k->click();
    // OK leaves the editor open and the calculator's rows already follow.
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(w->Vägg_Lista_Namn->item(2)->text(), "-");
    // A mouse press in the list shows Save, which writes again and goes.
    const QPoint at = e->lmaterial->visualItemRect(e->lmaterial->item(0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, e->lmaterial->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->lmaterial->viewport(), &press);
    EXPECT_TRUE(e->Save_file->isVisible());
    e->Save_file->click();
    EXPECT_FALSE(e->Save_file->isVisible());
  }));

  // The calculator: brick, foil and wool where they went, clay's slot cleared.
  EXPECT_EQ(w->Vägg_Lista_Namn->item(0)->text().toStdString(), "Tegel massivt");
  EXPECT_EQ(w->Vägg_Lista_Namn->item(1)->text().toStdString(), "Polyetenfolie");
  EXPECT_EQ(w->Vägg_Lista_Namn->item(2)->text(), "-");
  EXPECT_EQ(w->Vägg_Lista_Tjock->item(2)->text(), "-");
  EXPECT_EQ(w->Vägg_Lista_Namn->item(3)->text().toStdString(), "Glasull");
  EXPECT_FALSE(popt().LagerMaterial_T(2).Exist);
  // Its material list is the edited library: sorted, without clay (entry 0 is the air gap).
  EXPECT_EQ(w->MaterialLista->findText("Lera"), -1);
  EXPECT_EQ(w->MaterialLista->itemText(1).toStdString(), "Aluminium");
  EXPECT_EQ(Material().Lists(popt().LagerMaterial_T(3).nr).Lambda, 0.036f);
  // Without clay and with wool 145/0.036 (4.027778): R = 4.398384, U = 0.227356, cut to 0,227.
  EXPECT_EQ(w->resultat->text().toStdString(), "0,227");

  // The file: 47 materials, wool 0.036, the foil still 0.20 mm, clay gone.
  const std::string text = Cp1252ToUtf8(test::ReadFile(LibraryFile("Svenska")));
  EXPECT_EQ(text.substr(0, 5), "-47\r\n");
  EXPECT_NE(text.find("\tGlasull\t0\t0.0360\t145.00\t"), std::string::npos);
  EXPECT_NE(text.find("\tPolyetenfolie\t0\t0.3300\t0.20\t"), std::string::npos);
  EXPECT_EQ(text.find("\tLera\t"), std::string::npos);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(GuiEditUval, CancelRestoreAddAndRemovalWithoutQuestion) {
  Uval_calc* w = Start("svenska");
  ASSERT_NE(w, nullptr);
  const std::string shipped = test::ReadFile(LibraryFile("Svenska"));
  Language& texts = popt().Language();
  ASSERT_TRUE(FromEdits(w, [&](Edit_Uval* e) {
    // Cancel after an edit: the library stays.
    Select(e, "Granit");
    e->Edit->click();
    Type(e->namnet, "Gnejs");
    EXPECT_EQ(e->lmaterial->currentItem()->text(), "Gnejs");
  }));
  EXPECT_EQ(Material().Lists(6).Name, "Granit");

  ASSERT_TRUE(FromEdits(w, [&](Edit_Uval* e) {
    // Add: "Nytt material", kind 0, 1 and 1 mm, unlocked with the focus in the name.
    e->Addera->click();
    EXPECT_EQ(e->lmaterial->count(), 49);
    EXPECT_EQ(e->lmaterial->currentRow(), 48);
    EXPECT_EQ(e->namnet->text(), "Nytt material");
    EXPECT_EQ(e->egenskap->text(), "1");
    EXPECT_EQ(e->Tjocklek->text(), "1");
    EXPECT_TRUE(e->typ[0]->isChecked());
    EXPECT_TRUE(e->namnet->isEnabled());
    // Delete in the list without the question: the last one goes, the new last is selected.
    e->Verifiera->setChecked(false);
    const std::size_t asked = boxes.MsgBoxCount();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(e->lmaterial, &del);
    EXPECT_EQ(boxes.MsgBoxCount(), asked);
    EXPECT_EQ(e->lmaterial->count(), 48);
    EXPECT_EQ(e->lmaterial->currentRow(), 47);
    // The kind clicked is stored; another material shows its own.
    e->Edit->click();
    e->typ[2]->click();
    EXPECT_FALSE(e->Tjocklek->isVisibleTo(e));
    Select(e, "Granit");
    EXPECT_TRUE(e->typ[0]->isChecked());
    EXPECT_EQ(e->Work().Row(47).kind, 2);
    // Filled to 250: the 251st is refused with text 677.
    while (e->lmaterial->count() < 250) e->Addera->click();
    e->Addera->click();
    EXPECT_EQ(e->lmaterial->count(), 250);
    EXPECT_EQ(boxes.Prompts().back(), texts.Strings(677));
    // Restore: the built-in list in memory, the file untouched.
    windows_.QueueOkAnswer(kOkAnswerYes);
    e->ater->click();
    EXPECT_EQ(e->lmaterial->count(), MaterialLibrary::kBuiltInCount);
    EXPECT_EQ(e->lmaterial->currentRow(), 0);
  }));
  EXPECT_EQ(Material().NrOfMaterial, MaterialLibrary::kBuiltInCount);
  EXPECT_EQ(test::ReadFile(LibraryFile("Svenska")), shipped);
}

TEST_F(GuiEditUval, PrintsTheWorkingListAndStopsAtTheAbortButton) {
  Uval_calc* w = Start("svenska");
  ASSERT_NE(w, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path pdf = fs::path(dir.path().toStdString()) / "material.pdf";
  ASSERT_TRUE(FromEdits(w, [&](Edit_Uval* e) {
    // A change not yet written back is printed.
    Select(e, "Granit");
    e->Edit->click();
    Type(e->namnet, "Gnejs");
    auto recording = std::make_unique<RecordingPrinter>();
    RecordingPrinter* recorded = recording.get();
    SetCurrentPrinter(std::move(recording));
    e->skriv->click();
    ASSERT_EQ(recorded->Documents().size(), 1u);
    ASSERT_EQ(recorded->Documents().back().pages.size(), 1u);
    const std::vector<std::string> page = Texts(recorded->Documents().back().pages.front());
    EXPECT_TRUE(Has(page, Text(681).toStdString()));
    EXPECT_TRUE(Has(page, "Sida 1"));
    EXPECT_TRUE(Has(page, "6 Gnejs"));
    EXPECT_TRUE(Has(page, "47 Luftspalt 25 mm oventilerad R 0,18"));
    EXPECT_TRUE(Has(page, "0,18 [m²/W]"));
    EXPECT_FALSE(e->Utskr_panel->isVisible());

    // The abort button, pressed while the panel is up, ends the job after the first row.
    QMetaObject::invokeMethod(e->abrutskr, "click", Qt::QueuedConnection);
    e->skriv->click();
    ASSERT_EQ(recorded->Documents().size(), 2u);
    const std::vector<std::string> cut = Texts(recorded->Documents().back().pages.front());
    EXPECT_TRUE(Has(cut, "0 Betong 2300 kg/m3"));
    EXPECT_FALSE(Has(cut, "1 Armerad betong"));
    EXPECT_TRUE(e->PrintAbort);
    EXPECT_FALSE(e->Utskr_panel->isVisible());

    auto owned = std::make_unique<QtPrinter>();
    owned->SetOutputFile(pdf);
    SetCurrentPrinter(std::move(owned));
    e->skriv->click();
  }));
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(test::CountPdfPages(test::ReadFile(pdf)), 1);
  EXPECT_EQ(Material().Lists(6).Name, "Granit");
}

TEST_F(GuiEditUval, OpensInEnglish) {
  Uval_calc* w = Start("english");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(FromEdits(w, [&](Edit_Uval* e) {
    EXPECT_EQ(e->windowTitle().toStdString(), "Edit material tables");
    EXPECT_EQ(e->ok_k->text(), Text(286));
    EXPECT_EQ(e->typ[1]->text(), Text(668));
    EXPECT_EQ(e->Edit->text().toStdString(), "&Edit");
    EXPECT_EQ(e->Verifiera->text().toStdString(), "Confirm removal");
    EXPECT_GT(e->lmaterial->count(), 40);
    ASSERT_TRUE(SaveShot(e->grab(), Shots().filePath("Edit_Uval_en.png")));
  }));
}

}  // namespace
}  // namespace qn7::gui
