#pragma once
// The editor's page options and export choice windows, made with the other forms at start.

class TMainForm;

void installChoiceWindows(TMainForm& mainForm);
