/*
 * Measures single calls with the steady clock and hands each one's seconds to the benchmark as its
 * manual iteration time, keeping the microseconds in a list. The counters are written when the
 * IterationTimes object is destroyed, so it belongs inside the benchmark function, with `time`
 * called once per iteration.
 */
#pragma once
// Per-iteration wall times of a benchmark, reported as counters: the median and the 99th
// percentile in microseconds (use with ->UseManualTime()).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Rounds to the nearest rank: 100 values at share 0.99 give 0.99 * 99 + 0.5 = 98.51, so index 98.
// `values` must not be empty, as size() - 1 would wrap around; being a copy, it leaves the
// caller's order alone.
inline double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

class IterationTimes {
public:
    explicit IterationTimes(benchmark::State& state) : m_state(state) {}
    ~IterationTimes() {
        if (!m_micros.empty()) {
            m_state.counters["median_us"] = percentile(m_micros, 0.5);
            m_state.counters["p99_us"] = percentile(m_micros, 0.99);
        }
    }
    template <class Work>
    void time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        m_state.SetIterationTime(elapsed.count());
        m_micros.push_back(elapsed.count() * 1e6);
    }

private:
    benchmark::State& m_state;
    std::vector<double> m_micros;
};
