#pragma once

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

/** Console output as usual, plus each benchmark's CPU time per iteration in
    nanoseconds, by name, for working out shares of one core afterwards. */
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime() * 1.0e9 / benchmark::GetTimeUnitMultiplier (run.time_unit);
        ConsoleReporter::ReportRuns (runs);
    }

    std::map<std::string, double> nanoseconds;
};

/** The main of a GUI benchmark binary: runs what the command line selects,
    then hands the times to printShares, which throws std::out_of_range when
    a benchmark it needs was filtered out. */
template <typename PrintShares>
int runBenchmarksAndPrintShares (int argc, char** argv, PrintShares printShares)
{
    const juce::ScopedJuceInitialiser_GUI juceGui;
    benchmark::Initialize (&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();

    try
    {
        printShares (reporter.nanoseconds);
    }
    catch (const std::out_of_range&)
    {
        std::cout << "\n(run every benchmark for the shares of one core)\n";
    }
    return 0;
}
