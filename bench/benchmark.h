#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The benchmarks of quintaroll-bench. Each one lives in a file of its own and registers
// itself:
//
//     QUINTAROLL_BENCHMARK(save_columns_s_3478761, "s")
//     {
//         ... set up, time the work ...
//         return seconds;           // or std::nullopt when it could not run
//     }
namespace Bench {

using Function = std::optional<double> (*)();

struct Benchmark {
    QString name;
    QString unit;
    Function run;
};

bool Register(const char* name, const char* unit, Function run);
// Every registered benchmark, by name.
std::vector<Benchmark> All();
// The benchmarks of the names, in the order named; the names that are none go to unknown.
std::vector<Benchmark> Named(const QStringList& names, QStringList* unknown);

}  // namespace Bench

#define QUINTAROLL_BENCHMARK(name, unit)                                                 \
    static std::optional<double> name();                                               \
    [[maybe_unused]] static const bool name##_registered = Bench::Register(#name, unit, &name); \
    static std::optional<double> name()
