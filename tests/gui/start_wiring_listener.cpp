// Every window test starts from the printing, result-output and result-diagram wiring the
// program's start installs, whatever the test before it set or cleared; a test of a window without printing clears it itself.
// The toolkit's printing a test installed is taken away again, so that a later test lays out and
// measures its texts as it does alone.
#include <gtest/gtest.h>

#include "app/result_output_link_install.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "support/core_printing.h"

namespace qn7::gui {
namespace {

class StartWiring : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    test::PutBackCorePrinting();
    InstallResultOutputLinks();
    InstallDiagramRoutines();
  }
};

[[maybe_unused]] const bool kStartWiring = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartWiring);
  return true;
}();

}  // namespace
}  // namespace qn7::gui
