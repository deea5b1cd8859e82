#pragma once
// A page of plain Qt widgets standing in, one for one, for the controls of an opened page: the same
// count, kinds, texts, pictures and places, without any of the suite's code. Building and painting
// it is what Qt itself needs for such a page, the floor under any page window.

#include "imagewidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace barepage {

// One control of the opened page as a plain widget of its kind.
struct Control {
    enum class Kind { Label, Button, LineEdit, ComboBox, TextEdit, Frame, Menu, Container, Painted };
    Kind kind = Kind::Container;
    int parent = -1; // index of the parent control; -1 for the page itself
    QRect geometry;
    bool visible = true;
    std::optional<QFont> font;       // when set on the control itself
    std::optional<QPalette> palette; // likewise
    bool fillsBackground = false;
    QString text;
    QStringList items;
    QImage picture;
};

// A control that paints itself: a filled, outlined box, or a picture.
class PaintedBox : public QWidget {
public:
    PaintedBox(QWidget* parent, QImage picture) : QWidget(parent), picture(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!picture.isNull()) {
            painter.drawImage(0, 0, picture);
            return;
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QImage picture;
};

inline Control::Kind kindOf(const QWidget& widget)
{
    using Kind = Control::Kind;
    if (widget.inherits("QMenu"))
        return Kind::Menu;
    if (widget.inherits("QTextEdit"))
        return Kind::TextEdit;
    if (widget.inherits("QComboBox"))
        return Kind::ComboBox;
    if (widget.inherits("QLineEdit"))
        return Kind::LineEdit;
    if (widget.inherits("QAbstractButton"))
        return Kind::Button;
    if (widget.inherits("QLabel"))
        return Kind::Label;
    if (widget.inherits("QFrame"))
        return Kind::Frame;
    if (qstrcmp(widget.metaObject()->className(), "QWidget") == 0)
        return Kind::Container;
    return Kind::Painted; // the suite's own painted controls: shapes, pictures, colour buttons
}

// Whether Qt makes a widget's children itself (a text box's scroll bars, a combo box's list).
inline bool makesOwnChildren(Control::Kind kind)
{
    return kind == Control::Kind::TextEdit || kind == Control::Kind::ComboBox || kind == Control::Kind::LineEdit;
}

// The controls below page, parents before their children.
inline std::vector<Control> controlsOf(const QWidget& page)
{
    std::vector<Control> controls;
    const auto add = [&controls](const auto& self, const QWidget& parent, int parentIndex) -> void {
        for (const QObject* object : parent.children()) {
            const auto* widget = qobject_cast<const QWidget*>(object);
            if (!widget || (widget->isWindow() && !widget->inherits("QMenu")))
                continue;
            Control control;
            control.kind = kindOf(*widget);
            control.parent = parentIndex;
            control.geometry = widget->geometry();
            control.visible = !widget->isHidden();
            // A font or palette given to a combo box builds its drop-down list at once (four widgets
            // more), which the page's lists put off until they drop down.
            if (widget->testAttribute(Qt::WA_SetFont) && control.kind != Control::Kind::ComboBox)
                control.font = widget->font();
            if (widget->testAttribute(Qt::WA_SetPalette) && control.kind != Control::Kind::ComboBox)
                control.palette = widget->palette();
            control.fillsBackground = widget->autoFillBackground();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                control.text = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                control.text = button->text();
            else if (const auto* line = qobject_cast<const QLineEdit*>(widget))
                control.text = line->text();
            else if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
                control.text = edit->toPlainText();
            else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                for (int item = 0; item < combo->count(); ++item)
                    control.items << combo->itemText(item);
            else if (const auto* image = qobject_cast<const ImageWidget*>(widget))
                control.picture = image->picture();
            controls.push_back(control);
            if (!makesOwnChildren(control.kind))
                self(self, *widget, static_cast<int>(controls.size()) - 1);
        }
    };
    add(add, page, -1);
    return controls;
}

inline QWidget* plainWidget(const Control& control, QWidget* parent)
{
    using Kind = Control::Kind;
    switch (control.kind) {
    case Kind::Label:
        return new QLabel(control.text, parent);
    case Kind::Button:
        return new QPushButton(control.text, parent);
    case Kind::LineEdit:
        return new QLineEdit(control.text, parent);
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(control.items);
        return combo;
    }
    case Kind::TextEdit:
        return new QTextEdit(control.text, parent);
    case Kind::Frame:
        return new QFrame(parent);
    case Kind::Menu:
        return new QMenu(parent);
    case Kind::Container:
        return new QWidget(parent);
    case Kind::Painted:
        return new PaintedBox(parent, control.picture);
    }
    return new QWidget(parent);
}

// A top-level page of size pageSize holding plain widgets for controls at their places.
inline std::unique_ptr<QWidget> build(const std::vector<Control>& controls, QSize pageSize)
{
    auto page = std::make_unique<QWidget>();
    page->resize(pageSize);
    std::vector<QWidget*> made;
    made.reserve(controls.size());
    for (const Control& control : controls) {
        QWidget* widget = plainWidget(control, control.parent < 0 ? page.get() : made[control.parent]);
        if (control.kind != Control::Kind::Menu)
            widget->setGeometry(control.geometry);
        if (control.font)
            widget->setFont(*control.font);
        if (control.palette)
            widget->setPalette(*control.palette);
        widget->setAutoFillBackground(control.fillsBackground);
        widget->setVisible(control.visible && control.kind != Control::Kind::Menu);
        made.push_back(widget);
    }
    return page;
}

// Every widget of a page, itself excluded, Qt's own inner ones included.
inline qsizetype widgetCount(const QWidget& page)
{
    return page.findChildren<QWidget*>().size();
}

} // namespace barepage
