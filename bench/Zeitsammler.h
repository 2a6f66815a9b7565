#pragma once
// A console reporter that also keeps each benchmark's CPU time per iteration by name, so a
// program can print a ratio of two of them after the table. CPU time, because other programs
// on the machine make the wall-clock time noisy.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TZeitsammler : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Zeit;

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                Zeit[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    // The time of `name`, 0 when it did not run (a filter left it out).
    double operator[](const std::string& name) const {
        const auto i = Zeit.find(name);
        return i == Zeit.end() ? 0.0 : i->second;
    }
};
