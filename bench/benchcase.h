// Timed work beyond building a window and one recomputation: a long design, a search over a
// whole series, a print-out. Each subsystem's bench file registers its cases at start-up:
//     [[maybe_unused]] const bool registered = addBenchCase({"long Yagi, longest boom", 2, [] { ... }});
// The cases run after the windows, with the application object made and every dialog answered
// at once, each repeated and timed on its own.
#pragma once

#include <functional>
#include <vector>

struct BenchCase {
    const char* name;
    double targetMs;              // the time one run must stay under
    std::function<void()> run;    // one run of the timed work
};

bool addBenchCase(BenchCase benchCase);
const std::vector<BenchCase>& benchCases();
