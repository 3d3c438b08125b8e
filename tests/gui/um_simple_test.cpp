// The simple mean U-value dialog from its menu command on the office type building: its own empty
// model (the result line "not defined", lists filled only by typed counts, point groups only where they
// exist), the one message, the definition picture and its placing on a resize, OK leaving the
// project as it was, a fresh model at the next opening, screenshots in both languages.
#include "gui/dialogs/building/um_simple.h"
#include "gui/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/layout_scale.h"
#include "model/envelope/um_class.h"
#include "model/input/pv_input.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_menu_tree.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace um_simple {

class UmSimpleWindow : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    // A copy opened without naming it the current project file.
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    // The load's own notes (the climate files are not in the test's folder) are not the dialog's.
    boxes.Clear();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    if (UM* w = UM::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const MainMenuItem& item : MainMenuTree()) RegisterMenuCommand(MenuCommandName(item), nullptr);
    OfficeWindowTest::TearDown();
  }
  // The dialog as the main window's item opens it, shown.
  static UM* Open() {
    EXPECT_TRUE(RunMenuCommand("MNUUM"));
    UM* w = UM::Loaded();
    if (w != nullptr) QApplication::processEvents();
    return w;
  }
  static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
  // A left-button release near the top of a list's area, as a click ends.
  static void Release(QWidget* viewport) {
    const QPointF at(4, 4);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
  }
  static std::vector<std::string> Rows(const QListWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    return rows;
  }
  // Until the window has its new size (a top-level window is resized by its platform window).
  static void ResizeTo(QWidget* w, const QSize& size) {
    struct ResizeWait : QObject {
      QSize wanted;
      QEventLoop loop;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && static_cast<QResizeEvent*>(e)->size() == wanted)
          QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
      }
    } wait;
    wait.wanted = size;
    w->installEventFilter(&wait);
    w->resize(size);
    if (w->size() != size) {
      QTimer::singleShot(test::kHangGuardMs, &wait.loop, &QEventLoop::quit);
      wait.loop.exec();
    }
    w->removeEventFilter(&wait);
  }
};

using UmRows = std::vector<std::string>;
// The result line where the quotient has no area to divide by: words, not a code.
constexpr char kUndefined[] = "ej definierat: ingen omslutande area";

// Add puts a named group into the page's family and shows it with the count; Delete takes the
// chosen group, or the last, away. The U-value page has no groups to hold: its commands wait.
TEST_F(UmSimpleWindow, AddAndDeleteChangeTheGroupsOfTheirPage) {
  QPointer<UM> um = Open();
  ASSERT_FALSE(um.isNull());
  struct Page {
    QPushButton* add;
    QPushButton* remove;
    QLineEdit* count;
    QListWidget* names;
    std::function<Integer()> groups;
  };
  const UmClass& model = um->LocalUm();
  const Page pages[3] = {
      {um->Command5, um->Command6, um->Area_Nr, um->Area_VName, [&] { return model.Area_Bridge_Nr(); }},
      {um->Command1, um->Command2, um->LK_Nr, um->LK_VName, [&] { return model.Length_Bridge_Nr(); }},
      {um->AddPoint, um->DeletePoint, um->PK_Nr, um->PK_VName, [&] { return model.Point_Bridge_Nr(); }}};
  for (const Page& p : pages) {
    const std::string family = p.add->objectName().toStdString();
    p.add->click();
    p.add->click();
    EXPECT_EQ(p.groups(), 2) << family;
    EXPECT_EQ(p.count->text(), "2") << family;
    EXPECT_EQ(Rows(p.names), (UmRows{"Grupp 1", "Grupp 2"})) << family;
    p.names->setCurrentRow(0);
    p.remove->click();
    EXPECT_EQ(p.groups(), 1) << family;
    EXPECT_EQ(p.count->text(), "1") << family;
    EXPECT_EQ(Rows(p.names), (UmRows{"Grupp 2"})) << family;
  }
  for (QPushButton* waiting : {um->Command3, um->UvalDelete}) {
    EXPECT_FALSE(waiting->isEnabled());
    EXPECT_FALSE(waiting->toolTip().isEmpty());
  }
  // Still no enclosing area: no mean.
  EXPECT_EQ(um->Umres->text(), QString::fromUtf8(kUndefined));
  EXPECT_EQ(runs, 0);
}

TEST_F(UmSimpleWindow, TheMenuItemOpensItOnAModelOfItsOwn) {
  const MainMenuItem* item = FindMainMenuItem("MNUUM");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->parent, "MNUEDit_m15");
  ASSERT_NE(FindMenuCommand("MNUUM"), nullptr);  // the item is not greyed
  const std::string projectUm = Um().Value();
  const Integer projectLinear = Um().Length_Bridge_Nr();
  const double changed = Pv().Pv_ChangeTime;

  QPointer<UM> um = Open();
  ASSERT_FALSE(um.isNull());
  EXPECT_TRUE(um->isVisible());
  EXPECT_EQ(um->windowTitle(), "Um");
  EXPECT_EQ(um->SSTab->count(), 4);
  EXPECT_EQ(um->SSTab->tabText(2), "Linjära köldbryggor");
  // Um = (sum Ui·Ai + sum lk·ψk + sum χj) / Aom; the dialog's own model has no enclosing area, so
  // Aom = 0 and the quotient is undefined.
  EXPECT_EQ(um->Umres->text(), QString::fromUtf8(kUndefined));
  for (const QListWidget* list : {um->Area_VName, um->Area_VNr, um->Area_VArea, um->Uval_VName, um->Uval_VArea,
                                  um->LK_VName, um->LK_VUval, um->LK_VLength, um->PK_VName, um->PK_VUval})
    EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
  EXPECT_EQ(um->LK_Nr->text(), "0");  // the groups the model has, not a design text
  EXPECT_FALSE(um->Descript->isVisibleTo(um));
  EXPECT_FALSE(um->HideCom->isVisibleTo(um));
  EXPECT_FALSE(um->UvalEditPic->isVisibleTo(um));

  // Three linear groups typed: an empty group 1, then what the model answers above its groups.
  Type(um->LK_Nr, "3");
  EXPECT_EQ(Rows(um->LK_VName), (UmRows{"", "", ""}));
  EXPECT_EQ(Rows(um->LK_VUval), (UmRows{"0", "0", "0"}));
  EXPECT_EQ(Rows(um->LK_VLength), (UmRows{"0", "0", "0"}));
  EXPECT_EQ(um->LK_VNr->count(), 0);
  EXPECT_EQ(um->Umres->text(), QString::fromUtf8(kUndefined));
  for (const char* none : {"0", "-2", "", "tre"}) {
    Type(um->LK_Nr, none);
    EXPECT_EQ(um->LK_VName->count() + um->LK_VUval->count() + um->LK_VLength->count(), 0) << none;
  }
  // The other counts list nothing on the dialog's own model: it has no area or point groups.
  Type(um->Area_Nr, "4");
  EXPECT_EQ(um->Area_VName->count() + um->Area_VArea->count(), 0);
  Type(um->PK_Nr, "2");
  EXPECT_EQ(um->PK_VName->count() + um->PK_VUval->count(), 0);
  EXPECT_EQ(um->LocalUm().Point_Bridge_Nr(), 0);
  Type(um->Uval_Nr, "5");
  EXPECT_EQ(um->Umres->text(), QString::fromUtf8(kUndefined));

  // A click in an area list names that list; leaving the area-value list unsets the name. A click
  // on no row of a U-value list selects none.
  EXPECT_EQ(um->LastAreaList(), "");
  Release(um->Area_VArea->viewport());
  EXPECT_EQ(um->LastAreaList(), "Area_VArea");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(um->Area_VArea, &out);
  EXPECT_EQ(um->LastAreaList(), "unset");
  Release(um->Area_VNr->viewport());
  EXPECT_EQ(um->LastAreaList(), "Area_VNr");
  Release(um->Uval_VUval->viewport());
  EXPECT_EQ(um->SelectedUval(), 0);

  // Edit with no U-value row: the one message; the edit panel's Cancel keeps it hidden.
  um->SSTab->setCurrentIndex(1);
  um->UvalEdit->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records().back().prompt, "Du måste välja någon att ändra i");
  um->UvalEditOk->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  um->UvalEditCancel->click();
  EXPECT_FALSE(um->UvalEditPic->isVisibleTo(um));
  EXPECT_EQ(um->SelectedUval(), 0);

  um->ok->click();
  EXPECT_TRUE(Gone(um));
  // The project's own mean U-value data are as they were; nothing ran, nothing is marked changed.
  EXPECT_EQ(Um().Value(), projectUm);
  EXPECT_EQ(Um().Length_Bridge_Nr(), projectLinear);
  EXPECT_EQ(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 0);

  // The next opening starts again from an empty model.
  um = Open();
  ASSERT_FALSE(um.isNull());
  EXPECT_EQ(um->LK_Nr->text(), "0");  // the groups the model has, not a design text
  EXPECT_EQ(um->LK_VName->count(), 0);
  um->Cancel->click();
  EXPECT_TRUE(Gone(um));
  EXPECT_EQ(runs, 0);
}

TEST_F(UmSimpleWindow, TheDefinitionPictureAndScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    QPointer<UM> um = Open();
    ASSERT_FALSE(um.isNull());
    Type(um->LK_Nr, "3");
    um->SSTab->setCurrentIndex(2);
    EXPECT_TRUE(SaveShot(um->grab(), Shots().filePath(QString("UM_%1.png").arg(language))));
    um->SSTab->setCurrentIndex(0);
    um->Description->click();
    EXPECT_TRUE(um->Descript->isVisibleTo(um));
    EXPECT_TRUE(um->HideCom->isVisibleTo(um));
    EXPECT_FALSE(um->Descriptp->canvas().Ops().empty());
    // Resized, the picture stays 100 twips from the left, top and right edges and 200 from the
    // bottom edge (to the pixel).
    ResizeTo(um, QSize(LayoutPixels(12000), LayoutPixels(8400)));
    const QRect picture = um->Descript->geometry();
    const int tolerance = 1;
    EXPECT_NEAR(picture.left(), LayoutPixels(100), tolerance);
    EXPECT_NEAR(picture.top(), LayoutPixels(100), tolerance);
    EXPECT_NEAR(um->width() - (picture.left() + picture.width()), LayoutPixels(100), tolerance);
    EXPECT_NEAR(um->height() - (picture.top() + picture.height()), LayoutPixels(200), tolerance);
    EXPECT_EQ(um->Descriptp->size(), picture.size());
    EXPECT_TRUE(SaveShot(um->grab(), Shots().filePath(QString("UM_description_%1.png").arg(language))));
    um->HideCom->click();
    EXPECT_FALSE(um->Descript->isVisibleTo(um));
    EXPECT_FALSE(um->HideCom->isVisibleTo(um));
    um->Cancel->click();
    EXPECT_TRUE(Gone(um));
  }
}


// Every caption the window shows, its tabs' and its title: label, button and check box texts,
// group titles.
std::vector<std::string> Captions(UM* um) {
  std::vector<std::string> shown{um->windowTitle().toStdString()};
  for (const QLabel* l : um->findChildren<QLabel*>()) shown.push_back(l->text().toStdString());
  for (const QAbstractButton* b : um->findChildren<QAbstractButton*>()) shown.push_back(b->text().toStdString());
  for (const QGroupBox* g : um->findChildren<QGroupBox*>()) shown.push_back(g->title().toStdString());
  for (int i = 0; i < um->SSTab->count(); ++i) shown.push_back(um->SSTab->tabText(i).toStdString());
  return shown;
}

bool HasSwedishLetter(const std::string& text) {
  for (const char* letter : {"å", "ä", "ö", "Å", "Ä", "Ö"})
    if (text.find(letter) != std::string::npos) return true;
  return false;
}

// The English window holds none of the Swedish window's words: no caption, no line of the
// definition picture and no message of the Swedish program; only captions alike in both
// languages (OK, units, figures) are shown in both.
TEST_F(UmSimpleWindow, TheEnglishWindowHoldsNoSwedishCaption) {
  std::set<std::string> swedish;
  std::vector<std::string> swedishPicture;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    QPointer<UM> um = Open();
    ASSERT_FALSE(um.isNull());
    std::vector<std::string> picture;
    for (const CanvasOp& op : um->Descriptp->canvas().Ops())
      if (const auto* text = std::get_if<TextOp>(&op)) picture.push_back(text->text);
    ASSERT_EQ(picture.size(), 8u);
    um->SSTab->setCurrentIndex(1);
    um->UvalEdit->click();
    ASSERT_FALSE(boxes.Records().empty());
    const std::string message = boxes.Records().back().prompt;
    if (std::string(language) == "svenska") {
      for (const std::string& c : Captions(um)) swedish.insert(c);
      swedishPicture = picture;
      EXPECT_EQ(picture[0], "Genomsnittlig värmegenomgångskoefficient");
      EXPECT_EQ(message, "Du måste välja någon att ändra i");
    } else {
      for (const std::string& c : Captions(um)) {
        EXPECT_FALSE(HasSwedishLetter(c)) << c;
        const bool alike = c.empty() || c == "OK" || c == "Um" || c == "0" || c.find("m²") != std::string::npos;
        if (!alike) {
          EXPECT_EQ(swedish.count(c), 0u) << "\"" << c << "\" is the Swedish window's";
        }
      }
      EXPECT_EQ(picture[0], "Mean heat transfer coefficient");
      for (std::size_t i = 0; i < picture.size(); ++i) {
        EXPECT_FALSE(HasSwedishLetter(picture[i])) << picture[i];
        // The formula alone reads alike.
        if (i != 1) {
          EXPECT_NE(picture[i], swedishPicture[i]);
        }
      }
      EXPECT_EQ(message, "You must choose a row to change");
    }
    um->Cancel->click();
    EXPECT_TRUE(Gone(um));
  }
}

}  // namespace um_simple
}  // namespace
}  // namespace qn7::gui
