#pragma once
// The simple set editor's state: everything its main window holds besides its widgets, under the
// names the rest of the program reads and writes (the tree nodes of the sets stay with the
// window). The main window owns one; tests and fuzz targets make their own without a window.

#include "pagepasswords.h"
#include "registry.h"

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
    std::array<std::string, setLimit> setSettings;
    std::array<std::string, setLimit> setPaths;
    // The content of each page's "ovQuestionRef" element; the first empty entry ends the set.
    std::array<std::vector<std::string>, setLimit> pageRefs;
    // Change counters: above 0 means to be saved.
    std::array<int, setLimit> setModified{};
    std::array<std::vector<int>, setLimit> pageModified;
    int currentSet = -1;
    int currentQuestion = -1;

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
