#pragma once
// The simple set editor's three small tool windows, each on top of the others: the preferences
// (naming new pages automatically, and the program that opens test lists), the pasteboard, whose
// carried text the page panel's memos take, and the character picker, which pastes into the main
// form's active memo or edit. Made once with the program's other forms.

class TCharacter;
class TMainForm;
class TovPref;
class TSimple;

namespace lightdeck {

// The box AutoNameQFiles shows the stored choice (default on), which the main form then follows.
TovPref* makePreferencesWindow(TMainForm& mainForm);
TSimple* makePasteboard(TMainForm& mainForm);
TCharacter* makeCharacterPicker(TMainForm& mainForm);

} // namespace lightdeck
