// A measure of the measures analysis: start values, its growing text lists, its copy and its
// record inside the analysis record.
#include <gtest/gtest.h>

#include "economy/measures/cost_groups.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "model/envelope/shield_test_support.h"
#include "model/input/lv_input.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

class MeasureRecordTest : public test::EnvelopeFileTest {
 protected:
  std::string Record(TotalAnalysÅtgärdClass& m) {
    return Written([&](int fn) { m.FileHandler(0, fn); });
  }
  Long Read(TotalAnalysÅtgärdClass& m, const std::string& bytes) {
    const int fn = OpenBytes(bytes);
    m.FileHandler(1, fn);
    const Long after = Seek(fn);
    Close(fn);
    return after;
  }
};

TEST_F(MeasureRecordTest, ANewMeasure) {
  TotalAnalysÅtgärdClass m;
  EXPECT_EQ(m.Namn, "Ny åtgärd");
  EXPECT_EQ(m.kostnad, 10.0f);
  EXPECT_EQ(m.Andel, 1.0f);
  EXPECT_EQ(m.fasad(3), 1.0f);
  EXPECT_EQ(m.DataAntal(), 0);
  EXPECT_EQ(m.HelpAntal(), 0);
  EXPECT_EQ(m.KostnadSortAntal, 11);
  EXPECT_EQ(m.DriftKostnadSortAntal, 24);
  // fasad below 1 is the ground slab, above 4 the roof.
  m.Ground = 0.25f;
  EXPECT_EQ(m.fasad(0), 0.25f);
  EXPECT_EQ(m.fasad(-2), 0.25f);
  EXPECT_EQ(m.fasad(9), 1.0f);
  m.fasad(6, 0.5f);
  EXPECT_EQ(m.ROOF, 0.5f);
  EXPECT_EQ(m.fasad(4), 1.0f);
  // Zone values are the record's own: written, read back, filed with the area zone outer.
  m.ZonVal(2, 3, 5.0f);
  EXPECT_EQ(m.ZonVal(2, 3), 5.0f);
  EXPECT_EQ(m.ZonVal(3, 2), 0.0f);
  // The zone block follows 120 bytes of a new measure's record (1600 less data count, zones,
  // rooms, help count and what follows); zone (2, 3) is its Single number 1 * 7 + 2.
  EXPECT_EQ(test::SingleAt(Record(m), 120 + 4 * 9), 5.0f);
  for (const auto& [i, j] : {std::pair{0, 1}, std::pair{11, 1}, std::pair{1, 0}, std::pair{1, 8}}) {
    EXPECT_EQ(test::ErrorNumberOf([&, i = i, j = j] { m.ZonVal(static_cast<Integer>(i), static_cast<Integer>(j)); }), 9);
  }
  EXPECT_EQ(test::ErrorNumberOf([&] { m.RumVal(256); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { m.Detalj(26); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { m.Data(0); }), 9);
}

TEST_F(MeasureRecordTest, DataAndHelpTextsGrowAsTheyAreUsed) {
  TotalAnalysÅtgärdClass m;
  EXPECT_EQ(m.Data(3), "0");
  EXPECT_EQ(m.DataAntal(), 3);
  EXPECT_EQ(m.Data(1), "0");
  m.Data(2, "1,5");
  EXPECT_EQ(static_cast<Single>(NumValueH(m.Data(2))), 1.5f);
  EXPECT_EQ(m.DataAntal(), 3);

  m.Help(3, "x");
  EXPECT_EQ(m.HelpAntal(), 3);
  EXPECT_EQ(m.Help(1), "");
  EXPECT_EQ(m.Help(7), "");
  EXPECT_EQ(m.HelpAntal(), 3);
  EXPECT_EQ(m.Help(3), "x");
}

TEST_F(MeasureRecordTest, ANewMeasuresRecordIs1600Bytes) {
  TotalAnalysÅtgärdClass m;
  const std::string bytes = Record(m);
  ASSERT_EQ(bytes.size(), 1600u);
  // Empty GlobalString (2), nr (2), then the name's 9 codes and its end code.
  EXPECT_EQ(test::Int16At(bytes, 4), 'N');
  EXPECT_EQ(test::Int16At(bytes, 4 + 2 * 9), 0);
  TotalAnalysÅtgärdClass r;
  r.Namn = "annan";
  EXPECT_EQ(Read(r, bytes), 1601);
  EXPECT_EQ(Record(r), bytes);
}

// The school package's facade insulation as an earlier package stored it, a window measure of
// subtype 2 that windows do not have, reads back as the facade measure it is; a window measure
// of another name, or of a subtype windows have, reads back as it was written.
TEST_F(MeasureRecordTest, TheSchoolPackagesFacadeStoredAsAWindowMeasureReadsAsAFacadeMeasure) {
  const struct {
    const char* name;
    Integer typ, sub, read;
  } cases[] = {{"Tilläggsisolering av fasad med 200 mm isolering", 3, 2, 2},
               {"Fönsterbyte", 3, 2, 3},
               {"Tilläggsisolering av fasad med 200 mm isolering", 3, 1, 3},
               {"Tilläggsisolering av fasad med 200 mm isolering", 2, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.typ) + " " + std::to_string(c.sub));
    TotalAnalysÅtgärdClass m;
    m.Namn = c.name;
    m.typ = c.typ;
    m.UnderTyp = c.sub;
    TotalAnalysÅtgärdClass r;
    Read(r, Record(m));
    EXPECT_EQ(r.Namn, c.name);
    EXPECT_EQ(r.typ, c.read);
    EXPECT_EQ(r.UnderTyp, c.sub);
  }
}

// A measure's record made by hand, field by field, with the given count of help texts (the
// texts "t0" up to it).
RecordBytes HandMadeRecord(Integer helpCount) {
  const auto Text = [](const std::string& s) {
    RecordBytes r;
    for (char c : s) r.I(c);
    return r.I(0).str();
  };
  RecordBytes r;
  r.Raw(Text("g")).I(7).Raw(Text("Tak")).Raw(std::string(8, '\0'));  // Datum 0
  r.I(14).I(2).I(1);
  for (int k = 0; k <= 4; ++k) r.F(0.1f * k);
  r.F(0.6f).F(0.2f).Raw(Text("b")).I(4).F(250.0f).I(3).I(11).I(2).F(1.0f);
  r.Raw(std::string("\x10\x20\x30\x00", 4));  // Färg 0x302010
  r.F(0.5f).I(1).I(2).I(3).I(2).Raw(Text("h.hor")).I(1).I(0).I(1).I(0).F(120.0f).I(0).I(99);
  r.I(2).Raw(Text("1,5")).Raw(Text("x"));
  for (int k = 0; k < 70; ++k) r.F(k == 1 ? 3.0f : 0.0f);
  for (int k = 1; k <= 255; ++k) r.F(k == 255 ? 8.0f : 0.0f);
  r.I(helpCount);
  if (helpCount > 0)
    for (int k = 0; k <= helpCount; ++k) r.Raw(Text("t" + std::to_string(k)));
  for (int k = 0; k <= 25; ++k) r.F(k == 2 ? 45.0f : 0.0f).Raw(Text(k == 6 ? "ingen" : ""));
  r.F(1.0f).F(0.0f).F(30.0f).I(5).I(20).I(1).I(1).I(4);
  return r;
}

TEST_F(MeasureRecordTest, AHandMadeRecordIsReadFieldByField) {
  const auto Text = [](const std::string& s) {
    RecordBytes r;
    for (char c : s) r.I(c);
    return r.I(0).str();
  };
  const RecordBytes r = HandMadeRecord(1);
  TotalAnalysÅtgärdClass m;
  EXPECT_EQ(Read(m, r.str()), static_cast<Long>(r.size()) + 1);
  EXPECT_EQ(m.GlobalString, "g");
  EXPECT_EQ(m.nr, 7);
  EXPECT_EQ(m.Namn, "Tak");
  EXPECT_EQ(m.Datum.Serial(), 0.0);
  EXPECT_EQ(m.typ, 14);
  EXPECT_EQ(m.UnderTyp, 2);
  EXPECT_EQ(m.fasad(4), 0.4f);
  EXPECT_EQ(m.ROOF, 0.6f);
  EXPECT_EQ(m.Ground, 0.2f);
  EXPECT_EQ(m.Beskrivning, "b");
  EXPECT_EQ(m.EfterAnnanÅtgärd, 4);
  EXPECT_EQ(m.kostnad, 250.0f);
  EXPECT_EQ(m.KostnadSort, 3);
  EXPECT_EQ(m.Brukstid, 2);
  EXPECT_EQ(m.Färg, 0x302010);
  EXPECT_EQ(m.Andel, 0.5f);
  EXPECT_EQ(m.EjKombinationsIndex, 3);
  EXPECT_EQ(m.UseHorisont, 2);
  EXPECT_EQ(m.UseHorisontFile, "h.hor");
  EXPECT_EQ(m.PartOfRoom, 1);
  EXPECT_EQ(m.ÅtgärdadArea, 120.0f);
  EXPECT_EQ(m.DataAntal(), 2);
  EXPECT_EQ(static_cast<Single>(NumValueH(m.Data(1))), 1.5f);
  EXPECT_EQ(m.Data(2), "x");
  EXPECT_EQ(m.RumVal(255), 8.0f);
  EXPECT_EQ(m.HelpAntal(), 1);
  EXPECT_EQ(m.Help(1), "t1");
  EXPECT_EQ(m.Detalj(2), 45.0f);
  EXPECT_EQ(m.DetaljText(6), "ingen");
  EXPECT_EQ(m.DayAction, 1.0f);
  EXPECT_EQ(m.DriftKostnad, 30.0f);
  EXPECT_EQ(m.DriftKostnadSort, 5);
  EXPECT_EQ(m.DriftKostnadSortAntal, 20);
  EXPECT_EQ(m.OrdningsPlats, 4);
  // Written back the same, the filler as 5; the zone values (first index outer) as read.
  std::string expected = r.str();
  const std::string written = Record(m);
  ASSERT_EQ(written.size(), expected.size());
  const std::size_t filler = written.find(std::string("\x02\x00", 2) + Text("1,5")) - 2;
  EXPECT_EQ(test::Int16At(written, filler), 5);
  expected.replace(filler, 2, std::string("\x05\x00", 2));
  EXPECT_EQ(written, expected);
}

TEST_F(MeasureRecordTest, ACutRecordIsRefusedAndChangesNothing) {
  TotalAnalysÅtgärdClass source;
  source.Data(2, "3");
  source.Help(2, "hjälp");
  const std::string bytes = Record(source);
  for (std::size_t cut : {std::size_t{3}, std::size_t{90}, std::size_t{400}, bytes.size() - 1}) {
    TotalAnalysÅtgärdClass m;
    m.Namn = "kvar";
    const int fn = OpenBytes(bytes.substr(0, cut));
    EXPECT_EQ(test::ErrorNumberOf([&] { m.FileHandler(1, fn); }), 62) << cut;
    Close(fn);
    EXPECT_EQ(m.Namn, "kvar") << cut;
    EXPECT_EQ(m.DataAntal(), 0) << cut;
  }
}

// -1 is the writer's "no help texts"; a count below it (a damaged file held -2) is refused, so
// that no copy of the measure trips over it later.
TEST_F(MeasureRecordTest, AHelpCountBelowNoneIsRefusedAndChangesNothing) {
  TotalAnalysÅtgärdClass none;
  EXPECT_EQ(Read(none, HandMadeRecord(-1).str()), static_cast<Long>(HandMadeRecord(-1).size()) + 1);
  TotalAnalysÅtgärdClass copy;
  copy.CopyOf(none);
  EXPECT_EQ(copy.Namn, "Tak");
  for (Integer count : {Integer{-2}, Integer{-32768}}) {
    TotalAnalysÅtgärdClass m;
    m.Namn = "kvar";
    const int fn = OpenBytes(HandMadeRecord(count).str());
    EXPECT_EQ(test::ErrorNumberOf([&] { m.FileHandler(1, fn); }), 9) << count;
    Close(fn);
    EXPECT_EQ(m.Namn, "kvar");
    TotalAnalysÅtgärdClass after;
    after.CopyOf(m);
    EXPECT_EQ(after.Namn, "kvar");
  }
}

TEST_F(MeasureRecordTest, CopyOfCarriesTheEditedShareKindCountZonesAndActions) {
  Lv().Ll_Max_rumstyper = 2.0f;
  TotalAnalysÅtgärdClass s;
  s.Namn = "Fönster";
  s.Ground = 0.3f;
  s.Andel = 0.4f;
  s.KostnadSortAntal = 5;
  s.RumVal(1, 1.0f);
  s.RumVal(3, 3.0f);
  s.Help(3, "info");
  s.Data(1, "2");
  s.Detalj(8, 3.0f);
  s.DayAction = 1.0f;
  s.NightAction = 0.5f;
  s.ZonVal(10, 7, 0.25f);
  s.ÅtgärdadArea = 42.0f;
  TotalAnalysÅtgärdClass c;
  c.CopyOf(s);
  EXPECT_EQ(c.Namn, "Fönster");
  // An editor's copy copied back keeps what was edited on it.
  EXPECT_EQ(c.Andel, 0.4f);
  EXPECT_EQ(c.KostnadSortAntal, 5);
  EXPECT_EQ(c.DayAction, 1.0f);
  EXPECT_EQ(c.NightAction, 0.5f);
  EXPECT_EQ(c.ZonVal(10, 7), 0.25f);
  EXPECT_EQ(c.ÅtgärdadArea, 0.0f);  // worked out afresh from the building
  EXPECT_EQ(c.RumVal(1), 1.0f);
  EXPECT_EQ(c.RumVal(3), 0.0f);  // beyond the project's room types
  EXPECT_EQ(c.HelpAntal(), 3);
  EXPECT_EQ(c.Help(3), "info");
  EXPECT_EQ(c.Data(1), "2");
  EXPECT_EQ(c.Detalj(8), 3.0f);
  EXPECT_EQ(c.Ground, 0.3f);
  // Element 0 of the facade shares takes the source's ground share: it is filed.
  const std::string rec = Record(c);
  EXPECT_EQ(test::SingleAt(rec, 2 + 2 + 16 + 8 + 6), 0.3f);  // "Fönster": 7 codes and the end
}


TEST_F(MeasureRecordTest, AMeasureHeldByAnAnalysisStaysItsAnalysissOnACopy) {
  TotalAnalysClass mine;
  TotalAnalysClass other;
  TotalAnalysÅtgärdClass source;
  source.Parent = &other;
  source.Namn = "Från den andra";
  TotalAnalysÅtgärdClass held;
  held.Parent = &mine;
  held.CopyOf(source);
  EXPECT_EQ(held.Parent, &mine);
  EXPECT_EQ(held.Namn, "Från den andra");
  // A loose working copy takes the source's analysis, so that it still finds its groups.
  TotalAnalysÅtgärdClass loose;
  loose.CopyOf(source);
  EXPECT_EQ(loose.Parent, &other);
}

// The older fixed-order record, built byte by byte: a leading Long 0, two empty values, the
// description as bare Windows-1252 bytes, the room values as many as the stored count says, no
// information texts, the details text first.
std::string OlderRecord(float roomCount, int rooms, const std::string& descriptionBytes) {
  const auto Text = [](const std::string& s) {
    RecordBytes r;
    for (unsigned char c : s) r.I(c);
    return r.I(0).str();
  };
  RecordBytes r;
  r.Raw(std::string(4, '\0')).I(12).Raw(Text("Tak")).Raw(std::string(8, '\0'));
  r.I(4).I(3).I(2).I(6).I(0).I(0);
  for (int k = 0; k <= 4; ++k) r.F(0.25f * k);
  r.F(320.0f).I(5).I(2).Raw(Text("0,2")).Raw(Text("x"));
  r.I(3).I(1).I(6).I(2).F(2.0f).Raw(std::string("\x10\x20\x30\x00", 4)).F(0.75f).F(0.5f).I(9);
  r.Raw(descriptionBytes).I(0).I(0);
  for (int k = 0; k < 70; ++k) r.F(k == 69 ? 7.0f : 0.0f);
  r.F(roomCount);
  for (int k = 1; k <= rooms; ++k) r.F(0.1f * k);
  r.I(8).I(3);
  for (int k = 0; k <= 25; ++k) r.Raw(Text(k == 6 ? "ingen" : "")).F(k == 2 ? 45.0f : 0.0f);
  r.I(2).Raw(Text("h.hor")).I(1).I(0).I(1).I(0);
  return r.str();
}

TEST_F(MeasureRecordTest, AHandMadeOlderRecordIsReadFieldByField) {
  Lv().Ll_Max_rumstyper = 3.0f;
  // "Vägg" in Windows-1252: the description the measure holds gives the length, 4 bytes.
  const std::string bytes = OlderRecord(3.0f, 3, "V\xe4gg");
  TotalAnalysÅtgärdClass m;
  m.Beskrivning = "four";
  m.Andel = 0.3f;
  m.DriftKostnad = 9.0f;
  const int fn = OpenBytes(bytes);
  m.load(7, fn);  // the flag is not looked at
  EXPECT_EQ(Seek(fn), static_cast<Long>(bytes.size()) + 1);
  Close(fn);
  EXPECT_EQ(m.nr, 12);
  EXPECT_EQ(m.Namn, "Tak");
  EXPECT_EQ(m.typ, 4);
  EXPECT_EQ(m.UnderTyp, 3);
  EXPECT_EQ(m.Version, 2);
  EXPECT_EQ(m.fasad(3), 0.75f);
  EXPECT_EQ(m.kostnad, 320.0f);
  EXPECT_EQ(m.KostnadSort, 5);
  EXPECT_EQ(m.DataAntal(), 2);
  EXPECT_EQ(static_cast<Single>(NumValueH(m.Data(1))), 0.2f);
  EXPECT_EQ(m.Data(2), "x");
  EXPECT_EQ(m.Brukstid, 3);
  EXPECT_EQ(m.SkallGrupp, 1);
  EXPECT_EQ(m.KombinationsIndex, 6);  // the second copy wins
  EXPECT_EQ(m.EjKombinationsIndex, 2);
  EXPECT_EQ(m.prioritet, 2.0f);
  EXPECT_EQ(m.Färg, 0x302010);
  EXPECT_EQ(m.ROOF, 0.75f);
  EXPECT_EQ(m.Ground, 0.5f);
  EXPECT_EQ(m.KostnadSortAntal, 9);
  EXPECT_EQ(m.Beskrivning, "Vägg");
  EXPECT_EQ(m.ZonVal(10, 7), 7.0f);
  EXPECT_EQ(m.RumVal(3), 0.1f * 3);
  EXPECT_EQ(m.RumVal(4), 0.0f);
  EXPECT_EQ(m.EfterAnnanÅtgärd, 8);
  EXPECT_EQ(m.HelpAntal(), 3);
  EXPECT_EQ(m.Help(3), "");
  EXPECT_EQ(m.DetaljText(6), "ingen");
  EXPECT_EQ(m.Detalj(2), 45.0f);
  EXPECT_EQ(m.UseHorisont, 2);
  EXPECT_EQ(m.UseHorisontFile, "h.hor");
  EXPECT_EQ(m.WorkDayAction, 1);
  EXPECT_EQ(m.PartOfRoom, 1);
  // Fields the older record does not hold stay.
  EXPECT_EQ(m.Andel, 0.3f);
  EXPECT_EQ(m.DriftKostnad, 9.0f);
  // Written again the same, byte for byte; with a flag other than 0 nothing at all.
  m.Datum = Date(0.0);
  EXPECT_EQ(Written([&](int f) { m.Save(0, f); }), bytes);
  EXPECT_EQ(Written([&](int f) { m.Save(1, f); }), "");
}

TEST_F(MeasureRecordTest, AnOlderRecordCutShortOrWithTooManyRoomsIsRefusedAndChangesNothing) {
  const std::string whole = OlderRecord(3.0f, 3, "");
  const std::string tooMany = OlderRecord(256.0f, 0, "");
  struct Case {
    std::string bytes;
    int error;
  };
  const Case cases[] = {{whole.substr(0, 3), 62}, {whole.substr(0, 200), 62}, {whole.substr(0, whole.size() - 1), 62},
                        {tooMany, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    TotalAnalysÅtgärdClass m;
    m.Namn = "kvar";
    const int fn = OpenBytes(c.bytes);
    EXPECT_EQ(test::ErrorNumberOf([&] { m.load(0, fn); }), c.error);
    Close(fn);
    EXPECT_EQ(m.Namn, "kvar");
    EXPECT_EQ(m.nr, 0);
  }
}

}  // namespace
}  // namespace qn7
