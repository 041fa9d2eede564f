// Benchmark entry point. Benchmarks named "<Group>/<Variant>/<Arg>" that include
// a variant "Ours" get a ratio table after the run: every variant's time per
// iteration divided by Ours' for the same group and argument, all from this run.
// With --benchmark_repetitions each time is the median of the repetitions, so
// one disturbed repetition on a shared machine does not set the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "AllocationCounter.h"

namespace {

std::atomic<std::uint64_t> gAllocations{0};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            const std::string name = run.benchmark_name();
            const auto first = name.find('/');
            const auto last = name.rfind('/');
            if (first == std::string::npos || first == last) {
                continue;
            }
            const std::string group = name.substr(0, first) + "/" + name.substr(last + 1);
            const std::string variant = name.substr(first + 1, last - first - 1);
            seconds_[group][variant].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        bool header = false;
        for (auto& [group, variants] : seconds_) {
            const auto ours = variants.find("Ours");
            if (ours == variants.end()) {
                continue;
            }
            const double oursSeconds = Median(ours->second);
            if (oursSeconds <= 0.0) {
                continue;
            }
            if (!header) {
                std::printf("\nTime per iteration relative to Ours (same run; >1 means Ours is faster):\n");
                header = true;
            }
            std::printf("  %-28s", group.c_str());
            for (auto& [variant, seconds] : variants) {
                if (variant != "Ours") {
                    std::printf("  %s %.2fx", variant.c_str(), Median(seconds) / oursSeconds);
                }
            }
            std::printf("\n");
        }
    }

private:
    // Reorders `values`; the mean of the middle two for an even count.
    static double Median(std::vector<double>& values) {
        const std::size_t mid = values.size() / 2;
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
        const double upper = values[mid];
        if (values.size() % 2 != 0) {
            return upper;
        }
        const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
        return (lower + upper) / 2.0;
    }

    // Seconds per iteration of each repetition, by group and variant.
    std::map<std::string, std::map<std::string, std::vector<double>>> seconds_;
};

}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
