#pragma once
// The application object of the targets that build widgets, offscreen.

#include <QApplication>

#include <cstdlib>

namespace fuzzing {

// Made once and never destroyed: Qt's own statics may go first when the process ends.
inline void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static const QApplication* const app = new QApplication(argc, argv);
    (void)app;
}

} // namespace fuzzing
