#pragma once
// The started program of the whole-run benchmarks; it lives with the test support, which the
// side-run tests share. And the start the benchmarks of side runs and studies share: the office
// as a user opens it from the start panel.
#include <cstdio>

#include "app/program.h"
#include "calc/run_driver.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/isolated_user_folders.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"

namespace qn7::bench {
using test::StartedProgram;

// The office type building opened as a user opens it from the start panel (a standard site, whose
// hourly climates it reads) and run once, in a started program with user folders of its own, the
// boxes shown recorded. When it could not be opened, Opened() is false and stderr says so in the
// name of `benchmark`. The program ends, and its folders go, with the object.
class OfficeFromTheStartPanel {
 public:
  explicit OfficeFromTheStartPanel(const char* benchmark) {
    opened_ = program_.loaded() && test::OpenFromStartPanel("Kontor.QN7");
    if (opened_)
      D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    else
      std::fprintf(stderr, "%s: Kontor.QN7 was not opened from the start panel\n", benchmark);
  }
  OfficeFromTheStartPanel(const OfficeFromTheStartPanel&) = delete;
  OfficeFromTheStartPanel& operator=(const OfficeFromTheStartPanel&) = delete;

  bool Opened() const { return opened_; }
  const ScriptedMessageBoxes& Boxes() const { return boxes_; }

 private:
  // Made first and ended last: the program runs in the folders.
  struct StartedInOwnFolders {
    StartedInOwnFolders() {
      folders.Create();
      StartMainProgram();
    }
    ~StartedInOwnFolders() {
      EndMainProgram();
      folders.Remove();
    }
    test::IsolatedUserFolders folders;
  };
  StartedInOwnFolders started_;
  StartedProgram program_{"Kontor.QN7", true};
  ScriptedMessageBoxes boxes_;
  bool opened_ = false;
};

}  // namespace qn7::bench
