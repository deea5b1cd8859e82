#pragma once
// The lists of the page window's own menu bar, refilled from the main window's: the test styles
// (the master style checked), the open page windows (this one checked), the recent files and the
// languages, with the window's caption, which the window list shows.

#include <functional>
#include <vector>

class PageDocument;
class PageEditorHost;
class QMenu;
class QObject;
class QWidget;

class WindowMenus {
public:
    // The window's menus the lists fill.
    struct Menus {
        QMenu& testStyles;  // TestStylesCW
        QMenu& windows;     // WindowMIC
        QMenu& reopen;      // Reopen
        QMenu& languages;   // LangChoices
    };
    // The open page windows, in window order.
    using OpenPages = std::function<std::vector<QWidget*>()>;

    // The lists of the page window windowWidget, which shows document.
    WindowMenus(const PageDocument& document, QWidget& windowWidget, PageEditorHost& host, const Menus& menus,
                OpenPages openPages);

    // TestStylesCW: one item per test style of the main window, the master style checked; an
    // item makes its style the master style.
    void fillTestStylesMenu();
    // WindowMIC: one item per open page window, by its caption, sorted without regard to case
    // (windows without a caption left out), this window's item alone checked; an item brings its
    // window to the front.
    void fillWindowMenu();
    // An item of WindowMIC: its page window comes to the front, when it is still open.
    void ChangeActiveWindow(QObject* sender);
    // Reopen from the main window's recent files, and the caption: the file name (or the whole
    // path), language text 7 for none, then the read-only and password marks.
    void refreshReopenMenuAndCaption();
    // LangChoices from the main window's language files; hidden with fewer than two.
    void buildLanguageMenu();

private:
    const PageDocument& document;
    QWidget& windowWidget;
    PageEditorHost& host;
    Menus menus;
    OpenPages openPages;
};
