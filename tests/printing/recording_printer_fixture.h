#pragma once
// Page tests print on a recording printer made the current one; the result output's links and
// the printer are taken away again after each test.
#include <memory>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "support/state_fixture.h"

namespace qn7::test {

class RecordingPrinterTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    auto owned = std::make_unique<RecordingPrinter>();
    printer_ = owned.get();
    SetCurrentPrinter(std::move(owned));
  }
  void TearDown() override {
    resultOutputLinks() = ResultOutputLinks{};
    SetCurrentPrinter(nullptr);
    StateTest::TearDown();
  }
  // The texts of the first page of the last document; none before one is printed.
  std::vector<TextOp> Texts() const {
    std::vector<TextOp> texts;
    if (printer_->Documents().empty()) return texts;
    for (const CanvasOp& op : printer_->Documents().back().pages.front().ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
    return texts;
  }

  RecordingPrinter* printer_ = nullptr;
};

}  // namespace qn7::test
