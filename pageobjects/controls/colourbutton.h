#pragma once
// The colour button of drag items: a coloured face with a caption in a chosen font and colour,
// with or without a frame. The caption marks mnemonics as buttons do ("&&" draws one "&"). It
// reports the mouse as the page objects' other controls do.

#include <QColor>
#include <QWidget>

#include <string>

class ColourButton : public QWidget {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // The caption as it is drawn ("&&" as "&", a single "&" hidden).
    QString shownCaption() const;
    void setFaceColour(const QColor& colour);
    QColor faceColour() const { return face_; }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }
    void setFramed(bool framed);
    bool framed() const { return framed_; }

signals:
    // Positions are relative to the button.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor face_ = Qt::white;
    QColor captionColour_ = Qt::black;
    bool framed_ = true;
};

// The button's caption for a drag item's name stored in codePage: "-empty45646-" shows nothing,
// and every "&" shows as itself, not as the mark of an underlined letter.
QString captionOf(const std::string& name, int codePage);
