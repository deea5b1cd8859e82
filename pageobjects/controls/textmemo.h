#pragma once
// The memo in which an author types a text object's text (in place on the page, or in the page's
// text list): plain text without a border, word-wrapped, held to a greatest length, its alignment
// applied to every paragraph. The Tab key types nothing: its release is reported like every key's,
// so the owner can move on to the next text. Mouse, key and focus events come out as signals.

#include <QTextEdit>

#include <string>

class TextMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TextMemo(QWidget* parent = nullptr);

    // The text as stored (8-bit, CR LF line ends); setting it starts a fresh, unmodified text.
    void setStoredText(const std::string& text);
    std::string storedText() const;
    // The selected text as stored; "" when nothing is selected.
    std::string storedSelection() const;

    // Typing and pasting stop at this many characters (0: no limit).
    void setMaxLength(int length);
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const { return alignment_; }
    void setTextColour(const QColor& colour);
    // The selection is not drawn while another control has the keyboard.
    void hideSelectionWithoutFocus();
    // The right button opens no menu of the memo's own (the owner offers its own).
    void setOwnMenu(bool shown) { ownMenu_ = shown; }

signals:
    // Positions are relative to the memo's text area.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    // The memo lost the keyboard.
    void focusLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Cuts what typing or a paste added beyond the greatest length, before the cursor.
    void keepToMaxLength();
    void applyAlignment();

    int maxLength_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool ownMenu_ = true;
    bool trimming_ = false;
};
