// The exam program's server client on its own, for tests that stop it from outside:
//   resultsclient ADDRESS RESULTSFOLDER USERNAME PASSWORD
// It logs on at the address with the user name and password, keeps its pending results in the
// folder, sends them, and ends once none is left or nothing has happened for a minute.
#include "commsrig.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    CommsRig rig;
    rig.session.resultsFolder = arguments[2].toStdString();
    rig.comms.show();
    rig.comms.cAddressF->setEditText(arguments[1]);
    rig.comms.cUsername->setText(arguments[3]);
    rig.comms.cPassword->setText(arguments[4]);
    rig.comms.cConnectB->click();
    QElapsedTimer quiet;
    quiet.start();
    std::size_t left = 0;
    while (quiet.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (rig.session.userId.empty())
            continue;
        if (rig.session.pendingResults.empty() && !rig.comms.awaitingReply)
            return 0;
        if (std::exchange(left, rig.session.pendingResults.size()) != left)
            quiet.restart();
    }
    return 1;
}
