#pragma once
// The pasteboard's memo: a plain text memo whose presses its window may take over (a press that
// picks a piece up starts no selection) and whose releases its window hears after the memo has
// handled them.

#include <QPlainTextEdit>

#include <functional>

class PasteboardMemo final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PasteboardMemo(QWidget* parent);

    // True when the window took the press.
    std::function<bool(QMouseEvent&)> pressed;
    std::function<void(QMouseEvent&)> released;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
