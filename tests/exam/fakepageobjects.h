/*
 * Gives the exam window a set of page object kinds made of plain Qt widgets, so that its tests can
 * read and change answers directly. FakeKinds turns the tag text of a block into an object, which
 * keeps that text in props and reads its stored answer from it. The state then lives in the widget
 * or in a member until SaveToText writes it back to the userAnswer tag. Fields, menus and drag
 * items have their widget once constructed, while a button gets its own only when its layer is
 * built. The casts in FakeKinds rely on being handed objects that the same FakeKinds made.
 */
#pragma once
// Stand-ins for the answer kinds and pictures of the exam window's pages, as the runtime
// objects of those kinds behave towards the window: each keeps its answer in userAnswer when it
// writes its block, shows a plain control where its tags place it, and shows its stored answer
// again when it is built. A field keeps its text in the escaped form, as the real field does.

#include "answerobject.h"
#include "menumarking.h"
#include "ovobject.h"
#include "pageobjectkinds.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>

namespace examtest {

// Common part of the answer kinds: a subclass supplies answer() and holdsAnswer() and puts its one
// widget into control through place().
class FakeAnswer : public runtime::ovObject, public runtime::AnswerObject {
public:
    FakeAnswer(const PageObjectKinds::Context& context, const char* kind, std::string props)
        : ovObject(context.window, context.page, kind, std::move(props))
    {
    }
    // Inside a destructor the call reaches this class's own DestroyControls, which is enough
    // because the subclasses add no widgets beyond control.
    ~FakeAnswer() override { DestroyControls(); }

    // The tag is refreshed only here. Fields and menus read their widget in answer(), so they have
    // to be saved before DestroyControls.
    std::string SaveToText() override
    {
        props = setTag(props, "userAnswer", answer());
        return ovObject::SaveToText();
    }
    // The QPointer turns null once the widget is deleted, so a second call deletes null and does
    // nothing.
    void DestroyControls() override { delete control.data(); }
    void ShowBestAnswer() override {}
    void RestoreAnswer() override {}
    void ResetAnswer() override {}

    // The answer in the form in which userAnswer stores it; a field therefore returns escaped
    // text.
    virtual std::string answer() const = 0;

    // The control, placed by the tags left and top.
    template <typename Widget>
    Widget* place(Widget* widget, const char* left, const char* top, int width, int height)
    {
        // A missing position tag counts as 0. The explicit show() is needed because Qt keeps a
        // child hidden when it is created after its parent became visible.
        widget->setGeometry(getTagInt(props, left, 0), getTagInt(props, top, 0), width, height);
        widget->show();
        control = widget;
        return widget;
    }

    // A QPointer, since the parent widget may delete its children first; the destructor then finds
    // null instead of a dangling pointer.
    QPointer<QWidget> control;
};

// A select button: a framed square holding "X" while chosen.
class FakeButton : public FakeAnswer {
public:
    // The parameter has been moved into the base by the time state is set, so the stored answer is
    // read from this->props. The other constructors do the same.
    FakeButton(const PageObjectKinds::Context& context, std::string props)
        : FakeAnswer(context, "ovButton", std::move(props)), state(getTagInt(this->props, "userAnswer", 0))
    {
    }
    // Does nothing while the widget exists. After DestroyControls it makes a new one, and choose()
    // puts the kept state back on it.
    void build()
    {
        if (control)
            return;
        QLabel* box = place(new QLabel(parent), "buttonLeft", "buttonTop", 22, 22);
        box->setFrameStyle(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        choose(state);
    }
    // Works without a widget too: the state is kept and shows when the button is built.
    void choose(int chosen)
    {
        state = chosen;
        if (auto* box = qobject_cast<QLabel*>(control.data()))
            box->setText(state ? "X" : "");
    }
    std::string answer() const override { return std::to_string(state); }
    bool holdsAnswer() const override { return state != 0; }
    int state;
};

class FakeField : public FakeAnswer {
public:
    FakeField(const PageObjectKinds::Context& context, std::string props)
        : FakeAnswer(context, "ovField", std::move(props))
    {
        // The stored text is unescaped for display and escaped again by answer(), so typed angle
        // brackets cannot be taken for tags. Both ways go through Latin-1, so characters outside
        // it do not survive.
        place(new QLineEdit(parent), "fieldLeft", "fieldTop", 200, 24)
            ->setText(QString::fromLatin1(unescapeTagText(getTag(this->props, "userAnswer"))));
    }
    QLineEdit* edit() const { return qobject_cast<QLineEdit*>(control.data()); }
    std::string answer() const override { return escapeTagText(edit()->text().toLatin1().toStdString()); }
    // Blanks alone are no answer.
    bool holdsAnswer() const override { return !edit()->text().trimmed().isEmpty(); }
};

class FakeMenu : public FakeAnswer {
public:
    FakeMenu(const PageObjectKinds::Context& context, std::string props)
        : FakeAnswer(context, "ovMenu", std::move(props))
    {
        QComboBox* list = place(new QComboBox(parent), "menuLeft", "menuTop", 160, 24);
        for (const marking::MenuEntry& entry :
             marking::menuEntries(marking::readAnswerList(getTag(this->props, "mItems"), marking::menuListTags)))
            list->addItem(QString::fromLatin1(entry.text));
        // Set after the entries are in, since an index is valid only for entries that exist.
        // Without a stored answer the -1 is needed as well: Qt selects the first entry when an
        // empty combo box is filled.
        list->setCurrentIndex(getTagInt(this->props, "userAnswer", -1));
    }
    QComboBox* list() const { return qobject_cast<QComboBox*>(control.data()); }
    std::string answer() const override { return std::to_string(list()->currentIndex()); }
    // Goes by the stored tag and not by the list, so a new choice counts once SaveToText has
    // written it.
    bool holdsAnswer() const override { return getTagInt(props, "userAnswer", -1) >= 0; }
};

// A drag item: a label resting where its target slot (userAnswer) says, -1 at home.
class FakeDrag : public FakeAnswer {
public:
    FakeDrag(const PageObjectKinds::Context& context, std::string props)
        : FakeAnswer(context, "ovDrag", std::move(props)), slot(getTagInt(this->props, "userAnswer", -1))
    {
        // The label starts at its home position whatever slot says; slideDragItem moves it later
        // and leaves slot alone.
        QLabel* item = place(new QLabel(parent), "DragLeft", "DragTop", 60, 20);
        item->setFrameStyle(QFrame::Box);
        item->setText(QString::fromLatin1(getTag(this->props, "DragCaption")));
    }
    std::string answer() const override { return std::to_string(slot); }
    bool holdsAnswer() const override { return slot >= 0; }
    int slot;
};

// A video that ends and plays when the test says so.
class FakeVideo : public runtime::ovObject {
public:
    FakeVideo(const PageObjectKinds::Context& context, std::string props)
        : ovObject(context.window, context.page, "ovVideo", std::move(props))
    {
    }
    void DestroyControls() override {}

    bool finished = false;
    // Starts as playing, so that a pause sent by the window shows as a change.
    bool playing = true;
};

// Pictures are kept as read and build nothing; everything else is made by the test's kinds.
class FakeKinds : public PageObjectKinds {
public:
    std::unique_ptr<runtime::ovObject> makeButton(const Context& context, std::string props) override
    {
        return std::make_unique<FakeButton>(context, std::move(props));
    }
    void buildButton(runtime::ovObject& button, int layer) override
    {
        auto& fake = static_cast<FakeButton&>(button);
        // A button without a ButtonLayer tag belongs to layer 3; calls for other layers leave it
        // unbuilt.
        if (getTagInt(fake.properties(), "ButtonLayer", 3) == layer)
            fake.build();
    }
    std::unique_ptr<runtime::LayeredObject> makePicture(const Context& context, std::string props) override
    {
        return std::make_unique<Picture>(context, std::move(props));
    }
    std::unique_ptr<runtime::ovObject> makeField(const Context& context, std::string props) override
    {
        return std::make_unique<FakeField>(context, std::move(props));
    }
    QWidget* focusControl(runtime::ovObject& field) override { return static_cast<FakeField&>(field).edit(); }
    std::unique_ptr<runtime::ovObject> makeMenu(const Context& context, std::string props) override
    {
        return std::make_unique<FakeMenu>(context, std::move(props));
    }
    std::unique_ptr<runtime::ovObject> makeDragItem(const Context& context, std::string props) override
    {
        return std::make_unique<FakeDrag>(context, std::move(props));
    }
    QRect dragItemBounds(const runtime::ovObject& item) override
    {
        const auto& fake = static_cast<const FakeDrag&>(item);
        // An item whose label is gone has an empty rectangle.
        return fake.control ? fake.control->geometry() : QRect();
    }
    void slideDragItem(runtime::ovObject& item, int x, int y) override
    {
        if (QWidget* control = static_cast<FakeDrag&>(item).control)
            control->move(x, y);
    }
    std::unique_ptr<runtime::ovObject> makeVideo(const Context& context, std::string props) override
    {
        return std::make_unique<FakeVideo>(context, std::move(props));
    }
    void buildVideo(runtime::ovObject&, const std::string&, QWidget*) override {}
    bool videoFinished(const runtime::ovObject& video) override { return static_cast<const FakeVideo&>(video).finished; }
    void playOrPauseVideo(runtime::ovObject& video, bool play) override { static_cast<FakeVideo&>(video).playing = play; }
    std::unique_ptr<runtime::ovObject> makeFeedbackBox(const Context& context, std::string props) override
    {
        return std::make_unique<Picture>(context, std::move(props));
    }

private:
    // Serves for pictures and feedback boxes alike: it carries the tag text and its layer but
    // makes no widget.
    class Picture : public runtime::LayeredObject {
    public:
        Picture(const Context& context, std::string props)
            : LayeredObject(context.window, context.page, "ovPicture", "PictureLayer", std::move(props))
        {
        }
        void CreateControls(int) override {}
        void DestroyControls() override {}
    };
};

} // namespace examtest
