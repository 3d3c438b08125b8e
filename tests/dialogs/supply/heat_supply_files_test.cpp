// The menu "Arkiv" of the heat supply dialog: the questions and file dialogs of its four
// commands, files that begin with the stamp, bit-exact round trips, a hand-made set of known
// bytes, an older set that gets the two default zones, and files the readers refuse, which leave
// the working copy and the edit copy as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/supply/heat_supply_data_fixture.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/supply_record_bytes.h"
#include "platform/dialogs.h"
#include "settings/adress.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

constexpr char kFilesStamp[] = "\xE9\x13\x03\x00";  // 201705, little-endian

class HeatSupplyFilesTest : public test::HeatSupplyDataTest {
 protected:
  void SetUp() override {
    HeatSupplyDataTest::SetUp();
    popt().FileVersion = kSupplyFileVersion;
  }
  std::filesystem::path File(const char* name) const { return folder / name; }
  // The command's file dialogs answered with the file (or Cancel for an empty path).
  void SaveAs(const std::filesystem::path& file) {
    if (file.empty())
      dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
    else
      dialogs.QueueSave(file);
  }
  void LoadFrom(const std::filesystem::path& file) { dialogs.QueueOpen(file); }
  Primärenergi& Work() { return *dialog->WorkSystem; }

  test::ScratchFolder folder;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
};

TEST_F(HeatSupplyFilesTest, SavingWritesTheStampBeforeTheRecordWithTheCommandsOwnDialog) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  SaveAs(File("a.huu"));
  Click("MNUFile_SaveUnit");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);  // nothing was pending
  const std::string unit = test::ReadFile(File("a.huu"));
  EXPECT_EQ(unit.substr(0, 4), std::string(kFilesStamp, 4));
  SaveAs(File("a.hsu"));
  Click("MNUFile_SaveUnits");
  const std::string set = test::ReadFile(File("a.hsu"));
  EXPECT_EQ(set.substr(0, 8), std::string(kFilesStamp, 4) + std::string(kFilesStamp, 4));

  ASSERT_EQ(dialogs.Records().size(), 2u);
  const FileDialogRequest& r = dialogs.Records()[0].file;
  EXPECT_EQ(r.title, "Spara enhet");
  EXPECT_EQ(r.filter, "Värmeenheter (*.huu;*.hsu)|*.huu;*.hsu|Alla filer (*.*)|*.*");
  EXPECT_EQ(r.fileName, "*.huu");
  EXPECT_EQ(r.defaultExt, "huu");
  EXPECT_EQ(r.flags, 6);  // ask before overwriting, no read-only box
  EXPECT_EQ(r.initialFolder, std::filesystem::path());
  EXPECT_EQ(dialogs.Records()[1].file.fileName, "*.hsu");
  EXPECT_EQ((std::filesystem::path(popt().Adress().Project().Dir) / "").lexically_normal(),
            (folder.path() / "").lexically_normal());
}

TEST_F(HeatSupplyFilesTest, AUnitAndASetComeBackBitForBit) {
  Open(HeatSupplyRole::EnergiTillforsel);
  Work().Unit(1).Name = "Bergvärme";
  Work().Unit(1).LimitedPower = 7.5f;
  Work().Unit(2).Name = "Elpanna";
  Work().ZoneNrOf = 1;
  Work().ZoneName(1) = "Plan 1";
  Edit().CopyOf(Work().Unit(1));
  form->At("NrOfUnits").text = "2";
  SaveAs(File("a.huu"));
  Click("MNUFile_SaveUnit");
  SaveAs(File("a.hsu"));
  Click("MNUFile_SaveUnits");

  // The unit into place 2: its place in the order stays, the edit copy follows it.
  dialog->SelectedUnitNr = 2;
  const auto place2 = Work().UnitPtr(2);
  boxes.QueueAnswer(vbYes);
  LoadFrom(File("a.huu"));
  Click("MNUFile_LoadUnit");
  ASSERT_EQ(boxes.Prompts(), std::vector<std::string>{"Vill du ersätta enhet nr 2 med data från en fil?"});
  EXPECT_EQ(boxes.Records()[0].title, "Hämta enhet");
  EXPECT_EQ(Work().UnitPtr(2), place2);
  EXPECT_EQ(Work().Unit(2).Name, "Bergvärme");
  EXPECT_EQ(Edit().Name, "Bergvärme");
  EXPECT_EQ(dialog->EditUnitNr, 2);
  SaveAs(File("b.huu"));
  Click("MNUFile_SaveUnit");
  EXPECT_EQ(test::ReadFile(File("b.huu")), test::ReadFile(File("a.huu")));

  // The set over a working copy of three other units.
  Open(HeatSupplyRole::EnergiTillforsel);
  boxes.QueueAnswer(vbYes);
  LoadFrom(File("a.hsu"));
  Click("MNUFile_LoadUnits");
  EXPECT_EQ(Work().UnitNr, 2);
  EXPECT_EQ(Work().ZoneName(1), "Plan 1");
  // The same number of units as before: the list holds the loaded names and the last is shown.
  ASSERT_EQ(form->ListCount("SelectSystem"), 2);
  EXPECT_EQ(form->List("SelectSystem", 0), "Bergvärme");
  EXPECT_EQ(form->List("SelectSystem", 1), "Elpanna");
  EXPECT_EQ(dialog->SelectedUnitNr, 2);
  EXPECT_EQ(Edit().Name, "Elpanna");
  // No new-unit panel comes up after the load.
  EXPECT_FALSE(Shown("SelectANewUnitPic"));
  SaveAs(File("b.hsu"));
  Click("MNUFile_SaveUnits");
  EXPECT_EQ(test::ReadFile(File("b.hsu")), test::ReadFile(File("a.hsu")));
}

TEST_F(HeatSupplyFilesTest, AHandMadeSetOfKnownBytesIsTakenWholeAndShown) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  PrimärEnergiUnits hand;
  hand.Name = "Hand";
  hand.Connect = 123;
  ASSERT_TRUE(SaveUnitFile(File("hand.huu"), hand));
  const std::string unitRecord = test::ReadFile(File("hand.huu")).substr(4);
  test::SupplyBytes b;
  b.I32(201705).I32(201705).I16(4).I16(1).I16(1).Raw(unitRecord).I32(201705).I16(1).I16(1).Text("Plan 1");
  b.F32(10.0f).I16(1).F32(20.0f).I16(0).F32(30.0f).I16(1);
  test::WriteFile(File("hand.hsu"), b.str() + "old tail never read");
  form->At("NrOfUnits").text = "2";

  dialog->EditsPending = true;
  boxes.QueueAnswer(vbYes);
  LoadFrom(File("hand.hsu"));
  Click("MNUFile_LoadUnits");
  Primärenergi& w = Work();
  EXPECT_EQ(w.MaxType, 4);
  EXPECT_EQ(w.UnitNr, 1);
  EXPECT_EQ(w.NrOfUnits, 1);
  EXPECT_EQ(w.Advanced, 1);
  EXPECT_EQ(w.Unit(1).Name, "Hand");
  EXPECT_EQ(w.Unit(1).Connect, 123);
  EXPECT_FALSE(w.HasUnit(2));
  EXPECT_EQ(w.UseZone, 1);
  EXPECT_EQ(w.ZoneNrOf, 1);
  EXPECT_EQ(w.ZoneName(1), "Plan 1");
  EXPECT_EQ(w.ZoneSize(1, 1), 10.0f);
  EXPECT_EQ(w.ZoneSize(1, 3), 30.0f);
  EXPECT_EQ(w.ZoneCrossValue(1, 1, 1), 1);
  EXPECT_EQ(w.ZoneCrossValue(1, 2, 1), 0);
  // The list holds exactly the loaded names and stands at the last unit, which is shown.
  ASSERT_EQ(form->ListCount("SelectSystem"), 1);
  EXPECT_EQ(form->List("SelectSystem", 0), "Hand");
  EXPECT_EQ(form->ListIndex("SelectSystem"), 0);
  EXPECT_EQ(form->Text("NrOfUnits"), "1");
  EXPECT_EQ(dialog->FocusName, "X");
  EXPECT_EQ(dialog->SelectedUnitNr, 1);
  EXPECT_EQ(Edit().Name, "Hand");
  // The edits of the replaced set are dropped, not stored into the loaded one.
  EXPECT_FALSE(dialog->EditsPending);
}

TEST_F(HeatSupplyFilesTest, ASetWrittenBeforeZonesGetsTwoDefaultZones) {
  Open(HeatSupplyRole::EnergiTillforsel);
  Primärenergi old;
  for (Integer u = 1; u <= 2; ++u) {
    old.SetUnit(u, std::make_shared<PrimärEnergiUnits>());
    PrimärEnergiUnits& unit = old.Unit(u);
    unit.Name = "Gammal " + std::to_string(u);
    // Marked so that their bytes can be found below.
    for (int m = 1; m <= 12; ++m) {
      unit.Price.Taxa_man.MaxEffekt(m) = 1000.0f * static_cast<Single>(u) + static_cast<Single>(m);
      unit.Fuel.PriceA.Taxa_man.MaxEffekt(m) = 5000.0f * static_cast<Single>(u) + static_cast<Single>(m);
    }
  }
  old.UnitNr = 2;
  old.UseZone = 1;
  old.ZoneNrOf = 3;
  // A 201620 file has every unit item the writer writes, but no manual tariff in its prices and
  // no zone part (the zones written below are bytes behind the record).
  std::string record;
  {
    test::OpenBinaryFile file(File("record.bin"));
    Long version = 201620;
    old.FileIt(file.number(), "Save", 201620.0f, version);
    record = file.Bytes();
  }
  for (Integer u = 1; u <= 2; ++u) {
    for (const PriceAdvanced* price : {&old.Unit(u).Price, &old.Unit(u).Fuel.PriceA}) {
      test::OpenBinaryFile file(File("manual.bin"));
      price->Taxa_man.StoreBin(file.number());
      const std::string manual = file.Bytes();
      const std::size_t at = record.find(manual);
      if (at != std::string::npos) record.erase(at, manual.size());
    }
  }
  test::WriteFile(File("old.hsu"), test::SupplyBytes().I32(201620).str() + record);
  Work().ZoneNrOf = 4;
  boxes.QueueAnswer(vbYes);
  LoadFrom(File("old.hsu"));
  Click("MNUFile_LoadUnits");
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Vill du ersätta enhet nr 1 med data från en fil?"});
  EXPECT_EQ(Work().Unit(2).Name, "Gammal 2");
  EXPECT_EQ(Work().UseZone, 0);
  EXPECT_EQ(Work().ZoneNrOf, 2);
  EXPECT_EQ(Work().ZoneName(1), "zon 1");
  EXPECT_EQ(Work().ZoneName(2), "zon 2");
  EXPECT_EQ(Work().ZoneSize(2, 3), 0.0f);
  EXPECT_EQ(form->List("SelectSystem", 1), "Gammal 2");
  EXPECT_EQ(Edit().Name, "Gammal 2");
}

TEST_F(HeatSupplyFilesTest, AFileTheReadersRefuseLeavesTheDialogAsItWas) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  Work().Unit(1).Name = "Kvar";
  Edit().Name = "Redigerad";
  form->SetText("NrOfUnits", "2");
  SaveAs(File("good.huu"));
  Click("MNUFile_SaveUnit");
  SaveAs(File("good.hsu"));
  Click("MNUFile_SaveUnits");
  Work().Unit(1).Name = "Kvar";
  Edit().Name = "Redigerad";
  const std::string unit = test::ReadFile(File("good.huu"));
  std::string set = test::ReadFile(File("good.hsu"));
  std::string noUnits = set;
  noUnits.replace(10, 2, std::string("\0\0", 2));
  std::string tooMany = set;
  tooMany.replace(10, 2, test::SupplyBytes().I16(26).str());
  struct Case {
    const char* what;
    const char* command;
    std::string bytes;
  } cases[] = {
      {"unit stamp", "MNUFile_LoadUnit", test::SupplyBytes().I32(12345).str() + unit.substr(4)},
      {"cut unit", "MNUFile_LoadUnit", unit.substr(0, unit.size() / 2)},
      {"set stamp", "MNUFile_LoadUnits", test::SupplyBytes().I32(300001).str() + set.substr(4)},
      {"no units", "MNUFile_LoadUnits", noUnits},
      {"26 units", "MNUFile_LoadUnits", tooMany},
      {"cut set", "MNUFile_LoadUnits", set.substr(0, set.size() - 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(File("bad.bin"), c.bytes);
    boxes.Clear();
    boxes.QueueAnswer(vbYes);
    LoadFrom(File("bad.bin"));
    Click(c.command);
    ASSERT_EQ(boxes.MsgBoxCount(), 2u);
    EXPECT_EQ(boxes.Prompts()[1].rfind("Filen kan inte läsas: ", 0), 0u);
    EXPECT_EQ(Work().UnitNr, 2);
    EXPECT_EQ(Work().Unit(1).Name, "Kvar");
    EXPECT_EQ(Edit().Name, "Redigerad");
    EXPECT_EQ(form->ListCount("SelectSystem"), 2);
  }
}

TEST_F(HeatSupplyFilesTest, PendingEditsAreStoredOrKeptBeforeSaving) {
  Open(HeatSupplyRole::EnergiTillforsel);
  Edit().Name = "Ny";
  dialog->EditsPending = true;
  // No: nothing stored, nothing written, no file dialog.
  boxes.QueueAnswer(vbNo);
  Click("MNUFile_SaveUnit");
  ASSERT_EQ(boxes.Prompts(),
            std::vector<std::string>{
                "Du har ändrat i enhet nr 1 men inte lagrat ändringarna. Vill du lagra dem?"});
  EXPECT_EQ(boxes.Records()[0].title, "Spara enhet");
  EXPECT_TRUE(dialogs.Records().empty());
  EXPECT_TRUE(dialog->EditsPending);
  EXPECT_EQ(Work().Unit(1).Name, "Enhet 1");
  // Yes, then Cancel in the file dialog: the edits stay stored, no file is made.
  boxes.QueueAnswer(vbYes);
  SaveAs({});
  Click("MNUFile_SaveUnits");
  EXPECT_EQ(Work().Unit(1).Name, "Ny");
  EXPECT_FALSE(dialog->EditsPending);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  // No to the load question ends the command before its dialog.
  boxes.QueueAnswer(vbNo);
  Click("MNUFile_LoadUnits");
  EXPECT_EQ(dialogs.Records().size(), 1u);
}

TEST_F(HeatSupplyFilesTest, TheSetsCountsFollowTheUnitCountBoxOnlyWhenItNamesHeldUnits) {
  Open(HeatSupplyRole::EnergiTillforsel);
  // The box is written without its Change: the count box's own handling would rebuild the set.
  form->At("NrOfUnits").text = "1";
  SaveAs(File("one.hsu"));
  Click("MNUFile_SaveUnits");
  EXPECT_EQ(Work().UnitNr, 1);
  EXPECT_EQ(Work().NrOfUnits, 1);
  EXPECT_EQ(test::I16At(test::ReadFile(File("one.hsu")), 10), 1);
  // Three names a place the set does not hold: the counts stay and the set is written.
  Work().UnitNr = 2;
  Work().NrOfUnits = 2;
  form->At("NrOfUnits").text = "3";
  SaveAs(File("two.hsu"));
  Click("MNUFile_SaveUnits");
  EXPECT_EQ(Work().UnitNr, 2);
  EXPECT_EQ(test::I16At(test::ReadFile(File("two.hsu")), 10), 2);
}

}  // namespace
}  // namespace qn7
