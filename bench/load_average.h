#pragma once
// The machine's load (runnable threads, one-minute mean) that the benches print beside their
// times: a time read under load says little without it. 0 where the system does not tell.
#include <cstdio>

namespace qn7::bench {

inline double LoadAverage() {
  std::FILE* f = std::fopen("/proc/loadavg", "r");
  double load = 0.0;
  if (f != nullptr) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0.0;
    std::fclose(f);
  }
  return load;
}

}  // namespace qn7::bench
