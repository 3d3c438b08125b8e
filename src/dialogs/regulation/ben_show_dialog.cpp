/*
 * Composes the sentences that describe a building's standard use and puts them in the window's
 * labels. FillBenShow lets the building type decide which labels show: flats for types 1 and 2,
 * use parts for types 4 to 6. The small helpers pick the language, turn numbers into text and join
 * one temperature entry per part. The caption for flats is written first from the counts and
 * replaced if the counts add up to zero, so those two steps must keep their order.
 */
#include "dialogs/regulation/ben_show_dialog.h"

#include <array>
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/regulation/ben_class.h"
#include "platform/form_access.h"
#include "regulation/regulation_texts.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// Both forms begin with a space because the number is put directly in front of them, and end with
// a separator that becomes the full stop after the last entry.
struct BenFlatWords {
  const char* one;
  const char* many;
};
// Entry 0 is an empty filler so that the index is the flat size, 1 to 5. The English table must
// keep the same length, since one reference is bound to either of them.
constexpr std::array<BenFlatWords, 6> kBenFlatWords = {{
    {"", ""},
    {" etta,", " st ettor,"},
    {" tvåa,", " st tvåor,"},
    {" trea,", " st treor,"},
    {" fyra,", " st fyror,"},
    {" femma eller större,", " st femmor eller större,"},
}};
constexpr std::array<BenFlatWords, 6> kBenFlatWordsEnglish = {{
    {"", ""},
    {" one-room flat, ", " one-room flats, "},
    {" two-room flat, ", " two-room flats, "},
    {" three-room flat, ", " three-room flats, "},
    {" four-room flat, ", " four-room flats, "},
    {" flat of five rooms or more, ", " flats of five rooms or more, "},
}};

// The text in the language in use.
std::string BenText(const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); }
std::string BenPartName(BEN_Class& ben, Integer type, Integer part) {
  return RegulationText(ben.BrukarAreadelsNamn(type, part));
}

std::string BenN(Single x) { return CStr(x); }
std::string BenF(Single x) { return Format(x, "0.0"); }

// The per-part entries "t°C i part", joined by " och " in part order.
template <class Temperature>
std::string BenPartList(BEN_Class& ben, Integer type, int parts, Temperature temperature) {
  // Stays empty when parts is below 1. With two parts at 21 and 18 the Swedish result is 21°C i
  // and the first name, och, 18°C i and the second name.
  std::string list;
  for (int i = 1; i <= parts; ++i) {
    if (i > 1) list += BenText(" och ", " and ");
    list += BenN(temperature(static_cast<Integer>(i))) + BenText("°C i ", "°C in ") + BenPartName(ben, type, static_cast<Integer>(i));
  }
  return list;
}

}  // namespace

void FillBenShow(FormAccess& form, BEN_Class& ben, Single totalArea) {
  const Integer T = ben.ByggnadsIndex;
  form.SetCaption("Minbyggnad", BenText("Byggnaden är av typ ", "The building is of the type ") +
                                    RegulationText(ben.ByggnadstypsNamn(-1)) +
                                    BenText(" Total storlek är ", " Total size is ") + BenN(totalArea) + "m2");

  const bool dwellings = T == 1 || T == 2;
  if (dwellings) {
    std::string text = BenText("Byggnaden har ", "The building has ");
    const auto& words = IsEnglishLanguage() ? kBenFlatWordsEnglish : kBenFlatWords;
    for (int i = 1; i <= 5; ++i) {
      const Single n = ben.AntalLägenheter(i);
      if (n == 1.0f) text += BenN(n) + words[static_cast<std::size_t>(i)].one;
      if (n > 1.0f) text += BenN(n) + words[static_cast<std::size_t>(i)].many;
    }
    // The last entry's separator becomes the full stop.
    if (text.ends_with(", ")) text.pop_back();
    // The English entries end in a comma and a space, the Swedish in a comma alone, so the space
    // has to go first for this to replace the comma. The introduction keeps the text from being
    // empty, which back() requires.
    text.back() = '.';
    form.SetCaption("AntalLägenheter", text);
  }
  form.SetVisible("AntalLägenheter", dwellings);

  Single flats = ben.AntalLägenheter(2);
  flats += ben.AntalLägenheter(1);
  flats += ben.AntalLägenheter(3);
  flats += ben.AntalLägenheter(4);
  flats += ben.AntalLägenheter(5);
  // Must come after the caption above is written, since it replaces a sentence that has no
  // entries. For types without dwellings the number of persons is shown even when the sum is zero.
  if (flats == 0.0f && dwellings) {
    form.SetCaption("AntalLägenheter", BenText("Byggnaden har inga Bostäder!", "The building has no dwellings!"));
    form.SetCaption("AntalPeroner", BenText("Noll personer!", "No persons!"));
  } else {
    form.SetCaption("AntalPeroner", BenText("Antal personer som vistas i byggnaden ska vara ",
                                            "The number of persons staying in the building is to be ") +
                                        BenN(ben.AntalPersoner_Totalt(-1)) + BenText("st", ""));
  }

  const bool parts = T >= 4 && T <= 6;
  if (parts) {
    // Type 5 is listed with four parts, types 4 and 6 with three. The loop starts at 1 because
    // index 0 of AndelArea holds a share sum and not a part.
    const int n = T == 5 ? 4 : 3;
    std::string text = BenText("Byggnaden består av ", "The building consists of ") + std::to_string(n) +
                       BenText(" olika brukardelar, ", " different parts of use, ");
    for (int i = 1; i <= n; ++i) {
      text += BenPartName(ben, T, static_cast<Integer>(i)) + ":" + BenN(ben.AndelArea(i)) + (i < n ? "%, " : "%");
    }
    form.SetCaption("Uppdelning", text);
  }
  form.SetVisible("Uppdelning", parts);

  const Single rooms = ben.AntalRumsTyper(-1);
  const int roomCount = static_cast<int>(CInt(rooms));
  if (rooms > 1.0f) {
    form.SetCaption("Innomhustemperatur",
                    BenText("Innetemperatur ska vara minst ", "The indoor temperature is to be at least ") +
                        BenPartList(ben, T, roomCount, [&](Integer i) { return ben.Innetemperatur(T, i); }) +
                        BenText(". Medeltemperatur om man inte rumsuppdelar vid simulering blir ",
                                ". The mean temperature when the simulation does not split the rooms is ") +
                        BenF(ben.Innetemperatur(T, 0)) + "°C");
  } else {
    form.SetCaption("Innomhustemperatur", BenText("Innetemperatur ska vara minst ", "The indoor temperature is to be at least ") +
                                              BenN(ben.Innetemperatur_EjDrift(T, 0)) + "°C");
  }

  // An occupancy of exactly 24 hours leaves no time when the premises are empty, so the second
  // temperature sentence is hidden and its caption left as it was.
  if (ben.Innetemperatur_Tid(-1) == 24.0f) {
    form.SetVisible("Innomhustemperatur_Of", false);
  } else {
    if (rooms > 1.0f) {
      form.SetCaption("Innomhustemperatur_Of",
                      BenText("Innetemperatur när ingen vistas i lokalerna ska vara minst ",
                              "The indoor temperature when nobody is in the premises is to be at least ") +
                          BenPartList(ben, T, roomCount, [&](Integer i) { return ben.Innetemperatur_EjDrift(T, i); }) +
                          BenText(". Medeltemperatur om man inte rumsuppdelar vid simulering blir ",
                                  ". The mean temperature when the simulation does not split the rooms is ") +
                          BenF(ben.Innetemperatur_EjDrift(T, 0)) + "°C." +
                          BenText(" Vistelsetiden är ", " The time of stay is ") + BenN(ben.Innetemperatur_Tid(T)) +
                          BenText(" timmar per dag,", " hours a day."));
    } else {
      form.SetCaption("Innomhustemperatur_Of", BenText("Innetemperatur ska vara minst ", "The indoor temperature is to be at least ") +
                                                   BenN(ben.Innetemperatur_EjDrift(T, 0)) + "°C");
    }
    // Needed because an earlier call may have hidden the label for a building occupied round the
    // clock.
    form.SetVisible("Innomhustemperatur_Of", true);
  }
}

}  // namespace qn7
