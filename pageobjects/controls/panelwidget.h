#pragma once
// The panel control of feedback boxes and videos: a coloured area with a raised or lowered bevel,
// a single border line or none, which holds other controls (a box's objects, a video's player)
// and reports the mouse as the page objects' controls do.

#include <QColor>
#include <QFrame>

class PanelWidget : public QFrame {
    Q_OBJECT
public:
    enum class Border { Raised, Lowered, Single, None };

    explicit PanelWidget(QWidget* parent);

    void setColour(const QColor& colour);
    QColor colour() const;
    void setBorder(Border border);
    Border border() const { return border_; }

signals:
    // Positions are relative to the panel.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Border border_ = Border::None;
};
