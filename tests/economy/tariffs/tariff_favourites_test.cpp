// The fifteen favourite tariffs shared by both tariffs: adding, removing, closing gaps without
// listing a favourite twice, the menus they fill, and missing or damaged favourites.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/tariffs/tariff_favourites.h"
#include "economy/tariffs/tariff_text_file.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "support/file_bytes.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {
namespace fs = std::filesystem;

// Runs the favourites functions against real files, a form with menu controls and scripted message
// boxes. Put writes favourites straight to disk, DrawFavorits renumbers them and fills the menu,
// and Numbers and Menu then read the result back from the files and from the form. The tariff
// object carries the count of the last listing, so a test can compare it with both. The favourites
// folder is the state that outlives a test, which is why it is emptied before and after each one.
class TariffFavouritesTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    fs::remove_all(FavoritesFolder());
    fs::create_directories(FavoritesFolder());
    form_.Add("Mnu_AddToFav", "Menu");
    form_.Add("Mnu_DelFromFav", "Menu");
    // Sixteen entries: index 0 is the built-in "Standard" and 1 to 15 match the favourites' file
    // numbers.
    for (int k = 0; k <= 15; ++k) form_.Add("Mnu_Fav", "Menu", k);
  }
  void TearDown() override {
    fs::remove_all(FavoritesFolder());
    test::StateTest::TearDown();
  }
  // A favourite file written by hand under number n.
  static void Put(Integer n, const std::string& name) {
    // The first fixed fee is the number itself, so FastPris(0) tells which file was loaded: Put(2,
    // ...) gives 2.0. The name goes out byte for byte, so keep it to ASCII; tariff files hold
    // single-byte Windows text.
    test::WriteFile(FavoritPath(n), "<Namn>" + name + "</>\r\n<Fastavgift>" + std::to_string(n) + ";1;1;1;1</>\r\n");
  }
  // Asks the disk, not the tariff's count, so a gap or a leftover file shows up.
  static std::vector<Integer> Numbers() {
    std::vector<Integer> out;
    for (Integer n = 1; n <= 15; ++n)
      if (fs::exists(FavoritPath(n))) out.push_back(n);
    return out;
  }
  // Hidden entries are skipped, so a menu entry past the last favourite appears here if it is left
  // visible.
  std::vector<std::string> Menu() const {
    std::vector<std::string> out;
    for (int k = 0; k <= 15; ++k)
      if (form_.Visible(ControlId("Mnu_Fav", k))) out.push_back(form_.Caption(ControlId("Mnu_Fav", k)));
    return out;
  }
  MapFormAccess form_{"Fjarrvarmetaxa"};
  ScriptedMessageBoxes boxes_;
  Taxesystem_Class taxa_;
};

TEST_F(TariffFavouritesTest, TheFilesAreNumberedInTheProgramsDataFolder) {
  EXPECT_EQ(FavoritPath(3), UserDataFolder() / "Taxa_Fav_03.ftx");
  EXPECT_EQ(FavoritPath(15).filename(), "Taxa_Fav_15.ftx");
}

TEST_F(TariffFavouritesTest, AGapIsClosedByMovingSoNoFavouriteIsListedTwice) {
  Put(1, "Ett");
  Put(3, "Tre");
  Put(7, "Sju");
  // The listing itself renames files: 3 becomes 2 and 7 becomes 3, in rising order, so the menu
  // order stays the same.
  DrawFavorits(taxa_, &form_);
  EXPECT_EQ(taxa_.StandardTaxa_Antal, 3);
  EXPECT_EQ(Numbers(), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(Menu(), (std::vector<std::string>{"Standard", "Ett", "Tre", "Sju"}));
  // The file under 2 is the former 3; a second listing finds the same three.
  EXPECT_EQ(test::ReadFile(FavoritPath(2)).substr(0, 14), "<Namn>Tre</>\r\n");
  DrawFavorits(taxa_, &form_);
  EXPECT_EQ(taxa_.StandardTaxa_Antal, 3);
  EXPECT_EQ(Menu().size(), 4u);
}

TEST_F(TariffFavouritesTest, AddingTakesTheNextNumberOfAFreshListingAndStoresTheTariffObject) {
  Put(2, "Gammal");  // a gap at 1 that no listing has closed yet
  taxa_.FastPris(0) = 1234.0f;
  taxa_.Namn = "Min taxa";
  // A stale count. Going by it, the new favourite would take number 1; the fresh listing first
  // moves "Gammal" from 2 to 1, counts one and gives the new one number 2.
  taxa_.StandardTaxa_Antal = 0;
  ASSERT_TRUE(Favorits_Add(taxa_, "Min taxa", &form_));
  EXPECT_EQ(Numbers(), (std::vector<Integer>{1, 2}));
  EXPECT_EQ(taxa_.FileName, FavoritPath(2).string());
  EXPECT_EQ(Menu(), (std::vector<std::string>{"Standard", "Gammal", "Min taxa"}));
  // A new object starts with the standard fixed fee of 9060, so 1234 can only come from the file.
  Taxesystem_Class back;
  LoadTariffFile(back, FavoritPath(2));
  EXPECT_EQ(back.FastPris(0), 1234.0f);
  EXPECT_TRUE(form_.Enabled("Mnu_AddToFav"));
  EXPECT_TRUE(form_.Enabled("Mnu_DelFromFav"));
}

TEST_F(TariffFavouritesTest, FifteenFavouritesRefuseAnotherWithAMessageAndWriteNothing) {
  for (Integer n = 1; n <= 15; ++n) Put(n, "F" + std::to_string(n));
  DrawFavorits(taxa_, &form_);
  EXPECT_FALSE(form_.Enabled("Mnu_AddToFav"));
  // The content is compared because overwriting the last favourite would leave the set of numbers
  // unchanged.
  const std::string before = test::ReadFile(FavoritPath(15));
  EXPECT_FALSE(Favorits_Add(taxa_, "Sextonde", &form_));
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Max antal är 15!"}));
  EXPECT_EQ(test::ReadFile(FavoritPath(15)), before);
  EXPECT_EQ(taxa_.StandardTaxa_Antal, 15);
}

TEST_F(TariffFavouritesTest, RemovingMovesTheFavouritesAboveDown) {
  for (Integer n = 1; n <= 4; ++n) Put(n, "F" + std::to_string(n));
  DrawFavorits(taxa_, &form_);
  // F3 moves to 2 and F4 to 3. The names inside the files show that the contents moved, not just
  // that one number went away.
  Favorits_Remove(taxa_, 2, &form_);
  EXPECT_EQ(Numbers(), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(Menu(), (std::vector<std::string>{"Standard", "F1", "F3", "F4"}));
  EXPECT_EQ(taxa_.StandardTaxa_Antal, 3);
}

TEST_F(TariffFavouritesTest, OnlyAWholeNumberWithinTheListRemovesOnAsking) {
  // Three favourites exist in each case, so left is 2 when one was removed and 3 when the answer
  // was refused. Spaces around a number are accepted; 0 and 4 fall just outside the list. The two
  // empty answers differ only in cancel.
  const struct {
    const char* answer;
    bool cancel;
    std::size_t left;
  } cases[] = {{"2", false, 2}, {" 3 ", false, 2}, {"0", false, 3}, {"4", false, 3}, {"1,5", false, 3},
               {"x", false, 3}, {"", false, 3},   {"", true, 3}};
  for (const auto& c : cases) {
    // An accepted answer removes a file, so each case needs its three favourites written anew.
    fs::remove_all(FavoritesFolder());
    fs::create_directories(FavoritesFolder());
    for (Integer n = 1; n <= 3; ++n) Put(n, "F" + std::to_string(n));
    DrawFavorits(taxa_, &form_);
    if (c.cancel)
      boxes_.QueueInputCancel();
    else
      boxes_.QueueInput(c.answer);
    Favorits_Sub(taxa_, &form_);
    EXPECT_EQ(Numbers().size(), c.left) << '"' << c.answer << '"';
    const auto& asked = boxes_.Records().back();
    EXPECT_EQ(asked.prompt, "Ange index som ska tas bort!");
    EXPECT_EQ(asked.title, "Ta bort favorit med index");
    EXPECT_EQ(asked.defaultText, "1");
  }
}

TEST_F(TariffFavouritesTest, AMissingOrDamagedFavouriteIsShownAndChangesNothing) {
  taxa_.Namn = "Före";
  EXPECT_FALSE(LoadFavorit(taxa_, 4));
  EXPECT_EQ(boxes_.Prompts().back(), "Hittar inte filen " + FavoritPath(4).string() + " som innehåller data!");
  // Two fees where five are needed. The valid name stands before the damaged line, so a reader
  // that stored values as it went would leave "Trasig" in the tariff.
  test::WriteFile(FavoritPath(1), "<Namn>Trasig</>\r\n<Fastavgift>1;2</>\r\n");
  EXPECT_FALSE(LoadFavorit(taxa_, 1));
  EXPECT_EQ(taxa_.Namn, "Före");
  EXPECT_EQ(boxes_.MsgBoxCount(), 2u);
  Put(2, "Hel");
  EXPECT_TRUE(LoadFavorit(taxa_, 2));
  EXPECT_EQ(taxa_.Namn, "Hel");
  EXPECT_EQ(taxa_.FastPris(0), 2.0f);
}

// The manual tariff lists the same files.
TEST_F(TariffFavouritesTest, BothTariffsShareTheFavourites) {
  // The tariff's own name is still "Standard taxa", and that is what the listings below show: they
  // take the name stored in the file, not the one passed here.
  ASSERT_TRUE(Favorits_Add(taxa_, "Årstid", &form_));
  Taxesystem_man_Class man;
  man.Namn = "Månad";
  ASSERT_TRUE(Favorits_Add(man, "Månad", &form_));
  // Two, though this object added only one: its listing also counts the file the seasonal tariff
  // wrote.
  EXPECT_EQ(man.StandardTaxa_Antal, 2);
  EXPECT_EQ(man.StandardTaxa_Namn(1), "Standard taxa");
  EXPECT_EQ(man.StandardTaxa_Namn(2), "Månad");
  DrawFavorits(taxa_, &form_);
  EXPECT_EQ(Menu(), (std::vector<std::string>{"Standard", "Standard taxa", "Månad"}));
}

}  // namespace
}  // namespace qn7
