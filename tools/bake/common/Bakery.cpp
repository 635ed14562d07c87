/*
 * Bakes the sources of an art folder whose results are out of date and remembers the outcome in a
 * ledger in the output folder. Bake reads the ledger, drops stale receipts together with their
 * outputs, and makes a task for each source left without a receipt. Worker threads run the tasks,
 * and each fills in its own Task only. The results are merged and the ledger is written after the
 * workers have ended.
 */
#include "bake/common/Bakery.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "bake/common/Job.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"

namespace qm::bake {
namespace {

/// What is remembered of a source's last bake. A failed one has no tool version.
struct Receipt {
    static void Describe(Fields<Receipt>& fields) {
        fields.Add("toolVersion", &Receipt::toolVersion);
        fields.Add("inputs", &Receipt::inputs);
        fields.Add("outputs", &Receipt::outputs);
    }

    std::string toolVersion;
    // Maps each path that the bake looked at to its fingerprint at that time.
    OrderedMap<std::string, std::string> inputs;
    std::vector<std::string> outputs;
};

using Ledger = OrderedMap<std::string, Receipt>;

struct Task {
    std::string source;
    Receipt receipt;
    std::string error;
};

Ledger ReadLedger(const std::string& path) {
    if (!Files::Exists(path)) return {};
    try {
        return Data::FromJson(Files::Read(path), path).As<Ledger>();
    } catch (const ContentError&) {
        return {};  // cut short by an interrupted run: bake everything again
    }
}

bool IsFresh(const Receipt& receipt, const Order& order) {
    const auto unchanged = [&](const auto& input) {
        return Fingerprint(order.artFolder + '/' + input.first) == input.second;
    };
    const auto present = [&](const std::string& output) { return Files::Exists(order.outFolder + '/' + output); };
    // The version is compared first because it costs nothing, while the inputs have to be read. A
    // failed receipt has an empty version and so never matches an order that names one.
    return receipt.toolVersion == order.toolVersion && std::ranges::all_of(receipt.inputs, unchanged) &&
           std::ranges::all_of(receipt.outputs, present);
}

void DiscardStale(Ledger& ledger, const Order& order) {
    // Walks over a copy, since Remove changes the ledger. A deleted source is caught here too: it
    // is among its own inputs, and its fingerprint changes when it goes.
    for (const auto& [source, receipt] : Ledger(ledger)) {
        if (!source.starts_with(order.prefix) || IsFresh(receipt, order)) continue;
        for (const std::string& output : receipt.outputs) std::filesystem::remove(order.outFolder + '/' + output);
        ledger.Remove(source);
    }
}

void Run(Task& task, const Order& order) {
    // Bake makes tasks only for sources that have a baker, so the pointer is not null.
    const Baker& baker = *Baker::For(task.source);
    Job job(order.artFolder, order.outFolder, task.source,
            task.source.substr(0, task.source.size() - baker.suffix.size()));
    try {
        // Called for its side effect: it records the source as an input even if the baker fails
        // before reading it.
        job.Exists(task.source);
        baker.bake(job);
        // Reached only if the baker did not throw.
        task.receipt.toolVersion = order.toolVersion;
    } catch (const ContentError& error) {
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = Format("{}: {}", task.source, error.what());
    }
    // Kept after a failure as well, so that files written before the error are known and can be
    // removed later.
    for (const auto& [path, fingerprint] : job.Inputs()) task.receipt.inputs[path] = fingerprint;
    task.receipt.outputs = job.Outputs();
}

void RunAll(std::vector<Task>& tasks, const Order& order) {
    // Hands out each index once, so no two workers share a task. It is declared before the workers
    // because they are destroyed first, and a jthread joins when it is destroyed.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(order.threads, 1u); ++i) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < tasks.size(); index = next++) Run(tasks[index], order);
        });
    }
}

}  // namespace

Report Bake(const Order& order) {
    const std::string ledgerPath = order.outFolder + "/.ledger";
    Ledger ledger = ReadLedger(ledgerPath);
    DiscardStale(ledger, order);

    std::vector<Task> tasks;
    for (const std::string& source : Files::List(order.artFolder)) {
        // Receipts that survived DiscardStale are fresh, so their sources are skipped.
        if (source.starts_with(order.prefix) && Baker::For(source) && !ledger.Contains(source))
            tasks.push_back({source});
    }
    RunAll(tasks, order);

    Report report;
    // Runs on the calling thread alone, so ledger and report need no lock, and errors come in the
    // order of the sources.
    for (const Task& task : tasks) {
        ledger[task.source] = task.receipt;
        if (task.error.empty()) {
            ++report.baked;
        } else {
            report.errors.push_back(task.error);
        }
    }
    Files::Write(ledgerPath, Data::From(ledger).ToJson());
    return report;
}

}  // namespace qm::bake
