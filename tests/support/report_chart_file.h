#pragma once
// A report's chart definition as the options window writes it: one series, the report variable
// `variable`, over the chart files given (0 the reference, 1 its economy reference, k >= 2
// simulation file k - 1), at the definition's size in twips.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "results/charts/graph.h"
#include "results/charts/legends.h"

namespace qn7::test {

inline bool WriteOneSeriesChart(const std::filesystem::path& file, const std::string& variable,
                                std::initializer_list<int> chartFiles, double widthTwips = 9000,
                                double heightTwips = 6000) {
  Graph g;
  g.SerieCount = 1;
  g.SetSerieRefIndex(1, 1);
  g.SetSerieRefText(1, variable);
  g.FileCount = static_cast<Integer>(chartFiles.size());
  Integer k = 0;
  for (int chartFile : chartFiles) g.SetFileRefIndex(++k, static_cast<Integer>(chartFile + 1));
  g.SetSize(0, 0, widthTwips, heightTwips);
  return SaveChartDefinition(file, g, Legends());
}

}  // namespace qn7::test
