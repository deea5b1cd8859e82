#pragma once
// Page object tests that run in the editor's real page window instead of the test page host.

#include "fakepageeditorhost.h"
#include "pageobjectstest.h"
#include "tmdichild.h"

#include <memory>

class RealPageTest : public PageObjectsTest {
protected:
    void SetUp() override
    {
        PageObjectsTest::SetUp();
        page = std::make_unique<TMDIChild>(pageHost);
        mainWindow.activePage = page.get();
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        PageObjectsTest::TearDown();
    }

    FakePageEditorHost pageHost;
    std::unique_ptr<TMDIChild> page;
};
