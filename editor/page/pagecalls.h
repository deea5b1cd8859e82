#pragma once
// What the page's objects and the tool windows call on an open page (ToolPage): what they ask of the
// page window that owns it as a window, and the parts of it that serve the rest. Objects reach it
// from their controls (pageWindowOf), the tools through the page windows (toolpages.h), so the
// window itself need not be a ToolPage.

#include "toolpage.h"

class TMDIChild;

class PageCalls : public ToolPage {
public:
    explicit PageCalls(TMDIChild& window) : window(window) {}

    const PageDocument& document() const override;
    ovObject* objectShowing(const DocumentObject* model) override;
    void switchToState(int newState) override;
    ovObject* createStoredObject(KindIndex kind, const std::string& text, bool selectNew,
                                 const std::string& feedbackId) override;
    void editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit) override;
    void showPageSettingsInInspector() override;
    QWidget* pageArea() override;
    QWidget& windowWidget() override;
    int pageState() const override;
    int xSnap() const override;
    int ySnap() const override;
    std::string pageFilePath() const override;
    std::string pageStyle() const override;
    std::string pageStyleText() const override;
    void setPageStyle(const std::string& style, const std::string& text) override;
    std::string pageSettingsText() const override;
    void setPageSetting(const std::string& tag, const std::string& value) override;
    bool ShowNotes() const override;
    QWidget* TextPanel() override;
    QWidget* TabBasePanel() override;
    void requestNextText() override;
    void openStepFor(const PageDocument::Changing& changing, const std::string& caption) override;
    void showStepMade() override;
    void broadcastHistoryNumber() override;
    using PageWindow::changeSetting;
    void changeSetting(const std::string& tag, const std::string& value, bool all) override;
    void refreshPageView() override;
    void buildObjectsMenu() override;
    FeedbackBoxCalls& feedbackBoxes() override;
    ObjectRelayCalls& relays() override;
    PreviewCalls& preview() override;
    PopUpCalls& popUps() override;
    SelectionCalls& selection() override;

private:
    TMDIChild& window;
};
