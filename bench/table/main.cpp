// The battle table: what a battle costs, from the first picture through fifty battles, against the limits that the
// game holds itself to. Usage: bench-table [PART...], where the parts are match, zombies, hitches, first-picture and
// soak, all of them unless named; each runs in a fresh process. Logs go to the file named by QM_TABLE_LOG, or nowhere.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "table/Parts.h"

namespace {

using Figures = std::map<std::string, double>;

// If the file cannot be read, the three figures stay 0 and the bench runs on.
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    file >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

std::string OwnPath() {
    std::vector<char> path(4096);
    // readlink writes no terminating zero, so the length it returns marks the end of the string.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : "bench-table";
}

// This clock is shared by all processes, which lets FirstPictureRows subtract a start taken here
// from moments that a child reports on the same clock.
double MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

/// Runs a part in a new process and collects its figures; fails when the part fails.
Figures RunChild(const std::string& part) {
    const char* log = std::getenv("QM_TABLE_LOG");
    // exec replaces the shell that popen starts, so the status from pclose is that of the part
    // itself. Standard error is appended to the log and stays out of the pipe.
    const std::string command =
        "exec '" + OwnPath() + "' --part " + part + " 2>>" + (log ? std::string(log) : "/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start the part " + part);
    Figures figures;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        char name[400];
        double value = 0;
        // Only lines such as = peak_mb 212.5 count; other output is passed over. The width 399
        // leaves room in name for the terminating zero, and a name printed twice keeps its last
        // value.
        if (std::sscanf(line, "= %399s %lf", name, &value) == 2) figures[name] = value;
    }
    if (pclose(pipe) != 0) throw std::runtime_error("the part " + part + " failed");
    return figures;
}

class Table {
public:
    // The verdict comes from the caller and is not worked out from the texts, so a new limit has
    // to go into both the text and the comparison beside it.
    void Row(const std::string& what, const std::string& measured, const std::string& limit, bool within) {
        rows.push_back({what, measured, limit, within ? "yes" : "NO"});
    }
    void Print() const {
        std::printf("\n| Figure | Measured | At most | Within |\n|---|---|---|---|\n");
        for (const auto& row : rows)
            std::printf("| %s | %s | %s | %s |\n", row[0].c_str(), row[1].c_str(), row[2].c_str(), row[3].c_str());
    }

private:
    std::vector<std::array<std::string, 4>> rows;
};

std::string Fixed(double value, const char* unit, int digits = 1) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f%s", digits, value, unit);
    return text;
}

// The first map is the one that MatchRows and LogicRows judge by itself. Its name is also written
// out in the keys that tell whether the logic part ran, so the two must change together.
constexpr std::array kMaps{"BattleDesertTown",  "BattleHarbour",   "BattleFactory",     "BattleSnowBase",
                           "BattleSnowPass",    "BattleNightCity", "BattleNightMarket", "BattleDesertBazaar",
                           "BattleFactoryRail", "BattleFarmYard",  "BattleFarmMill"};

// The largest figure wins, and at throws when a map has none. The comparison is strict, so of
// equal maps the earlier one stays: 9, 11 and 11 give the second.
std::string Slowest(const Figures& figures, const std::string& part, const std::string& name) {
    std::string slowest = kMaps[0];
    for (const std::string map : kMaps) {
        if (figures.at(part + "." + map + "." + name) > figures.at(part + "." + slowest + "." + name)) slowest = map;
    }
    return slowest;
}

void MapTable(const Figures& all) {
    // One key stands for a whole part. If only one of the two ran, the columns of the other show
    // -1 instead of a lookup that would throw.
    const bool drawn = all.contains("match.peak_mb"), logic = all.contains("logic.BattleDesertTown.logic_median_ms");
    std::printf(
        "\n| Map | Median ms | 99th ms | Load work ms | Logic ms | Logic processor ms | Blue kills | Red kills |\n"
        "|---|---|---|---|---|---|---|---|\n");
    for (const std::string map : kMaps) {
        const auto at = [&](const std::string& key, bool there) { return there ? all.at(key) : -1; };
        std::printf("| %s | %.1f | %.1f | %.0f | %.2f | %.2f | %.0f | %.0f |\n", map.c_str(),
                    at("match." + map + ".median_ms", drawn), at("match." + map + ".p99_ms", drawn),
                    at("match." + map + ".load_work_ms", drawn), at("logic." + map + ".logic_median_ms", logic),
                    at("logic." + map + ".logic_processor_median_ms", logic), at("logic." + map + ".blue_kills", logic),
                    at("logic." + map + ".red_kills", logic));
    }
}

void MatchRows(const Figures& all, Table& table) {
    const std::string first = kMaps[0];
    const double median = all.at("match." + first + ".median_ms"), p99 = all.at("match." + first + ".p99_ms");
    // Chosen by the median alone; the map that is slowest to load is looked for separately and may
    // be another.
    const std::string slowest = Slowest(all, "match", "median_ms");
    const double slowMedian = all.at("match." + slowest + ".median_ms");
    table.Row("Five against five, " + first + ": median frame", Fixed(median, " ms"), "12 ms", median <= 12);
    table.Row("Five against five, " + first + ": 99th percentile", Fixed(p99, " ms"), "20 ms", p99 <= 20);
    table.Row("Five against five: median on the slowest map (" + slowest + ")", Fixed(slowMedian, " ms"), "14 ms",
              slowMedian <= 14);
    const std::string slowestLoad = Slowest(all, "match", "load_work_ms");
    const double load = all.at("match." + slowestLoad + ".load_work_ms");
    table.Row("Work of loading a battle (slowest: " + slowestLoad + ")", Fixed(load, " ms", 0), "1000 ms",
              load <= 1000);
}

// Only the first map's median decides the verdict; the mean, the processor time and the slowest
// map are there to be read.
void LogicRows(const Figures& all, Table& table) {
    const std::string first = kMaps[0];
    const double logic = all.at("logic." + first + ".logic_median_ms");
    const std::string slowest = Slowest(all, "logic", "logic_median_ms");
    table.Row("Game logic in that match, median (mean " + Fixed(all.at("logic." + first + ".logic_mean_ms"), " ms", 2) +
                  "; processor " + Fixed(all.at("logic." + first + ".logic_processor_median_ms"), " ms", 2) +
                  "; slowest map " + slowest + " " + Fixed(all.at("logic." + slowest + ".logic_median_ms"), " ms", 2) +
                  ")",
              Fixed(logic, " ms", 2), "1 ms", logic <= 1);
}

void ZombieRows(const Figures& all, Table& table) {
    const auto at = [&](const std::string& name) { return all.at("zombies." + name); };
    // The limit is on the ratio, not on the time: 0.2 ms with few and 1.8 ms with many make 9
    // times, which is within 12. The ratio by processor time is printed but not judged.
    const double ratio = at("many.logic_median_ms") / at("few.logic_median_ms");
    const double processorRatio = at("many.logic_processor_median_ms") / at("few.logic_processor_median_ms");
    table.Row("Logic with " + Fixed(at("many.fewest_alive"), "", 0) + " zombies alive against " +
                  Fixed(at("few.fewest_alive"), "", 0) + " (" + Fixed(at("many.logic_median_ms"), " ms", 2) + " / " +
                  Fixed(at("few.logic_median_ms"), " ms", 2) + "; by processor time " +
                  Fixed(processorRatio, " times)"),
              Fixed(ratio, " times"), "12 times", ratio <= 12);
}

void HitchRows(const Figures& all, Table& table) {
    const double longest = all.at("hitches.max_ms");
    table.Row("Longest frame of the first mission, first shot and kill included (frame " +
                  Fixed(all.at("hitches.max_at_frame"), "", 0) + " of " + Fixed(all.at("hitches.frames"), "", 0) +
                  "; the longest after the first " + Fixed(all.at("hitches.max_after_first_ms"), " ms") + ")",
              Fixed(longest, " ms"), "50 ms", longest <= 50);
}

void FirstPictureRows(Table& table) {
    constexpr int kRuns = 3;
    std::vector<std::pair<double, Figures>> runs;
    for (int run = 0; run < kRuns; ++run) {
        // Taken before popen, so starting the shell and the process counts too.
        const double start = MonotonicNanoseconds();
        Figures figures = RunChild("first-picture");
        for (auto& [name, value] : figures) {
            // Turns a moment on the clock into milliseconds since start: 5.42e9 less 5.00e9 is
            // 4.2e8 ns, or 420 ms. The keys keep their names, and the code below reads them as
            // milliseconds.
            if (name.ends_with("_at_ns")) value = (value - start) / 1e6;
        }
        // std::move is only a cast here and the map moves when the pair is built, after both
        // arguments are evaluated, so figures is still whole when at reads it.
        runs.emplace_back(figures.at("first_picture_at_ns") / 1e3, std::move(figures));
    }
    // Sorted by the seconds alone. The median is then at index 1, which holds only while kRuns is
    // 3.
    std::ranges::sort(runs, {}, &std::pair<double, Figures>::first);
    std::printf("  first-picture, the median run, in ms after the exec:");
    for (const char* step : {"main", "world", "shaders", "scene", "frame", "first_picture"})
        std::printf(" %s %.0f", step, runs[1].second.at(std::string(step) + "_at_ns"));
    std::printf("\n");
    table.Row("Process start to the first picture (median of 3; " + Fixed(runs.front().first, "", 2) + " to " +
                  Fixed(runs.back().first, " s", 2) + ")",
              Fixed(runs[1].first, " s", 2), "0.5 s", runs[1].first <= 0.5);
}

void SoakRows(const Figures& all, Table& table) {
    for (const auto& [name, what] :
         {std::pair{"resident_mb", "memory"}, std::pair{"heap_in_use_mb", "heap in use"},
          std::pair{"scene_objects", "scene objects"}, std::pair{"tracked", "live objects and components"}}) {
        const double early = all.at(std::string("soak.battle5.") + name);
        const double late = all.at(std::string("soak.battle50.") + name);
        // Relative to the 5th battle: from 200 to 208 is 4 % and within, from 200 to 212 is 6 %
        // and not. A figure that shrinks gives a negative growth and passes.
        const double growth = (late - early) / early * 100;
        table.Row(std::string("Growth of ") + what + " from the 5th to the 50th battle (" + Fixed(early, "", 0) +
                      " to " + Fixed(late, ")", 0),
                  Fixed(growth, " %"), "5 %", growth <= 5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // RunChild comes back into the program here, and what RunPart returns becomes the exit status
    // that pclose sees.
    if (argc == 3 && std::string(argv[1]) == "--part") return qm::bench::RunPart(argv[2]);
    std::vector<std::string> parts(argv + 1, argv + argc);
    if (parts.empty()) parts = {"first-picture", "hitches", "match", "logic", "zombies", "soak"};
    Table table;
    Figures all;
    // Stays empty when no part reported a peak that counts, and then the memory row is left out.
    std::optional<double> peak;
    try {
        for (const std::string& part : parts) {
            std::printf("%s: load average %s at the start\n", part.c_str(), LoadAverage().c_str());
            std::fflush(stdout);
            // This part starts its own three processes and adds its row at once, so nothing of it
            // goes into the collected figures.
            if (part == "first-picture") {
                FirstPictureRows(table);
                continue;
            }
            for (const auto& [name, value] : RunChild(part)) all[part + "." + name] = value;
            std::printf("%s: load average %s at the end\n", part.c_str(), LoadAverage().c_str());
            std::fflush(stdout);
            // Two hundred zombies are more than any mode brings, and there is no video in the logic's match.
            if (all.contains(part + ".peak_mb") && part != "zombies")
                peak = std::max(peak.value_or(0), all.at(part + ".peak_mb"));
        }
        for (const auto& [name, value] : all) std::printf("  %s %.6g\n", name.c_str(), value);
        if (all.contains("match.peak_mb") || all.contains("logic.BattleDesertTown.logic_median_ms")) MapTable(all);
        // A part's peak figure doubles as the sign that it ran, so only parts that were asked for
        // get rows.
        if (all.contains("match.peak_mb")) MatchRows(all, table);
        if (all.contains("logic.BattleDesertTown.logic_median_ms")) LogicRows(all, table);
        if (all.contains("zombies.peak_mb")) ZombieRows(all, table);
        if (all.contains("hitches.peak_mb")) HitchRows(all, table);
        if (all.contains("soak.peak_mb")) SoakRows(all, table);
    } catch (const std::exception& error) {
        // A failed part and a figure missing from its output both end here, without a table. A
        // missed limit does not: it shows as NO and the program still returns 0.
        std::fprintf(stderr, "bench-table: %s\n", error.what());
        return 1;
    }
    if (peak) table.Row("Peak memory (resident) of the battles played", Fixed(*peak, " MB", 0), "240 MB", *peak <= 240);
    table.Print();
    return 0;
}
