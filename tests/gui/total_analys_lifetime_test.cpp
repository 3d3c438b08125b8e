// The windows of a measures analysis as a user leaves them, in both languages and over again:
// the result closed, the run panel cancelled, the workbook exported, OK, the building choice's
// "Original", the main window maximized and put back. Nothing may reach a window, a widget or
// an analysis that has gone (the sanitizer build runs these sequences too). No handler runs the
// event loop while Qt places a widget, and the main window places its parts without animations.
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/grunden.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_export.h"
#include "gui/economy/total_analys_reset.h"
#include "gui/economy/total_analys_result.h"
#include "gui/event_wait.h"
#include "gui/geometry_step_watch.h"
#include "gui/results/res.h"
#include "gui/total_analys_pdf_fixture.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"
#include "platform/shell.h"
#include "settings/main_window_services.h"
#include "support/two_roof_measures.h"

namespace qn7::gui {
namespace lifetime {

enum class Step { Analyse, CloseResult, CancelPanel, Export, Ok, Original, Maximize };

class GuiTotalAnalysLifetime : public test::TotalAnalysPdfTest {
 protected:
  void SetUp() override {
    TotalAnalysPdfTest::SetUp();
    mainWindowServices().DoEvents = [] { PumpEvents(); };
    main_ = new Grunden;
    main_->show();
    // The results in the main window's client area, maximized, as a user keeps them.
    Res* results = LoadResultWindow();
    ASSERT_NE(results, nullptr);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(results->parentWidget())) frame->showMaximized();
  }
  void TearDown() override {
    delete TotalAnalys_Reset::Loaded();
    delete main_.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mainWindowServices().DoEvents = nullptr;
    TotalAnalysPdfTest::TearDown();
  }
  // A window the program closed is deleted when its deferred deletion is delivered, as the
  // event loop the click came from would deliver it.
  template <class T>
  static bool DeletedNow(const QPointer<T>& o) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return o.isNull();
  }
  // Until every geometry animation the main window's layout has started has run to its end.
  void WaitForTheLayoutsAnimations() {
    QApplication::sendPostedEvents();
    for (QPointer<QPropertyAnimation> a : main_->findChildren<QPropertyAnimation*>()) {
      if (!a.isNull() && a->state() == QAbstractAnimation::Running) test::WaitForSignal(a.data(), &QAbstractAnimation::finished);
    }
    QApplication::sendPostedEvents();
  }
  void Do(Step step) {
    switch (step) {
      case Step::Analyse: {
        TotalAnalysClass two;
        test::TwoRoofMeasures(two);
        ProjectTotalAnalys().CopyOf(two);
        ASSERT_TRUE(RunMenuCommand("MNU_Total"));
        window_ = TotalAnalys::Loaded();
        ASSERT_NE(window_, nullptr);
        measures_ = window_;
        window_->AutoAnalyse[0]->click();
        ASSERT_NE(TotalAnalysResultat::Loaded(), nullptr);
        break;
      }
      case Step::CloseResult: {
        QPointer<TotalAnalysResultat> r = TotalAnalysResultat::Loaded();
        ASSERT_FALSE(r.isNull());
        r->close();
        EXPECT_TRUE(DeletedNow(r));
        break;
      }
      case Step::CancelPanel:
        ASSERT_FALSE(measures_.isNull());
        measures_->CancelCalc->click();
        break;
      case Step::Export: {
        ASSERT_FALSE(measures_.isNull());
        auto* out = measures_->findChild<TotalAnalysExportCommands*>("TotalAnalysExportCommands");
        ASSERT_NE(out, nullptr);
        RecordingShell shell;
        ScopedShellService scoped(shell);
        out->ToExcel[1]->click();
        EXPECT_EQ(shell.Calls().size(), 1u);
        break;
      }
      case Step::Ok: {
        ASSERT_FALSE(measures_.isNull());
        QPointer<TotalAnalysResultat> r = TotalAnalysResultat::Loaded();
        measures_->ok->click();
        EXPECT_TRUE(DeletedNow(measures_));
        window_ = nullptr;
        // The result showed the measures window's run: it goes with it.
        EXPECT_TRUE(DeletedNow(r));
        ASSERT_NE(TotalAnalys_Reset::Loaded(), nullptr);
        break;
      }
      case Step::Original: {
        QPointer<TotalAnalys_Reset> choice = TotalAnalys_Reset::Loaded();
        ASSERT_FALSE(choice.isNull());
        choice->ValAvByggnadDo[0]->click();
        EXPECT_TRUE(DeletedNow(choice));
        EXPECT_TRUE(main_->isVisible());
        break;
      }
      case Step::Maximize:
        main_->showMaximized();
        QApplication::sendPostedEvents();
        // Placed at once: an animation of the main window's layout would outlive the resize
        // handlers it runs.
        EXPECT_TRUE(main_->findChildren<QPropertyAnimation*>().isEmpty());
        WaitForTheLayoutsAnimations();
        EXPECT_TRUE(main_->isMaximized());
        main_->showNormal();
        WaitForTheLayoutsAnimations();
        for (const QSize size : {QSize(900, 640), QSize(1200, 800), QSize(700, 500)}) {
          main_->resize(size);
          QApplication::sendPostedEvents();
        }
        EXPECT_TRUE(main_->findChildren<QPropertyAnimation*>().isEmpty());
        WaitForTheLayoutsAnimations();
        break;
    }
  }

  QPointer<Grunden> main_;
  QPointer<TotalAnalys> measures_;
};

TEST_F(GuiTotalAnalysLifetime, LeavingTheAnalysisInTheUsersWaysTouchesNothingThatHasGone) {
  const struct Sequence {
    const char* what;
    std::vector<Step> steps;
  } sequences[] = {
      {"close, cancel, export, ok",
       {Step::Analyse, Step::CloseResult, Step::CancelPanel, Step::Export, Step::Ok, Step::Original, Step::Maximize}},
      {"ok with the result open, original, maximize", {Step::Analyse, Step::Ok, Step::Original, Step::Maximize}},
      {"export with the result open, ok", {Step::Analyse, Step::Export, Step::CancelPanel, Step::Ok, Step::Original}},
  };
  GeometryStepWatch watch;
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (int round = 0; round < 2; ++round) {
      for (const Sequence& s : sequences) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(round) + " " + s.what);
        for (Step step : s.steps) ASSERT_NO_FATAL_FAILURE(Do(step)) << static_cast<int>(step);
        // The building the choice loaded is the project, and the main window holds it.
        EXPECT_EQ(OpenWindow<TotalAnalys>(kTotalAnalysName), nullptr);
        EXPECT_EQ(TotalAnalysResultat::Loaded(), nullptr);
      }
    }
  }
  EXPECT_FALSE(main_.isNull());
  EXPECT_EQ(watch.LoopsInsideASteps(), 0);
}

}  // namespace lifetime
}  // namespace qn7::gui
