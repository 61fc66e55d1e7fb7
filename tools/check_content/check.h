#pragma once

#include "framework/prelude.h"

namespace Engine {
class AnimationClip;
}

// Checks are added by area, each area in a file of its own:
//
//     void CheckLabels(GameObject& root) { ... Complain(*label, "no such text"); }
//     const bool ADDED = AddTemplateCheck(CheckLabels);
//
// A complaint, a fault or an exception fails the run, and is printed with the source file and address being checked.
namespace CheckContent {

/// Sees the root of every template, with all fields filled and no hook run.
bool AddTemplateCheck(void (*check)(Engine::GameObject& root));
/// Sees every asset with its catalog entry, before its template's root if it is one.
bool AddAssetCheck(void (*check)(const Engine::Assets::Entry& entry, const Engine::Asset& asset));
/// Runs once, for what concerns the content as a whole.
bool AddContentCheck(void (*check)());

/// Resolves the addresses that the code declares it asks for, those that start with `prefix`.
void CheckRequests(const std::string& prefix);
/// Whether the code declares that it asks for an address that starts with `prefix`, which may then be missing.
bool IsAskedFor(const std::string& prefix);

/// Every clip that an animator's controller or a clip player under `root` can play, with its player.
void ForEachClip(Engine::GameObject& root,
                 const std::function<void(const Engine::Component& player, const Engine::AnimationClip& clip)>& visit);

void Complain(const std::string& problem);
void Complain(const Engine::Trackable& culprit, const std::string& problem);

/// Checks the assets whose address or source starts with `prefix`, and with no prefix the whole too.
/// Gives one line for each problem.
std::vector<std::string> RunChecks(const std::string& prefix);

}  // namespace CheckContent
