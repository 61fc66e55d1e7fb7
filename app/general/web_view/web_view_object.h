#pragma once

#include "framework/prelude.h"

namespace App {

struct WebViewMargin;

/// The page viewer: shows the shipped document that stands for a web address. docs/framework.md has the format.
class WebViewObject : public Component {
    REFLECT(WebViewObject, Component)

public:
    /// Starts the message in which a loaded page describes itself.
    static constexpr const char* REPORT_PREFIX = "WebInfo";

    /// "https://host/legal/terms/index.html?1" is the text asset "Pages/legal/terms".
    static std::string DocumentAddress(const std::string& url);

    /// Ends in a later tick with `onLoaded` and the page's report, or with `onError`.
    void LoadUrl(const std::string& url);
    void SetVisibility(bool visible);
    bool isVisible() const { return m_IsVisible; }
    void SetMargins(const WebViewMargin& margin);
    /// While on, a tapped link goes to `onMessage` and is not followed.
    void SetSendsLinksAsMessages(bool sends) { m_SendsLinksAsMessages = sends; }
    int progress() const { return m_Progress; }

    Callback<const std::string&> onMessage;
    Callback<const std::string&> onError;
    Callback<const std::string&> onLoaded;

private:
    void OnCreate() override;

    Task Load(std::string url);
    void ShowDocument(const std::string& document);
    void AddBlock(const char* style, const std::string& text, const std::string& link = {});
    void FollowLink(const std::string& url);

    Ref<GameObject> m_Page;
    std::vector<Ref<GameObject>> m_Blocks;
    bool m_IsVisible = false;
    bool m_SendsLinksAsMessages = false;
    int m_Progress = 0;
};

}  // namespace App
