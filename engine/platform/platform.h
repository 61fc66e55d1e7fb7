#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The application's place in the system. It is headless until a window is opened.
namespace Engine::Platform {

/// Opens a resizable window with OpenGL ES 3. Throws a one-line message when there is no display or no such driver.
void OpenWindow(const std::string& title, bool fullscreen);
bool isHeadless();
/// Gives the window an icon: tightly packed rows of red, green, blue and alpha, from the top. Nothing when headless.
void SetWindowIcon(int width, int height, std::span<const uint8_t> rgba);

/// Takes this tick's touches, keys and changes of state: the first step of a tick.
void Poll();
/// Listens for the return to the foreground while no ticks run.
void PollInBackground();

/// No ticks run while the window is in the background, which also precedes quitting. Components hear of the change
/// through `OnApplicationPause`.
bool isInBackground();
void SetInBackground(bool inBackground);
/// Whether ticks go on while the window is in the background; off unless set.
bool runInBackground();
void SetRunInBackground(bool run);

/// Tells the user of an error that ends the program, in a box over the window or on its own, and returns once it has
/// been dismissed; at once where there is no display, or only a driver that shows nothing.
void ShowError(const std::string& title, const std::string& message);

/// Ends the main loop after this tick.
void Quit();
/// The same, after which the program fails with the first such message.
void QuitWithError(const std::string& message);
bool isQuitting();
const std::string& quitError();

/// Whether this is a development build, with debug menus.
bool isDevelopment();
/// A development program that behaves as a release but for the few tools that a release may be given.
bool isReleasePlus();
enum class Flavor { Release, ReleasePlus, Development };
void SetFlavor(Flavor flavor);

/// Hands an http, https or mailto address to the system; false for any other, or when that fails.
bool OpenUrl(const std::string& url);
/// The addresses opened so far, which is all that happens to them when headless.
const std::vector<std::string>& openedUrls();

std::string clipboard();
void SetClipboard(const std::string& text);

/// Forgets touches, keys and state, as between two tests.
void Reset();

}  // namespace Engine::Platform
