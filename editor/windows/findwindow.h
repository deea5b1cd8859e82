#pragma once
// The editor's find window, made with the other forms at start: the form searching the main
// window's page windows.

class TMainForm;
class TovFind;

TovFind* installFindWindow(TMainForm& mainForm);
