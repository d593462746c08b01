// ns an element of every export at 1,024 elements, on the benchmark's arguments, the best of several
// timings: a line "name ns" each. Built for both targets without the benchmark framework, so that the
// i386 and x86-64 builds are timed on the same inputs in one run. Given the other build's lines with
// --beside=FILE (and this build's with --ours=FILE, in place of timing again), it prints both side by side
// or writes the side-by-side section of the performance report (--report=FILE). A file may hold several
// rounds of lines, the builds timed alternately: the best of each export's is taken, so that a drift of the
// machine's speed between the two builds' runs weighs little.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bench/measure.h"

namespace {

using namespace bench;

std::map<std::string, double> read_lines(const std::string& path) {
    std::map<std::string, double> m;
    std::ifstream f(path);
    std::string name;
    double ns;
    while (f >> name >> ns) {
        const auto it = m.find(name);
        if (it == m.end() || ns < it->second) m[name] = ns;
    }
    return m;
}

std::string fixed(double v, int digits) {
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", digits, v);
    return s;
}

void write_section(const std::string& path, const std::map<std::string, double>& ours,
                   const std::map<std::string, double>& i386) {
    std::ofstream out(path);
    double sum = 0;
    int n = 0;
    std::vector<std::pair<double, std::string>> slowest;
    for (const auto& [name, ns] : ours) {
        const auto it = i386.find(name);
        if (it == i386.end()) continue;
        sum += std::log(it->second / ns);
        ++n;
        slowest.push_back({it->second / ns, name});
    }
    std::sort(slowest.rbegin(), slowest.rend());
    out << "\n## i386 beside x86-64\n\n"
        << "Both builds timed natively in the same run of `./run bench`, alternately in three rounds, on the "
        << "same arguments: nanoseconds an element of one call on 1,024 elements, the best of every timing. "
        << "Geometric mean of the time ratio i386 / x86-64 over " << n << " exports: " << fixed(std::exp(sum / n), 2)
        << ". The ten slowest on i386 against x86-64: ";
    for (std::size_t i = 0; i < slowest.size() && i < 10; ++i)
        out << (i ? ", " : "") << "`" << slowest[i].second << "` " << fixed(slowest[i].first, 2);
    out << ".\n\n| function | x86-64 ns | i386 ns | i386 / x86-64 |\n|---|---:|---:|---:|\n";
    for (const Export& e : rig::exports()) {
        const auto a = ours.find(e.name), b = i386.find(e.name);
        if (a == ours.end() || b == i386.end()) continue;
        out << "| `" << e.name << "` | " << fixed(a->second, 3) << " | " << fixed(b->second, 3) << " | "
            << fixed(b->second / a->second, 2) << " |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string filter, beside, report, given;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--beside=", 9) == 0)
            beside = argv[i] + 9;
        else if (std::strncmp(argv[i], "--ours=", 7) == 0)
            given = argv[i] + 7;
        else if (std::strncmp(argv[i], "--report=", 9) == 0)
            report = argv[i] + 9;
        else
            filter = argv[i];
    }
    // The filter is a regular expression searched in each name, as the benchmark framework takes it.
    const std::regex wanted(filter.empty() ? "." : filter);
    constexpr int n = 1024;
    std::map<std::string, double> ours;
    if (!given.empty()) {
        ours = read_lines(given);
    } else {
        for (const Export& e : rig::exports()) {
            if (!std::regex_search(e.name, wanted)) continue;
            Buffers b = buffers(e, n);
            const void* s = scalar_for(e);
            const double ns = best_ns([&] { rig::call(e, b.a.data(), b.b.data(), b.d1.data(), b.d2.data(), n, s); }, n);
            ours[e.name] = ns;
            if (beside.empty()) std::printf("%s %.4f\n", e.name.c_str(), ns);
        }
    }
    if (!beside.empty()) {
        const auto other = read_lines(beside);
        if (!report.empty()) write_section(report, ours, other);
        for (const auto& [name, ns] : ours) {
            const auto it = other.find(name);
            if (it != other.end())
                std::printf("%-28s x86-64 %8.3f  i386 %8.3f  %5.2f\n", name.c_str(), ns, it->second, it->second / ns);
        }
    }
    return 0;
}
