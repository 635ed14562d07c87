/*
 * Turns the command line into an order, has it baked once and reports the outcome. Errors go to
 * stderr and the count of baked sources to stdout; the exit code is 1 if the bake reports or
 * throws an error.
 */
#include <thread>

#include <CLI/CLI.hpp>

#include "bake/common/Bakery.h"
#include "bake/common/Job.h"

int main(int argc, char** argv) {
    qm::bake::Order order{.threads = std::thread::hardware_concurrency()};
    CLI::App app("Turns the sources in an art folder into glTF, PNG and WAV files.");
    app.add_option("ART", order.artFolder, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT", order.outFolder, "The folder to bring up to date")->required();
    app.add_option("--only", order.prefix, "Bake only sources whose path begins with this");
    app.add_option("-j,--jobs", order.threads, "Sources baked at once")->envname("CMAKE_BUILD_PARALLEL_LEVEL");
    CLI11_PARSE(app, argc, argv);

    try {
        // On Linux this path leads to the running program itself, so the version changes whenever
        // the tool's own bytes do.
        order.toolVersion = qm::bake::Fingerprint("/proc/self/exe");
        const qm::bake::Report report = qm::bake::Bake(order);
        for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
        if (report.baked > 0) fmt::print("Baked {} sources.\n", report.baked);
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
