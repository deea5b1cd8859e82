#pragma once
// The editor's preferences window, pasteboard and character picker, made with the other forms at
// start and tied to the main window: its flags and Reopen menu, its active page's texts and its
// paste command.

class TMainForm;
class TCharacter;
class TovPref;
class TSimple;

TovPref* installPreferencesWindow(TMainForm& mainForm);
TSimple* installPasteboardWindow(TMainForm& mainForm);
TCharacter* installCharacterWindow(TMainForm& mainForm);
