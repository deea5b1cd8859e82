#pragma once
// Printing page windows: one window's picture on a sheet, or every page window's as thumbnails,
// each with its page file written under it. The editor's one printer serves both, so the set-up
// dialog's choices hold for them.

class PageEditorHost;
class QWidget;
class TMDIChild;

namespace pageprinting {

// The print dialog, then the window's picture on one sheet with the page's file under it.
void printPage(TMDIChild& page, PageEditorHost& host);
// The thumbnails per row and column, the print dialog, then every page window's picture, in
// caption order, n by n to a sheet, each with its file.
void printAllPages(QWidget& owner, PageEditorHost& host);
// The printer set-up dialog.
void runPrinterSetUp(QWidget& owner);

} // namespace pageprinting
