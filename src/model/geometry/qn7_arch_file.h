#pragma once
// The architecture document: the drawn building of a project (building bodies on a site plan,
// construction, facade-data and air-leakage records, height levels, lot and grid settings,
// rights and identity values that travel with templates, twelve description texts), its stored
// form (the architecture block inside project and template files), its set-up
// from the typed-in envelope input and its text report.
//
// The program works on one current document (ProjectArchFile()); the record classes reach it
// directly. Records are shared objects: the document holds one reference per list position, a
// read of an empty position creates and numbers a record there.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

class CubeClass;
class ConstructData;
class FasadeData;
class LeakageData;
class LevelClass;
class GraphResultClass;
class Fasade;

class QN7ArchFile {
 public:
  static constexpr int kCubeMax = 999;       // positions 0..999 (0 is a spare)
  static constexpr int kConstructMax = 999;  // positions 1..999
  static constexpr int kFasadeDataMax = 999; // positions 1..999
  static constexpr int kLeakageMax = 255;    // positions 1..255
  static constexpr int kDescriptionCount = 12;
  static constexpr int kCombiMax = 999;      // positions 1..999

  QN7ArchFile();
  ~QN7ArchFile();
  QN7ArchFile(const QN7ArchFile&) = delete;
  QN7ArchFile& operator=(const QN7ArchFile&) = delete;
  // A copy of every value, list record and the height levels, sharing none of them: a record at
  // two positions is one copied record, and a body's reference to this document refers to the
  // copy.
  std::shared_ptr<QN7ArchFile> Clone() const;
  // Clone's start: the values and the level object of `other`, the lists still empty.
  struct CloneTag {};
  QN7ArchFile(const QN7ArchFile& other, CloneTag);

  // ---- Values, in declaration order --------------------------------------------------------
  std::string MyID = "A1";
  std::string MallName;
  Long kundnr = 0;
  Long UserRights = 1;
  Long ClimateRights = 1;
  Long LockMall = 0;
  Long HvacTypeRights = 0;
  Long HvacTempMaxRights = 0;
  Long HvacTempMinRights = 0;
  Long HvacTempSetRights = 0;
  Long HvacTempF1Rights = 0;
  Long HvacTempF2Rights = 0;
  Long GraphicRights = 0;
  Long Classic = 0;
  Integer Lot_LockData = 0;
  std::string Lot_BackPicture;
  Integer Lot_UseBackPicture = 0;
  Single Lot_Length = 62.0f;
  Single Lot_Width = 100.0f;
  Integer Lot_ShowDirection = 0;
  Single Lot_Direction = 0.0f;
  Single Lot_Grid = 0.1f;
  Single Lot_GridDraw = 10.0f;
  Integer Lot_GridDrawThick = 10;
  std::string FileId;
  Date SubDate;
  std::string SubName;
  std::string SubDescript;
  Integer EditRights = 0;
  std::string Owner;
  std::string Owner1;
  std::string Owner2;
  std::string Owner3;
  Integer CubeNr = 0;

  // The password comes only from a stored block; it is held in the clear in memory and stored
  // scrambled.
  const std::string& Password() const { return password_; }

  // ---- Lists (an index outside a list's positions raises 9 and changes nothing) ------------
  // Reading an empty position creates a record there and sets its MyNr to the position.
  CubeClass& Cube(int i);
  std::shared_ptr<CubeClass> CubeRef(int i);                 // the same, as a shared reference
  void SetCube(int i, std::shared_ptr<CubeClass> body);     // nullptr empties the position
  std::shared_ptr<CubeClass> CubeAt(int i) const;           // no creation: may be empty

  ConstructData& Construct(int i);
  std::shared_ptr<ConstructData> ConstructRef(int i);
  void SetConstruct(int i, std::shared_ptr<ConstructData> record);
  std::shared_ptr<ConstructData> ConstructAt(int i) const;

  qn7::FasadeData& FasadeData(int i);
  std::shared_ptr<qn7::FasadeData> FasadeDataRef(int i);
  void SetFasadeData(int i, std::shared_ptr<qn7::FasadeData> record);
  std::shared_ptr<qn7::FasadeData> FasadeDataAt(int i) const;

  LeakageData& Leakage(int i);
  std::shared_ptr<LeakageData> LeakageRef(int i);
  void SetLeakage(int i, std::shared_ptr<LeakageData> record);
  std::shared_ptr<LeakageData> LeakageAt(int i) const;

  Integer ConstructNr() const { return constructNr_; }
  Integer FasadeDataNr() const { return fasadeDataNr_; }
  Integer LeakageNr() const { return leakageNr_; }
  void SetLeakageNr(Integer n) { leakageNr_ = n; }
  void ConstructNrInternt(Integer n) { constructNr_ = n; }
  void LeakageNrInternt(Integer n) { leakageNr_ = n; }
  void FasadeDataNrInternt(Integer n) { fasadeDataNr_ = n; }

  const std::string& Description(int i) const;   // 0..11
  void SetDescription(int i, std::string text);
  Integer CombiData(int i) const;                // 1..999
  void SetCombiData(int i, Integer value);
  Integer CombiNr() const { return combiNr_; }

  // The height levels (a new object after a release).
  LevelClass& Levels();

  // ---- Storage (the architecture block) ------------------------------------------------------
  // Writes the block when direction in lower case is "save", otherwise reads one. Result 0, or 1
  // when the block read does not begin with the identity "A1" (a message is shown and the
  // document is left as it was). A read that fails (damaged section, value cut by the end of
  // the file) raises the error and leaves the document and the editor's results as they were.
  Integer Fileing(int fileNumber, std::string_view direction, Single version);
  // "Save" (any letter case) turns a password into its 24 scrambled bytes, of which the block
  // stores the first 22; any other direction turns stored bytes (22 or 24) back into the
  // password, without the fill behind it.
  std::string Chiff(std::string_view direction, std::string_view text) const;
  void PutPassword(int fileNumber, std::string_view text) const;  // first 22 characters
  std::string GetPassword(int fileNumber) const;                  // 22 characters

  // ---- Calculations ----------------------------------------------------------------------
  void CalcMyBuilding();
  std::string FasadDesc(Integer n);
  void SetForQN7_Hor(GraphResultClass& result, Integer cubeNr, Single BaseArea, Single HeightValue);
  void Set_Line_Sec(Integer BPartNr, Integer P1Ref, Integer P2Ref, Integer fourth, Integer L1Connected,
                    Integer L2Connected) {}
  void Set_Line_Copy(Integer ToLine, Integer FromLine) {}

  // ---- Set-up from the typed-in envelope input ----------------------------------------------
  Integer NewSet();

  // ---- Text report --------------------------------------------------------------------------
  // Writes the report into lines[0..]; NrSign gets the number of lines. Error 9 when a line
  // falls outside `lines` or a reference outside its list; NrSign is then not set.
  void Printme(Integer& NrSign, std::span<std::string> lines);

  // Exchanges the whole content of two documents (a read into a scratch document is swapped in).
  void SwapContent(QN7ArchFile& other) noexcept;

 private:
  template <class A, class B, class F>
  static void ForEachValue(A& a, B& b, F&& f);
  // Takes the values (not the lists) of another document.
  void CopyValuesFrom(const QN7ArchFile& other);
  Integer WriteBlock(int fileNumber, std::string_view direction);
  // Reads a block into this (scratch) document: 0 up to the end tag, 1 not an architecture
  // block, 2 stopped at the end of the file or at the section bound. Raises on damage.
  Integer ReadBlock(int fileNumber, std::string_view direction, std::shared_ptr<GraphResultClass>& rev);

  std::string password_;
  std::array<std::shared_ptr<CubeClass>, kCubeMax + 1> cube_{};
  std::array<std::shared_ptr<ConstructData>, kConstructMax + 1> construct_{};
  std::array<std::shared_ptr<qn7::FasadeData>, kFasadeDataMax + 1> fasadeData_{};
  std::array<std::shared_ptr<LeakageData>, kLeakageMax + 1> leakage_{};
  Integer constructNr_ = 0;
  Integer fasadeDataNr_ = 0;
  Integer leakageNr_ = 0;
  std::array<std::string, kDescriptionCount> description_{};
  std::array<Integer, kCombiMax + 1> combiData_{};
  Integer combiNr_ = 0;
  std::unique_ptr<LevelClass> levels_;
};

// The current architecture document.
QN7ArchFile& ProjectArchFile();
std::shared_ptr<QN7ArchFile> ProjectArchFilePtr();
// Makes `document` the current one (the old one lives on while something refers to it).
void SetProjectArchFile(std::shared_ptr<QN7ArchFile> document);
// A fresh current document (a reset of the program-wide state).
void ResetProjectArchFile();

}  // namespace qn7
