#pragma once

#include <optional>
#include <string>

#include "engine/platform/files.h"

/// Small settings by key, in one file of the user folder. A key that is absent, or holds another type, reads as the
/// fallback. Changes reach the file on `Save`, and when the application goes to the background.
namespace Engine::Preferences {

/// True, once, after the file was found damaged and the defaults were taken instead.
bool TakeWasDamaged();
/// The file, when it is there and could not be read. The defaults are taken for the run, and nothing is saved over it.
const std::optional<Files::Unreadable>& unreadable();
bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Writes the file if anything changed. Throws when that fails.
void Save();
/// The same, but a failure is only told on standard error; the changes wait for the next time.
void TrySave();
/// Drops unsaved changes; the file is read again on the next use.
void Reload();

}  // namespace Engine::Preferences
