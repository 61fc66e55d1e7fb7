/*
 * Drives a web view: `Open` stores the callbacks, loads a time-stamped address and keeps the view
 * hidden until that very address reports that it has loaded. Messages from the view are either
 * reports, which fill the page information and go to the success or load callback, or events for
 * the caller. Errors go to the failure callback, which the reloading form of `Open` uses to try
 * again. `Close` hides the view but keeps it for another `Open`; after `Release` there is no view
 * and `Open` does nothing.
 */
#include "app/general/web_view/web_view_controller.h"

#include <fmt/chrono.h>

#include <regex>

#include "app/general/web_view/web_view_object.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "framework/core/deferred_calls.h"

namespace App {
namespace {

constexpr std::string_view CANCELLED_LOAD = "NSURLErrorDomain Code=-999";

bool IsWebAddress(const std::string& text) {
    // A slash must follow the host or port, so a bare host does not match. Only the beginning of
    // the text is tested.
    static const std::regex ADDRESS(R"(^https?://[0-9a-z.\-]+(:[0-9]+)?/)", std::regex::icase);
    return std::regex_search(text, ADDRESS);
}

bool IsCookieAttribute(const std::string& name) {
    static const std::regex ATTRIBUTE("PATH|EXPIRES|MAX-AGE|DOMAIN|SECURE|HTTPONLY", std::regex::icase);
    // The whole name has to match, in either case: "path" is an attribute, but "pathId" is a
    // cookie.
    return std::regex_match(name, ATTRIBUTE);
}

/// The time makes the address new, so that no cached copy is shown.
std::string Stamped(const std::string& url) {
    return fmt::format("{}?{:%Y%m%d%H%M%S}", url, fmt::localtime(std::time(nullptr)));
}

}  // namespace

WebViewMargin WebViewMargin::Create(Ref<RectTransform> rect, Ref<Canvas>) {
    const Rect area = rect->screenRect();
    const auto pixels = [](float distance) { return RoundToInt(std::max(distance, 0.0f)); };
    // The distances run left, top, right, bottom, and y counts upwards. On a screen 1000 high, an
    // area from y 200 to 900 lies 100 from the top and 200 from the bottom. A side beyond the
    // screen edge gives 0.
    return {pixels(area.x), pixels(Screen::HEIGHT - area.max().y), pixels(Screen::WIDTH - area.max().x),
            pixels(area.y)};
}

WebViewController::WebViewController(Ref<WebViewObject> webViewObject, WebViewMargin webViewMargin) {
    Initialize(webViewObject, webViewMargin);
}

void WebViewController::Initialize(Ref<WebViewObject> webViewObject, WebViewMargin webViewMargin) {
    // Only the first call counts, even if a later one brings another view.
    if (std::exchange(m_Initialized, true)) {
        return;
    }
    m_WebViewObject = webViewObject;
    m_WebViewMargin = webViewMargin;
    if (m_WebViewObject) {
        m_WebViewObject->onMessage = Bind(this, &WebViewController::ReceiveMessage);
        m_WebViewObject->onError = Bind(this, &WebViewController::ErrorMessage);
        m_WebViewObject->onLoaded = Bind(this, &WebViewController::OnLoaded);
        m_WebViewObject->SetMargins(m_WebViewMargin);
        m_WebViewObject->SetVisibility(false);
    }
}

void WebViewController::Open(const std::string& url, bool autoReload) {
    OpenWithReloads(url, autoReload ? MAX_RELOADS : 0);
}

void WebViewController::OpenWithReloads(const std::string& url, int reloadsLeft) {
    // Captures the plain address, so each try gets a fresh stamp instead of adding one to the
    // last. With 2 reloads left, at most two more tries follow this one.
    const Callback<> reload = Bind(this, [this, url, reloadsLeft] { OpenWithReloads(url, reloadsLeft - 1); });
    const auto onFailure = [this, reload, reloadsLeft](const std::string& error) {
        // A cancelled load is no failure of the page, so it is not tried again.
        if (reloadsLeft > 0 && error.find(CANCELLED_LOAD) == std::string::npos) {
            m_Reload = StartTask(Fwk::CallAfterWaitForSecondsRealtime(RELOAD_DELAY, reload));
        }
    };
    Open(url, {}, Bind(this, onFailure), {}, {}, false);
}

void WebViewController::Open(const std::string& url, Callback<const WebInfo&> onSuccess,
                             Callback<const std::string&> onFailure, Callback<const WebInfo&> onLoad,
                             Callback<const std::string&> onEvent, bool limitInternalLink) {
    if (!m_WebViewObject) {
        return;
    }
    // A reload still waiting from an earlier `Open` would otherwise replace this page later.
    m_Reload.Stop();
    const std::string target = Stamped(url);
    m_OnSuccess = std::move(onSuccess);
    m_OnFailure = std::move(onFailure);
    m_OnLoad = std::move(onLoad);
    m_OnEvent = std::move(onEvent);
    m_IsClosed = false;
    m_LimitInternalLink = limitInternalLink;
    m_FirstPageLoaded = Bind(this, [this, target](const std::string& loaded) {
        // Pages with another address do not reveal the view. The closed flag is needed because a
        // load can finish after `Close`, which leaves this callback in place.
        if (loaded == target && m_WebViewObject && !m_IsClosed) {
            m_WebViewObject->SetVisibility(true);
        }
    });
    LoadUrl(target);
}

void WebViewController::LoadUrl(const std::string& url) {
    if (m_WebViewObject) {
        m_WebViewObject->LoadUrl(url);
        m_WebViewObject->SetVisibility(false);
    }
}

void WebViewController::Close() {
    m_IsClosed = true;
    DropCallbacks();
    if (m_WebViewObject) {
        m_WebViewObject->SetVisibility(false);
    }
}

void WebViewController::Release() {
    DropCallbacks();
    m_LimitInternalLink = false;
    m_WebViewObject = {};
    m_WebInfo.Clear();
}

int WebViewController::progress() const {
    return m_WebViewObject ? m_WebViewObject->progress() : 0;
}

void WebViewController::ReceiveMessage(const std::string& msg) {
    if (msg.starts_with(WebViewObject::REPORT_PREFIX)) {
        ReadReport(msg);
        // Takes a copy, because the callback may call `Open` or `Close`, which replace the stored
        // ones while it runs.
        const auto onReport = m_WebInfo.isLoaded() ? m_OnSuccess : m_OnLoad;
        onReport(m_WebInfo);
        return;
    }
    m_OnEvent(msg);
    // With the limit on, the view sends links as messages. The caller hears of each first, and web
    // addresses then open through the platform.
    if (m_LimitInternalLink && IsWebAddress(msg)) {
        Platform::OpenUrl(msg);
    }
}

void WebViewController::DropCallbacks() {
    // Stopping the reload matters as much as dropping the callbacks: it would open the page again
    // after `Close`.
    m_Reload.Stop();
    m_OnSuccess = m_OnLoad = {};
    m_OnFailure = m_OnEvent = {};
}

void WebViewController::OnLoaded(const std::string& url) {
    // The information is cleared here and not for each report, so several reports about one page
    // add up.
    m_WebInfo.Clear();
    m_WebInfo.load = url;
    if (m_WebViewObject) {
        m_WebViewObject->SetSendsLinksAsMessages(m_LimitInternalLink);
    }
    m_FirstPageLoaded(url);
}

void WebViewController::ErrorMessage(const std::string& msg) {
    m_OnFailure(msg);
}

void WebViewController::ReadReport(const std::string& report) {
    // A value ends at the first closing bracket. "[url:a][cookie:k=v]" sets the url to "a" and the
    // cookie "k" to "v".
    static const std::regex ENTRY(R"(\[(url|load|ua|cookie):(.*?)\])");
    for (std::sregex_iterator entry(report.begin(), report.end(), ENTRY), end; entry != end; ++entry) {
        const std::string key = entry->str(1);
        if (key == "cookie") {
            ParseCookie(entry->str(2));
        } else {
            (key == "url" ? m_WebInfo.url : key == "load" ? m_WebInfo.load : m_WebInfo.userAgent) = entry->str(2);
        }
    }
}

void WebViewController::ParseCookie(const std::string& data) {
    // Pairs are split at semicolons, ampersands and commas, and a second equals sign ends the
    // value: "a=b=c" stores "b" under "a". In "id=5;path=/" only "id" is kept. A word without an
    // equals sign is passed over, and a repeated name overwrites the earlier value.
    static const std::regex PAIR("([^;&,=]*)=([^;&,=]*)[^;&,]*");
    for (std::sregex_iterator pair(data.begin(), data.end(), PAIR), end; pair != end; ++pair) {
        if (!IsCookieAttribute(pair->str(1))) {
            m_WebInfo.cookie[pair->str(1)] = pair->str(2);
        }
    }
}

}  // namespace App
