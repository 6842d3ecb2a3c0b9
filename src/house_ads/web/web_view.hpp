#pragma once

#include "house_ads/web/trial_download.hpp"
#include "platform/web_view.hpp"

namespace QuarlowAdsManager {

/// Keeps one of the platform's web views open for as long as its object lives, and logs what that reports.
class WebViewObject final : public Component {
public:
    void Show(const std::string& url);

private:
    void OnCreated() override;

    void OnLoaded(const std::string& url);

    std::unique_ptr<platform::WebView> view;
};

/// For trying out playable ads: downloads the zip file at `Url`, unpacks it and shows its page.
class WebView : public TrialDownload {
public:
    static void Describe(Schema<WebView>& schema) { schema.Field("Url", &WebView::Url); }

protected:
    void OnFirstFrame() override { StartDownloadingInto("game"); }
    virtual Routine Downloading();

    /// `folder` lies in the data folder.
    void StartDownloadingInto(std::string_view folder);
    std::filesystem::path PagePath() const { return exportPath / "index.html"; }
    void OpenPage();

    /// Becomes the page's path once that is there.
    std::string Url;
    std::filesystem::path exportPath;

private:
    Ref<WebViewObject> webViewObject;
};

/// For trying out video in a web view: downloads the video at `Url` and shows it in a page made from a template.
class WebViewVideo final : public WebView {
public:
    static void Describe(Schema<WebViewVideo>& schema) {
        schema.Extends<WebView>().Field("html5Template", &WebViewVideo::html5Template);
    }

private:
    void OnFirstFrame() override { StartDownloadingInto("video"); }
    Routine Downloading() override;

    bool BuildPage() const;

    std::string html5Template = "html5_video.txt";
};

}  // namespace QuarlowAdsManager
