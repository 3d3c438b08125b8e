#pragma once
// The facade-description window FasadeSpec's work without widgets: the list of the descriptions
// of one surface type, the working copy of one description (loaded from, compared with and
// written into the architecture document), its construction parts with their list entries and
// sum, and the questions and checks of its store, save and delete commands. The window
// (gui/dialogs/building/fasade_details.h) shows what these give and hands its typed texts over.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class QN7ArchFile;

inline constexpr Integer kFasadeSpecMaxParts = 255;

// Language texts of the window's questions and list entries.
inline constexpr Integer kFasadeSpecSaveQuestion = 4042;
inline constexpr Integer kFasadeSpecSaveTitle = 4043;
inline constexpr Integer kFasadeSpecRemovePartText = 4048;
inline constexpr Integer kFasadeSpecQuestionEnd = 4049;
inline constexpr Integer kFasadeSpecRemoveTitle = 4050;
inline constexpr Integer kFasadeSpecDeleteText = 4051;
inline constexpr Integer kFasadeSpecDeleteRenamedText = 4052;
inline constexpr Integer kFasadeSpecDeleteStoredAsText = 4053;
inline constexpr Integer kFasadeSpecManyBasePartsText = 4054;
inline constexpr Integer kFasadeSpecCheckTitle = 4055;
inline constexpr Integer kFasadeSpecSharesBelowZeroText = 4056;
inline constexpr Integer kFasadeSpecSharesAboveOneText = 4057;
// A description that already holds kFasadeSpecMaxParts parts takes no more; a document whose
// description list is full takes no more descriptions.
inline constexpr Integer kFasadeSpecPartsFullText = 9230;
inline constexpr Integer kFasadeSpecListFullText = 9231;

// The descriptions of one surface type in number order: list position p shows description
// FasadeNrOfListPos[p]. Every description of the document (numbers 1..999) can be listed.
struct FasadeSpecList {
  std::vector<Integer> FasadeNrOfListPos;
  std::vector<std::string> Names;
  // The list position of description nr, -1 when the list does not hold it.
  int ListPosOfFasadeNr(Integer nr) const;
  // The description at a list position, 0 for a position outside the list.
  Integer FasadeNrAt(int position) const;
};
FasadeSpecList FasadeSpecDescriptions(const QN7ArchFile& document, Integer types);

// The text of a construction's type in the part entries ("Tak", "Vägg", "Bottenplatta",
// "Fönster", "Portar", "Avancerat"); empty for a type without one.
std::string FasadeSpecConstructionTypeText(Integer menuType);
// The text of a description type 0..3 (roof, wall, base slab, advanced) in the captions of the
// add and delete buttons.
std::string FasadeSpecDescriptionTypeText(Integer types);

// The construction list ValLista: the names of constructions 1..ConstructNr, entry p being
// construction p + 1.
std::vector<std::string> FasadeSpecConstructionNames(const QN7ArchFile& document);
// The entry a refill of ValLista selects in a list of `entries`: 0 for a position below 0, entry
// position - 1 while that exists, otherwise the last entry (-1 when the list is empty).
int FasadeSpecValListaSelection(Integer position, int entries);

class FasadeSpecWork {
 public:
  FasadeSpecWork();

  std::string Name;
  Integer ConstructNr = 1;
  // Parts 1..kFasadeSpecMaxParts.
  BoundedArray<Integer> ConstructRef;
  BoundedArray<Integer> ConstructMeasureType;
  BoundedArray<Single> ConstructPart;
  Integer MenuType = 0;
  Integer FormType = 0;
  Single FormFactor = 1.0f;
  Integer TempType = 0;
  Integer TempFromZone = 0;
  Single Temp = 0.0f;

  // Description nr of the document into the copy, and the copy into it.
  void Load(QN7ArchFile& document, Integer nr);
  void Store(QN7ArchFile& document, Integer nr) const;
  // True when description nr holds exactly the copy's values.
  bool SameAs(QN7ArchFile& document, Integer nr) const;

  // The part list's rebuild: the count kept within 1..kFasadeSpecMaxParts, a part without a
  // construction (a number below 1) given construction 1; then one entry per part.
  std::vector<std::string> PartEntries(const QN7ArchFile& document);
  // The list entry of part i.
  std::string PartEntry(const QN7ArchFile& document, Integer i) const;
  // The sum of every part's value, whatever its measure type.
  Single SumOfParts() const;

  // Adds a part of construction valListaPosition + 1; false (nothing added) for no position, a
  // position beyond the construction list, or a full part list (with a message).
  bool AddPart(const QN7ArchFile& document, int valListaPosition, Integer measureType, Single value);
  // Removes part position + 1 after a Yes to the question; the only part stays (the count is
  // raised back to 1). False when nothing was removed.
  bool RemovePart(const QN7ArchFile& document, int position);

  // The text of the warning the store asks before it writes, 0 when none: more than two parts
  // that take the remaining area, then shares below 0, then shares above 1.
  Integer StoreWarning() const;
};

enum class FasadeSpecStored {
  Stored,         // the copy is in the description, the project marked changed
  Declined,       // a store warning was answered Yes: nothing stored
  NothingLoaded,  // no description of the document to store into
};
// Storit: the store warning, when there is one, is asked (Yes/No); Yes stores nothing. Otherwise
// the copy goes into description nr and the project is marked changed.
FasadeSpecStored StoreFasadeSpecWork(QN7ArchFile& document, Integer nr, const FasadeSpecWork& work);

// Appends a description of the surface type with the parts of the last earlier one of that type
// and marks the project changed; its number, or 0 (with a message) when the document's list is
// full.
Integer AddFasadeSpecDescription(QN7ArchFile& document, Integer types);

// The save question before another description is loaded: asked only when description nr differs
// from the copy; Yes stores the copy into it and marks the project changed.
void AskToSaveFasadeSpecWork(QN7ArchFile& document, Integer nr, const FasadeSpecWork& work);

// The delete question for description nr, listed as `listText`; Yes removes it (the document's
// last description stays) and marks the project changed. True when the user answered Yes.
bool DeleteFasadeSpecDescription(QN7ArchFile& document, Integer nr, std::string_view listText);

}  // namespace qn7
