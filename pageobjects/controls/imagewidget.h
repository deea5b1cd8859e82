#pragma once
// The image control of pictures on a page: a picture drawn in a box at its top-left corner,
// stretched to the box or centred in it. A transparent control lets what lies below show through
// the picture's transparent pixels; an opaque one shows them white. It reports the mouse as the
// page objects' controls do, and a click (a press and a release of the left button inside it).

#include <QImage>
#include <QWidget>

class ImageWidget : public QWidget {
    Q_OBJECT
public:
    enum class Fit { TopLeft, Stretched, Centred };

    explicit ImageWidget(QWidget* parent);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    void setFit(Fit fit);
    Fit fit() const { return fit_; }
    void setTransparent(bool transparent);
    bool transparent() const { return transparent_; }

signals:
    // Positions are relative to the control.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    Fit fit_ = Fit::TopLeft;
    bool transparent_ = false;
};
