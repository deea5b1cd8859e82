#pragma once
// An answer kind that keeps a list of answers, each a text and a mark (the answer field, the
// drop-down menu): the working copy ahead of the stored list, its cells edited in the inspector's
// grid or in the text list, the text-list entry, and lists carried from the pasteboard window or
// from another object of the kind. The kind says where its list is stored and what a carried list
// dropped on the entry's grid does.

#include "answerlist.h"
#include "answerobject.h"
#include "ovobject.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <string>

class AnswerListObject : public ovObject, public AnswerObject {
public:
    // Where a kind keeps its list and how its text list and outcome list name it.
    struct ListSetup {
        const char* listTag;        // "fAnswers"
        marking::ListTags lineTags; // fa/ft
        int textColumnHeader;       // language text heading the entry's text column
        int noAnswerEntry;          // language text of the outcome list's first entry
    };

    // The text-list entry goes with the object: its handlers call the object.
    ~AnswerListObject() override;

    // The text-list entry has been made; cleared by every build of the controls.
    bool inTextList = false;

    // One edited cell (row 0-199; column 0 the text, else the mark) taken into the working copy by
    // a selected object below the preview state. A text holding a tag marker is refused with a
    // message.
    void SetTargetCell(int row, int column, const std::string& value);
    // The object's entry in the text list: its name over a grid of its list.
    void AddToTextList(QWidget* parent, int top, int left, int width, int height);
    // The text list's handlers: a cell edited, the grid left, a mouse release on the label or the
    // grid (a carried pasteboard list dropped: on the label it becomes the name, on the grid the
    // kind's dropOnGrid).
    void ListGridSetEditText(int column, int row, const std::string& value);
    void ListGridExit();
    void ListMouseUp(QObject* sender);
    // The carried pasteboard list replaces the object's list.
    virtual void PasteTargetList() = 0;

    // A right press stores the list and offers it to other objects of the kind (the targets
    // pop-up); it starts no drag.
    void ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    // A list carried from the pasteboard window is dropped on the object first.
    void ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    // The working copy's edits not yet stored.
    void takeInEditsInProgress(DocumentObject& shown) override;
    // An unselected object's frame turns grey again.
    void EndHover() override;
    // The no-answer entry, then every slot's text.
    std::string ChoiceList() override;

    QLabel* listLabel() const { return listLabel_; }
    QTableWidget* listGrid() const { return listGrid_; }

protected:
    AnswerListObject(const ObjectKind& objectKind, DocumentObject& model, const ListSetup& setup);

    // The kind's working copy and its flag for edits not yet stored.
    virtual marking::AnswerSlots& workingCopy() = 0;
    virtual bool& workingCopyChanged() = 0;
    // A carried list, its tag markers already refused, dropped on the text list's grid; the grid
    // is filled from the working copy afterwards.
    virtual void dropOnGrid(const std::string& carried) = 0;

    // The working copy written into the stored list as one undoable change, when it holds edits.
    void storeWorkingCopy();
    // The working copy as the stored list holds it.
    std::string storedWorkingCopy();
    // The editing frame's pen, solid, in a colour of the class library's names ("clGray").
    void setFramePen(const char* colour);
    // The action runs as if the object were selected, as the text list's grid handlers do.
    void asSelected(const std::function<void()>& action);

    const ListSetup listSetup;
    QPointer<QLabel> listLabel_;
    QPointer<QTableWidget> listGrid_;

private:
    // A call of the text list's grid is running (the object counts as selected for it).
    bool listEditing_ = false;
};
