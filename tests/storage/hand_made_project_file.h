#pragma once
// Project files of the reader's versions made field by field without the program's walk, with
// recognisable values in a few fields: the reader's tests and the preview of a file's head read
// them. The records of other objects are made by those objects' own writers, in a scratch
// folder; the file's regulation, measures and criteria records are the stand-ins' markers
// (test::ConnectStandInRecords).
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/file_io.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/external_building_part.h"
#include "model/envelope/um_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/hvac/fan_detalj_class.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/shading/shading_factor.h"
#include "settings/binary_primitives.h"
#include "settings/custom_names.h"
#include "support/file_bytes.h"

namespace qn7::test {

// Little-endian fields of a hand-made file, written without the program's walk.
class FileBuilder {
 public:
  FileBuilder& I(int v) { return Raw(static_cast<std::int16_t>(v)); }
  FileBuilder& L(std::int32_t v) { return Raw(v); }
  FileBuilder& S(float v) { return Raw(v); }
  FileBuilder& D(double v) { return Raw(v); }
  FileBuilder& Str(const std::string& text) {
    const std::string codes = CodeStringBytes(text);
    if (!longCodes) {
      bytes_ += codes;
      return *this;
    }
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2) {
      std::int16_t code = 0;
      std::memcpy(&code, codes.data() + i, 2);
      L(code);
    }
    return *this;
  }
  // The oldest files store each character code as a Long.
  bool longCodes = false;
  FileBuilder& Bytes(const std::string& b) {
    bytes_ += b;
    return *this;
  }
  FileBuilder& Is(int n) {
    for (int k = 0; k < n; ++k) I(0);
    return *this;
  }
  FileBuilder& Ss(int n) {
    for (int k = 0; k < n; ++k) S(0.0f);
    return *this;
  }
  const std::string& str() const { return bytes_; }

 private:
  template <class T>
  FileBuilder& Raw(T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    bytes_.append(b, sizeof(T));
    return *this;
  }
  std::string bytes_;
};

class HandMadeProjectFile {
 public:
  explicit HandMadeProjectFile(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}

 protected:
  // The bytes `write` puts into a file.
  template <class F>
  std::string RecordBytes(F&& write) {
    std::filesystem::create_directories(scratch_);
    const std::filesystem::path path = scratch_ / "record.bin";
    std::filesystem::remove(path);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn);
    write(fn);
    Close(fn);
    return test::ReadFile(path);
  }
  // The bytes of a fresh object's record as a reader of version V takes them: the record its
  // writer makes, up to where that reader stops.
  template <class Write, class ReadBack>
  std::string RecordFor(Single V, Write write, ReadBack read) {
    const std::string full = RecordBytes(write);
    const std::filesystem::path path = scratch_ / "record-in.bin";
    test::WriteFile(path, full);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn, OpenAccess::Read);
    read(fn, V);
    const Long used = Seek(fn) - 1;
    Close(fn);
    return full.substr(0, static_cast<std::size_t>(used));
  }
  std::string Fan(Single V) {
    return RecordFor(V, [](int fn) { FanDetaljRecord().PutToFile(fn, 201705.0f); },
                     [](int fn, Single v) { FanDetaljRecord().GetFromFile(fn, v); });
  }
  static fanDetalj_Class& FanDetaljRecord() {
    static fanDetalj_Class fan;
    return fan;
  }
  std::string Qvv(Single V) {
    return RecordFor(V, [](int fn) { QVV_Class().PutToFile(fn); },
                     [](int fn, Single v) { QVV_Class().GetFromFile(fn, v); });
  }
  std::string Horizon() {
    return RecordBytes([](int fn) { ShadingFactor().Save(fn); });
  }

  Single leaking_ = 0.0f;
  Single extraElEnd_ = 9932.0f;
  int dayBlockCheck_ = 2010;
  int site_ = 6;
  std::optional<Single> align_;
  int twoZone_ = 1;
  Single dayOneLoad_ = 0.0f;
  std::array<int, 4> specialInair_{};
  Single regulationZone_ = 0.5f;
  Single maxTemp_ = 26.0f;
  int noteMode_ = 0;
  std::string note_ = "Anteckning";
  int generation_ = 0;
  // The block a file carries when it has no cooling cabinets: the drawing, the result bars, the
  // controlled area, the heat supply and the mean U-value. The heat supply of version 201010
  // starts either with the Long 201010 or straight with its Integer of unit kinds.
  bool coolCabinetBlock_ = false;
  bool supplyWithLong_ = true;
  int supplyMaxType_ = 7;
  Single supplyCheck_ = 0.0f;  // the field after the supply in files from 201010 on; 0: V
  int advancedSystem_ = 1;
  Single zeroFlowSfp_ = 0.25f;
  Single exhaustHeatingPart_ = 0.5f;


 public:
  // A file of version V holding exactly the fields that version carries, with recognisable
  // values in a few of them. `extraInteger`: the Integer some files of 200002..200599 hold in
  // place of the flow units.
  std::string File(Single V, bool extraInteger = false) {
    FileBuilder f;
    f.S(V);
    if (V > 0.0f) {
      f.Str(",/hem/gamla.qn7");
    } else {
      f.Bytes(std::string(248, 'x'));
      f.longCodes = true;
    }
    f.S(11.0f).Ss(3).I(0).Ss(4).I(1).Ss(8).I(1);                  // 3-21: walls, flag 0 of group 0
    for (int k = 0; k < 3; ++k) f.Ss(4).I(1);                       // 22-36
    f.Ss(4).Is(4).S(7.0f).Ss(3).Ss(5).Ss(5);                        // 37-58
    f.S(0.0f).S(19.0f).S(17.0f).S(maxTemp_).S(24.0f).Str("");          // 59-64
    f.I(0).S(500.0f).S(15.0f).I(0).S(0.0f).S(400.0f).I(0).Is(5);    // 65-76
    f.I(0).I(3).S(0.0f).S(16.0f).S(18.0f).Ss(2).S(1.25f).S(0.0f).Is(3).Ss(3).Ss(1);     // 77-92
    f.Ss(3).Ss(2).Is(4).S(0.0f).I(0).Ss(4).I(0).S(leaking_).S(0.0f).Ss(4);  // 93-114
    f.S(0.0f).S(1.0f).Ss(2).Is(6).Ss(3).I(0);                       // 115-128
    f.S(9998.0f).I(0).S(1.0f).S(30.0f).Str("Kontor");               // 129-131, group
    for (int j = 1; j <= 3; ++j) f.I(0).S(j == 1 ? dayOneLoad_ : 0.0f).Ss(11);
    f.S(9999.0f);
    f.S(0.0f).I(0).I(0);                                            // 148-150
    for (int t = 0; t < 10; ++t) f.Str("t" + std::to_string(t));    // 151
    f.I(0).I(0);
    if (V > 201205.0f) f.I(7).Str("Lund").I(0);
    if (V > 201205.0f && V >= 201602.0f) f.I(generation_);
    if (V >= 200201.0f) f.Str("37405").Str("Göteborg").Str("Göteborg").Str("Göteborg");
    f.I(site_).I(0).S(10.0f).S(10.0f).D(261217120000.0).I(0).S(0.0f);  // 162-168
    if (V > 200399.0f) {
      f.I(0);
      for (int I = 0; I <= 4; ++I) f.S(20.0f + I).Ss(5);
    } else {
      f.S(21.0f).Ss(5);
    }
    f.I(0).I(0).I(1).Str("Pump").Ss(2).I(0).Ss(3).S(75.0f);        // 176-186
    if (V > 199900.0f) {
      f.S(extraElEnd_).S(21.0f).S(22.0f).Bytes(Fan(V)).I(0).Bytes(Qvv(V));
      f.I(0).I(1).Ss(8).I(2).Ss(4).I(0).Ss(4);                      // 193-212
      f.I(0).S(0.0f).Is(4).S(0.0f).Is(2).Ss(4).I(0).Ss(4).I(0).Ss(4);  // 213-235
      for (int k = 0; k < 8; ++k) f.I(99).I(0);                     // schedules of one room type
    }
    if (V > 200700.0f) {
      f.S(V);
      for (int I = 0; I <= 12; ++I) f.Str(I == 1 ? "2,5" : "0").I(0);
    }
    if (V > 200001.0f) f.Ss(10);
    if (V > 200599.0f) f.Is(6);
    else if (extraInteger) f.I(0);
    f.S(align_ ? *align_ : V);                                      // alignment field
    if (V >= 200201.0f) {
      f.I(1).S(0.0f);
      for (int k = 0; k < 4; ++k) f.Ss(2).I(0);
      f.Ss(3).Ss(4).Ss(2).S(6.5f).S(0.0f).Is(4).Str("Kalkyl");      // 256-271
      f.Ss(3).I(0).Ss(3).Ss(4).Ss(4).Ss(2).Is(4).Str("Ref");         // 272-293
      f.I(0).Ss(2).Ss(4).S(0.0f).I(0).S(0.0f).I(0).I(0).S(0.0f).I(0).Ss(2).I(0).Ss(2);  // 294-312
    }
    f.S(V);                                                         // 313
    if (V >= 200401.0f) {
      f.S(44.0f).Ss(4).S(0.0f).Str("elva").Is(11).I(coolCabinetBlock_ ? 0 : 1);  // 314-322
      if (coolCabinetBlock_) f.Bytes(CoolCabinetBlock(V));
    }
    if (V >= 200702.0f) {
      f.S(6.5f).Ss(41).Ss(6);
      for (int n = 0; n < 12; ++n) {
        f.Ss(3);
        for (int g = 0; g < 4; ++g) f.Ss(2).Is(20);
      }
      f.I(0).S(0.0f);
    }
    if (V >= 200703.0f) f.Ss(8).Ss(3);
    if (V >= 200910.0f) {
      f.I(twoZone_).I(0).S(V).Bytes(Horizon()).S(V).Bytes(Horizon()).S(V);  // day types, horizons
      for (int v : specialInair_) f.I(v);
      f.Ss(13);
      if (V > 201001.0f) f.S(18.0f).S(27.0f).S(20.0f);
      if (V >= 201203.0f) f.Ss(3);
      f.I(0).I(2).Ss(3).Ss(2).S(0.0f).I(0).S(0.0f).Ss(2).Ss(3).Ss(2).Is(3);  // 397-416
      f.S(9998.0f).I(0).S(0.0f).I(0).I(0).S(9998.0f).Ss(5);          // 417-427
      f.S(9998.0f).I(0).S(1.0f).S(30.0f).Str("Kontor");             // 428-430, group
      for (int j = 1; j <= 3; ++j) f.I(0).Ss(12);
      f.S(9999.0f).Is(4).S(0.0f).Ss(2).Bytes(Fan(V)).I(0);          // 446-455
      for (int k = 0; k < 8; ++k) f.I(99).I(0);
      f.S(V);
      for (int I = 0; I <= 12; ++I) f.Str("0").I(0);
      f.Ss(10).I(0).Ss(3).I(0).Ss(5).S(V).Ss(42).I(0).S(0.0f).Ss(8).Ss(3).Is(4).Ss(13).S(V);  // 462-485
      f.I(dayBlockCheck_).I(3).Ss(5);
      for (int k = 0; k < 4; ++k) f.S(0.0f).Is(4);
      f.Ss(2).Is(2);                                                // 491-494
      if (V > 201002.0f) f.S(19.0f).S(17.0f).S(26.0f).S(24.0f).Ss(3);
    }
    if (V > 201003.0f) f.Ss(5).S(regulationZone_).Ss(9).Ss(2).Is(3);
    if (V > 201004.0f) f.Is(3);
    if (V > 201005.0f) f.S(0.0f);
    if (V > 201006.0f) f.Ss(3).I(0).Ss(3).I(0);
    if (V > 201007.0f) f.I(0).Is(20).Ss(360);
    if (V > 201008.0f) f.Is(2);
    if (V > 201009.0f) f.Ss(36);
    if (V >= 201201.0f) {
      f.S(3434.0f);
      for (int c = 0; c <= 10; ++c) f.I(0).Ss(65);
      f.Bytes("MEAS").Ss(8).I(0).Is(26);
    }
    if (V > 201201.0f) f.Bytes(RecordBytes([](int fn) { HotWater_Class().store(fn); }));
    if (V >= 201011.0f) f.S(V).Is(2);
    if (V >= 201202.0f) f.S(90.0f);
    if (V > 201203.0f) f.I(noteMode_).Str(note_);
    if (V > 201204.0f) f.I(0).S(0.0f).I(0);
    if (V > 201600.0f) f.Bytes(RecordBytes([](int fn) { BuildingSheild_Class().Save(fn); })).Bytes("FEBY");
    if (V > 201602.0f) {
      f.Bytes(RecordBytes([](int fn) { BenämningarClass().SaveBinFile(fn, [](int g, const std::string& t) { WriteFileString(g, t); }); }));
      for (int k = 0; k < 14; ++k) f.I(0).S(0.0f).I(0).I(0);
      f.I(0);
      for (int i = 0; i <= 10; ++i) f.Str("").S(0.0f).I(0);
    }
    if (V > 201603.0f) f.Bytes("BBR!");
    if (V > 201607.0f) f.I(0).Ss(32);
    if (V > 201608.0f) f.Is(3);
    if (V > 201609.0f) f.Is(2).Ss(7).S(0.0f);
    if (V > 201612.0f) f.Is(3);
    if (V > 201613.0f) f.I(0);
    if (V > 201614.0f) f.Bytes("PEF!");
    if (V > 201615.0f) f.Is(2);
    if (V > 201616.0f) f.I(0).Ss(2);
    if (V > 201617.0f) f.I(0);
    if (V > 201701.0f || (V >= 201621.0f && V < 201701.0f)) f.I(2).I(0).I(0).Ss(3).I(0).Is(3).Ss(3);
    if (V >= 201705.0f) f.S(3.5f).S(0.0f).I(0).Ss(2).Ss(2).I(0).Ss(2);  // 597-601, read when present
    return f.str();
  }

  // The block of a file of version V with one room type, as the reader takes it.
  std::string CoolCabinetBlock(Single V) {
    FileBuilder f;
    f.Ss(8).S(V).L(1).L(2).L(3).L(0).L(0).S(V);  // the room type's loads, the drawing's flags
    f.Bytes(RecordBytes([](int fn) { QN7ArchFile().Fileing(fn, "Save", 201800.0f); }));
    f.S(V).I(1);
    for (int i = 1; i <= 12; ++i) f.Str("").Str("").Ss(12);  // no result bars
    f.S(V).Bytes(RecordBytes([](int fn) { ExternalBuildingPart().Save(fn); })).S(V);
    // Version 201010 had two forms: the Long first (its first byte 50, the digit "2"), or the
    // Integer of unit kinds first, after which the mean U-value record takes the version 200999.
    Single umVersion = V;
    if (V > 201010.0f || (V == 201010.0f && supplyWithLong_))
      f.L(static_cast<std::int32_t>(V));
    else if (V == 201010.0f)
      umVersion = 200999.0f;
    f.I(supplyMaxType_).I(0).I(0);  // the unit kinds, no units, not advanced
    if (V > 201200.0f) f.L(static_cast<std::int32_t>(V));
    if (V >= 201703.0f) f.I(0).I(0);  // no zones
    f.S(V);                          // the version in two halves
    if (umVersion >= 201010.0f) f.S(supplyCheck_ != 0.0f ? supplyCheck_ : V);
    f.Bytes(RecordBytes([umVersion](int fn) { UmClass().filing("save", fn, umVersion); }));
    f.S(V).I(advancedSystem_).S(zeroFlowSfp_).S(0.0f).I(0).S(0.0f).S(0.0f);  // the fan's part-load fields
    f.S(0.0f).S(0.0f).S(exhaustHeatingPart_).S(V);
    f.Str("").I(0).Str("").I(0).I(0).S(V);
    return f.str();
  }

 private:
  std::filesystem::path scratch_;
};

}  // namespace qn7::test
