#pragma once
// The memo in which the page panel edits a text object's text: plain, word-wrapped, without a
// border, held to a greatest length by typing and pasting, its selection shown while another control has the keyboard.
// Key releases, mouse releases and the loss of the keyboard come out as signals.

#include <QPlainTextEdit>

#include <string>
#include <string_view>

class PageMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PageMemo(QWidget* parent, int maxLength);

    // The text as stored (8-bit, CR LF line ends); setting it starts an unmodified text.
    void setStoredText(const std::string& text);
    std::string storedText() const;
    // What storedText gives back after setStoredText(stored): the text as the memo's document
    // keeps it (a lone CR or LF becomes CR LF, a non-breaking space a blank), without a memo.
    static std::string heldText(std::string_view stored);
    // Where the lines of the selection stand on the screen, across the memo's width: what a tool
    // window showing the selection keeps clear of.
    QRect selectedLinesOnScreen() const;

signals:
    void keyReleased();
    void mouseReleased();
    void focusLeft();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Cuts what typing or a paste added beyond the greatest length.
    void keepToMaxLength();
    int length() const;

    int maxLength;
    // What the memo was given to show: a text longer than maxLength may shrink but not grow.
    int shownLength = 0;
    bool trimming = false;
};
