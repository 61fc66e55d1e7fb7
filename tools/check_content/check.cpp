/*
 * Keeps the registered checks in three lists and runs them over the asset catalog, gathering what
 * they report as lines of text. Checks join while constants such as ADDED are initialised, so the
 * lists are filled before RunChecks reads them. Complaints travel through Faults rather than
 * return values, and RunChecks collects them after each stage of its work.
 */
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace Engine;

struct Checks {
    std::vector<void (*)(GameObject&)> ofTemplates;
    std::vector<void (*)(const Assets::Entry&, const Asset&)> ofAssets;
    std::vector<void (*)()> ofContent;
};

// Built at the first call, because other files add checks during start-up, in no fixed order
// between files.
Checks& AllChecks() {
    static Checks checks;
    return checks;
}

/// A cooked file is named after its own address, and an alias has the file of its target.
bool IsAlias(const Assets::Entry& entry) {
    // With source "ui" and address "ok", the file "ui/ok.cbor" is the entry's own and
    // "ui/yes.cbor" makes it an alias.
    return entry.file != entry.address && !entry.file.starts_with(entry.source + "/" + entry.address + ".");
}

void CheckTree(GameObject& root) {
    for (const auto check : AllChecks().ofTemplates) RunGuarded(nullptr, [&] { check(root); });
}

void CheckAsset(const Assets::Entry& entry) {
    const std::shared_ptr<Asset> asset = Assets::Require(entry.address);
    for (const auto check : AllChecks().ofAssets) RunGuarded(nullptr, [&] { check(entry, *asset); });
    if (const auto* tree = dynamic_cast<const Template*>(asset.get())) tree->Inspect(CheckTree);
}

}  // namespace

bool AddTemplateCheck(void (*check)(GameObject&)) {
    AllChecks().ofTemplates.push_back(check);
    // The result lets a constant's initialiser make the call, and lets several calls be chained
    // with &&.
    return true;
}

bool AddAssetCheck(void (*check)(const Assets::Entry&, const Asset&)) {
    AllChecks().ofAssets.push_back(check);
    return true;
}

bool AddContentCheck(void (*check)()) {
    AllChecks().ofContent.push_back(check);
    return true;
}

void Complain(const std::string& problem) {
    Faults::Report(problem);
}

void Complain(const Trackable& culprit, const std::string& problem) {
    ReportFault("{}: {}", culprit.DebugName(), problem);
}

std::vector<std::string> RunChecks(const std::string& prefix) {
    std::vector<std::string> problems;
    for (const Assets::Entry& entry : Assets::Catalog()) {
        if (!entry.address.starts_with(prefix) && !entry.source.starts_with(prefix)) continue;
        if (IsAlias(entry)) continue;
        RunGuarded(nullptr, [&] { CheckAsset(entry); });
        // Taken after every entry, so that a fault is printed with the source and address it arose
        // under.
        for (const std::string& fault : Faults::Take()) {
            problems.push_back(fmt::format("{}: {}: {}", entry.source, entry.address, fault));
        }
    }
    RunGuarded(nullptr, [&] { CheckRequests(prefix); });
    std::ranges::move(Faults::Take(), std::back_inserter(problems));
    if (!prefix.empty()) return problems;
    for (const auto check : AllChecks().ofContent) RunGuarded(nullptr, check);
    std::ranges::move(Faults::Take(), std::back_inserter(problems));
    return problems;
}

}  // namespace CheckContent
