#pragma once
// The question page file as the page document reads and writes it, bytes in and out: the text of
// a page file (as the file envelope gives it) becomes a document as the editor opens it, and a
// document becomes the page text the envelope wraps (questionpage.h). Reading and writing a page
// its own save wrote gives the same bytes again.

#include "pagedocument.h"
#include "questionpage.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pagedocumentfile {

enum class Status {
    Ok,
    NotAPage,        // no question page element
    Damaged,         // the page element does not close, or its settings are missing or too short
    DamagedPassword, // the password record claims the digest form but is no sound digest
    NewerVersion,    // made by a newer version of the editor
};

struct Read {
    Status status = Status::Ok;
    std::string message; // what is wrong, in plain words; "" when Ok
    PageDocument document; // a new page unless Ok
    // Damaged parts of the page were left out (questionpage::PageFault::DamagedParts).
    bool partsLeftOut = false;
};

// The page of a page file's text: the settings kept to their whole elements, with an older page's
// feedback criteria turned into rules, its page size filled in and its rules naming the boxes by
// id; the background (the default one when the page has none); the objects the kinds take
// (objecttexts.h), ids made with newId where missing. The document has no file path yet.
Read read(std::string_view fileText, const std::function<std::string(std::string_view)>& newId);

// The settings with their feedback rules (fbRules) naming each box of boxes by its id instead of
// its name (questionpage::rulesWithBoxIds); rules that name no box's name are left as they stand.
std::string withRulesLinked(std::string settings, const std::vector<questionpage::NamedBox>& boxes);

// A page's settings as a save writes them for the page file at pageFile: a plain password (of an
// older page) turned into digestOf(password), the relative halves of the file pairs made from the
// absolute ones.
std::string savedSettings(std::string settings, std::string_view pageFile,
                          const std::function<std::string(std::string_view)>& digestOf);

// What a save changes in the document before it is written, for its file path: the settings as
// savedSettings makes them, the texts that show the file name, each object's text as its kind
// saves it (a drag item's answer: its placed target).
void prepareForSave(PageDocument& document, const std::function<std::string(std::string_view)>& digestOf);

// The page text of the document as it stands: the settings, the background, the objects.
std::string write(const PageDocument& document);

} // namespace pagedocumentfile
