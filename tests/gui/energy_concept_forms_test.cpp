// The energy concept windows on screen: each opens with its caption and drawn diagram, a question
// mark opens the explanation panel over it and "Avbryt" in the panel hides it again.
#include "gui/regulation/energy_concept_forms.h"
#include "gui/shots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "gui/platform/canvas_widget.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiEnergyConcepts : public test::StateTest {
 protected:
  // A language table without the windows' texts: the built-in ones take their places.
  void SetUp() override {
    StateTest::SetUp();
    for (Integer n : {4346, 4347, 4348}) Placeholder(n);
    for (Integer n = 5262; n <= 5297; ++n) Placeholder(n);
  }
  static void Placeholder(Integer n) { popt().Language().SetStrings(n, "<" + std::to_string(n) + ">"); }
};

TEST_F(GuiEnergyConcepts, EachWindowShowsItsDiagramAndExplains) {
  for (const ConceptWindow window : {ConceptWindow::Energy, ConceptWindow::Heat, ConceptWindow::Electrical}) {
    EnergyConceptForm form(window);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle().toStdString(), ConceptCaption(window));
    EXPECT_FALSE(form.Diagram()->canvas().Ops().empty());
    QWidget* panel = form.Control("Explain");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden());
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    EXPECT_TRUE(SaveShot(form.grab(), shots.filePath(QString::fromStdString(ConceptFormName(window) + ".png"))));
    static_cast<QToolButton*>(form.Control("AskMe", 0))->click();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(static_cast<QLabel*>(form.Control("ExplainHeader"))->text().toStdString(), ConceptHeader(window));
    EXPECT_FALSE(ConceptHeader(window).empty());
    static_cast<QPushButton*>(form.Control("Explaincancel"))->click();
    EXPECT_TRUE(panel->isHidden());
    form.close();
  }
}

TEST_F(GuiEnergyConcepts, TheConceptsMenuItemHasItsCommand) {
  const MenuCommand* registered = FindMenuCommand("MNUDefinitationEnergyElectrical");
  const MenuCommand previous = registered != nullptr ? *registered : MenuCommand{};
  RegisterEnergyConceptMenuCommands();
  EXPECT_NE(FindMenuCommand("MNUDefinitationEnergyElectrical"), nullptr);
  RegisterMenuCommand("MNUDefinitationEnergyElectrical", previous);
}

}  // namespace
}  // namespace qn7::gui
