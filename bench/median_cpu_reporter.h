// Prints the usual console table and keeps each benchmark's CPU time per iteration by run name, so a
// program can print ratios between runs after they all ended: the median of repeated runs when there are
// repetitions (a shared machine is noisy), else the run itself.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class MedianCpuReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                nanoseconds[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
    std::map<std::string, double> nanoseconds;
};
