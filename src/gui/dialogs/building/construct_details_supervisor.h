#pragma once
// What the construction window ConstructSpec needs of the window that opened it to edit one of
// its constructions: today only the facade-description window FasadeSpec, whose construction list
// ValLista holds the names of constructions 1..ConstructNr (entry p is construction p + 1).
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ConstructSpecSupervisor {
 public:
  virtual ~ConstructSpecSupervisor() = default;
  // The supervisor's window name; ConstructSpec acts on it only when it is "FasadeSpec".
  virtual std::string SupervisorName() const = 0;
  // Refills ValLista with the names of constructions 1..ConstructNr and selects entry 0 when
  // `position` < 0, entry position - 1 while that exists, otherwise the last entry.
  virtual void RefillValLista(Integer position) = 0;
  // Rebuilds the supervisor's list of construction parts with the current construction names.
  virtual void ConstructNr_Change() = 0;
};

}  // namespace qn7
