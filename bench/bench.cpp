// Nanoseconds an element for every export at 16, 1,024 and 4M elements, beside a plain loop over the C
// library's scalar function where there is one. At 1,024 elements the counter "vs_libm" is the scalar
// loop's time divided by the export's: the speed-up. With --report=FILE the results are also written to
// FILE as a Markdown table, headed by the processor's name.
#include <benchmark/benchmark.h>
#include <cpuid.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bench/measure.h"
#include "tests/rig/catalogue.h"
#include "tests/rig/exports.h"

namespace {

using namespace bench;
using rig::Elem;
using rig::Export;

// ns an element of the C library's scalar loop on the same arguments.
double libm_ns(const Export& e, const rig::Row& row, Buffers& b, int n) {
    const bool scalar = e.shape == rig::Shape::with_scalar;
    return best_ns(
        [&] {
            if (e.in == Elem::r32) {
                const float* x = reinterpret_cast<const float*>(b.a.data());
                const float* x2 = reinterpret_cast<const float*>(b.b.data());
                float* y = reinterpret_cast<float*>(b.d1.data());
                if (row.scalar32_2) {
                    for (int i = 0; i < n; ++i) y[i] = row.scalar32_2(x[i], scalar ? 1.5f : x2[i]);
                } else {
                    for (int i = 0; i < n; ++i) y[i] = row.scalar32(x[i]);
                }
            } else {
                const double* x = reinterpret_cast<const double*>(b.a.data());
                const double* x2 = reinterpret_cast<const double*>(b.b.data());
                double* y = reinterpret_cast<double*>(b.d1.data());
                if (row.scalar64_2) {
                    for (int i = 0; i < n; ++i) y[i] = row.scalar64_2(x[i], scalar ? 1.5 : x2[i]);
                } else {
                    for (int i = 0; i < n; ++i) y[i] = row.scalar64(x[i]);
                }
            }
        },
        n);
}

// The complex row of an export, if it has a C library loop to compare with.
const rig::ComplexRow* complex_row(const std::string& name) {
    for (const rig::ComplexRow& r : rig::complex_catalogue())
        if (r.name == name && r.scalar_loop) return &r;
    return nullptr;
}

void run_export(benchmark::State& state, const Export* e) {
    const int n = int(state.range(0));
    Buffers b = buffers(*e, n);
    const void* s = scalar_for(*e);
    const auto ours = [&] { rig::call(*e, b.a.data(), b.b.data(), b.d1.data(), b.d2.data(), n, s); };
    for (auto _ : state) {
        ours();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_element"] =
        benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (n != 1024) return;
    // Our own time, measured the same way as the scalar loop's, for the ratio.
    const rig::Row* row = rig::find_row(e->name);
    if (row && (row->scalar32 || row->scalar64 || row->scalar32_2 || row->scalar64_2)) {
        state.counters["vs_libm"] = libm_ns(*e, *row, b, n) / best_ns(ours, n);
    } else if (const rig::ComplexRow* c = complex_row(e->name)) {
        const void* second = e->shape == rig::Shape::with_scalar ? s : b.b.data();
        const auto theirs = [&] { c->scalar_loop(b.a.data(), second, b.d1.data(), n); };
        state.counters["vs_libm"] = best_ns(theirs, n) / best_ns(ours, n);
    }
}

const bool registered = [] {
    for (const Export& e : rig::exports())
        benchmark::RegisterBenchmark(e.name.c_str(), run_export, &e)->Arg(16)->Arg(1024)->Arg(4 << 20);
    return true;
}();

// The processor's brand string, from the extended CPUID leaves.
std::string processor_name() {
    unsigned regs[12] = {};
    for (unsigned leaf = 0; leaf < 3; ++leaf)
        if (!__get_cpuid(0x80000002 + leaf, &regs[4 * leaf], &regs[4 * leaf + 1], &regs[4 * leaf + 2],
                         &regs[4 * leaf + 3]))
            return "unknown processor";
    char text[49] = {};
    std::memcpy(text, regs, 48);
    std::string name(text);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

struct Measured {
    std::map<int, double> ns;  // by length
    double vs_libm = 0;
};

// Prints as the console reporter does and keeps every result for the report.
class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, Measured> results;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            Measured& m = results[r.run_name.function_name];
            const auto ns = r.counters.find("ns_per_element");
            if (ns != r.counters.end()) m.ns[std::atoi(r.run_name.args.c_str())] = ns->second * 1e9;  // seconds
            const auto ratio = r.counters.find("vs_libm");
            if (ratio != r.counters.end()) m.vs_libm = ratio->second;
        }
    }
};

std::string fixed(double v, int digits) {
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", digits, v);
    return s;
}

// ns with three significant digits.
std::string ns_text(double v) {
    return v >= 100 ? fixed(v, 0) : v >= 10 ? fixed(v, 1) : v >= 1 ? fixed(v, 2) : fixed(v, 3);
}

// The level of an export from its suffix.
const char* level_of(const std::string& name) {
    const std::string s = name.substr(name.rfind('_') + 1);
    return s == "A24" || s == "A53" ? "HA" : s == "A21" || s == "A50" ? "LA" : "EP";
}

// The exports in the report's order: functions as the family list first names them, then the element types
// real before complex and single before double, then the levels HA, LA, EP.
std::vector<const Export*> report_order() {
    std::map<std::string, int> first;
    const auto function_of = [](const std::string& n) { return n.substr(4, n.find('_') - 4); };
    for (const Export& e : rig::exports()) first.emplace(function_of(e.name), int(first.size()));
    const auto key = [&](const Export* e) {
        const int level = std::string(level_of(e->name)) == "HA" ? 0 : std::string(level_of(e->name)) == "LA" ? 1 : 2;
        return std::tuple(first[function_of(e->name)], int(e->in), level);
    };
    std::vector<const Export*> order;
    for (const Export& e : rig::exports()) order.push_back(&e);
    std::sort(order.begin(), order.end(), [&](const Export* a, const Export* b) { return key(a) < key(b); });
    return order;
}

void write_report(const std::string& path, const Collector& c) {
    std::ofstream out(path);
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
    out << "# Performance\n\n"
        << "Measured with `./run bench` on " << date << " on " << processor_name() << " ("
        << benchmark::CPUInfo::Get().num_cpus << " logical processors). Each figure is nanoseconds an element of one "
        << "call on an array of that many elements, in cache for 16 and 1,024 and from memory for 4M. "
        << "\"vs libm\" is, at 1,024 elements, the time of a plain loop over the C library's scalar function on "
        << "the same arguments divided by the library's: the speed-up (empty where the C library has no such "
        << "function). Machines shared with other work give noisy figures: a few tens of percent either way.\n\n";

    // Geometric means of the speed-up by level, and the slowest functions against the scalar loop.
    std::map<std::string, std::pair<double, int>> means;
    std::vector<std::pair<double, std::string>> ratios;
    for (const Export& e : rig::exports()) {
        const auto it = c.results.find(e.name);
        if (it == c.results.end() || it->second.vs_libm <= 0) continue;
        auto& [sum, count] = means[level_of(e.name)];
        sum += std::log(it->second.vs_libm);
        ++count;
        ratios.push_back({it->second.vs_libm, e.name});
    }
    out << "| level | functions compared | geometric mean of vs libm |\n|---|---|---|\n";
    for (const char* level : {"HA", "LA", "EP"}) {
        const auto it = means.find(level);
        if (it == means.end()) continue;
        out << "| " << level << " | " << it->second.second << " | "
            << fixed(std::exp(it->second.first / it->second.second), 2) << "x |\n";
    }
    std::sort(ratios.begin(), ratios.end());
    out << "\nThe twenty lowest speed-ups: ";
    for (std::size_t i = 0; i < ratios.size() && i < 20; ++i)
        out << (i ? ", " : "") << "`" << ratios[i].second << "` " << fixed(ratios[i].first, 2) << "x";
    out << ".\n\n| function | ns at 16 | ns at 1,024 | ns at 4M | vs libm |\n|---|---:|---:|---:|---:|\n";
    for (const Export* e : report_order()) {
        const auto it = c.results.find(e->name);
        if (it == c.results.end()) continue;
        const Measured& m = it->second;
        out << "| `" << e->name << "`";
        for (const int n : {16, 1024, 4 << 20}) {
            const auto ns = m.ns.find(n);
            out << " | " << (ns == m.ns.end() ? "" : ns_text(ns->second));
        }
        out << " | " << (m.vs_libm > 0 ? fixed(m.vs_libm, 2) + "x" : "") << " |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string report;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--report=", 9) == 0)
            report = argv[i] + 9;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    if (!report.empty()) write_report(report, collector);
    return 0;
}
