// What the benchmarks share: the process's processor time, ranks of frame times, and a data folder of their own.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace qm::bench {

/// The processor time of all the process's threads so far, the software rasteriser's among them, in milliseconds.
inline double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// The time below which `share` of the times lie.
inline double Rank(std::vector<float> times, double share) {
    std::ranges::sort(times);
    return times[static_cast<size_t>(std::ceil(share * static_cast<double>(times.size()))) - 1];
}

class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a data folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string path = std::filesystem::temp_directory_path() / "quellmarch-bench-XXXXXX";
};

}  // namespace qm::bench
