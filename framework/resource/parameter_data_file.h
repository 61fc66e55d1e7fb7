#pragma once

#include "framework/prelude.h"

namespace Fwk {

class ParameterCheck;

/// A component whose reflected fields are tuned by a JSON text asset. A derived class calls `Setup` in its create
/// hook. Fields that the file does not mention keep their values.
class ParameterDataFile : public Component {
    REFLECT(ParameterDataFile, Component)

public:
    /// Sets the address and loads. An address with no text asset is a fault, and the fields keep their defaults.
    bool Setup(const std::string& pathName);
    void SetPath(const std::string& pathName) { m_FilePath = pathName; }
    const std::string& filePath() const { return m_FilePath; }

    /// False, and no fault, when there is no such text asset: for a caller to whom it is optional. Throws DataError
    /// when the JSON is malformed. A value that `OnCheck` finds bad is a fault, and is replaced.
    bool Load();
    Task LoadAsync();

    /// For tuning by hand: writes the fields to "<user folder>/<address>.json", to be copied into the content.
    void Save() const { Save(m_FilePath); }
    void Save(const std::string& pathName) const;

protected:
    /// Tests the values after each load; see `ParameterCheck`.
    virtual void OnCheck(ParameterCheck& /*check*/) {}

private:
    std::string m_FilePath;
};

}  // namespace Fwk
