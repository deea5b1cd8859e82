#pragma once
// The editor with its capture window on fake desktop services and a clock the test moves: the
// screen is 1280 x 1024, the grabs are a pattern of their places, and clicks, Escape, beeps and
// minimising are the test's to send and watch. A saved page is open unless a test closes it.

#include "editorfixture.h"
#include "fakedesktop.h"
#include "fakemediabackend.h"
#include "recordingtestlist.h"
#include "steppedclock.h"

#include "capturewindow.h"
#include "ovfile.h"
#include "questionpage.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "tovcapture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

// The backend outlives the main window's sound player, which holds one of its devices.
struct CaptureWithFakeMedia {
    FakeMediaBackend media;
};

class CaptureFixture : public CaptureWithFakeMedia, public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        form->setTestListCalls(&lists);
        capture = installCaptureWindow(*form, desktop.services());
        form->show();
    }

    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    // A page saved as name, open in the active page window.
    TMDIChild* openSavedPage(const std::string& name = "Captured.ovq")
    {
        const std::string path = (documents.path() + "/" + QString::fromStdString(name)).toStdString();
        EXPECT_TRUE(saveOvFile(questionpage::pageText(questionpage::newPageSettings, ""), path));
        form->openPageFile(path, false);
        return form->pageWindows().activePage();
    }

    void setArea(const char* left, const char* top, const char* width, const char* height)
    {
        capture->CaptureRL->setText(QString::fromLatin1(left));
        capture->CaptureRT->setText(QString::fromLatin1(top));
        capture->CaptureRW->setText(QString::fromLatin1(width));
        capture->CaptureRB->setText(QString::fromLatin1(height));
    }

    std::string label() const { return capture->capCanLabel->text().toStdString(); }

    std::filesystem::path framePath(int n) const
    {
        return std::filesystem::path(capture->workFolder) / capture::frameName(n);
    }

    int framesOnDisk() const
    {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(capture->workFolder))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    FakeDesktop desktop;
    SteppedClock clock;
    RecordingTestList lists;
    std::unique_ptr<TMainForm> form;
    TovCapture* capture = nullptr;
};
