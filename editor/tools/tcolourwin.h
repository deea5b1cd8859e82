#pragma once
// The colour window (TColourWin, form ColourWin): shows a colour and its red, green and blue
// parts, takes a colour from the colour list, a colour dialog or any pixel of the screen (the eye
// dropper), and adds, renames, recolours and deletes the author's user colours. The user colour
// table is the inspector's, which every colour list of the editor shows; the window writes the
// author's colour file (usercolours::userFile) and has the table read again. Created once with
// the other forms and hidden when closed.

#include "colourlist.h"
#include "desktopservices.h"
#include "usercolours.h"

#include <QCursor>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QColorDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ToolHost;

class TColourWin final : public QWidget {
    Q_OBJECT
public:
    TColourWin(ToolHost& host, platform::DesktopServices services);
    ~TColourWin() override;

    ColourList* Colours;
    QFrame* ColourPatch;
    QLineEdit* ColourRedEdit;
    QLineEdit* ColourGreenEdit;
    QLineEdit* ColourBlueEdit;
    QLineEdit* ColourName;
    QToolButton* EyeDropper;
    QPushButton* ColourSaveButton;
    QPushButton* ColourNewButton;
    QPushButton* ColourDeleteButton;
    QColorDialog* ColourDialog;
    QLabel* ColourRLabel;
    QLabel* ColourGLabel;
    QLabel* ColourBLabel;
    QFrame* ColourBevel;

    bool eyeDropperArmed = false;
    // The eye dropper's cursor ("EYEDROP"), made when the window is.
    QCursor eyeDropCursor;

    // The colour being edited (the patch's).
    std::int32_t patchColour() const { return patch; }

    // Every colour list of the editor rebuilt after the user colour table is marked for reading
    // again: the inspector's, the test list window's and this window's.
    void refillColourList();
    // Colours' user colours: entry index of the inspector's table. Asked for the second entry
    // while black was selected, it has the first user colour selected once the list is built.
    std::optional<ColourList::UserColour> ColoursUserColor(int index);

    void ColoursChange();
    void ColourEditChange();
    void EyeDropperClick();
    // The press that follows EyeDropperClick, anywhere on the screen.
    void FormMouseDown(platform::ScreenPoint at);
    void ColourPatchMouseDown();
    void NewColourClick();
    void SaveColourClick();
    void ColourDeleteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeControls();
    void connectHandlers();
    void setPatch(std::int32_t colour);
    // The colour's parts in the three edits, and the patch as they give it.
    void showParts(std::int32_t colour);
    // ColourEditKeyPress: true when the key is dropped; a lower-case digit goes in upper case.
    bool ColourEditKeyPress(QLineEdit& edit, const QString& typed);
    // Colours rebuilt from the table, the first user colour selected when black was.
    void resetColours();
    // The text the colour file has now; the installation's colours while the author has no file
    // yet. Nothing, with the message shown, when the author's file cannot be read.
    std::optional<std::string> currentFileText();
    // Writes the author's colour file; false, with the message shown, when it cannot.
    bool writeColourFile(const std::string& text);
    // The table as the inspector holds it (read when it is marked for reading).
    std::vector<usercolours::Entry> table();
    std::string message(int n) const;

    ToolHost& host;
    platform::DesktopServices desktop;
    std::int32_t patch = 0;
    bool blackBeforeReset = false;
    bool selectFirstUserColour = false;
};
