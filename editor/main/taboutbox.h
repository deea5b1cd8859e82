#pragma once
// The about box (TAboutBox): a borderless window that is the editor's start-up splash with a
// progress bar and later the About window. A click shows the credits page, the next one closes
// it (at once when the configuration's "showaboutscreen" is 0); the logo and the two text lines
// open the maker's web page.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QStackedWidget;
class QFrame;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* makerWebAddress = "https://www.orvandel.example/";

    // configText gives the main window's configuration text when asked.
    TAboutBox(QWidget* owner, std::function<std::string()> configText);

    // The progress bar's width in pixels, at most 240, painted at once.
    void setSplashProgress(int n);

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
