// The internal heaviness dialog from the building menu on the office type building: the curve of
// a typed factor, the buttons that hide it with its factor kept, the close that ends it, and no
// change to the project; screenshots in Swedish and English.
#include "gui/dialogs/building/ber_inre_tyngd.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/input/pv_input.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiBerInreTyngd : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    ASSERT_TRUE(test::OpenShippedTypeBuilding(root, "Kontor.QN7"));
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    RegisterMenuCommand("MNU_tyngd", nullptr);
    runDriverHook() = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "BerInreTyngd") delete w;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // Replaces the text key by key, as the user types it.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // The heaviness item of the main window's building menu, as the user picks it.
  static BerInreTyngd* OpenFromTheMenu(Grunden& main) {
    QtFormAccess form(&main);
    auto* item = qobject_cast<QAction*>(form.FindControl("MNU_tyngd"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    return qobject_cast<BerInreTyngd*>(WindowRegistry::Instance().Find("BerInreTyngd"));
  }
  // The curve's segments in the graph's own scale.
  static std::vector<std::array<double, 4>> Curve(BerInreTyngd& window) {
    const RecordingCanvas& c = window.graf->canvas();
    std::vector<std::array<double, 4>> out;
    for (const CanvasOp& op : c.Ops())
      if (const auto* line = std::get_if<LineOp>(&op))
        out.push_back({c.FromTwipsX(line->from.x), c.FromTwipsY(line->from.y), c.FromTwipsX(line->to.x),
                       c.FromTwipsY(line->to.y)});
    return out;
  }

  test::ScratchFolder folder_;
  int runs = 0;
};

TEST_F(GuiBerInreTyngd, TheBuildingMenuOpensItAndItDrawsTheTypedFactor) {
  Grunden main;
  QtFormAccess form(&main);
  auto* item = qobject_cast<QAction*>(form.FindControl("MNU_tyngd"));
  ASSERT_NE(item, nullptr);
  auto* building = qobject_cast<QMenu*>(form.FindControl("MNUBuilding"));
  ASSERT_NE(building, nullptr);
  EXPECT_TRUE(building->actions().contains(item));
  EXPECT_EQ(item->text(), QString::fromUtf8("Beräkna inre tyngd"));

  const double stamp = Pv().Pv_ChangeTime;
  QPointer<BerInreTyngd> window = OpenFromTheMenu(main);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Beräkna inre tyngd"));
  EXPECT_EQ(window->kurvfaktor->text(), "0");
  // The factor shown is drawn from the start: 0 is the straight line at 10 over the day.
  const auto flat = Curve(*window);
  ASSERT_EQ(flat.size(), 24u);
  for (const auto& segment : flat) EXPECT_NEAR(segment[3], 10, 1e-9);
  EXPECT_FALSE(window->Explanation->text().isEmpty());

  Type(window->kurvfaktor, "1");
  const auto curve = Curve(*window);
  ASSERT_EQ(curve.size(), 24u);
  // 10 e^-1 = 3.6788 after the first hour; 10 e^-10 + 10 - 10 e^-1 = 6.3217 at 11.
  EXPECT_NEAR(curve[0][3], 3.67879, 1e-4);
  EXPECT_NEAR(curve[10][3], 6.32166, 1e-4);
  EXPECT_TRUE(SaveShot(window->graf->grab(), Shots().filePath("BerInreTyngd_graph_svenska.png")));
  EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath("BerInreTyngd_svenska.png")));

  // Read as typed in Swedish: "0,3" is the factor 0.3, 10 e^-0.3 = 7.4082 after the first hour,
  // as "0.3" is.
  for (const char* typed : {"0.3", "0,3"}) {
    Type(window->kurvfaktor, typed);
    const auto third = Curve(*window);
    ASSERT_EQ(third.size(), 24u) << typed;
    EXPECT_NEAR(third[0][3], 7.40818, 1e-4) << typed;
  }

  // ok hides it; the next opening shows the same window with its factor and graph.
  window->ok->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(OpenFromTheMenu(main), window.data());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->kurvfaktor->text(), "0,3");
  EXPECT_EQ(Curve(*window).size(), 24u);
  window->Cancel->click();
  EXPECT_FALSE(window->isVisible());
  ASSERT_FALSE(window.isNull());

  // Closing it by its frame ends it.
  EXPECT_EQ(OpenFromTheMenu(main), window.data());
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());

  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiBerInreTyngd, InEnglish) {
  LoadLanguage("english");
  Grunden main;
  QPointer<BerInreTyngd> window = OpenFromTheMenu(main);
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), "Calculate internal heaviness");
  EXPECT_EQ(window->Frame1->title(), "Curve factor");
  EXPECT_EQ(window->Cancel->text(), "Cancel");
  Type(window->kurvfaktor, "0.1");
  // The rise beyond the top is cut at the graph's edge (y 11) in the last hour.
  const auto curve = Curve(*window);
  ASSERT_EQ(curve.size(), 24u);
  EXPECT_NEAR(curve[23][3], 11, 1e-9);
  EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath("BerInreTyngd_english.png")));
}

}  // namespace
}  // namespace qn7::gui
