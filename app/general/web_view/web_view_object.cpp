/*
 * Finds the shipped text document that stands for a web address and lays it out as blocks on a
 * page cloned from a template. LoadUrl stops the pending load and starts another, which waits a
 * tick, looks the document up, rebuilds the blocks, and then calls onLoaded before it sends the
 * page's report through onMessage. A tapped link comes back through FollowLink, which either
 * starts the next load or hands the address to onMessage. m_Blocks holds the clones on show, so
 * that the next document can remove them.
 */
#include "app/general/web_view/web_view_object.h"

#include <regex>
#include <sstream>

#include "app/data/alias/language_code_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/web_view/web_view_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/asset_requests.h"
#include "engine/core/encoding.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"

namespace App {
namespace {

const AssetAddress PAGE_TEMPLATE = AssetAddress::Of<Template>("Prefabs/UI/Common/WebViewPage");
constexpr const char* USER_AGENT = "KelvaroPageViewer";

/// "Pages/deu/terms" for "Pages/terms" when the player reads German and the page has been translated.
std::string InPlayersLanguage(const std::string& address) {
    const auto language = static_cast<LanguageCodeAlias::Id>(AppSaveDataUtility::GetLanguageId());
    // Counts on an address that starts with "Pages", as those from FindDocument do. The cut keeps
    // the slash that follows.
    const std::string translation =
        "Pages/" + ToLower(LanguageCodeAlias::Name(language)) + address.substr(std::string_view("Pages").size());
    return Assets::Exists(translation) ? translation : address;
}

/// The document at the address, or else the one named by its last part alone, or else the same one level up.
std::shared_ptr<TextAsset> FindDocument(std::string address) {
    // For "Pages/a/b" the tries are "Pages/a/b", "Pages/b", "Pages/a" and "Pages", and then the
    // answer is null. The language comes in only after a document is found, so a translation needs
    // its untranslated original.
    while (!Assets::Exists(address)) {
        const size_t slash = address.rfind('/');
        if (slash == std::string::npos) return nullptr;
        const std::string general = "Pages" + address.substr(slash);
        address = Assets::Exists(general) ? general : address.substr(0, slash);
    }
    return Assets::Load<TextAsset>(InPlayersLanguage(address));
}

}  // namespace

REGISTER(WebViewObject);

std::string WebViewObject::DocumentAddress(const std::string& url) {
    static const std::regex ALL_BUT_THE_PATH(
        R"(^[a-z]+://[^/?#]*(/android_asset)?|(/index\.html?|\.html?|/)?([?#].*)?$)");
    return "Pages" + std::regex_replace(url, ALL_BUT_THE_PATH, "");
}

void WebViewObject::LoadUrl(const std::string& url) {
    StopAllTasks();
    StartTask(Load(url));
}

void WebViewObject::SetVisibility(bool visible) {
    m_IsVisible = visible;
    m_Page->SetActive(visible);
}

void WebViewObject::SetMargins(const WebViewMargin& margin) {
    const Ref<RectTransform> frame = GetComponent<RectTransform>();
    // Screen points count up from the bottom left, so the top margin is taken from the height. The
    // offsets are measured from the frame's own corners: zero margins on a frame that fills the
    // screen give zero offsets.
    const auto min = frame->ScreenToLocalPoint(Vec2(margin.left, margin.bottom));
    const auto max = frame->ScreenToLocalPoint(Vec2(Screen::WIDTH - margin.right, Screen::HEIGHT - margin.top));
    if (min && max)
        m_Page->GetComponent<RectTransform>()->SetOffsets(*min - frame->rect().min(), *max - frame->rect().max());
}

void WebViewObject::OnCreate() {
    m_Page = Instantiate(PAGE_TEMPLATE, transform());
    SetVisibility(false);
}

// The address is taken by value because the caller's string may be gone when the task resumes
// after the tick.
Task WebViewObject::Load(std::string url) {
    m_Progress = 0;
    co_await NextTick();
    const auto document = FindDocument(DocumentAddress(url));
    if (!document) {
        onError("404 " + url);
        co_return;
    }
    ShowDocument(document->text);
    m_Progress = 100;
    onLoaded(url);
    onMessage(fmt::format("{}[url:{}][ua:{}]", REPORT_PREFIX, url, USER_AGENT));
}

void WebViewObject::ShowDocument(const std::string& document) {
    static const std::regex LINK(R"(\[(.+)\]\((.+)\))");
    for (const Ref<GameObject>& block : std::exchange(m_Blocks, {})) Destroy(block);

    std::string paragraph;
    // The added line ends give an empty last line, which closes a paragraph that runs to the end
    // of the document.
    std::istringstream lines(document + "\n\n");
    for (std::string line; std::getline(lines, line);) {
        std::smatch link;
        const bool isLink = line.starts_with('[') && std::regex_match(line, link, LINK);
        const bool isHeading = line.starts_with("# ");
        const bool isBullet = line.starts_with("- ");
        if (!paragraph.empty() && (line.empty() || isLink || isHeading || isBullet)) {
            AddBlock("Paragraph", std::exchange(paragraph, {}));
        }
        if (isLink) {
            AddBlock("Link", link[1], link[2]);
        } else if (isHeading) {
            AddBlock("Heading", line.substr(2));
        } else if (isBullet) {
            // A bullet starts a paragraph of its own: "- one" followed by the line "two" becomes
            // "• one two".
            paragraph = "•" + line.substr(1);
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    // Without this the new document would open wherever the old one had been scrolled to.
    m_Page->GetComponent<ScrollView>()->StopMovement();
    m_Page->GetComponent<ScrollView>()->content()->SetAnchoredPosition(Vec2(0));
}

void WebViewObject::AddBlock(const char* style, const std::string& text, const std::string& link) {
    const Ref<Transform> content = m_Page->GetComponent<ScrollView>()->content();
    // The style names a child of the content that serves as the pattern. Only a block with a link
    // needs a Button.
    const Ref<GameObject> block = m_Blocks.emplace_back(content->Find(style)->gameObject()->Clone(content));
    block->SetActive(true);
    block->GetComponentInChildren<Label>(Inactive::Include)->SetText(text);
    if (!link.empty()) block->GetComponent<Button>()->onClick += Bind(this, [this, link] { FollowLink(link); });
}

void WebViewObject::FollowLink(const std::string& url) {
    m_SendsLinksAsMessages ? onMessage(url) : LoadUrl(url);
}

}  // namespace App
