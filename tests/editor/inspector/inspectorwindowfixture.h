/*
 * Gives a test its own inspector, wired to a fake main window and a page host, and helpers to work
 * it by control name. SetUp registers the main window, builds the host and then the inspector that
 * points to the host's page; TearDown undoes this in reverse and resets the program folder, which
 * a test may have set. Tests act through focus, key and mouse events or direct calls, then read
 * the result from the host's recorded changes, the controls, the main window or the message boxes.
 */
#pragma once
// The inspector window on the offscreen platform, with a fake main window and the editor's page
// window (TestPageHost), which records every changeSetting.

#include "editorfixture.h"
#include "fakeeditormainwindow.h"
#include "pagecontrol.h"
#include "programfolder.h"
#include "testpagehost.h"
#include "tinspector.h"

#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

class InspectorWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        installMainWindow(&mainWindow);
        host = std::make_unique<TestPageHost>();
        mainWindow.activePage = &host->page();
        window = std::make_unique<TInspector>(nullptr);
        installInspector(window.get());
        window->pageWindow = &host->page();
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    void TearDown() override
    {
        // The inspector is unregistered before it is destroyed, and goes before the host whose
        // page it points to.
        installInspector(nullptr);
        window.reset();
        host.reset();
        installMainWindow(nullptr);
        platform::setProgramFolder({});
    }

    // Shows the tab sheet holding the control and gives the control the focus, as a click would.
    QWidget* focus(const char* name)
    {
        QWidget* control = window->control(name);
        QWidget* sheet = control;
        // Climbs until the widget is a page of Pages; indexOf gives -1 for anything else.
        while (sheet->parentWidget() && window->Pages->indexOf(sheet) < 0)
            sheet = sheet->parentWidget();
        const int index = window->Pages->indexOf(sheet);
        window->Pages->setTabVisible(index, true);
        window->Pages->setCurrentIndex(index);
        // A control on a stacked page is hidden until that page is current, and a hidden widget
        // cannot take the focus.
        if (auto* options = qobject_cast<QStackedWidget*>(control->parentWidget()->parentWidget()))
            options->setCurrentWidget(control->parentWidget());
        control->setFocus(Qt::MouseFocusReason);
        return control;
    }

    void writeFile(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    QStringList entries(const char* list) const
    {
        QStringList items;
        const auto* box = window->controlAs<QComboBox>(list);
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    QString currentTab() const { return window->Pages->page(window->Pages->currentIndex())->objectName(); }

    FakeEditorMainWindow mainWindow;
    std::unique_ptr<TestPageHost> host;
    std::unique_ptr<TInspector> window;
    AnsweredMessageBoxes messages;
};
