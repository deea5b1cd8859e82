#pragma once
// What the test list window and the main window ask of the export choice window.

class ExportChoiceCalls {
public:
    virtual ~ExportChoiceCalls() = default;
    // Shows kind (an output kind of the engine) as the chosen output and returns the kind the
    // window holds then, which the test list window stores as the list's choice.
    virtual int setExportChoice(int kind) = 0;
    // Shows the window modally: 1 (OK) or 2 (Cancel).
    virtual int askExportChoice() = 0;
    // The kind chosen, 0 to 6.
    virtual int chosenKind() const = 0;
    // Whether the author asked for an expert review of the output.
    virtual bool expertReviewWanted() const = 0;
    // Puts the window in the middle of the screen.
    virtual void centreExportChoice() = 0;
};
