#pragma once
// A page window's question page file: opening it into the window's page document (the editor's
// own open, editorpagefile.h) and building the window's objects from it, saving the document, and
// the test style the page's objects take. It owns what only the file needs (the text last written, the
// damaged parts left out, the entry in the list of open files) and reaches the window through
// ToolPage and the few fields and calls of PageFileWindow.

#include "editorpagefile.h"
#include "pageplace.h"
#include "pagestyle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DialogComponent;
class ObjectTables;
class PageEditorHost;
class QAction;
class ToolPage;
class ovObject;
class ovBackground;

// What a page file reads and changes of its page window beyond ToolPage: the page's document,
// the objects showing it, its background, two controls, and what the window does for it.
struct PageFileWindow {
    PageDocument& document;
    ObjectTables& tables;
    std::unique_ptr<ovBackground>& background;
    // Enabled for a page with a password.
    QAction& removePassword;
    DialogComponent& saveDialog;
    // A loaded page opens in the text list.
    std::function<void()> startInTextList;
    // The page laid out, its tick and cross pictures found and its controls set by the page settings.
    std::function<void()> applyPageSettings;
    std::function<void()> showPageColour;
    // The caption and the Reopen menu, after the file's name changed.
    std::function<void()> refreshCaption;
    // The page as it stands counts as saved (PageDocument::markSaved).
    std::function<void()> markSaved;
    // The edits left open in the window and the Properties window taken in (TMDIChild::takeInOpenEdits).
    std::function<void()> takeInOpenEdits;
};

class PageFile {
public:
    PageFile(ToolPage& page, PageEditorHost& host, PageFileWindow window);

    // Reads the page file into this new window; false when the window must close again (a page
    // of a newer version, a refused password).
    bool loadPage(const std::string& path, bool asTemplate);
    // True only when the page was written (a read-only place, a failed write or a cancelled
    // Save As leave it modified). A page read from a file with damaged parts is saved only under
    // a new name the author gives: the damaged file itself, however named, is refused with a
    // message, so it keeps what could not be read.
    bool SaveQuestion();
    bool SaveAsQuestion();
    // The page text a save would write (pageText), the edits in progress stored first; the page
    // is left as it is.
    void buildPageText();
    // An action of its own stores the edits in progress, each a step: a text edited in place (its
    // editor stays open), the working copies of answers and targets, a drag item's placed target.
    void storeEditsInProgress();
    // The page text last built or saved.
    const std::string& pageText() const { return text; }
    // The window's background and objects built over the document's, at the current step.
    void showDocument();
    // The objects of copies added to the page, each with a document object of its own; the
    // background takes the copies' unless that is empty.
    void showCopies(const PageDocument& copies, bool deselectFirst, bool selectNew);
    // The objects of a text of stored objects (copies), added to the page.
    void createObjectsFromText(const std::string& text, bool deselectFirst, bool selectNew);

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
    struct OpenedFile {
        std::string text; // as the envelope gives it
        pagedocumentfile::Read read;
    };
    // The page file opened as a document when it reads whole as a page this editor can open; else
    // nothing, after one message naming the file and what is wrong.
    std::optional<OpenedFile> openPageFile(const std::string& path);
    // The template file at path, whose text is fileText, written again in the present format
    // where it lies, when it can be.
    void keepInPresentFormat(const std::string& path, std::string_view fileText);
    // The existing objects in the saved order.
    std::vector<ovObject*> existingObjects();
    // The objects store into their texts what they keep apart (answers, entries, a text edited in
    // place, a drag item's placed target), so that the document holds the page as it is shown.
    static void storeKeptApart(const std::vector<ovObject*>& objects);
    editorpagefile::StyleTexts styleTexts() const;
    // The window's background, made over the document's the first time it is asked for.
    ovBackground& shownBackground();
    // The object of model in the first free slot of kind; false with every slot taken.
    bool showInFreeSlot(KindIndex kind, DocumentObject& model);
    // The feedback list, the page's view and the Objects menu with the objects just added.
    void showObjectsAdded();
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
    // The file the page was read from with parts left out (loadPage): the page is never written
    // there. "" for a page read whole.
    std::string damagedFile;
};
