#pragma once
// The page panel's generator: the column of editors on TextPanel for the page being edited,
// made from its objects' names (the text "Title"; "Choice " N with "Button ", "Menu " or "Field "
// N beside it; the field "Essay"; then every other text, button, menu and field by name), with
// the number-of-selections box and the buttons that remove and add the last choice.
//
// The panel places its controls in pixels. Each carries a "layoutClass": when the panel's width
// changes, class 1 keeps its distance to the right edge and class 2 stretches with it, measured
// from where the build placed it; class 0 stays where it is.

#include <QObject>

#include <functional>
#include <string>

class MainFormModel;
class PageEditors;
class QScrollArea;

class PagePanel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* selectionBoxName = "numqchoices3221";
    static constexpr const char* removeChoiceName = "ovRemoveChoice";
    static constexpr const char* addChoiceName = "ovAddChoice";
    // The add button is disabled beyond this many choices.
    static constexpr int choiceLimitForAdding = 5;

    // The handlers of the generated controls, given the control as sender.
    struct Handlers {
        std::function<void(QObject*)> numSelectionsChange;
        std::function<void(QObject*)> changeChoiceCount;
    };

    PagePanel(MainFormModel& model, QScrollArea& panel, PageEditors& editors, Handlers handlers);

    // Frees every control on the panel and builds them again from the page text (its root's
    // content, version 2, without display marks). Counts no change of the page.
    void build();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addChoiceRows(int& y, int width, bool& buttonCounted);
    void addSelectionBox(int& y, int width);
    void addSeparator(int& y, int width);
    void addChoiceButtons(int& y, int width);
    void addPictures(int& y, int width);
    // Every text, button, menu and field without an editor yet, kind by kind, in name order.
    void addRemainingObjects(int& y, int width);
    void place(QWidget& control, int left, int top, int width, int height, int layoutClass);
    // The panel's controls placed for its present width, and the scrolled surface sized to them.
    void applyAnchors();
    // The scrolled surface as wide as the panel's view.
    void fitSurface();
    // The scrolled surface as high as the build's controls.
    void fitHeight();
    // Another page than the last one built opens at its top, where its title is; a page built
    // again (a choice added) stays where it was scrolled.
    void showTopOfNewPage();

    MainFormModel& model;
    QScrollArea& panel;
    PageEditors& editors;
    Handlers handlers;
    // The panel's width when the controls were placed, and the height they need.
    int builtWidth = 0;
    int builtHeight = 0;
    std::string builtFile;
};
