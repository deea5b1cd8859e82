#pragma once
// A page file taken through the editor's real page window as an author takes it: opened, shown in
// every state and saved over itself.

#include "fakeeditormainwindow.h"
#include "fakepageeditorhost.h"
#include "fakepropertypanel.h"

#include <optional>
#include <string>
#include <string_view>

class PageRoundTrip {
public:
    // Installs the fakes of the main window and the inspector for its lifetime; a save dialog
    // (of a page whose file had damaged parts) is answered with a new file beside it.
    PageRoundTrip();
    ~PageRoundTrip();
    PageRoundTrip(const PageRoundTrip&) = delete;
    PageRoundTrip& operator=(const PageRoundTrip&) = delete;

    // The page text a new window wrote after opening the file at path and going through every
    // state: over that file, or beside it when parts of it could not be read; nothing when it did
    // not open the page or keep it as that file.
    std::optional<std::string> openAndSave(const std::string& path);
    // The file the last openAndSave wrote.
    const std::string& savedPath() const { return savedAt; }

    FakeEditorMainWindow mainWindow;
    FakePropertyPanel inspector;
    FakePageEditorHost host;

private:
    std::string openPath;
    std::string savedAt;
};
