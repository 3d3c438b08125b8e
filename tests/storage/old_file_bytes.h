#pragma once
// Project files of the 1996 generation made byte by byte, with the values the tests look for.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "settings/binary_primitives.h"

namespace qn7::test {

class LeBytes {
 public:
  LeBytes& I16(int v) { return Le(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2); }
  LeBytes& I32(long v) { return Le(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)), 4); }
  LeBytes& Raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }
  LeBytes& F32(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    return Le(u, 4);
  }
  LeBytes& F64(double v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &v, 8);
    return Le(u, 8);
  }
  LeBytes& S(std::string_view text) {
    bytes_ += CodeStringBytes(text);
    return *this;
  }
  // A Single stored as a Variant: type code 4, then the value.
  LeBytes& VarF32(float v) { return I16(4).F32(v); }
  const std::string& str() const { return bytes_; }

 private:
  LeBytes& Le(std::uint64_t u, int width) {
    for (int i = 0; i < width; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
  }
  std::string bytes_;
};

// The values of a 1996-generation file. Most fields hold a value derived from their place so that
// a field read out of order shows.
struct OldFile1996 {
  float version = 199603.0f;
  float trailer = 0.0f;  // 0: the version
  int wallSelector1 = 0;
  int windowSelector2 = 0;
  float totalArea = 250.0f;
  int flowSelection = 0;
  int systemChoice = 2;
  int siteCode = 4;
  float fourthRoof = 7.0f;
  float wallSouth = 30.0f;  // Bv_Wall(0,0); the check sum S0 includes it

  std::string Bytes() const {
    LeBytes b;
    b.F32(version);
    b.S("C:\\QN7\\Gammal.QN7");
    b.F32(wallSouth).F32(31).F32(32).F32(33).I16(1);        // walls (d, 0)
    b.F32(0.3f).F32(0.31f).F32(0.32f).F32(0.33f).I16(wallSelector1);
    for (int i = 0; i < 8; ++i) b.F32(40.0f + i);           // walls (d, 2) and (d, 3)
    b.I16(2);
    b.F32(5).F32(6).F32(7).F32(8).I16(1);                   // windows (d, 0)
    b.F32(0.5f).F32(0.6f).F32(0.7f).F32(0.8f).I16(1);
    b.F32(1.5f).F32(1.6f).F32(1.7f).F32(1.8f).I16(windowSelector2);
    b.F32(0.1f).F32(0.2f).F32(0.3f).F32(0.4f);
    b.I16(1).I16(0).I16(1).I16(0);                          // shading choices
    b.F32(120).F32(0.2f).F32(0.25f).F32(fourthRoof);        // roof
    for (int i = 0; i < 5; ++i) b.F32(60.0f + i);           // base
    for (int i = 0; i < 5; ++i) b.F32(70.0f + i);           // floor
    b.F32(12.5f);                                           // Lv_FlyttTemp
    b.F32(20).F32(18).F32(26).F32(24);                      // min and max temperatures
    b.S("ignoreras");
    b.I16(3);                                               // SOLBELASTNING
    b.F32(999);                                             // an area field 69 replaces
    b.VarF32(15.0f);                                        // building angle
    b.F32(2.5f);                                            // Bl_Vind, rounded to even
    b.F32(900);
    b.F32(totalArea);
    b.I16(1);                                               // Bl_BaseArea
    for (int i = 0; i < 5; ++i) b.I16(i + 1);               // Pl_stdkomp
    b.I16(flowSelection);
    b.I16(systemChoice);
    b.F32(0.6f).F32(16).F32(19).F32(0.35f).F32(0.7f).F32(1.2f);
    b.F32(55);                                              // Lv_MaxStoreEffekt
    b.I16(1).I16(4);                                        // Pl_NoSimp, Pv_SimpVal
    b.I16(1);                                               // Bl_TwoFlow
    b.F32(1.1f).F32(-5).F32(5).F32(30);
    b.F32(0.2f);                                            // Kv_MarkReflektion
    b.F32(22).F32(-18).F32(0.35f).F32(0.1f);
    b.I16(8).I16(9);                                        // two units the array replaces
    for (int i = 0; i < 6; ++i) b.I16(10 + i);              // Bv_FlowSort(0..5)
    b.I16(1).F32(2).I16(1);                                 // cool regen, fans, frequency
    b.F32(0.7f).F32(0.8f).F32(0.9f).F32(0.95f);             // absorptions
    b.I16(1);                                               // Bl_AC
    b.F32(0.8f).F32(1.3f);                                  // leakage
    b.F32(0.1f).F32(0.2f).F32(0.3f).F32(0.4f);
    b.F32(23);                                              // Bl_CoolLimit
    b.F32(1).F32(21).F32(6);                                // forced night cooling
    for (int i = 0; i < 6; ++i) b.I16(i % 2);               // Partdesk
    b.F32(0.9f).F32(14).F32(750).I16(1);                    // cool factor, free cooling, volume
    b.I16(7).I16(1);                                        // Ll_OldInteger, Ll_diff_area_m2
    for (int I = 1; I <= 5; ++I) {
      b.F32(10.0f * I).I16(I % 2);
      for (int k = 0; k < 8; ++k) b.F32(100.0f * I + k);      // loads
      b.S("Rum " + std::to_string(I));
      for (int k = 0; k < 8; ++k) b.F32(0.5f + 0.01f * k + I);  // simultaneities
    }
    b.F32(0.25f);                                           // Lv_InternalShade
    b.I16(3).I16(1);                                        // Pv_BrytPunkt, Bv_NUTEK
    for (int i = 0; i < 10; ++i) b.S("Rad " + std::to_string(i));
    b.I16(1).I16(0);                                        // night fan, free cooling
    b.I16(siteCode);
    b.VarF32(3.0f).F32(1).F32(2);                           // read and ignored
    b.F64(960412101500.0);                                  // Pv_ChangeTime
    if (version > 199602.0f) {
      b.I16(1).F32(99);
      for (int i = 0; i < 6; ++i) b.F32(55.0f);
    }
    b.F32(trailer == 0.0f ? version : trailer);
    return b.str();
  }
};

}  // namespace qn7::test
