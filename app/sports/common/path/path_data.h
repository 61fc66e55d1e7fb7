#pragma once

#include "framework/prelude.h"

namespace App::Sports {

struct PathDataPoint {
    REFLECT_RECORD(FIELDS(normalizedTime, position, rotation))
    /// Carried along only: lookups spread a path's time evenly over its points.
    float normalizedTime = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// An object whose fields come from a shipped JSON file.
class JsonStream : public Trackable, public Reflected {
    REFLECT(JsonStream, Reflected)

public:
    /// Several requests can be started together, and then each awaited with `CheckLoadAsync`.
    void LoadAsyncRequest(std::string pathName);
    /// A missing or malformed file is reported, and leaves `isSuccess` false.
    Task CheckLoadAsync();
    Task LoadAsync(std::string pathName);
    bool isSuccess() const { return m_IsSuccess; }
    void Release();
    /// For tuning: writes the fields below the user folder.
    void Save() const { Save(m_FilePath); }
    void Save(const std::string& pathName) const;

private:
    std::string m_FilePath;
    std::shared_ptr<TextAsset> m_TextAsset;
    bool m_IsLoading = false;
    bool m_IsSuccess = false;
};

/// A path file.
class PathDataPlot : public JsonStream {
    REFLECT(PathDataPlot, JsonStream, FIELDS(points))

public:
    std::vector<PathDataPoint> GetPointsAndClear() { return std::exchange(points, {}); }

    std::vector<PathDataPoint> points;
};

}  // namespace App::Sports
