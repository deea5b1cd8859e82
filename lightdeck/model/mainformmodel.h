#pragma once
// The simple set editor's state: everything its main window holds besides its widgets, under the
// names the rest of the program reads and writes (the tree nodes of the sets stay with the
// window). The main window owns one; tests and fuzz targets make their own without a window.

#include "filebytes.h"
#include "languagefile.h"
#include "masterstyle.h"
#include "openfiles.h"
#include "pagepasswords.h"
#include "pagescan.h"
#include "registry.h"
#include "testlistfile.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MainFormModel {
public:
    static constexpr int setLimit = 20;
    static constexpr int pageLimit = 1000;
    static constexpr int recentLimit = 30;
    static constexpr int textSlots = languagefile::lightdeckTextCount;
    static constexpr int languageLimit = 100;
    // The slot of messageText that holds the settings text of a new set.
    static constexpr int newSetSettingsSlot = 1;

    // Every field at its initial value, and the program's version texts.
    MainFormModel();

    // What the main window's construction reads, in its order: the suite's keys made where
    // missing, the configuration and the settings of a new set, the test styles, the master
    // style and the remembered page passwords from "Software\Orvandel\All".
    void loadDefaults();

    // The open-file list: every occurrence of find replaced by replace, or replace appended when
    // find does not occur (an empty find never does); then written as "filestatus" of this
    // program's key, where the editor looks. Add a path with ("", path), drop it with (path, "").
    void setFileStatus(std::string_view find, std::string_view replace);
    // True unless the editor runs and lists path; a path that is the beginning of one it lists
    // counts as listed.
    bool isFreeOfEditor(std::string_view path);

    // --- Sets, per slot (a slot whose settings are empty is free) ---
    // The open sets fill slots 0 to n-1 without a gap: opening and creating take the first free
    // slot, closing moves the later ones down.
    std::array<std::string, setLimit> setSettings;
    std::array<std::string, setLimit> setPaths;
    // The content of each page's "ovQuestionRef" element; the first empty entry ends the set.
    std::array<std::vector<std::string>, setLimit> pageRefs;
    // Change counters: above 0 means to be saved.
    std::array<int, setLimit> setModified{};
    std::array<std::vector<int>, setLimit> pageModified;
    int currentSet = -1;
    int currentQuestion = -1;

    // The first slot without a set, -1 when all are in use.
    int firstFreeSlot() const;
    // The slot of the set whose path is exactly path, -1 when none.
    int slotHolding(std::string_view path) const;
    bool holdsSet(int slot) const;

    // The set read from path becomes the set of slot and the current set: its settings and its
    // references (at most pageLimit), no page being edited. Its counter is left to the caller.
    void takeSet(int slot, const std::string& path, testlistfile::List list);
    // A new set at path becomes the set of slot and the current set: the settings of a new set,
    // no pages, nothing changed on any page, its counter 1 (it is still to be written).
    void startNewSet(int slot, const std::string& path);
    // Entry q of slot's set leaves it: the later entries and their change counters move up one.
    void removePage(int slot, int q);
    // Moves entry from of the current set's references behind entry to (to the front for -1),
    // with its change counter; the page being edited keeps its place in the new order. Counts one
    // change of the set. Returns the moved entry's new place, -1 when nothing moved (no set, an
    // entry outside the list, or from and to the same).
    int movePageRef(int from, int to);
    // Puts reference into the first empty entry of slot's set; that entry, -1 when the set is full.
    int addPageRef(int slot, const std::string& reference);
    // Frees the current slot: the later sets move down one slot, and the set before it (else the
    // first) becomes current.
    void closeCurrentSet();

    // Whether the file of slot's set exists and is read-only, or its folder takes no file.
    bool setCannotBeWritten(int slot) const;

    // What saveSet did.
    struct SetSave {
        enum class Outcome {
            Nothing,  // no set in the slot
            ReadOnly, // its file is read-only or its folder takes no file: not written
            Failed,   // writing failed (error says why); the file is as it was
            Saved,
        };
        Outcome outcome = Outcome::Nothing;
        std::string error;
        bool named = false; // the set had no name and is now named after its file
    };
    // Writes the set of slot unless its own file is read-only: a set without a name is named
    // after its file, the references are brought up to date and written one after the other,
    // the dates are stamped, every other tag is kept as read. The counter is 0 only once the file
    // is written.
    SetSave saveSet(int slot);
    // The set of slot, with settings in place of its own, written as the set file copyPath, whose
    // references lead to the same pages: what is output of a set that cannot be written where it
    // is. The set itself is left as it is.
    filebytes::WriteResult writeSetCopy(int slot, const std::string& settings, const std::string& copyPath) const;

    // What changeTextSetting did with a typed value.
    struct TypedSetting {
        enum class Outcome {
            Ignored, // the controls are being filled, or no set is current
            Refused, // the value holds a tag marker, which would break the set's file
            Stored,
        };
        Outcome outcome = Outcome::Ignored;
        std::string value; // stored, or kept when refused
    };
    // A text setting typed into the edit of that tag for the current set: quotes removed and
    // blanks tidied, stored, and the set counted as changed.
    TypedSetting changeTextSetting(std::string_view tag, std::string_view typed);

    // The label of a set's root node in the tree: language text 18, ": " and the name.
    std::string setLabel(std::string_view name) const;
    // The label of slot's root node: its TestName (nothing for "0"), then the read-only mark.
    std::string setLabel(int slot, bool readOnly) const;
    // The labels of slot's page nodes, one per reference up to the first empty one: the page's
    // name, or language text 20 and the name the reference gives when the page is missing, or
    // the damaged or newer mark and the name when the page is damaged or of a newer version
    // (pagefilestate.h); a page that cannot be saved where it is gets the read-only mark.
    // References that find their page are brought up to date.
    std::vector<std::string> pageLabels(int slot);
    // " (" + language text 135 + ")".
    std::string readOnlyMark() const;
    // What tells slot's set apart from another open set of the same TestName, as the Reopen
    // sub-menu does: "  (" + its folder + ")"; "" when no other open set has its name.
    std::string sameNameMark(int slot) const;
    // The folder of that mark; "" when no other open set has slot's name.
    std::string sameNameFolder(int slot) const;

    // --- The page being edited (questionpages.cpp) ---
    // A page is being edited while currentQuestion is 0 or more: page currentQuestion of the set
    // in slot pageSet. The page keeps its own set when another set becomes current (the tree makes
    // the set of a pressed page current before it loads the page), so it is saved, counted and told
    // apart from a page of another set by this pair.
    int pageSet = -1;
    std::string pageText;
    std::string pageFile;
    bool pageReadOnly = false;

    // Whether page q of the current set is the page being edited.
    bool isPageBeingEdited(int q) const;
    // The change counter of the page being edited; nullptr when none is.
    int* pageChanges();
    // One more change of the page being edited (nothing when none is).
    void countPageChange();
    // No page is edited any more: no index, text or path.
    void endPage();

    // What openPage did with a page.
    struct PageOpening {
        enum class Outcome {
            Opened,       // the page is being edited
            Missing,      // refused: its file is not there
            Unreadable,   // refused: its file cannot be read
            Damaged,      // refused: its file is damaged (pagefilestate.h)
            NewerVersion, // refused: made by a newer version (pagefilestate.h)
            InEditor,     // refused: the editor has it open
        };
        Outcome outcome = Outcome::Opened;
        std::string path;     // the page's file (for a missing one, the path its reference names)
        std::string password; // the page's stored password (ovpsswrd), "" when it has none
    };
    // Makes page q of the current set the page being edited: its reference brought up to date,
    // its file read and probed for writing. A page refused leaves no page being edited. The page
    // is not yet on the open-file list (its password may still refuse it).
    PageOpening openPage(int q);

    // Whether the remembered digests or a password typed in this run open the page whose ovpsswrd
    // holds stored.
    bool pagePasswordRemembered(std::string_view stored) const;

    // What savePage did.
    struct PageSave {
        enum class Outcome {
            Nothing,   // no page being edited, a read-only one, or one without changes
            Failed,    // writing failed (error says why); the page keeps its changes
            Saved,
        };
        Outcome outcome = Outcome::Nothing;
        std::string error;
    };
    // Writes the page being edited when it has changes and can be written: its text objects last,
    // the text "OVFileNameDisplay" holding the file's name, an older plain password as its digest.
    // Its counter is 0 only once the file is written.
    PageSave savePage();

    // Handlers of the page's editors: the first element of kind whose id is id takes the values,
    // where it stands (pagescan::withValues), or the values its content gives. The page counts
    // one change even when no element has the id. Nothing without a page being edited.
    void changePageObject(std::string_view kind, std::string_view id, const pagescan::TagValues& values);
    void changePageObject(std::string_view kind, std::string_view id,
                          const std::function<pagescan::TagValues(std::string_view content)>& values);
    bool setReadOnly = false;
    bool updatingControls = false; // change handlers do nothing while controls are filled
    bool panelRebuildPending = false;
    int choiceCount = 0;
    std::string pendingInsertText; // pasteboard text for the next memo clicked

    // --- Language ---
    // Texts 9 to 199 are the language's; slot 1 holds the settings text of a new set.
    std::array<std::string, textSlots> messageText;
    std::string languageName;
    std::string tabChar;
    std::string htmlLanguageTag = "ISO-8859-1";
    int fontCharset = 1;
    std::string fontName = "Tahoma";
    int fontSize = 8;
    int readingDirection = 0; // the application's: 0 left to right; 1, 2 and 3 right to left

    // The names of the language files in the program folder's "Languages" (at most
    // languageLimit, by name), and languageName: the only one, without asking the settings store;
    // of several, the stored choice when it names one, else the first; "English (UK)" when there
    // is none.
    std::vector<std::string> listLanguages();
    // Reads the "lightdeck" section of languageName's file: its texts and header values (the
    // character set becomes the code page of the text conversion); what the file does not give
    // keeps its earlier value. Returns the section's caption lines, in file order, or nothing
    // when the file does not exist.
    std::optional<std::vector<languagefile::ComponentLine>> readLanguage();

    // --- Files, folders and the other programs ---
    std::array<std::string, recentLimit> recentFiles; // most recent first
    std::string lastSetFolder;
    std::string lastPictureFolder;
    openfiles::List fileStatus; // this program's open files
    std::string editorPath;
    std::string examProgramPath;
    bool examProgramRegistered = false;
    bool autoNameQuestionFiles = true;
    std::string configText; // Settings/Config.ovc

    // --- Test styles ---
    std::string stylesFolder;
    std::vector<std::string> styleNames; // at most 50
    std::vector<std::string> styleTexts;
    int styleCount() const { return static_cast<int>(styleNames.size()); }
    std::string masterStyleName = masterstyle::defaultName;
    std::string masterStyleText;

    // --- Page passwords ---
    // Those of earlier runs, kept as digests only.
    pagepasswords::Remembered pagePasswords;
    // "<p>" password "</p>" per password typed in this run; kept in memory only.
    std::string rememberedPasswords;

    // --- Version texts ---
    std::string fileDescription, productVersion, fileVersion, legalCopyright;

    platform::Registry registry;
};
