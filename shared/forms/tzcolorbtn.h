#pragma once
// The colour button of the shared forms: a flat face of one colour with a thin frame, the
// shadow colour while the mouse is over it or it is pressed, and no focus mark. The caption is
// shown as it stands ("&" included). Enter and Space press it when it has the focus.

#include <QAbstractButton>
#include <QColor>

class TzColorBtn : public QAbstractButton {
    Q_OBJECT
public:
    explicit TzColorBtn(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setShadowColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face = Qt::white;
    QColor shadow = Qt::lightGray;
};
