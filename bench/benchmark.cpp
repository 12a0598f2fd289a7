/*
 * Keeps every registered benchmark in one function-local vector. Register appends to it, All hands
 * back a name-sorted copy, and Named looks up requested names in it.
 */
#include "benchmark.h"

#include <algorithm>

namespace Bench {

namespace {

std::vector<Benchmark>& registry()
{
    // A function-local static is built on first call, so a registration made from another file's
    // static initializer always finds it ready.
    static std::vector<Benchmark> benchmarks;
    return benchmarks;
}

}  // namespace

bool Register(const char* name, const char* unit, Function run)
{
    // Returns true so the macro can keep the result in a static bool. A repeated name is appended
    // again, not refused.
    registry().push_back({QString::fromUtf8(name), QString::fromUtf8(unit), run});
    return true;
}

std::vector<Benchmark> All()
{
    std::vector<Benchmark> benchmarks = registry();
    std::sort(benchmarks.begin(), benchmarks.end(),
              [](const Benchmark& a, const Benchmark& b) { return a.name < b.name; });
    return benchmarks;
}

std::vector<Benchmark> Named(const QStringList& names, QStringList* unknown)
{
    std::vector<Benchmark> benchmarks;
    for (const QString& name : names) {
        // When a name is registered twice, the earlier registration wins. A name asked for twice
        // is returned twice.
        const auto named = std::find_if(registry().begin(), registry().end(),
                                        [&](const Benchmark& benchmark) { return benchmark.name == name; });
        if (named == registry().end())
            unknown->append(name);
        else
            benchmarks.push_back(*named);
    }
    return benchmarks;
}

}  // namespace Bench
