#pragma once
// The inspector inside the editor program: a main window of its own for each test, with its first
// page window open. Set ORVANDEL_SCREENSHOTS to a folder to keep the pictures keepScreenshot takes.

#include "editorfixture.h"
#include "fakemediabackend.h"
#include "pagecontrol.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdlib>
#include <memory>

// The backend outlives the main window's sound player, which holds one of its devices.
struct WithFakeMedia {
    FakeMediaBackend media;
};

class InspectorInEditorTest : public WithFakeMedia, public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        form->show();
        QApplication::processEvents(); // the start's last step, from the event loop
        inspector = form->inspectorWindow;
    }

    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    QString currentTab() const { return inspector->Pages->page(inspector->Pages->currentIndex())->objectName(); }

    bool tabShown(QWidget* sheet) const { return inspector->Pages->isTabVisible(inspector->Pages->indexOf(sheet)); }

    void activate(TMDIChild* page)
    {
        form->resource.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page->parentWidget()));
        QApplication::processEvents();
    }

    std::string shownText(const char* edit) const
    {
        return inspector->controlAs<QLineEdit>(edit)->text().toStdString();
    }

    // The inspector as it looks now, kept as "inspector-<name>.png" when ORVANDEL_SCREENSHOTS names a folder.
    void keepScreenshot(const char* name)
    {
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
            QApplication::processEvents();
            inspector->grab().save(QString::fromLocal8Bit(folder) + "/inspector-" + name + ".png");
        }
    }

    std::unique_ptr<TMainForm> form;
    TInspector* inspector = nullptr;
};
