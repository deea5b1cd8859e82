#pragma once
// A page window's question page file: reading it through the page document and building the
// window's objects from the document, writing the objects back through a document, and the test
// style the page's objects take. It owns what only the file needs (the text last written, the
// damaged parts left out, the entry in the list of open files) and reaches the window through
// ToolPage and the few fields and calls of PageFileWindow.

#include "pagedocumentfile.h"
#include "pageplace.h"
#include "pagestyle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DialogComponent;
class PageEditorHost;
class QAction;
class ToolPage;
class ovObject;
class ovBackground;

// What a page file reads and changes of its page window beyond ToolPage: the page's texts the
// whole window reads, its background, two controls, and what the window does for it.
struct PageFileWindow {
    std::string& settings;
    std::string& filePath;
    std::string& styleName;
    std::string& styleText;
    std::unique_ptr<ovBackground>& background;
    // Enabled for a page with a password.
    QAction& removePassword;
    DialogComponent& saveDialog;
    // A loaded page opens in the text list.
    std::function<void()> startInTextList;
    // The page laid out and its controls set by the page settings.
    std::function<void()> applyPageSettings;
    std::function<void()> showPageColour;
    // The caption and the Reopen menu, after the file's name changed.
    std::function<void()> refreshCaption;
    std::function<void()> loadTickCrossImages;
    // The history's present step, at which a missing background is made.
    std::function<std::int32_t()> currentStep;
    // The history's present step counts as saved, and no change outside it is left.
    std::function<void()> markSaved;
};

class PageFile {
public:
    PageFile(ToolPage& page, PageEditorHost& host, PageFileWindow window);

    // Reads the page file into this new window; false when the window must close again (a page
    // of a newer version, a refused password).
    bool loadPage(const std::string& path, bool asTemplate);
    // True only when the page was written (a read-only place, a failed write or a cancelled
    // Save As leave it modified). A page read from a file with damaged parts is saved only under
    // a name the author gives, so the damaged file is never written over unasked.
    bool SaveQuestion();
    bool SaveAsQuestion();
    // The page as its objects hold it, with the settings as a save writes them (pageText).
    void buildPageText();
    // The page text last built or saved.
    const std::string& pageText() const { return text; }
    // The window's objects made from the document's, at the current step; the background takes
    // the document's unless that is empty. A page read and copies dragged off it both come in here.
    void showDocument(const PageDocument& document, bool deselectFirst = true, bool selectNew = false);
    // The objects of a text of stored objects (copies), added to the page.
    void createObjectsFromText(const std::string& text, bool deselectFirst, bool selectNew);
    // The existing objects in the saved order.
    std::vector<ovObject*> savedObjects();
    // The page as the window holds it, with objects (savedObjects) storing what they keep apart
    // from their texts.
    PageDocument pageDocument(const std::vector<ovObject*>& objects);

    void resolvePageStyle();
    // The styles the page's objects can name, as resolvePageStyle left them.
    pagestyle::Styles pageStyles() const;
    void applyPageStyle();
    // The question audio the preview plays, found where the page lies (its path in the settings
    // brought up to date): "0" for none, "" when not found.
    std::string questionAudio();

    // The window closes: its file leaves the list of open files.
    void closed();

private:
    // The page file read as a document when it reads whole as a page this editor can open; else
    // nothing, after one message naming the file and what is wrong.
    std::optional<pagedocumentfile::Read> readPageFile(const std::string& path);
    // text as a save writes it to filePath; the page keeps what the save changes in it.
    void writePageText();
    // Where the page's files are looked for besides its own folder: the Styles folder and the
    // master style.
    PagePlace pagePlace() const;

    ToolPage& page;
    PageEditorHost& host;
    PageFileWindow window;
    std::string text;
    bool isStylePage = false;
    // The page is in the editor's list of open files under its path.
    bool listedAsOpen = false;
    // Parts of the page's file could not be read and were left out (loadPage).
    bool partsLeftOut = false;
};
