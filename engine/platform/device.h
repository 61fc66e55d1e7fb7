#pragma once

#include <string>

namespace Engine {

/// What the game may know of the machine. The defaults are the fixed machine of a headless run.
struct DeviceFacts {
    /// A language and perhaps a country, as in "pt_BR".
    std::string locale = "en_US";
    std::string model = "Headless";
    std::string operatingSystem = "Linux";
    std::string processor = "Headless processor";
    int processorCount = 8;
    int processorMegahertz = 3000;
    int memoryMegabytes = 8192;
    std::string graphicsName = "Headless graphics";
    std::string graphicsInterface = "OpenGL ES 3.0";
    /// 0 when unknown.
    int graphicsMegabytes = 0;
    /// Whether the processor does the drawing, so that a high quality would be slow.
    bool drawsInSoftware = false;

    /// "pt" and "BR"; the country may be empty.
    std::string language() const;
    std::string country() const;
};

struct Battery {
    enum class Status { Unknown, Charging, Discharging, NotCharging, Full };
    Status status = Status::Unknown;
    /// From 0 to 1; -1 when there is no battery.
    float level = -1;
};

namespace Device {

const DeviceFacts& facts();
void SetFacts(DeviceFacts facts);
/// Asks the real machine, whose window has to be open.
DeviceFacts Probe();

Battery battery();
/// Whether any network interface is up; always true when headless.
bool isNetworkReachable();
/// The memory that the process holds.
double ResidentMegabytes();

}  // namespace Device
}  // namespace Engine
