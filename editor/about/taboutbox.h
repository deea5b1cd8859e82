#pragma once
// The about box (TAboutBox) of the editor, the exam program and the simple set editor: a
// borderless window that is the program's start-up splash (the editor's with a progress bar)
// and later the About window. A click shows the credits page, the next one closes it (at once
// when the configuration's "showaboutscreen" is 0); the logo and the two text lines open the
// project's web page, when the build has its address.

#include "projectaddress.h"

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QStackedWidget;
class QFrame;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr std::string_view makerWebAddress = projectWebAddress;

    // splashPicture is the JPEG file shown on the first page ("" for none); configText gives the
    // main window's configuration text when asked.
    TAboutBox(QWidget* owner, const QString& splashPicture, std::function<std::string()> configText);

    // The first picture of the program folder's Logos folder whose name begins with prefix, has
    // more after it and ends in ".jpg"; "" when there is none.
    static QString logoPicture(const std::string& prefix);

    // The progress bar's width in pixels, at most 240, painted at once.
    void setSplashProgress(int n);

    // Shows the program's description and its file version without the last part ("3.0.18.0"
    // shows as "3.0.18").
    void showVersion(const std::string& description, const std::string& fileVersion);

    // Shows the program's copyright text, and the web address on a line below it when there is one.
    void showCopyright(const std::string& legalText);

    void PageControl1MouseUp();
    void OVLaunch();

    QStackedWidget* PageControl1;
    QWidget* Page1;
    QLabel* Splash;
    QFrame* BShape;
    QFrame* PBevel;
    QFrame* Bar;
    QLabel* Reserve;
    QLabel* Version;
    QLabel* Copyright;
    QWidget* CoverShape1;
    QWidget* Page2;
    QLabel* Credits;
    QWidget* CoverShape2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<std::string()> configText;
};
