// The material table editor's OK and Restore on a copy of the shipped Swedish library in a
// scratch material folder: the working copy written back with only the edited fields changed,
// the file written and read back, the layer slots (working and stored) following their materials
// and the project marked changed; a file that cannot be written leaving library, file and slots
// as they were; Restore changing the library in memory only.
#include "dialogs/building/edit_uval_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/envelope/lager_material_typ.h"
#include "model/envelope/material_library.h"
#include "model/envelope/material_table_work.h"
#include "model/input/pv_input.h"
#include "platform/platform_test_folder.h"
#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

constexpr char kLibraryName[] = "Material II [Svenska].QNI";

class EditUvalStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    MaterialLibraryChanged() = false;
    resetMaterial();
    shipped_ = test::ReadFile(fs::path(QN7_DATA_DIR) / "Material_Descript" / kLibraryName);
    ASSERT_FALSE(shipped_.empty());
    test::WriteFile(folder_ / kLibraryName, shipped_);
    ProgramSettings& ps = popt();
    ps.SetAdress(MakeAdress());
    ps.Adress().Material().Dir = folder_.path().string();
    ps.SLANGUAGE = "Svenska";
    ps.Language().SetStrings(1277, "QN7 materialbibliotek: nummer  namn  typ  lambda [W/m K]  tjocklek [mm]");
    ASSERT_TRUE(Read(Material()));
    ASSERT_EQ(Material().NrOfMaterial, 48);
    Pv().Pv_ChangeTime = 0;
  }
  void TearDown() override {
    MaterialLibraryChanged() = false;
    resetMaterial();
    StateTest::TearDown();
  }
  // The library file of the scratch folder read into `lib`.
  bool Read(MaterialLibrary& lib) {
    const int fn = FreeFile();
    Open((folder_ / kLibraryName).string(), OpenMode::Input, fn);
    const bool ok = lib.load2012(fn);
    Close(fn);
    return ok;
  }
  static int Find(const MaterialTableWork& w, const std::string& name) {
    for (int p = 0; p < w.Count(); ++p)
      if (w.Row(p).name == name) return p;
    return -1;
  }
  static Integer FindIn(MaterialLibrary& lib, const std::string& name) {
    for (int p = 0; p < lib.NrOfMaterial; ++p)
      if (lib.Lists(p).Name == name) return static_cast<Integer>(p);
    return -99;
  }
  static void Slot(int k, Integer nr) {
    for (LagerMaterialTyp* s : {&popt().LagerMaterial_T(k), &popt().LagerMaterial(k)}) {
      s->nr = nr;
      s->Exist = true;
      s->Tjocklek = 100;
    }
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::ScratchFolder folder_;
  std::string shipped_;
};

TEST_F(EditUvalStore, OkWritesTheEditedLibraryAndTheSlotsFollowTheirMaterials) {
  // The shipped positions: 4 Tegel massivt, 13 Glasull, 36 Polyetenfolie 0.20 mm, 40 Lera.
  Slot(0, 4);
  Slot(1, 36);
  Slot(2, 40);
  Slot(3, -1);
  MaterialTableWork w;
  w.Load(Material());
  ASSERT_EQ(w.Count(), 48);
  EXPECT_EQ(w.Row(36).thickness, 0);  // 0.2 mm shown as 0
  w.SetValueText(Find(w, "Glasull"), "0,036");
  w.Sort();
  ASSERT_TRUE(w.Remove(Find(w, "Lera")));
  std::string why;
  ASSERT_TRUE(StoreMaterialTable(w, why)) << why;
  EXPECT_TRUE(MaterialLibraryChanged());
  // The stored list goes with the project: re-pointed, the project is changed.
  EXPECT_NE(Pv().Pv_ChangeTime, 0);

  MaterialLibrary back;
  ASSERT_TRUE(Read(back));
  EXPECT_EQ(back.NrOfMaterial, 47);
  EXPECT_EQ(FindIn(back, "Lera"), -99);
  for (int p = 0; p + 1 < back.NrOfMaterial; ++p)
    EXPECT_FALSE(MaterialNameBefore(back.Lists(p + 1).Name, back.Lists(p).Name)) << p;
  // Not edited: 0.2 mm and its colours stay; edited: the conductivity alone.
  const MaterialSpec& foil = back.Lists(FindIn(back, "Polyetenfolie"));
  EXPECT_EQ(foil.Thickness, 0.2f);
  EXPECT_EQ(foil.BaseColor, 15128749);
  const MaterialSpec& wool = back.Lists(FindIn(back, "Glasull"));
  EXPECT_EQ(wool.Lambda, 0.036f);
  EXPECT_EQ(wool.Thickness, 145.0f);
  EXPECT_EQ(wool.Pattern, 5);
  const MaterialSpec& gap = back.Lists(FindIn(back, "Luftspalt 25 mm oventilerad R 0,18"));
  EXPECT_EQ(gap.Types, 2);
  EXPECT_EQ(gap.Lambda, 0.18f);
  // The line of the foil as the file has it.
  const std::string text = Cp1252ToUtf8(test::ReadFile(folder_ / kLibraryName));
  EXPECT_NE(text.find("\tPolyetenfolie\t0\t0.3300\t0.20\t15128749\t0\t0\r\n"), std::string::npos);
  // Memory is what the file holds.
  EXPECT_EQ(Material().NrOfMaterial, 47);
  EXPECT_EQ(Material().Lists(FindIn(back, "Glasull")).Lambda, 0.036f);

  // Both lists follow: brick and foil where they went, clay's slot cleared, the gap untouched.
  for (bool working : {true, false}) {
    SCOPED_TRACE(working ? "working list" : "stored list");
    const auto slot = [working](int k) { return working ? popt().LagerMaterial_T(k) : popt().LagerMaterial(k); };
    EXPECT_EQ(back.Lists(slot(0).nr).Name, "Tegel massivt");
    EXPECT_EQ(back.Lists(slot(1).nr).Name, "Polyetenfolie");
    EXPECT_FALSE(slot(2).Exist);
    EXPECT_EQ(slot(2).nr, 0);
    EXPECT_EQ(slot(3).nr, -1);
    EXPECT_TRUE(slot(3).Exist);
    EXPECT_EQ(slot(0).Tjocklek, 100.0f);
  }

  // A second OK gives the same file and the same slots.
  const std::string first = test::ReadFile(folder_ / kLibraryName);
  const Integer brick = popt().LagerMaterial_T(0).nr;
  ASSERT_TRUE(StoreMaterialTable(w, why)) << why;
  EXPECT_EQ(test::ReadFile(folder_ / kLibraryName), first);
  EXPECT_EQ(popt().LagerMaterial_T(0).nr, brick);
}

TEST_F(EditUvalStore, OkWithoutEditsWritesTheLibraryBackAsItWas) {
  MaterialTableWork w;
  w.Load(Material());
  std::string why;
  ASSERT_TRUE(StoreMaterialTable(w, why)) << why;
  EXPECT_EQ(test::ReadFile(folder_ / kLibraryName), shipped_);
  // Nothing moved: the project is as it was.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(EditUvalStore, AFileThatCannotBeWrittenLeavesLibraryFileAndSlotsAsTheyWere) {
  Slot(0, 40);
  MaterialTableWork w;
  w.Load(Material());
  w.Sort();
  ASSERT_TRUE(w.Remove(Find(w, "Lera")));
  // A folder in the file's place: nobody can replace it by a file.
  const fs::path elsewhere = folder_ / "elsewhere";
  fs::create_directory(elsewhere);
  fs::create_directory(elsewhere / kLibraryName);
  test::WriteFile(elsewhere / kLibraryName / "inne.txt", "kvar");
  popt().Adress().Material().Dir = elsewhere.string();
  std::string why;
  EXPECT_FALSE(StoreMaterialTable(w, why));
  EXPECT_NE(why.find("Material II"), std::string::npos) << why;
  EXPECT_FALSE(MaterialLibraryChanged());
  EXPECT_EQ(Material().NrOfMaterial, 48);
  EXPECT_EQ(Material().Lists(40).Name, "Lera");
  EXPECT_EQ(Material().Lists(0).Name, "Betong 2300 kg/m3");
  EXPECT_EQ(popt().LagerMaterial_T(0).nr, 40);
  EXPECT_TRUE(popt().LagerMaterial_T(0).Exist);
  EXPECT_EQ(popt().LagerMaterial(0).nr, 40);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(test::ReadFile(elsewhere / kLibraryName / "inne.txt"), "kvar");
  // The missing folder likewise; the copy in the first folder was never touched.
  popt().Adress().Material().Dir = (folder_ / "saknas").string();
  EXPECT_FALSE(StoreMaterialTable(w, why));
  EXPECT_EQ(test::ReadFile(folder_ / kLibraryName), shipped_);
}

TEST_F(EditUvalStore, RestorePutsTheBuiltInMaterialsInMemoryOnly) {
  Language& texts = popt().Language();
  texts.SetStrings(675, "Luftspalt");
  for (int n = 1361; n <= 1399; ++n) texts.SetStrings(static_cast<Integer>(n), "Inbyggt " + std::to_string(n));
  MaterialTableWork w;
  w.Load(Material());
  w.SetName(0, "Ändrad");
  RestoreMaterialTable(w);
  EXPECT_EQ(Material().NrOfMaterial, MaterialLibrary::kBuiltInCount);
  EXPECT_EQ(w.Count(), MaterialLibrary::kBuiltInCount);
  EXPECT_EQ(w.Row(0).name, "Inbyggt 1361");
  EXPECT_FALSE(w.Row(0).nameEdited);
  EXPECT_FALSE(MaterialLibraryChanged());
  EXPECT_EQ(test::ReadFile(folder_ / kLibraryName), shipped_);
}

}  // namespace
}  // namespace qn7
