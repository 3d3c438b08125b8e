// The set-up of the architecture document from the typed-in envelope input: one rectangular body
// sized from the wall and floor areas, roof and ground-slab records, two or four wall records,
// the roof, slab, wall and window constructions and one air-leakage record.
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/heaviness_class.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string Text(int n) { return popt().Language().Strings(static_cast<Integer>(n)); }

// A selector value the input dialogs produce: one value for all, per pair, per direction.
bool IsSelector(double v) { return v == 1 || v == 2 || v == 4; }

}  // namespace

// Fills a copy of the document and swaps it in, then calculates the building. Facade records are
// numbered 1 for the roof, 2 for the slab and 3 onwards for the walls; constructions run roof,
// slab, walls, windows. The plan steps and the Ps mark are set directly, outside the copy. The
// result is 0 even when the calculation fails.
Integer QN7ArchFile::NewSet() {
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  PlanModel& plan = Graph_Menu();
  plan.Udx = 0.1f;
  plan.Udy = 0.1f;
  Ps().Ps_ArchSetMade = 1;

  // Built aside and taken over at the end, so that input that cannot be drawn (a wall or floor
  // area of 0) leaves the document as it was.
  auto built = std::make_unique<QN7ArchFile>();
  // Starts from the present values, so that what is not set below keeps what the copy brought
  // along.
  built->CopyValuesFrom(*this);
  QN7ArchFile& doc = *built;
  doc.UserRights = 1;
  doc.EditRights = 1;
  doc.Lot_Length = 62.0f;
  doc.Lot_Width = 100.0f;
  doc.Lot_Direction = 0.0f;

  // Puts a fresh record at place k, so nothing of an earlier record there carries over. MyNr must
  // equal the place. The document's count is not touched here; it is set once the number of wall
  // records is known.
  auto newFacade = [&doc](int k) -> qn7::FasadeData& {
    auto record = std::make_shared<qn7::FasadeData>();
    record->MyNr = static_cast<Integer>(k);
    doc.SetFasadeData(k, record);
    return *record;
  };
  // Works like newFacade for the constructions. The count follows after the walls and again after
  // the windows.
  auto newConstruct = [&doc](int p) -> ConstructData& {
    auto record = std::make_shared<ConstructData>();
    record->MyNr = static_cast<Integer>(p);
    doc.SetConstruct(p, record);
    return *record;
  };

  // Roof.
  {
    qn7::FasadeData& roof = newFacade(1);
    roof.Name = Text(4037);
    roof.MenuType = 0;
    roof.ConstructRef(1) = 1;
    // One slot with part 1 gives the whole surface to construction 1.
    roof.ConstructPart(1) = 1.0f;
    ConstructData& c = newConstruct(1);
    c.MenuType = 0;
    c.Uval = bv.Bv_Roof.at(2);
    c.Name = Text(4087);
  }
  // Ground slab.
  {
    qn7::FasadeData& slab = newFacade(2);
    slab.Name = Text(4039);
    slab.MenuType = 2;
    slab.Temp = bv.Bv_Base.at(3);
    // Type 2 is the one for which the report prints Temp as a value in °C.
    slab.TempType = 2;
    slab.ConstructRef(1) = 2;
    slab.ConstructPart(1) = 1.0f;
    ConstructData& c = newConstruct(2);
    c.MenuType = 2;
    c.Uval = bv.Bv_Base.at(2);
    c.Name = Text(4088);
  }

  // Wall constructions: one, one per pair of facing directions, or one per direction.
  std::array<Integer, 4> W{};
  // W and V hold the wall and the window construction number for directions 0 to 3. They stay 0
  // where the selector makes no construction.
  std::array<Integer, 4> V{};
  const Integer w = bl.Bl_Wall.at(2);
  // Builds wall construction p from row s of the wall input: column 2 is the U-value, and column 1
  // is turned into a heaviness class.
  auto wallConstruct = [&](int p, int s, std::string name) {
    ConstructData& c = newConstruct(p);
    c.MenuType = 1;
    c.Uval = bv.Bv_Wall.at(s, 2);
    c.heavyness = HeavinessClassOf(bv.Bv_Wall.at(s, 1));
    c.Name = std::move(name);
  };
  // Any other selector makes no wall construction.
  Integer C = 2;
  // C is the highest construction number in use, 2 after roof and slab. The window constructions
  // are numbered on from it, so each branch must leave it at its last wall.
  if (w == 1) {
    wallConstruct(3, 0, Text(4091));
    C = 3;
    W = {3, 3, 3, 3};
  } else if (w == 2) {
    wallConstruct(3, 0, Text(4091) + " Nr1");
    wallConstruct(4, 1, Text(4091) + " Nr2");
    C = 4;
    // Directions 0 and 3 share construction 3, directions 1 and 2 share construction 4. The sizing
    // of the body below pairs the areas the same way.
    W = {3, 4, 4, 3};
  } else if (w == 4) {
    for (int j = 0; j <= 3; ++j) wallConstruct(3 + j, j, Text(4091) + " Nr" + CStr(static_cast<Integer>(j + 1)));
    C = 6;
    W = {3, 4, 5, 6};
  }
  // This count stands when no window construction follows.
  doc.ConstructNrInternt(C);

  // Window constructions.
  const Single n = MaxSingle(bl.Bl_Window.at(1), bl.Bl_Window.at(2));
  const Integer internalShades = CInt(static_cast<double>(Lv().Lv_InternalShade));
  // The rows are chosen apart: u for the U-value, g for glass share, solar factor and shading, a +
  // 1 for the shading parameters. The glass share comes in percent, so 70 is stored as 0.7.
  auto windowConstruct = [&](int p, std::string name, int u, int g, int a) {
    ConstructData& c = newConstruct(p);
    c.MenuType = 3;
    c.heavyness = 0;
    c.InternalShades = internalShades;
    c.Name = std::move(name);
    c.Uval = bv.Bv_Window.at(u, 2);
    c.GlasPart = bv.Bv_Window.at(g, 3) / 100.0f;
    c.SolarFactor = bv.Bv_Window.at(g, 1);
    c.Shades = bl.Bl_Avskuggning.at(g);
    c.solarParDir1 = bv.Bv_ShadeFaktorDir.at(a + 1, 0);
    c.solarParDir2 = bv.Bv_ShadeFaktorDir.at(a + 1, 1);
    c.solarParDiff1 = bv.Bv_ShadeFaktorDiff.at(a + 1, 0);
    c.solarParDiff2 = bv.Bv_ShadeFaktorDiff.at(a + 1, 1);
    c.solarParTemp1 = bv.Bv_ShadeOnTemp.at(a + 1, 0);
    c.solarParTemp2 = bv.Bv_ShadeOnTemp.at(a + 1, 1);
  };
  // The larger of the two window selectors decides the number of constructions, so the finer of
  // the two divisions is kept.
  if (n == 1) {
    windowConstruct(C + 1, Text(4092), 0, 1, 0);
    V = {static_cast<Integer>(C + 1), static_cast<Integer>(C + 1), static_cast<Integer>(C + 1),
         static_cast<Integer>(C + 1)};
    doc.ConstructNrInternt(static_cast<Integer>(C + 1));
  } else if (n == 2) {
    windowConstruct(C + 1, Text(4092) + " Nr1", 0, 0, 0);
    windowConstruct(C + 2, Text(4092) + " Nr2", 1, 1, 1);
    // With C = 4 the windows become constructions 5 and 6 and V is 5, 6, 6, 5, the same pairing as
    // for the walls.
    V = {static_cast<Integer>(C + 1), static_cast<Integer>(C + 2), static_cast<Integer>(C + 2),
         static_cast<Integer>(C + 1)};
    doc.ConstructNrInternt(static_cast<Integer>(C + 2));
  } else if (n == 4) {
    for (int j = 0; j <= 3; ++j) {
      windowConstruct(C + 1 + j, Text(4092) + " Nr" + CStr(static_cast<Integer>(j + 1)), j, j, j);
      // With C = 6 the directions get constructions 7 to 10, and the count becomes 10.
      V[static_cast<std::size_t>(j)] = static_cast<Integer>(C + 1 + j);
    }
    doc.ConstructNrInternt(static_cast<Integer>(C + 4));
  }

  // Wall records: one per direction when any value is given per direction (four wall U-values
  // need four records to be told apart), else one per pair of facing directions.
  const bool four = bl.Bl_Wall.at(0) == 4 || bl.Bl_Window.at(0) == 4 || bl.Bl_Window.at(1) == 4 ||
                    bl.Bl_Window.at(2) == 4 || w == 4;
  // A slot is made only where a construction exists; otherwise its reference would be 0.
  const bool wallSlot = IsSelector(w);
  const bool windowSlot = IsSelector(n);
  const int records = four ? 4 : 2;
  // With two records, directions 0 and 1 stand for their pairs, and W and V give both
  // constructions of a paired input through these two entries.
  for (int d = 0; d < records; ++d) {
    const int k = 3 + d;
    qn7::FasadeData& record = newFacade(k);
    record.Name = "Wall Nr" + CStr(static_cast<Integer>(k));
    record.MenuType = 1;
    const double Aw = bv.Bv_Wall.at(d, 0);
    const double Ag = bv.Bv_Window.at(d, 0);
    // The slots that exist, in order: the opaque wall, then the windows.
    Integer slot = 0;
    if (wallSlot) {
      ++slot;
      record.ConstructRef(slot) = W[static_cast<std::size_t>(d)];
      record.ConstructMeasureType(slot) = 1;
      // The wall area includes the windows: 100 of wall with 20 of window gives part 0.8 here and
      // 0.2 in the window slot. A wall area of 0 raises before the document is changed.
      record.ConstructPart(slot) = static_cast<Single>(DivideZeroDivisorError11(Aw - Ag, Aw));
    }
    if (windowSlot) {
      ++slot;
      record.ConstructRef(slot) = V[static_cast<std::size_t>(d)];
      record.ConstructMeasureType(slot) = 1;
      record.ConstructPart(slot) = static_cast<Single>(DivideZeroDivisorError11(Ag, Aw));
    }
    // Without slots the record keeps its own default count.
    if (slot > 0) record.ConstructNr = slot;
  }
  // Roof and slab plus the walls: 4 or 6 records.
  doc.FasadeDataNrInternt(static_cast<Integer>(2 + records));

  // Air leakage.
  {
    // New constructions have LeakageRef 0, which means leakage record 1, so they refer to this one
    // without being told.
    auto leak = std::make_shared<LeakageData>();
    leak->Data1 = bv.Bv_Leaking;
    leak->Data2 = bv.Bv_Leaking2;
    doc.SetLeakage(1, leak);
    doc.LeakageNrInternt(1);
  }

  // The body.
  doc.CubeNr = 1;
  auto body = std::make_shared<CubeClass>();
  body->MyNr = 1;
  body->Name = Text(4093) + " 1";
  doc.SetCube(1, body);
  const Integer areaSelector = bl.Bl_Wall.at(0);
  // With another selector or no positive floor value the body keeps its default measures.
  if (IsSelector(areaSelector) && bv.Bv_Floor.at(3) > 0) {
    const double A0 = bv.Bv_Wall.at(0, 0), A1 = bv.Bv_Wall.at(1, 0), A2 = bv.Bv_Wall.at(2, 0),
                 A3 = bv.Bv_Wall.at(3, 0);
    const double F = bv.Bv_Floor.at(0);
    if (areaSelector == 1) {
      // For a square body wall area is height times side and floor area is side squared, so the
      // height is the root of A0² / F. A0 = 25 and F = 100 give height 2.5 and side 10.
      body->Height = static_cast<Single>(std::sqrt(DivideZeroDivisorError11(A0 * A0, F)));
      body->XL = static_cast<Single>(DivideZeroDivisorError11(A0, body->Height));
      body->YL = body->XL;
      body->Xo = body->XL;
      body->Yo = body->XL;
    } else if (areaSelector == 2) {
      // A0 · A1 / F leaves the height squared. A0 = 30, A1 = 20 and F = 96 give 6.25, so height
      // 2.5, XL 12 and YL 8, and 12 · 8 is the floor again.
      body->Height = static_cast<Single>(std::sqrt(DivideZeroDivisorError11(A1 * A0, F)));
      body->XL = static_cast<Single>(DivideZeroDivisorError11(A0, body->Height));
      body->YL = static_cast<Single>(DivideZeroDivisorError11(A1, body->Height));
      body->Xo = body->XL;
      body->Yo = body->YL;
    } else {
      // Facing walls may differ in area, so the mean of each pair is used; the 4 comes from the
      // two halves. XL follows from directions 0 and 3, YL from 1 and 2.
      body->Height = static_cast<Single>(std::sqrt(DivideZeroDivisorError11((A2 + A1) * (A3 + A0) / 4, F)));
      body->XL = static_cast<Single>(DivideZeroDivisorError11(A3 + A0, body->Height) / 2);
      body->YL = static_cast<Single>(DivideZeroDivisorError11(A2 + A1, body->Height) / 2);
      body->Xo = body->XL;
      body->Yo = body->YL;
    }
  }

  // Descriptions.
  static constexpr std::array<int, 7> kPositions = {9, 7, 1, 3, 2, 4, 0};
  for (std::size_t i = 0; i < kPositions.size(); ++i) {
    // The list gives the place for each text in turn: text 4103 goes to place 9, and text 4109 to
    // place 0.
    doc.SetDescription(kPositions[i], Text(4103 + static_cast<int>(i)));
  }

  // From here on this document holds the new content. All input that can raise has to be read
  // before this step.
  SwapContent(doc);
  try {
    CalcMyBuilding();
  } catch (const RuntimeError&) {
    // A failed calculation is only reported; the new drawing stays in place.
    MsgBox(Text(4110), vbOKOnly);
  }
  return 0;
}

}  // namespace qn7
