#pragma once
// The fixture of page object tests: a fake main window and a recording inspector installed, the
// effects' pauses recorded instead of waited, and the editor's page window shown (TestPageHost).

#include "fakeeditormainwindow.h"
#include "fakepropertypanel.h"
#include "inspector.h"
#include "sleeper.h"
#include "testpagehost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class PageObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installMainWindow(&mainWindow);
        installInspector(&inspectorFake);
        platform::setSleeper([this](int ms) { sleeps.push_back(ms); });
        newHost();
    }

    void TearDown() override
    {
        host.reset();
        platform::setSleeper({});
        installInspector(nullptr);
        installMainWindow(nullptr);
    }

    // Replaces the page window by a fresh, shown one.
    void newHost()
    {
        host.reset();
        host = std::make_unique<TestPageHost>();
        mainWindow.activePage = &host->page();
        host->show();
    }

    FakeEditorMainWindow mainWindow;
    FakePropertyPanel inspectorFake;
    std::vector<int> sleeps;
    std::unique_ptr<TestPageHost> host;
};
