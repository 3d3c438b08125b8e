#pragma once
// The pipes of a hot-water circulation loop with the loop's flow and temperatures, and the
// calculation the input-help page shows: the power that heats the water, the heat lost through the
// pipes, their total and the share of it that goes to the building. The dialog owns one list; it
// is not stored in the project.
#include <memory>
#include <vector>

#include "runtime/types.h"
#include "model/hvac/vvc_pipe_class.h"

namespace qn7 {

class FormAccess;

class VVC_PIPES_Class {
 public:
  VVC_PIPES_Class();

  Integer Antal = 0;            // number of pipes
  Integer Selected = 0;         // the chosen pipe, 1..Antal
  Single Waterflow = 1.0f;      // mean water flow, l/min
  Single Watertemp = 60.0f;     // hot water, degC
  Single WatertempCold = 5.0f;  // cold water, degC

  // The pipe at position i (1..Antal; position 0 stays empty); error 9 outside 0..Antal.
  std::shared_ptr<VVC_PIPE_Class> PIPE(Integer i) const;
  // Removes pipe Selected, the later ones moving down; nothing when there is no such pipe.
  void Remove();
  // A new pipe with its defaults at the end.
  void Add();
  // Reads flow and temperatures from VVC_Text 3, 4 and 9 and writes the results into VVC_Label
  // 11 (heating power), 13 (heat through the pipes), 14 (total) and 15 (share lost to the
  // building). The surroundings of the pipes are at 20 degC. Error 11 when the total is 0.
  void Calc(FormAccess& form);

 private:
  std::vector<std::shared_ptr<VVC_PIPE_Class>> pipes_;  // positions 0..Antal
};

}  // namespace qn7
