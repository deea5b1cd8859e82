#pragma once
// The shape control: a rectangle, rounded rectangle or ellipse with an outline (pen) and a fill
// (brush), drawn inside its bounds. Page objects draw their shapes, editing frames, group frames,
// highlights and animation markers with it. It takes the mouse over its whole rectangle even
// when its brush is clear, so a transparent frame above an object catches the object's clicks.

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Rectangle, RoundRect, Ellipse };
    enum class PenStyle { Solid, Dot, Dash, DashDot, DashDotDot, Clear };
    enum class BrushStyle { Solid, Clear, BDiagonal, FDiagonal, Cross, DiagCross, Horizontal, Vertical };

    explicit ShapeWidget(QWidget* parent);

    void setShape(Shape shape);
    Shape shape() const { return shape_; }

    void setPenWidth(int width);
    int penWidth() const { return penWidth_; }
    void setPenColour(const QColor& colour);
    QColor penColour() const { return penColour_; }
    void setPenStyle(PenStyle style);
    PenStyle penStyle() const { return penStyle_; }

    void setBrushColour(const QColor& colour);
    QColor brushColour() const { return brushColour_; }
    void setBrushStyle(BrushStyle style);
    BrushStyle brushStyle() const { return brushStyle_; }

    // A number the owner keeps with the control (an animation marker's step number).
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

signals:
    // Positions are relative to the control.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Marks whether the control paints every pixel, and has it drawn again.
    void changed();
    // The property set to value; one that holds it already changes nothing: a page's frames are
    // given the same pens again and again as it is built.
    template <typename T>
    void changeTo(T& property, const T& value)
    {
        if (property == value)
            return;
        property = value;
        changed();
    }

    Shape shape_ = Shape::Rectangle;
    int penWidth_ = 1;
    QColor penColour_ = Qt::black;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColour_ = Qt::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    int tag_ = 0;
};
