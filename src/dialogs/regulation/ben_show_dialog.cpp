#include "dialogs/regulation/ben_show_dialog.h"

#include <array>
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/regulation/ben_class.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

struct BenFlatWords {
  const char* one;
  const char* many;
};
constexpr std::array<BenFlatWords, 6> kBenFlatWords = {{
    {"", ""},
    {" etta,", " st ettor,"},
    {" tvåa,", " st tvåer,"},
    {" trea,", " st treor,"},
    {" fyra,", " st fyror,"},
    {" femma eller större,", " st femmor eller större,"},
}};

std::string BenN(Single x) { return CStr(x); }
std::string BenF(Single x) { return Format(x, "0.0"); }

// The per-part entries "t°C i part", joined by " och " in part order.
template <class Temperature>
std::string BenPartList(BEN_Class& ben, Integer type, int parts, Temperature temperature) {
  std::string list;
  for (int i = 1; i <= parts; ++i) {
    if (i > 1) list += " och ";
    list += BenN(temperature(static_cast<Integer>(i))) + "°C i " + ben.BrukarAreadelsNamn(type, static_cast<Integer>(i));
  }
  return list;
}

}  // namespace

void FillBenShow(FormAccess& form, BEN_Class& ben, Single totalArea) {
  const Integer T = ben.ByggnadsIndex;
  form.SetCaption("Minbyggnad", "Byggnaden är av typ " + ben.ByggnadstypsNamn(-1) + " Total storlek är " + BenN(totalArea) + "m2");

  const bool dwellings = T == 1 || T == 2;
  if (dwellings) {
    std::string text = "Byggnaden har ";
    for (int i = 1; i <= 5; ++i) {
      const Single n = ben.AntalLägenheter(i);
      if (n == 1.0f) text += BenN(n) + kBenFlatWords[static_cast<std::size_t>(i)].one;
      if (n > 1.0f) text += BenN(n) + kBenFlatWords[static_cast<std::size_t>(i)].many;
    }
    text.back() = '.';
    form.SetCaption("AntalLägenheter", text);
  }
  form.SetVisible("AntalLägenheter", dwellings);

  Single flats = ben.AntalLägenheter(2);
  flats += ben.AntalLägenheter(1);
  flats += ben.AntalLägenheter(3);
  flats += ben.AntalLägenheter(4);
  flats += ben.AntalLägenheter(5);
  if (flats == 0.0f && dwellings) {
    form.SetCaption("AntalLägenheter", "Byggnaden har inga Bostäder!");
    form.SetCaption("AntalPeroner", "Noll personer!");
  } else {
    form.SetCaption("AntalPeroner", "Antal peroner som vistas i byggnaden ska vara " + BenN(ben.AntalPersoner_Totalt(-1)) + "st");
  }

  const bool parts = T >= 4 && T <= 6;
  if (parts) {
    const int n = T == 5 ? 4 : 3;
    std::string text = "Byggnaden består av " + std::to_string(n) + " olika brukardelar, ";
    for (int i = 1; i <= n; ++i) {
      text += ben.BrukarAreadelsNamn(T, static_cast<Integer>(i)) + ":" + BenN(ben.AndelArea(i)) + (i < n ? "%, " : "%");
    }
    form.SetCaption("Uppdelning", text);
  }
  form.SetVisible("Uppdelning", parts);

  const Single rooms = ben.AntalRumsTyper(-1);
  const int roomCount = static_cast<int>(CInt(rooms));
  if (rooms > 1.0f) {
    form.SetCaption("Innomhustemperatur",
                    "Innetemperatur ska vara minst " +
                        BenPartList(ben, T, roomCount, [&](Integer i) { return ben.Innetemperatur(T, i); }) +
                        ". Medeltemperatur om man inte rumsuppdelar vid simulering blir " + BenF(ben.Innetemperatur(T, 0)) + "°C");
  } else {
    form.SetCaption("Innomhustemperatur", "Innetemperatur ska vara minst " + BenN(ben.Innetemperatur_EjDrift(T, 0)) + "°C");
  }

  if (ben.Innetemperatur_Tid(-1) == 24.0f) {
    form.SetVisible("Innomhustemperatur_Of", false);
  } else {
    if (rooms > 1.0f) {
      form.SetCaption("Innomhustemperatur_Of",
                      "Innetemperatur när ingen vistas i lokalerna ska vara minst " +
                          BenPartList(ben, T, roomCount, [&](Integer i) { return ben.Innetemperatur_EjDrift(T, i); }) +
                          ". Medeltemperatur om man inte rumsuppdelar vid simulering blir " +
                          BenF(ben.Innetemperatur_EjDrift(T, 0)) + "°C." + " Vistelsetideb är " + BenN(ben.Innetemperatur_Tid(T)) +
                          " timmar per dag,");
    } else {
      form.SetCaption("Innomhustemperatur_Of", "Innetemperatur ska vara minst " + BenN(ben.Innetemperatur_EjDrift(T, 0)) + "°C");
    }
    form.SetVisible("Innomhustemperatur_Of", true);
  }
}

}  // namespace qn7
