#pragma once
// The server client as the tests build it: the connection window with a recording exam window,
// its message dialog answered and recorded, the transmit strip, and language texts of its own.

#include "chunktransport.h"
#include "serverclient.h"

#include <QLabel>
#include <QTextEdit>

#include <memory>
#include <string>
#include <vector>

struct CommsRig : ServerClient {
    CommsRig()
    {
        host.texts = {{10, "Orvandel Exam"},
                      {108, "Not a results server."},
                      {109, "Not for exams now."},
                      {110, "Cannot reach the server."},
                      {111, "No attempts left."},
                      {112, "Connect to Server..."},
                      {113, "Log Off"},
                      {114, "Log-on refused."},
                      {116, "No such test."},
                      {117, "Not recognised."},
                      {118, "An empty reply."},
                      {119, "An unknown reply:"},
                      {121, "Not verified."},
                      {122, "Waiting for"},
                      {123, "Calls so far:"},
                      {124, "No answer from"},
                      {125, "Refused by"},
                      {162, "Received earlier results of"},
                      {163, "No answer; your answers are kept."},
                      {164, "No answer."},
                      {165, "Results are with the server now."},
                      {166, "Receiving"},
                      {167, "The test cannot be stored."},
                      {168, "No answer in 30 seconds."},
                      {169, "Contacting the server..."},
                      {170, "Log-on refused again."},
                      {171, "Logged off after inactivity."},
                      {181, "Results cannot be kept here:"},
                      {182, "Results are being sent."},
                      {183, "Results are kept here until the next log-on."},
                      {184, "The reply was too large."},
                      {185, "The test is damaged."},
                      {186, "The reply cannot be read."},
                      {187, "An unusable test name."},
                      {190, "The server closed the connection."},
                      {191, "The server keeps redirecting."},
                      {192, "No user named."},
                      {193, "The log-on got another reply:"},
                      {194, "The reply was cut short."},
                      {195, "The reply stopped coming."}};
        mainForm.setGeometry(100, 100, 800, 600);
        TovDlg::setModalHook([this](TovDlg& shownDialog) {
            shown.push_back((shownDialog.memo() ? shownDialog.memo()->toPlainText() : shownDialog.ovMessage->text()).toStdString());
            shownDialog.ModalCall(shownDialog.DlgOK);
        });
    }
    ~CommsRig() { TovDlg::setModalHook({}); }

    ChunkTransport& useChunks()
    {
        auto transport = std::make_unique<ChunkTransport>();
        ChunkTransport& kept = *transport;
        comms.setTransport(std::move(transport));
        return kept;
    }

    // Connected through chunks to exams.example.org/exam/, its first request taken; what was
    // written and called so far forgotten.
    ChunkTransport& connectThroughChunks()
    {
        ChunkTransport& transport = useChunks();
        comms.connectToAddress("exams.example.org/exam/");
        transport.accept();
        transport.drainAll();
        transport.written.clear();
        window.takeCalls();
        return transport;
    }

    std::vector<std::string> shown;
};
