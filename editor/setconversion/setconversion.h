#pragma once
// Converting an old simple set (".ovs") into what the editor edits today: a folder named after
// the set, beside it, holding a start page, one page per question record and a test list that
// refers to them. Pages come from the template pages of a template folder. The set file is only
// read. The caller supplies its language texts by number, its questions, messages and progress
// window, the settings of a new list and what becomes of the finished list.

#include <string>

namespace setconversion {

// The language text numbers of the messages and names the conversion uses.
struct MessageNumbers {
    int confirm;           // asked before anything is done
    int folderExists;      // the output folder exists: this text, the folder,
    int folderExistsTail;  // and this one
    int noTemplateFolder;  // + nothing
    int startLabel;        // progress label while the start page is made
    int caption;           // progress window caption
    int templateMissing;   // + " " + the template's path
    int templateTooNew;    // + " " + the start template's path
    int noTestName;        // shown on the start page when the set names no test
    int questionsLabel;    // progress label while the questions are converted
    int fieldWord;         // first word of the entry fields' names in the templates
    int pageWord;          // first word of the page file names
    int setMissing;        // + " " + the set's path
    int setUnreadable;     // + " " + the set's path
    int setDamaged;        // + " " + the set's path
    int setUnnamed;        // + " " + the set's path: its name would make the output its own folder
    int unusablePath;      // + " " + the set's path, which holds a tag marker
    int folderNotMade;     // + " " + the output folder
    int notSaved;          // + " " + the file that could not be saved
};

inline constexpr MessageNumbers editorNumbers{385, 374, 375, 376, 377, 378, 379, 380, 381, 382,
                                              383, 2,   560, 561, 562, 563, 336, 564, 565};

class ConversionSide {
public:
    virtual ~ConversionSide() = default;
    virtual std::string text(int n) const = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& question, bool yesIsDefault) = 0;
    // A message with OK (every stop of the conversion).
    virtual void tell(const std::string& message) = 0;
    // The progress window, as TovProg does it.
    virtual void initProgress(int position, int maximum) = 0;
    virtual void showProgress(int position, const std::string& caption, const std::string& label) = 0;
    virtual void setProgressCount(int position) = 0;
    virtual void hideProgress() = 0;
    // The settings text of a new list.
    virtual std::string newListSettings() = 0;
    // The list was written at path.
    virtual void openConvertedList(const std::string& path) = 0;
};

// The template folder shipped with the programs: SimpleTemplates/Conversion/ in the program
// folder.
std::string programTemplateFolder();

// Converts the set at setPath with the templates of templateFolder (ending in "/"). Every stop
// is told to the user through side. Nothing is deleted or written when the user declines, when
// the set cannot be read or when its name leaves no output folder of its own; a missing
// template later on leaves the pages written so far and no list.
void convertLegacySet(const std::string& setPath, const std::string& templateFolder, const MessageNumbers& numbers,
                      ConversionSide& side);

} // namespace setconversion
