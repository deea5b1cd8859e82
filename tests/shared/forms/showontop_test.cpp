#include "showontop.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ShowOnTop, ShowsTheFormWhereItWasWithoutKeepingItAboveOtherPrograms)
{
    QWidget form;
    form.setGeometry(110, 120, 200, 150);
    showOnTop(form);
    EXPECT_TRUE(form.isVisible());
    // Kept above every window of the desktop, it hid other programs' dialogs.
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.geometry(), QRect(110, 120, 200, 150));

    form.hide();
    showOnTop(form);
    EXPECT_TRUE(form.isVisible()) << "a second call shows it again";
    EXPECT_EQ(form.geometry(), QRect(110, 120, 200, 150));
}

} // namespace
