#pragma once
// Page object tests that drive the editor's page window through its own commands alone, with the
// main window side they read messages and calls from.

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
        mainWindow.activePage = &page->page();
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
