#pragma once

#include "framework/prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace App {

class WebViewObject;

/// What a page says about itself.
struct WebInfo {
    /// The address that the page gives, and the one that the view loaded.
    std::string url;
    std::string load;
    std::string userAgent;
    std::map<std::string, std::string> cookie;

    bool isLoaded() const { return !url.empty() && url == load; }
    void Clear() { *this = {}; }
};

/// The distances from the edges of the screen to the view, in pixels.
struct WebViewMargin {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The margins that put the view exactly over `rect`.
    static WebViewMargin Create(Ref<RectTransform> rect, Ref<Canvas> canvas = {});
};

/// Drives the page viewer of a window. The view stays hidden until the requested page has loaded.
class WebViewController : public Trackable {
public:
    static constexpr int MAX_RELOADS = 3;
    static constexpr float RELOAD_DELAY = 1.0f;

    WebViewController(Ref<WebViewObject> webViewObject, WebViewMargin webViewMargin);

    /// Only the first call, which the constructor makes, does anything.
    void Initialize(Ref<WebViewObject> webViewObject, WebViewMargin webViewMargin);
    /// With `autoReload`, a page that fails is tried again a few times.
    void Open(const std::string& url, bool autoReload);
    /// `onEvent` gets the page's messages. With `limitInternalLink` its http and https links open in the browser.
    void Open(const std::string& url, Callback<const WebInfo&> onSuccess, Callback<const std::string&> onFailure,
              Callback<const WebInfo&> onLoad, Callback<const std::string&> onEvent, bool limitInternalLink);
    void LoadUrl(const std::string& url);
    /// Hides the view and drops the callbacks.
    void Close();
    /// Lets go of the view for good.
    void Release();

    /// From 0 to 100.
    int progress() const;
    static bool isSupported() { return true; }

    /// Takes a message of the page: its report, a link or anything else.
    void ReceiveMessage(const std::string& msg);

private:
    void OpenWithReloads(const std::string& url, int reloadsLeft);
    void DropCallbacks();
    void OnLoaded(const std::string& url);
    void ErrorMessage(const std::string& msg);
    void ReadReport(const std::string& report);
    void ParseCookie(const std::string& data);

    bool m_Initialized = false;
    bool m_IsClosed = false;
    Ref<WebViewObject> m_WebViewObject;
    WebViewMargin m_WebViewMargin;
    WebInfo m_WebInfo;
    Callback<const WebInfo&> m_OnSuccess;
    Callback<const std::string&> m_OnFailure;
    Callback<const WebInfo&> m_OnLoad;
    Callback<const std::string&> m_OnEvent;
    Callback<const std::string&> m_FirstPageLoaded;
    bool m_LimitInternalLink = false;
    TaskHandle m_Reload;
};

}  // namespace App
