/*
 * Cooks the source folder into the output folder and redoes only what has changed. The sources are
 * grouped into orders by the kind that claims them, and an order whose earlier record still holds
 * keeps that record, while the others become jobs on the kitchen's queue. The records then yield
 * the catalog, with aliases resolved to cooked files, and also decide which files in the output
 * folder are stale. The state file carries records and stamps from one run to the next, and errors
 * are gathered in the report.
 */
#include "tools/cook/cook.h"

#include <fmt/format.h>

#include <list>
#include <set>

#include "tools/cook/kind.h"

namespace Cook {
namespace {

namespace fs = std::filesystem;

constexpr char CATALOG_FILE[] = "catalog.cbor";
constexpr char STATE_FILE[] = ".cook-state";
/// The content folder, for check_content to quote the sources in its reports.
constexpr char SOURCES_FILE[] = ".cook-sources";
// On Linux this link leads to the running executable, which is digested for each job so that a
// result is tied to the program that made it.
constexpr char COOK_PROGRAM[] = "/proc/self/exe";

/// How a source was last cooked.
struct Record {
    // The files of the order, compared as a list, so that a file joining or leaving a group makes
    // the record outdated.
    std::vector<std::string> files;
    Inputs inputs;
    std::vector<Output> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, files, inputs, outputs)
using Records = std::map<std::string, Record>;

/// What one run leaves for the next.
struct State {
    Sources::Stamps stamps;
    Records records;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(State, stamps, records)

struct Order {
    // Kinds are told apart by address, so Kinds() has to hand out the same objects throughout the
    // run.
    const Kind* kind = nullptr;
    std::vector<std::string> files;
};

State LoadState(const fs::path& folder) {
    const std::optional<std::string> bytes = TryReadFile(folder / STATE_FILE);
    if (!bytes) {
        // Whatever the cook did not make is removed from this folder, so it has to be the cook's own.
        if (fs::exists(folder) && !fs::is_empty(folder)) throw Error(folder, 0, "not empty, and not made by the cook");
        // Marks the folder as the cook's own before anything else is written to it. Should the
        // first run break off, the next finds this empty file, fails to parse it and starts from
        // an empty state instead of refusing the folder.
        WriteFile(folder / STATE_FILE, {});
        return {};
    }
    try {
        return Json::from_cbor(*bytes);
    } catch (const Json::exception&) {
        // An unreadable state only costs time: without records, every source is cooked again.
        return {};
    }
}

std::map<std::string, Order> TakeOrders(const Sources& sources) {
    std::map<std::string, Order> orders;
    for (const std::string& file : sources.List("")) {
        for (const Kind& kind : Kinds()) {
            if (!kind.claims(file)) continue;
            // Files of a kind with a group share one order under the group's name; any other file
            // is an order of its own under its path. A file that no kind claims is left out.
            Order& order = orders[kind.group.empty() ? file : kind.group];
            // Catches a file claimed by two kinds, and also two kinds that use the same group
            // name.
            if (order.kind && order.kind != &kind) {
                throw Error(file, 0, fmt::format("claimed both as {} and as {}", order.kind->name, kind.name));
            }
            order.kind = &kind;
            order.files.push_back(file);
        }
    }
    return orders;
}

bool IsCurrent(const Record& record, const Order& order, Kitchen& kitchen) {
    // Outputs are tested for existence only, so one that was deleted is made again but one edited
    // by hand is not noticed.
    const auto exists = [&](const Output& output) { return fs::exists(kitchen.outputFolder / output.file); };
    return record.files == order.files && kitchen.sources.AreCurrent(record.inputs) &&
           std::ranges::all_of(record.outputs, exists);
}

Records CookChanged(Kitchen& kitchen, Records earlier, int threadCount, Report& report) {
    Records records;
    // A list, because the spawned closures hold references to the jobs, and a vector would move
    // its elements as it grows.
    std::list<Job> jobs;
    for (const auto& [source, order] : TakeOrders(kitchen.sources)) {
        if (const auto found = earlier.find(source);
            found != earlier.end() && IsCurrent(found->second, order, kitchen)) {
            // Moves the map node over without copying the record; what remains in earlier is
            // outdated.
            records.insert(earlier.extract(found));
            continue;
        }
        Job& job = jobs.emplace_back(kitchen, source, order.files);
        job.Digest(COOK_PROGRAM);
        job.Spawn({}, [&job, kind = order.kind] { kind->cook(job); });
    }
    // Should this run be interrupted, the outputs that it was rewriting must not pass for current.
    if (!jobs.empty()) WriteFile(kitchen.outputFolder / STATE_FILE, ToCbor(State{kitchen.sources.stamps(), records}));
    kitchen.queue.RunAll(threadCount);

    for (const Job& job : jobs) {
        // A source with errors gets no record, so the next run tries it again even if nothing has
        // changed.
        if (job.errors().empty()) records[job.source()] = {job.files(), job.inputs(), job.outputs()};
        report.errors.insert(report.errors.end(), job.errors().begin(), job.errors().end());
    }
    report.cookedSources = jobs.size();
    return records;
}

struct Listing {
    std::string source;
    Output output;
};
using Listings = std::map<std::string, Listing>;

Listings ListAddresses(const Records& records, std::vector<std::string>& errors) {
    Listings listings;
    for (const auto& [source, record] : records) {
        for (const Output& output : record.outputs) {
            // The records are in order of source name, so the first source in that order keeps a
            // contested address and each later one is reported.
            const auto [first, isNew] = listings.try_emplace(output.address, source, output);
            if (isNew) continue;
            errors.push_back(fmt::format("{}: the address \"{}\" is already taken by {}", source, output.address,
                                         first->second.source));
        }
    }
    return listings;
}

/// Follows aliases to the cooked file; null if they lead nowhere or in a circle.
const Output* Resolve(const Listings& listings, const Output* output) {
    // An output without a file is an alias. A chain that takes more steps than there are listings
    // must have repeated itself: two aliases that name each other give up at step 3, as 3 > 2.
    for (size_t steps = 0; output->file.empty(); ++steps) {
        const auto next = listings.find(output->target);
        if (next == listings.end() || steps > listings.size()) return nullptr;
        output = &next->second.output;
    }
    return output;
}

Json MakeCatalog(const Records& records, std::vector<std::string>& errors) {
    // Read before ListAddresses can add errors of its own. If a source failed to cook, its
    // addresses are absent, and an alias to one of them would be reported as a mistake of its own.
    const bool sourcesMissing = !errors.empty();
    const Listings listings = ListAddresses(records, errors);
    Json catalog = Json::object();
    for (const auto& [address, listing] : listings) {
        if (const Output* asset = Resolve(listings, &listing.output)) {
            catalog[address] = {{"type", asset->type},
                                {"file", asset->file},
                                {"source", listing.source},
                                {"size", asset->size},
                                {"checksum", asset->checksum}};
        } else if (!sourcesMissing) {
            errors.push_back(fmt::format("{}: the alias \"{}\" names \"{}\", which is no asset", listing.source,
                                         address, listing.output.target));
        }
    }
    return catalog;
}

void RemoveStaleOutputs(const fs::path& folder, const Records& records) {
    std::set<std::string> wanted = {CATALOG_FILE, STATE_FILE, SOURCES_FILE};
    for (const auto& [source, record] : records) {
        for (const Output& output : record.outputs) wanted.insert(output.file);
    }
    // The whole listing is taken before anything is removed. It names a folder ahead of its
    // contents, so walking it backwards empties a folder first and can then remove it in the same
    // pass.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const bool stale =
            entry->is_directory() ? fs::is_empty(*entry) : !wanted.contains(entry->path().lexically_relative(folder));
        if (stale) fs::remove(*entry);
    }
}

}  // namespace

Report CookAll(const Options& options) {
    Kitchen kitchen{Sources(options.sourceFolder), Cache(options.cacheFolder), options.outputFolder};
    // Comes before any other write to the output folder, since it refuses a folder that is not the
    // cook's.
    State earlier = LoadState(options.outputFolder);
    const size_t earlierCount = earlier.records.size();
    kitchen.sources.SetEarlierStamps(std::move(earlier.stamps));

    Report report;
    const Records records = CookChanged(kitchen, std::move(earlier.records), options.jobs, report);
    const Json catalog = MakeCatalog(records, report.errors);
    report.addresses = catalog.size();

    const std::string catalogBytes = ToCbor(catalog);
    const fs::path catalogPath = options.outputFolder / CATALOG_FILE;
    // An unchanged catalog is not rewritten and so keeps its modification time.
    if (TryReadFile(catalogPath) != catalogBytes) WriteFile(catalogPath, catalogBytes);
    // Replaces the interim state that CookChanged wrote before its jobs ran, now with the records
    // of the jobs that succeeded.
    WriteFile(options.outputFolder / STATE_FILE, ToCbor(State{kitchen.sources.stamps(), records}));
    const std::string sourceFolder = fs::absolute(options.sourceFolder).lexically_normal().string() + "\n";
    if (TryReadFile(options.outputFolder / SOURCES_FILE) != sourceFolder) {
        WriteFile(options.outputFolder / SOURCES_FILE, sourceFolder);
    }
    // A new source is always cooked, so if nothing was cooked and the count is the same, no source
    // has vanished and no output can have become stale.
    if (report.cookedSources > 0 || records.size() != earlierCount) {
        RemoveStaleOutputs(options.outputFolder, records);
        kitchen.cache.Trim();
    }

    // A mistake in a shared module is met by every source that requires it.
    std::ranges::sort(report.errors);
    report.errors.erase(std::unique(report.errors.begin(), report.errors.end()), report.errors.end());
    return report;
}

}  // namespace Cook
