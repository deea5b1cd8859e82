// The about box of a build that has the project's web address: its lower lines show the address
// under the copyright and open it, and the logo's click still only turns the page.
#include "recordinglauncher.h"
#include "taboutbox.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AboutBoxWithAddress, ShowsAndOpensTheProjectsAddress)
{
    ASSERT_EQ(TAboutBox::makerWebAddress, "https://orvandel.test/start/");
    testenv::RecordingLauncher launcher;
    TAboutBox about(nullptr, QString(), [] { return std::string(); });
    about.showCopyright("Copyright (C) the makers");
    EXPECT_EQ(about.Copyright->text(), "Copyright (C) the makers\nhttps://orvandel.test/start/");
    about.show();
    for (QLabel* line : {about.Copyright, about.Version})
        QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{"https://orvandel.test/start/", "https://orvandel.test/start/"}));
    QTest::mouseClick(about.CoverShape1, Qt::LeftButton);
    EXPECT_EQ(about.PageControl1->currentIndex(), 1);
    EXPECT_EQ(launcher.opened.size(), 2u);
}

} // namespace
