#pragma once
// The simple set editor's state: everything its main window holds besides its widgets, under the
// names the rest of the program reads and writes (the tree nodes of the sets stay with the
// window). The main window owns one; tests and fuzz targets make their own without a window.

#include "pagepasswords.h"
#include "registry.h"
#include "testlistfile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class MainFormModel {
public:
    static constexpr int setLimit = 20;
    static constexpr int pageLimit = 1000;
    static constexpr int recentLimit = 30;
    static constexpr int textSlots = 200;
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
    // Frees the current slot: the later sets move down one slot, and the set before it (else the
    // first) becomes current.
    void closeCurrentSet();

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
    // name, or language text 20 and the name the reference gives when the page is missing; a
    // page that cannot be saved where it is gets the read-only mark. References that find their
    // page are brought up to date.
    std::vector<std::string> pageLabels(int slot);
    // " (" + language text 135 + ")".
    std::string readOnlyMark() const;

    // --- The page being edited ---
    std::string pageText;
    std::string pageFile;
    bool pageReadOnly = false;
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

    // --- Files, folders and the other programs ---
    std::array<std::string, recentLimit> recentFiles; // most recent first
    std::string lastSetFolder;
    std::string lastPictureFolder;
    std::string fileStatusText; // this program's open files, run together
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
    std::string masterStyleName = "Comic";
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
