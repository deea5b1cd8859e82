#pragma once
// A test run as tests set it up: its state, which the session itself lets only be read, and a
// host for runs that open no bank (their notices and progress go nowhere).

#include "testsession.h"

struct TestSessionProbe {
    static ExamState& state(TestSession& session) { return session.run; }
};

class QuietBankHost final : public BankReaderHost {
public:
    void showPlainMessage(const std::string&) override {}
    void updateProgress(std::int64_t, std::int64_t) override {}
    void setProgressText(int) override {}
    void hideProgress() override {}
};
