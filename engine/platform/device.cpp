/*
 * Gathers what the game may know of the machine from system files, SDL and OpenGL. `Probe` only
 * returns its findings; `facts` gives the headless defaults until `SetFacts` stores others. The
 * battery and the network are asked anew at each call, with fixed answers in a headless run.
 */
#include "engine/platform/device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <memory>
#include <sstream>

#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

DeviceFacts s_Facts;

/// What follows the colon on the first line of a system file that starts with `key`; with no key, its first line.
std::string SystemValue(const char* file, std::string_view key = {}) {
    std::istringstream lines(Files::Read(file).bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(key)) continue;
        const size_t start = line.find_first_not_of(" \t:", key.size());
        return start == std::string::npos ? "" : line.substr(start);
    }
    return {};
}

std::string ProbeLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // "C" names no language, so it falls back on the default locale, as a missing list does.
    if (!locale || !locale->language || std::string_view(locale->language) == "C") return DeviceFacts().locale;
    return locale->country ? std::string(locale->language) + "_" + locale->country : locale->language;
}

// The first file holds kilohertz, so 3600000 gives 3600. Where it is missing, `atoi` of the empty
// text is 0 and the speed in `/proc/cpuinfo` is taken, cut to a whole number; 0 if that is missing
// too.
int ProbeMegahertz() {
    const int kilohertz = std::atoi(SystemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str());
    return kilohertz > 0 ? kilohertz / 1000 : std::atoi(SystemValue("/proc/cpuinfo", "cpu MHz").c_str());
}

// OpenGL returns null when no context is current, which is why `Probe` needs the window open.
std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::string DeviceFacts::language() const {
    // Without a "_", `find` gives `npos` and the whole locale is the language.
    return locale.substr(0, locale.find('_'));
}

std::string DeviceFacts::country() const {
    const size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

const DeviceFacts& Device::facts() {
    return s_Facts;
}

void Device::SetFacts(DeviceFacts facts) {
    s_Facts = std::move(facts);
}

DeviceFacts Device::Probe() {
    DeviceFacts facts;
    facts.locale = ProbeLocale();
    facts.model = SystemValue("/sys/devices/virtual/dmi/id/product_name");
    if (facts.model.empty()) facts.model = "PC";
    // If `uname` fails, the default name stays.
    if (utsname system; uname(&system) == 0) facts.operatingSystem = std::string(system.sysname) + " " + system.release;
    facts.processor = SystemValue("/proc/cpuinfo", "model name");
    facts.processorCount = SDL_GetCPUCount();
    facts.processorMegahertz = ProbeMegahertz();
    facts.memoryMegabytes = SDL_GetSystemRAM();
    facts.graphicsName = GlText(GL_RENDERER);
    facts.graphicsInterface = GlText(GL_VERSION);
    // These are the names of Mesa's renderers that draw on the processor.
    facts.drawsInSoftware = facts.graphicsName.starts_with("llvmpipe") || facts.graphicsName.starts_with("softpipe");
    return facts;
}

Battery Device::battery() {
    if (Platform::isHeadless()) return {};
    // Stays at -1 when SDL cannot tell the charge, which then becomes the level -1; 55 becomes
    // 0.55.
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    const float level = percent < 0 ? -1.0f : float(percent) / 100;
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY: return {Battery::Status::Discharging, level};
        case SDL_POWERSTATE_CHARGING: return {Battery::Status::Charging, level};
        case SDL_POWERSTATE_CHARGED: return {Battery::Status::Full, level};
        // No battery or an unknown state: status `Unknown` and level -1.
        default: return {};
    }
}

bool Device::isNetworkReachable() {
    if (Platform::isHeadless()) return true;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The loopback interface runs even with no network, so it does not count.
        if (entry->ifa_flags & IFF_RUNNING && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

double Device::ResidentMegabytes() {
    // The system file gives kilobytes, and `atof` stops at the unit: "51200 kB" gives 50.
    return std::atof(SystemValue("/proc/self/status", "VmRSS").c_str()) / 1024;
}

}  // namespace Engine
