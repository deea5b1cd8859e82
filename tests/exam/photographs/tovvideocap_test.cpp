// The photograph window on a fake camera with a fixed clock: the photographs a test with
// takephoto 3 leaves, the opening photograph by button or by closing, the close question,
// what reaches the results server, the form fitted to the camera, and every way a photograph
// can fail (no camera, a refused one, no frame, a folder that cannot be written), none of
// which may leave a file, send anything or stop the handlers.
#include "tovvideocap.h"

#include "cameraformatdialog.h"
#include "fakecamera.h"
#include "fixedclock.h"
#include "keptpictures.h"
#include "photographfile.h"
#include "photographpictures.h"
#include "photographtest.h"
#include "photostamp.h"
#include "reporter.h"
#include "resultmediasender.h"
#include "testmainwindow.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class RecordingSender final : public ResultMediaSender {
public:
    bool loggedOn() const override { return online; }
    void SendResultMedia(const std::string& record, bool keepPending) override { sent.push_back({record, keepPending}); }

    struct Sent {
        std::string record;
        bool keepPending;
    };
    bool online = false;
    std::vector<Sent> sent;
};

class PhotographWindow : public testing::Test {
protected:
    void SetUp() override
    {
        host.texts = {{157, "Use this photograph?"}, {158, "Look into the camera."},
                      {159, "Press the button."},    {161, "Photograph taken."},
                      {179, "No photograph was taken."}};
        clock.time = {2026, 3, 5, 14, 30, 0, 0};
        platform::setClock(&clock);
        platform::setReporter([this](std::string_view message) { reports.emplace_back(message); });
        TovDlg::setModalHook([this](TovDlg& dialog) {
            questions.push_back(dialog.ovMessage->text().toStdString());
            dialog.ModalCall(answerNo ? dialog.DlgNo : dialog.DlgYes);
        });
        camera.frame = phototest::frame(320, 240, QColor(40, 160, 90));
        form.setMediaSender(&sender);
    }

    void TearDown() override
    {
        TovVideoCap::setModalHook({});
        CameraFormatDialog::setModalHook({});
        TovDlg::setModalHook({});
        platform::setReporter({});
        platform::setClock(nullptr);
    }

    std::string base() const { return folder.path().toStdString() + "/snap"; }
    std::vector<std::string> photographs() const { return phototest::files(folder.path().toStdString()); }
    std::string bytesOf(const std::string& name) const
    {
        return filebytes::read(folder.path().toStdString() + "/" + name).value_or("(none)");
    }

    FakeCamera camera;
    TestMainWindow host;
    FixedClock clock;
    QTemporaryDir folder;
    RecordingSender sender;
    TovDlg dialog;
    TovVideoCap form{nullptr, dialog};
    std::vector<std::string> reports;
    std::vector<std::string> questions;
    bool answerNo = false;
};

// A test of seven minutes with takephoto 3: the opening photograph, one every two minutes and
// one at the end. The opening one comes from the button, or is taken when the candidate closes
// the window without pressing it.
TEST_F(PhotographWindow, TakePhotoThreeOverSevenMinutesGivesFivePhotographs)
{
    for (const bool pressButton : {true, false}) {
        SCOPED_TRACE(pressButton ? "opening photograph by the button" : "opening photograph by closing");
        FakeCamera ownCamera;
        ownCamera.frame = camera.frame;
        QTemporaryDir testFolder;
        TovVideoCap window(nullptr, dialog);
        questions.clear();
        clock.time.minute = 30;
        window.OpenCamera(testFolder.path().toStdString() + "/snap");
        TovVideoCap::setModalHook([pressButton](TovVideoCap& shown) {
            EXPECT_TRUE(shown.isModal());
            if (pressButton)
                shown.PhotoB->click();
            shown.CloseButton->click();
        });
        window.ShowModal();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(questions, std::vector<std::string>{"Use this photograph?"});

        window.startPhotoTimer(3);
        EXPECT_TRUE(window.PhotoTimer->isActive());
        EXPECT_EQ(window.PhotoTimer->interval(), 2 * 60000);
        for (const int minute : {2, 4, 6}) {
            clock.time.minute = 30 + minute;
            window.PhotoTimedCall();
        }
        clock.time.minute = 37;
        window.finishPhotoTimer();
        EXPECT_FALSE(window.PhotoTimer->isActive());
        window.finishPhotoTimer();

        const std::string folderPath = testFolder.path().toStdString();
        EXPECT_EQ(phototest::files(folderPath),
                  (std::vector<std::string>{"snap_0000.jpg", "snap_0001.jpg", "snap_0002.jpg", "snap_0003.jpg",
                                            "snap_0004.jpg"}));
        for (const std::string& name : phototest::files(folderPath)) {
            struct stat info {};
            stat((folderPath + "/" + name).c_str(), &info);
            EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
        }
    }
}

TEST_F(PhotographWindow, TheTimerRunsOnlyForTakePhotoAboveOneAndAFinishWithoutItTakesNothing)
{
    form.OpenCamera(base());
    for (const int takePhoto : {0, 1}) {
        form.startPhotoTimer(takePhoto);
        EXPECT_FALSE(form.PhotoTimer->isActive()) << takePhoto;
    }
    form.finishPhotoTimer();
    EXPECT_TRUE(photographs().empty());
    form.startPhotoTimer(40000);
    EXPECT_GT(form.PhotoTimer->interval(), 0) << "a long interval does not overflow";
    form.stopPhotoTimer();
    EXPECT_FALSE(form.PhotoTimer->isActive());
}

// Closing without a photograph takes 0000 and asks; No keeps the window open with the
// photograph shown, and the next close asks again without taking another.
TEST_F(PhotographWindow, ClosingWithoutAPhotographTakesOneAndNoKeepsTheWindowOpen)
{
    form.OpenCamera(base());
    TovVideoCap::setModalHook([this](TovVideoCap& shown) {
        answerNo = true;
        shown.close();
        EXPECT_TRUE(shown.isVisible()) << "No keeps the window open";
        EXPECT_TRUE(shown.Photograph->isVisible()) << "with the photograph shown";
        EXPECT_EQ(photographs(), std::vector<std::string>{"snap_0000.jpg"});
        EXPECT_EQ(questions, std::vector<std::string>{"Use this photograph?"});
        clock.time.minute = 31;
        answerNo = false;
        shown.close();
    });
    form.ShowModal();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(photographs(), std::vector<std::string>{"snap_0000.jpg"});
}

// The button always writes number 0000: the second press replaces the first photograph.
TEST_F(PhotographWindow, TheButtonPressedTwiceKeepsOnlyTheSecondPhotograph)
{
    form.OpenCamera(base());
    camera.frame = phototest::frame(320, 240, QColor(230, 20, 20));
    form.PhotoB->click();
    camera.frame = phototest::frame(320, 240, QColor(20, 20, 230));
    form.PhotoB->click();
    EXPECT_EQ(photographs(), std::vector<std::string>{"snap_0000.jpg"});
    const QImage kept = QImage::fromData(QByteArray::fromStdString(bytesOf("snap_0000.jpg")), "JPG");
    ASSERT_FALSE(kept.isNull());
    EXPECT_GT(qBlue(kept.pixel(100, 100)), 180);
    EXPECT_LT(qRed(kept.pixel(100, 100)), 60);
    EXPECT_EQ(form.Advice->text().toStdString(), "Photograph taken.");
    EXPECT_FALSE(form.PhotoAdvice->isVisible());

    EXPECT_TRUE(form.TakePhoto(10000));
    EXPECT_EQ(photographs(), (std::vector<std::string>{"snap_0000.jpg", "snap_10000.jpg"}));
}

// The photograph shown is the camera's frame stamped with the logo and the time of the clock.
TEST_F(PhotographWindow, ThePhotographIsTheFrameStampedWithTheClocksTime)
{
    form.OpenCamera(base());
    form.PhotoB->click();
    const QImage expected =
        stampPhotograph(camera.frame, photographLogo(), QStringLiteral("2:30 pm, Thursday 5 March, 2026"));
    EXPECT_EQ(form.Photograph->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
    const picture::Decoded saved = picture::decode(bytesOf("snap_0000.jpg"));
    ASSERT_EQ(saved.status, picture::Status::Ok);
    EXPECT_EQ(saved.image.width, 320);
    EXPECT_EQ(saved.image.height, 240);
}

// Logged off nothing is sent; logged on every photograph goes to the server as the file's
// bytes in the record, kept pending until the server confirms it.
TEST_F(PhotographWindow, PhotographsReachTheServerOnlyWhileLoggedOn)
{
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "logged on" : "not logged on");
        sender = RecordingSender();
        sender.online = online;
        QTemporaryDir testFolder;
        TovVideoCap window(nullptr, dialog);
        window.setMediaSender(&sender);
        window.OpenCamera(testFolder.path().toStdString() + "/snap");
        window.PhotoB->click();
        window.PhotoTimedCall();
        window.PhotoTimedCall();
        const std::vector<std::string> names = phototest::files(testFolder.path().toStdString());
        ASSERT_EQ(names.size(), 3u);
        if (!online) {
            EXPECT_TRUE(sender.sent.empty());
            continue;
        }
        ASSERT_EQ(sender.sent.size(), 3u);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string bytes = *filebytes::read(testFolder.path().toStdString() + "/" + names[i]);
            EXPECT_EQ(sender.sent[i].record, "<fdata>" + bytes + "</fdata><ext>.jpg</ext>") << names[i];
            EXPECT_TRUE(sender.sent[i].keepPending);
        }
    }
}

// A camera that gives no picture gives no photograph: no file (no placeholder passed off as
// the candidate), nothing sent, the failure on the advice line, and the handlers carry on.
TEST_F(PhotographWindow, NoPictureNoPhotograph)
{
    const struct {
        const char* name;
        std::function<void(FakeCamera&)> setUp;
    } rows[] = {
        {"no camera", [](FakeCamera& fake) { fake.names.clear(); }},
        {"a camera that refuses to connect", [](FakeCamera& fake) { fake.refuseConnection = true; }},
        {"no frame delivered", [](FakeCamera& fake) { fake.frame = QImage(); }},
        {"a frame of no size", [](FakeCamera& fake) { fake.frame = QImage(0, 0, QImage::Format_RGB32); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeCamera ownCamera;
        ownCamera.frame = camera.frame;
        row.setUp(ownCamera);
        sender = RecordingSender();
        sender.online = true;
        questions.clear();
        QTemporaryDir testFolder;
        TovVideoCap window(nullptr, dialog);
        window.setMediaSender(&sender);
        window.OpenCamera(testFolder.path().toStdString() + "/snap");
        window.ButAction();
        EXPECT_EQ(window.Advice->text().toStdString(), "No photograph was taken.");
        window.PhotoTimedCall();
        EXPECT_EQ(window.nextPhotoNumber(), 2);
        EXPECT_TRUE(window.FormCloseQuery()) << "nothing to agree to: the window closes";
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(phototest::files(testFolder.path().toStdString()).empty());
        EXPECT_TRUE(sender.sent.empty());
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(PhotographWindow, AFolderThatCannotBeWrittenGivesAMessageAndTheHandlersCarryOn)
{
    sender.online = true;
    form.OpenCamera(base() + "-gone/folder/snap");
    form.ButAction();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("snap_0000.jpg cannot be saved"), std::string::npos) << reports[0];
    EXPECT_EQ(form.Advice->text().toStdString(), "No photograph was taken.");
    form.startPhotoTimer(2);
    form.PhotoTimedCall();
    form.finishPhotoTimer();
    EXPECT_EQ(form.nextPhotoNumber(), 3);
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_TRUE(form.FormCloseQuery());
    EXPECT_TRUE(sender.sent.empty());
}

// The form fits the camera's frames: preview w × h at the top left, the photograph to its
// right, client area 2w × (h + 80); the cameras are menu items with one check mark.
TEST_F(PhotographWindow, TheFormFitsTheCameraAndListsTheCameras)
{
    camera.names = {QStringLiteral("Front camera"), QStringLiteral("Document camera")};
    form.OpenCamera(base());
    EXPECT_EQ(camera.commands, (std::vector<std::string>{"connect 0", "preview 66"}));
    EXPECT_EQ(form.Client->size(), QSize(640, 320));
    EXPECT_EQ(form.Photograph->geometry(), QRect(321, 0, 320, 240));
    EXPECT_FALSE(form.Photograph->isVisibleTo(&form));
    EXPECT_EQ(form.PhotoB->width(), 318);
    EXPECT_EQ(form.CloseButton->geometry().left(), 318);
    EXPECT_EQ(form.CloseButton->width(), 318);
    EXPECT_TRUE(form.PhotoB->isVisibleTo(&form));
    EXPECT_EQ(form.PhotoAdvice->text().toStdString(), "Look into the camera.");
    EXPECT_EQ(form.PhotoAdvice->font().pointSize(), 18);
    EXPECT_EQ(form.Advice->text().toStdString(), "Press the button.");
    EXPECT_TRUE(form.SizeMI->isEnabled());
    EXPECT_FALSE(form.BrightMI->isEnabled());
    EXPECT_FALSE(form.DisplayMI->isEnabled());
    EXPECT_FALSE(form.ComprssMI->isVisible());

    const QList<QAction*> drivers = form.DriversMI->actions();
    ASSERT_EQ(drivers.size(), 2);
    EXPECT_EQ(drivers[0]->objectName(), "Driver0");
    EXPECT_EQ(drivers[1]->text(), "Document camera");
    EXPECT_TRUE(drivers[0]->isChecked());
    drivers[1]->trigger();
    EXPECT_FALSE(drivers[0]->isChecked());
    EXPECT_TRUE(drivers[1]->isChecked());
    EXPECT_EQ(camera.commands,
              (std::vector<std::string>{"connect 0", "preview 66", "stop preview", "disconnect", "connect 1", "preview 66"}));

    // Prepared once per run: a later test's call changes nothing.
    form.OpenCamera(base() + "-other");
    EXPECT_EQ(camera.commands.size(), 6u);
    form.PhotoB->click();
    EXPECT_EQ(photographs(), std::vector<std::string>{"snap_0000.jpg"});
}

// The format item opens the chooser of the camera's own formats and fits the form again.
TEST_F(PhotographWindow, ChoosingAnotherFormatFitsTheFormAgain)
{
    form.OpenCamera(base());
    CameraFormatDialog::setModalHook([](CameraFormatDialog& chooser) {
        ASSERT_EQ(chooser.Formats->count(), 2);
        EXPECT_EQ(chooser.Formats->currentRow(), 0);
        EXPECT_EQ(chooser.Formats->item(1)->text(), "160 x 120, 30 frames a second, YUYV");
        chooser.Formats->setCurrentRow(1);
        chooser.accept();
    });
    form.SizeMI->trigger();
    EXPECT_EQ(camera.commands.back(), "format 1");
    EXPECT_EQ(form.Client->size(), QSize(320, 200));

    CameraFormatDialog::setModalHook([](CameraFormatDialog& chooser) { chooser.reject(); });
    form.SizeMI->trigger();
    EXPECT_EQ(form.Client->size(), QSize(320, 200)) << "a cancelled chooser changes nothing";
}

// A later test starts its capture afresh: it takes its own opening photograph, and its
// candidate does not see the one before.
TEST_F(PhotographWindow, ALaterTestTakesItsOwnOpeningPhotograph)
{
    form.OpenCamera(base());
    TovVideoCap::setModalHook([](TovVideoCap& shown) {
        shown.PhotoB->click();
        shown.CloseButton->click();
    });
    form.ShowModal();
    QFile::remove(QString::fromStdString(base() + "_0000.jpg"));
    TovVideoCap::setModalHook([](TovVideoCap& shown) {
        EXPECT_FALSE(shown.Photograph->isVisible()) << "the earlier photograph is not shown";
        shown.CloseButton->click();
    });
    form.ShowModal();
    EXPECT_EQ(photographs(), std::vector<std::string>{"snap_0000.jpg"});
}

// Screenshot to look at: photograph-window.png, the preview of a fake frame beside the
// photograph just taken.
TEST_F(PhotographWindow, Screenshot)
{
    camera.frame = phototest::portrait(320, 240, QColor(120, 170, 210));
    form.OpenCamera(base());
    form.show();
    form.PhotoB->click();
    QApplication::processEvents();
    ASSERT_TRUE(keepPicture(form.grab(), "photograph-window.png"));
}

} // namespace
