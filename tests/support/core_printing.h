#pragma once
// The core's own printing put back after a test that installed the toolkit's: a recording
// printer from no factory, the standard faces and their measures, no printer list. A text laid
// out by a later test is then measured as that test alone measures it.
#include "platform/canvas.h"
#include "platform/printer.h"

namespace qn7::test {

inline void PutBackCorePrinting() {
  SetDefaultFontMetrics(nullptr);
  SetFontListProvider(nullptr);
  SetPrinterListProvider(nullptr);
  SetPrinterFactory(nullptr);
  SetCurrentPrinter(nullptr);
}

}  // namespace qn7::test
