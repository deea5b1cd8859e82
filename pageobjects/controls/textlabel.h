#pragma once
// The label that shows a text object's text: word-wrapped from the top, transparent, "&" shown as
// it is, with its mouse events as signals like the shape control's, and a click (a press and a
// release of the left button inside it).

#include <QLabel>

#include <string>

class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    // The text as stored (8-bit, CR LF line ends).
    void setStoredText(const std::string& text);
    std::string storedText() const;

signals:
    // Positions are relative to the label.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
