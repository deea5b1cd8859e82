#pragma once
// The exam program's client of a results and content server ("ovComms", the connection
// window). For now it holds what the exam window asks of it: whether a session is active.

#include <QDialog>

class TovComms : public QDialog {
    Q_OBJECT
public:
    explicit TovComms(QWidget* mainForm);

    // A server session is active: files handed over by another start wait, and a bank opened
    // meanwhile came from the server.
    bool sessionActive = false;
};
