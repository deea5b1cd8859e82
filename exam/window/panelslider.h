#pragma once
// The control panel's slider stands for the pages of the test along its track: the page change
// places it on the page shown, and a drop turns to the page nearest the place it was dropped.

namespace panelslider {

// Where the slider can go: its left edge moves from start to end less its width.
struct Track {
    int start = 0;
    int end = 0;
    int sliderWidth = 0;
};

// The control panel as it was built: the slider's track, width and left edge, how it works (the
// settings' sliderStatus), where a drag began (-1: none), and whether its answer buttons take input.
struct PanelState {
    int sliderTrackStart = 0;
    int sliderTrackEnd = 0;
    int sliderWidth = 0;
    int sliderLeft = 0;
    int sliderStatus = 0;
    int sliderDragStart = -1;
    bool panelButtonsEnabled = false;

    Track track() const { return {sliderTrackStart, sliderTrackEnd, sliderWidth}; }
};

// The slider's left edge on page position of 0 ... last.
int leftOn(const Track& track, int position, int last);

// The page of a slider dropped with its left edge at left, last at least 1: steps of at least 2
// pixels, half a step rounding up, kept within 0 ... last.
int dropPage(const Track& track, int left, int last);

} // namespace panelslider
