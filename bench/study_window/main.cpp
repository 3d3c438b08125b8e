// qn7_study_window_bench: the building study window on the office type building as a user opens
// it from the start panel, shown (off screen) and its "Rita" pressed for about 100 values of the
// U-value factor: the runs side by side on all the cores the process may use, the rows handed to
// the table and the chart as the window hands them, the events it lets through between rounds
// (the paintings among them) and the chart of the last rows. Then the same on one core. Prints
// the time from the press to the chart of every row (the aim on one core: at most 0.5 s). Wall
// times, so read them on an idle machine (or say how busy it was).
//
//   qn7_study_window_bench [values] [repeats]     (default 101 and 3)
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../load_average.h"
#include "../started_program.h"
#include "gui/economy/study_building.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "platform/system_values.h"
#include "settings/formatting.h"

namespace {

using Clock = std::chrono::steady_clock;

using qn7::bench::LoadAverage;

// The box text of a decimal in the program's language.
QString BoxText(double value) {
  QString text = QString::number(value, 'g', 6);
  return text.replace(QLatin1Char('.'), QString::fromStdString(qn7::LanguageDecimalSign()));
}

}  // namespace

int main(int argc, char** argv) {
  const int values = argc > 1 ? std::max(2, std::atoi(argv[1])) : 101;
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  qn7::gui::SafeApplication app(qtArgc, argv);
  int rc = 0;
  {
    const qn7::bench::OfficeFromTheStartPanel office("qn7_study_window_bench");
    if (!office.Opened()) return 1;
    std::printf("load average before: %.1f on %u usable cores\n", LoadAverage(), qn7::UsableCores());
    // All cores first: a worker started then keeps its cores, and one core's sweep uses one.
    for (const bool oneCore : {false, true}) {
      if (oneCore) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        if (::sched_setaffinity(0, sizeof one, &one) != 0) {
          std::fprintf(stderr, "qn7_study_window_bench: the process could not be kept to one core\n");
          return 1;
        }
      }
      double best = 1e300;
      std::size_t rows = 0, failed = 0;
      for (int r = 0; r < repeats; ++r) {
        qn7::gui::ParametricstudiesGenerell window;
        window.resize(900, 640);
        window.show();
        QApplication::processEvents();
        // The U-value factor (the list's first parameter) from 0.5 to 1.5.
        window.Variablelista->setCurrentRow(0);
        window.ParamMin->setText(BoxText(0.5));
        window.ParamMax->setText(BoxText(1.5));
        window.ParamStep->setText(BoxText(1.0 / (values - 1)));
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        window.Draw->click();
        // The chart of the last rows built and painted, as the user sees it at the end.
        window.ParamChart->repaint();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        rows = window.Rows().size();
        failed += static_cast<std::size_t>(std::count(window.Rows().begin(), window.Rows().end(), std::nullopt));
        window.close();
      }
      const unsigned cores = qn7::UsableCores();
      std::printf("%zu values of the U-value factor in the study window, on %u core%s: %.3f s (%.0f rows/s)%s\n", rows,
                  cores, cores == 1 ? "" : "s", best, static_cast<double>(rows) / best,
                  oneCore && best > 0.5 ? "  ABOVE 0.5 s" : "");
      if (rows != static_cast<std::size_t>(values)) {
        std::fprintf(stderr, "qn7_study_window_bench: %zu rows for %d values\n", rows, values);
        rc = 1;
      }
      if (failed != 0) {
        std::fprintf(stderr, "qn7_study_window_bench: %zu runs failed\n", failed);
        rc = 1;
      }
    }
    std::printf("load average after: %.1f\n", LoadAverage());
  }
  return rc;
}
