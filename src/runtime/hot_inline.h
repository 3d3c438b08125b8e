#pragma once
// The small accessors that the per-class loops of a run reach hundreds of thousands of times
// (table cells, result records, the run's tables) are QN7_HOT: a source folder compiles as one
// large unit, in which the compiler's growth limits would leave them as calls. The raising of an
// error is QN7_COLD, so that the checks it ends stay small.
#if defined(__GNUC__)
#define QN7_HOT [[gnu::always_inline]]
#define QN7_COLD [[gnu::cold, gnu::noinline]]
#else
#define QN7_HOT
#define QN7_COLD
#endif
