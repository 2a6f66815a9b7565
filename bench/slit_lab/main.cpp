// Benchmarks of slit_lab. Every *.cpp here registers its benchmarks; this file runs them and
// prints, as its last line, the bulk redraw time of 40000 hits per 60 Hz frame:
//
//   redraw40k/frame: X      (X <= 1: a full screen redraws within one frame)
//
// The redraw benchmark belongs to the drawing layer: it registers itself under the name
// "BM_Treffer_neu_zeichnen_40k" (real time per iteration = one Treffer_neu_zeichnen of 40000
// hits). Without it the line says that the drawing layer is missing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr const char* Redraw_Name = "BM_Treffer_neu_zeichnen_40k";
constexpr double Frame_ns = 1e9 / 60.0; // one 60 Hz frame, 16.7 ms

// Console output as usual, and remembers the redraw benchmark's time per iteration.
class TRedrawReporter : public benchmark::ConsoleReporter {
public:
    double redraw_ns = -1;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 &&
                r.benchmark_name().rfind(Redraw_Name, 0) == 0) {
                // Real time per iteration converted to ns.
                redraw_ns = r.GetAdjustedRealTime() *
                            benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                            benchmark::GetTimeUnitMultiplier(r.time_unit);
            }
    }
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRedrawReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.redraw_ns >= 0)
        std::printf("redraw40k/frame: %.3f\n", reporter.redraw_ns / Frame_ns);
    else
        std::printf("redraw40k/frame: not measured (no %s benchmark)\n", Redraw_Name);
    return 0;
}
