#pragma once
// The editor's spelling window, made with the other forms at start: the form checking the main
// window's page windows.

class TMainForm;
class TovSpell;

TovSpell* installSpellWindow(TMainForm& mainForm);
