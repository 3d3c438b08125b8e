/*
 * Checks what a new wall holds, what CopyOf carries over and what happens at indexes past the
 * tables. UValue() is a shared wall: a working copy is taken from it with CopyOf, edited through
 * accessors that return references, and copied back the same way. CopyOf goes by the counts of its
 * source, so they must be right before the call. Because the shared wall outlives a test, the
 * fixture resets it afterwards.
 */
#include "model/envelope/u_value_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/runtime_error.h"
#include "envelope_test_support.h"
#include "model/envelope/material_library.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// The number in a default layer's name is its index from 0, so the first layer is "Skickt 0",
// whereas the first part is "FasadDel 1".
void ExpectDefaultLayer(const UValue_Class& w, int i, int j) {
  EXPECT_EQ(w.LayerName(i, j), "Skickt " + std::to_string(j));
  EXPECT_EQ(w.LayerPattern(i, j), 3);
  EXPECT_EQ(w.LayerBaseColor(i, j), 65535);
  EXPECT_EQ(w.LayerFrontColor(i, j), 0);
  EXPECT_EQ(w.LayerThickness(i, j), 100.0f);
  EXPECT_EQ(w.LayerLambda(i, j), 1.0f);
  EXPECT_EQ(w.LayerStdNr(i, j), -99);
}

// A wall of `parts` parts, part i having layers[i] layers, every value marked with `tag`.
void Fill(UValue_Class& w, const std::vector<int>& layers, int tag) {
  // Entries past a count keep what they had. The columns get different offsets from tag: with tag
  // 7 the number is 7, the pattern 8, the colours 9 and 10 and the thickness 11, so two columns
  // mixed up in a copy would show.
  w.NrOfPart = static_cast<Integer>(layers.size());
  for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
    w.PartName(i) = "wall " + std::to_string(tag) + "." + std::to_string(i);
    w.NrOfLayer(i) = static_cast<Integer>(layers[i]);
    for (int j = 0; j < layers[i]; ++j) {
      w.LayerName(i, j) = "layer " + std::to_string(tag);
      w.LayerStdNr(i, j) = static_cast<Integer>(tag);
      w.LayerPattern(i, j) = static_cast<Integer>(tag + 1);
      w.LayerBaseColor(i, j) = tag + 2;
      w.LayerFrontColor(i, j) = tag + 3;
      w.LayerThickness(i, j) = static_cast<Single>(tag + 4);
      w.LayerLambda(i, j) = static_cast<Single>(tag) / 10.0f;
    }
  }
}

class UvalBaseLayerWall : public test::EnvelopeFileTest {
 protected:
  void TearDown() override {
    resetUValue();
    resetMaterial();
    EnvelopeFileTest::TearDown();
  }
};

TEST_F(UvalBaseLayerWall, ANewWallIsOnePartWithFourDefaultLayers) {
  const UValue_Class w;
  EXPECT_EQ(w.NrOfPart, 1);
  EXPECT_EQ(w.PartName(0), "FasadDel 1");
  EXPECT_EQ(w.NrOfLayer(0), 4);
  for (int j = 0; j < 4; ++j) ExpectDefaultLayer(w, 0, j);
  // Past the counts the tables can still be read and are empty; that is no error.
  EXPECT_EQ(w.LayerName(0, 4), "");
  EXPECT_EQ(w.NrOfLayer(1), 0);
  EXPECT_EQ(w.PartName(1), "");
}

TEST_F(UvalBaseLayerWall, CopyOfCopiesThePartsAndLayersInUseOnly) {
  UValue_Class source;
  Fill(source, {3, 5}, 7);
  UValue_Class target;
  Fill(target, {6, 6, 2}, 1);
  target.CopyOf(source);
  EXPECT_EQ(target.NrOfPart, 2);
  EXPECT_EQ(target.PartName(0), "wall 7.0");
  EXPECT_EQ(target.PartName(1), "wall 7.1");
  EXPECT_EQ(target.NrOfLayer(0), 3);
  EXPECT_EQ(target.NrOfLayer(1), 5);
  int copied = 0;
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 6; ++j) {
      const bool inUse = j < target.NrOfLayer(i);
      // inUse adds as 0 or 1, and the total must be 3 + 5 = 8 of the 12 entries visited.
      copied += inUse;
      EXPECT_EQ(target.LayerName(i, j), inUse ? "layer 7" : "layer 1") << i << "," << j;
      EXPECT_EQ(target.LayerStdNr(i, j), inUse ? 7 : 1);
      EXPECT_EQ(target.LayerPattern(i, j), inUse ? 8 : 2);
      EXPECT_EQ(target.LayerBaseColor(i, j), inUse ? 9 : 3);
      EXPECT_EQ(target.LayerFrontColor(i, j), inUse ? 10 : 4);
      EXPECT_EQ(target.LayerThickness(i, j), inUse ? 11.0f : 5.0f);
      // Fill divided 7 and 1 by 10, which rounds to the same Singles as these literals, so plain
      // equality holds.
      EXPECT_EQ(target.LayerLambda(i, j), inUse ? 0.7f : 0.1f);
    }
  }
  EXPECT_EQ(copied, 8);
  // The third part the target held keeps its entries.
  EXPECT_EQ(target.PartName(2), "wall 1.2");
  EXPECT_EQ(target.NrOfLayer(2), 2);
  EXPECT_EQ(target.LayerName(2, 1), "layer 1");
}

TEST_F(UvalBaseLayerWall, ALibraryLayerKeepsItsNumberThroughTheWorkingCopy) {
  MaterialSpec m;
  m.Name = "Mineralull";
  m.Lambda = 0.037f;
  m.Thickness = 195;
  m.Pattern = 6;
  m.BaseColor = 16776960;
  m.FrontColor = 128;

  // The dialog fills the layer from library entry 12.
  UValue_Class working;
  working.CopyOf(UValue());
  working.LayerName(0, 2) = m.Name;
  working.LayerPattern(0, 2) = m.Pattern;
  working.LayerBaseColor(0, 2) = m.BaseColor;
  working.LayerFrontColor(0, 2) = m.FrontColor;
  working.LayerThickness(0, 2) = m.Thickness;
  working.LayerLambda(0, 2) = m.Lambda;
  working.LayerStdNr(0, 2) = 12;
  UValue().CopyOf(working);  // OK of the dialog

  UValue_Class reopened;
  reopened.CopyOf(UValue());
  EXPECT_EQ(reopened.LayerStdNr(0, 2), 12);
  EXPECT_EQ(reopened.LayerName(0, 2), "Mineralull");
  EXPECT_EQ(reopened.LayerLambda(0, 2), 0.037f);
  EXPECT_EQ(reopened.LayerThickness(0, 2), 195.0f);
  EXPECT_EQ(reopened.LayerPattern(0, 2), 6);
  EXPECT_EQ(reopened.LayerBaseColor(0, 2), 16776960);
  EXPECT_EQ(reopened.LayerFrontColor(0, 2), 128);
  ExpectDefaultLayer(reopened, 0, 1);
}

TEST_F(UvalBaseLayerWall, IndexesOutsideTheTablesAreSubscriptErrorsThatChangeNothing) {
  UValue_Class w;
  // The tables run from 0 to 255 in both indexes; error 9 is the runtime's "Subscript out of
  // range".
  EXPECT_EQ(ErrorNumberOf([&] { w.LayerName(256, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { w.LayerThickness(0, 256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { w.PartName(-1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { w.NrOfLayer(256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { w.SetStdWall(0, 256); }), 9);
}

TEST_F(UvalBaseLayerWall, ACountBeyondTheTablesStopsTheCopyAtTheFirstEntryOutOfRange) {
  UValue_Class source;
  Fill(source, {1}, 3);
  // The count itself is accepted although the tables hold 256 parts. The error comes when the copy
  // reaches index 256.
  source.NrOfPart = 300;
  for (int i = 1; i < 256; ++i) source.PartName(i) = "p" + std::to_string(i);
  UValue_Class target;
  EXPECT_EQ(ErrorNumberOf([&] { target.CopyOf(source); }), 9);
  // Nothing is rolled back: the count and the entries up to 255 are already copied, so after such
  // an error the target is no longer its former self.
  EXPECT_EQ(target.NrOfPart, 300);
  EXPECT_EQ(target.PartName(255), "p255");
}

}  // namespace
}  // namespace qn7
