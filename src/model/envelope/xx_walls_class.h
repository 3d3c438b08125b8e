#pragma once
// The simple-wall input of the building: four facades, 1 "Söderfasad", 2 "Västerfasad",
// 3 "Österfasad", 4 "Norrfasad", each taking its values from the program-wide envelope variables
// when the collection is made. The program keeps one (XX_Walls()), made anew when a project is
// read or a new project is set up; it is not stored in the project file.
#include <memory>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class XX_Wall_Class;

class XX_Walls_Class : public std::enable_shared_from_this<XX_Walls_Class> {
  struct Token {
    explicit Token() = default;
  };

 public:
  explicit XX_Walls_Class(Token) {}
  XX_Walls_Class(const XX_Walls_Class&) = delete;
  XX_Walls_Class& operator=(const XX_Walls_Class&) = delete;
  // Four facades filled from the program-wide envelope variables, then named.
  static std::shared_ptr<XX_Walls_Class> New();

  // A copy with copies of the facades (a facade held twice is one copy held twice), whose
  // Mothers refer to the copy.
  std::shared_ptr<XX_Walls_Class> Clone() const;

  // Writing it changes the count only; the four facades stay reachable.
  Integer NrOfWall = 4;

  // Facade i, 1..4 (error 9 otherwise; 91 for a slot emptied by SetWall).
  XX_Wall_Class& Wall(Integer i);
  void SetWall(Integer i, std::shared_ptr<XX_Wall_Class> wall);

  // The heaviness class for a heaviness value: 2 (medium-heavy) for every value.
  Single Get_IntertiaIndex(Single heaviness) const;
  // The heaviness value for class `index`: 1 light 0.05, 2 medium-heavy 0.02, 3 heavy 0.0075.
  // `heaviness` (the value held so far) is kept when the class is the one Get_IntertiaIndex
  // gives for it, or is no class, so that a facade whose class was not changed keeps its value.
  Single Get_IntertiaFromIndex(Single index, Single heaviness) const;

  void SetDataToForm(FormAccess& form, Integer wallNr);

  // Every facade takes the envelope variables' values as they are now, keeping how it is
  // described and its "same as" choices: other windows edit those variables meanwhile.
  void TakeEnvelopeValues();

 private:
  FixedArray<std::shared_ptr<XX_Wall_Class>, 1, 4> Wall_{};
};

// The program's simple-wall input, made from the envelope variables on first use.
XX_Walls_Class& XX_Walls();
// A new collection from the envelope variables as they are now (after a project is read or a new
// project is set up).
void NewXX_Walls();
void resetXX_Walls();

}  // namespace qn7
