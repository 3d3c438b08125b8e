// The result diagrams after a real run of the office type building, drawn through the window
// layer's painter into pictures in Swedish and English (kept in the screenshots folder).
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "calc/diagram_pane.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/platform/qt_canvas.h"
#include "gui/shots.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/diagram_routines.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "printing/result_diagrams.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

// Creates the folder on each call if it is not there yet, so a picture can be saved straight into
// the directory returned.
QDir DiagramShots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots/printing");
  QDir().mkpath(shots.path());
  return shots;
}

// Both directory settings are pointed at the source data before the load; "svenska" then becomes
// the file "svenska.cod". The result is SetLanguage's own, and the caller requires it to be 2.
Long LoadSourceLanguage(const char* name) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string file = std::string(name) + ".cod";
  return popt().Language().SetLanguage(file);
}

TEST(GuiResultDiagramPictures, EachBuiltKindDrawsBothPanesInBothLanguages) {
  test::StartedProgram office("Kontor.QN7");
  ASSERT_TRUE(office.loaded());
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ScriptedMessageBoxes boxes;
  // The routines and panes are the test's own; the tests after it see the program's as they were.
  struct KeepWiring {
    // Copied when keepWiring is constructed, before the install below changes anything. The
    // destructor puts the copies back even when an ASSERT leaves the test early.
    DiagramRoutineHooks hooks = diagramRoutineHooks();
    DiagramPaneSurfaces panes = diagramPaneSurfaces();
    ~KeepWiring() {
      diagramRoutineHooks() = hooks;
      diagramPaneSurfaces() = panes;
    }
  } keepWiring;
  InstallDiagramRoutines();
  RecordingCanvas panes[2] = {RecordingCanvas(9000, 6000), RecordingCanvas(9000, 6000)};
  // Panes are numbered from 1 and the array from 0, so pane 2 gets panes[1]; any other number gets
  // no canvas.
  diagramPaneSurfaces().ResultPane = [&](Integer pane) -> Canvas* {
    return pane == 1 || pane == 2 ? &panes[pane - 1] : nullptr;
  };
  // Each kind under its own heading: the indoor temperatures', not the power diagram's 1360.
  struct Kind {
    Integer type;
    const char* name;
    Integer heading;
  };
  for (const char* language : {"svenska", "english"}) {
    ASSERT_EQ(LoadSourceLanguage(language), 2);
    for (const Kind& kind : {Kind{1, "power", 2679}, Kind{-1, "building_temperature", 2683}, Kind{-2, "indoor", 2769}}) {
      SCOPED_TRACE(std::string(language) + " " + kind.name);
      // The same two canvases serve every kind and language, so they are cleared first; a heading
      // left from an earlier drawing could otherwise satisfy the check below.
      for (RecordingCanvas& p : panes) p.Cls();
      // DrawResultDiagrams takes no argument, so the kind has to be set here before the call.
      appState().DiagramType = kind.type;
      DrawResultDiagrams();
      EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.MsgBoxCount() ? boxes.Prompts()[0] : "");
      // Looked up in the language just loaded, so one number gives the wording expected in each.
      const std::string heading = popt().Language().Strings(kind.heading);
      ASSERT_FALSE(heading.empty());
      for (int i = 0; i < 2; ++i) {
        // Whole strings are compared, so the heading must be drawn as one text; its position is
        // not checked.
        std::set<std::string> texts;
        for (const CanvasOp& op : panes[i].Ops())
          if (const auto* t = std::get_if<TextOp>(&op)) texts.insert(t->text);
        EXPECT_TRUE(texts.count(heading)) << heading;
        EXPECT_FALSE(texts.count("")) << "a numbered text without wording";
        // Kind, pane and language are all in the name, as in
        // result_diagram_power_pane1_svenska.png, so the 12 pictures do not overwrite one another.
        const QString file =
            DiagramShots().filePath(QString("result_diagram_%1_pane%2_%3.png").arg(kind.name).arg(i + 1).arg(language));
        ASSERT_TRUE(SaveShot(gui::RenderPage(panes[i].Page()), file)) << file.toStdString();
        // Read back from disk, which shows that the saved file decodes as a picture.
        const QImage shot(file);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(shot.width(), 100);
      }
    }
  }
  // Lets go of the lambda that refers to the local canvases; keepWiring then restores the saved
  // surfaces.
  diagramPaneSurfaces() = DiagramPaneSurfaces{};
}

}  // namespace
}  // namespace qn7
