#pragma once
// The page password window answered as the author does while it is on screen: each attempt typed
// into the box of the window's mode and Enter pressed; Cancel when the window is still open after
// the last one (no attempts: Cancel at once). For AnsweredDialogs::answerModal (through std::ref).

#include "tovpword.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct PasswordAnswers {
    std::vector<std::string> attempts;
    // The window's warning after each attempt that left it open.
    std::vector<std::string> warnings;
    // What the window asked each time it was shown.
    std::vector<std::string> prompts;
    int asked = 0;

    void operator()(QDialog& dialog)
    {
        auto* window = qobject_cast<TovPWord*>(&dialog);
        ASSERT_NE(window, nullptr) << "another window asked: " << dialog.objectName().toStdString();
        ++asked;
        window->show();
        prompts.push_back(window->PromptLabel->text().toStdString());
        QWidget* box = window->ovPWordPWordTxt->isVisible() ? static_cast<QWidget*>(window->ovPWordPWordTxt)
                                                            : window->ovPWordPWordCB->lineEdit();
        for (const std::string& attempt : attempts) {
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                edit->clear();
            QTest::keyClicks(box, QString::fromStdString(attempt));
            QTest::keyClick(box, Qt::Key_Return);
            if (!window->isVisible())
                return;
            warnings.push_back(window->Warning->text().toStdString());
        }
        window->ovPWordCancel->click();
    }
};
