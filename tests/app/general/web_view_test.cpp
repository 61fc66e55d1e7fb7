/*
 * Shows a small text document in the web view and checks what the controller does with links,
 * failing pages and reports from the page. Open finds the page and the view builds a label for
 * each block of it, becoming visible once it has loaded. ReceiveMessage takes links and reports as
 * strings.
 */
#include <gmock/gmock.h>

#include "app/general/web_view/web_view_controller.h"
#include "app/general/web_view/web_view_object.h"
#include "engine/canvas/label.h"
#include "engine/platform/platform.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

class WebView : public Testing::EngineTest {
protected:
    WebView() {
        const auto page = std::make_shared<TextAsset>();
        // Makes five labels: the heading, the paragraph with its two lines joined by a space, two
        // list items and the link, at index 4.
        page->text = "# Rules\nRun in your\nown lane.\n\n- Wind up\n- Go\n[More](https://example.org/more)\n";
        Assets::Provide("Pages/rules", page);
    }

    Ref<WebViewObject> view = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"components": [{"type": "RectTransform", "m_SizeDelta": [500, 600]}, {"type": "Image"}, {"type": "WebViewObject"}]}]})")
                                  ->GetComponentInChildren<WebViewObject>();
    // Needs the view, so it must be declared after it. Both are built before the constructor's
    // body provides the page, which has to be there only by the time of Open.
    WebViewController controller{view, WebViewMargin::Create(view->GetComponent<RectTransform>())};
};

TEST_F(WebView, ShowsTheDocumentAndOpensOnlyWebLinks) {
    bool isLoaded = false;
    // The address has a language folder and a file name, yet it must lead to the one page
    // provided, Pages/rules.
    controller.Open("https://example.org/de/rules/index.html", Unowned([&](const WebInfo&) { isLoaded = true; }), {},
                    {}, {}, true);
    EXPECT_FALSE(view->isVisible());
    Step(3);
    EXPECT_TRUE(isLoaded && view->isVisible());
    const auto labels = view->GetComponentsInChildren<Label>();
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[1]->text(), "Run in your own lane.");

    Tap(labels[4]->rectTransform().screenRect().center());
    // None of these schemes may open; the tapped link is the only address expected.
    for (const char* message : {"file:///etc/", "fttp://example.org/", "mailto:a@example.org"})
        controller.ReceiveMessage(message);
    EXPECT_THAT(Platform::openedUrls(), testing::ElementsAre("https://example.org/more"));
}

TEST_F(WebView, ReloadsAFailingPageAFewTimesAndNotAtOnce) {
    int errors = 0;
    // The earlier handler is captured before it is replaced and still called, since the reloading
    // hangs on it.
    view->onError = Unowned([&, report = view->onError](const std::string& error) {
        ++errors;
        report(error);
    });
    controller.Open("https://example.org/nowhere", true);
    StepSeconds(0.5f);
    EXPECT_EQ(errors, 1);
    StepSeconds(20);
    // The first failure plus the reloads allowed; twenty seconds leave time for more if the limit
    // did not hold.
    EXPECT_EQ(errors, 1 + WebViewController::MAX_RELOADS);
}

TEST_F(WebView, ReadsTheCookiesOfAReport) {
    WebInfo seen;
    controller.Open("https://example.org/rules", {}, {}, Unowned([&](const WebInfo& info) { seen = info; }), {}, false);
    // Cookies are split at the comma, and a value ends at a second equals sign, so a is 1. Path
    // and flag are left out. The space before b stays in its name and sorts it first.
    controller.ReceiveMessage("WebInfo[url:x][cookie:a=1=9;path=/&flag, b=2]");
    EXPECT_THAT(seen.cookie, testing::ElementsAre(testing::Pair(" b", "2"), testing::Pair("a", "1")));
}

}  // namespace
}  // namespace App
