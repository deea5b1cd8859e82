// The contents of a course of question banks: the text objects of its contents page (one per
// folder and per bank, the banks as links) and the contents menu text from which the exam
// program builds its Contents menu.
#include "ovexport.h"

#include "codepage.h"
#include "coursefolder.h"
#include "paths.h"
#include "tagescape.h"
#include "tagtext.h"
#include "textoperations.h"
#include "uniquename.h"

namespace {

// The path in the words that a menu item's name may hold; the exam program reads them back.
std::string menuItemName(const std::string& path)
{
    std::string name = replaceAll(path, " ", "ovspace");
    name = replaceAll(name, ".", "ovdot");
    name = replaceAll(name, "\\", "ovslash");
    return replaceAll(name, "-", "ovdash");
}

// A copy of the template text object at top, left showing caption, linked to link unless "".
std::string menuTextObject(const std::string& templateText, int top, int left, const std::string& caption,
                           const std::string& link)
{
    std::string object = setTag(templateText, "id", uniqueName("T"));
    object = setTag(object, "textTop", std::to_string(top));
    object = setTag(object, "textLeft", std::to_string(left));
    object = setTag(object, "ovString", caption);
    if (!link.empty())
        object = setTag(object, "TextLink", link);
    return "<ovText>" + object + "</ovText>";
}

// A name that a menu record or a text object can hold: a tag marker in it would end or open one
// of their elements.
bool isMenuEntryName(const std::string& name)
{
    return isCourseEntryName(name) && !holdsTagMarker(name);
}

} // namespace

void ovExport::writeMenuItems(const std::string& baseFolder, const std::string& relFolder, std::string& texts,
                              std::string& menu, int& top, const std::string& templateText, int level)
{
    const std::string rel = courseFolderForm(relFolder);
    const int left = getTagInt(templateText, "textLeft", 0);
    const int spacing = getTagInt(templateText, "textHeight", 20) + 6;
    texts.clear();
    if (level > 0) {
        const std::vector<std::string> levels = paths::parts(paths::withSlashes(rel));
        const std::string name = levels.empty() ? std::string() : levels.back();
        menu += "<mItem><nme>" + menuItemName(rel) + "</nme><dsplynme>" + name + "</dsplynme><folder>1</folder></mItem>";
        texts += menuTextObject(templateText, top, left + level - 20, name, "");
        top += spacing;
    }
    const auto entries = paths::folderEntries(paths::join(baseFolder, paths::withSlashes(rel)));
    for (const paths::FolderEntry& entry : entries.value_or(std::vector<paths::FolderEntry>{})) {
        if (!isMenuEntryName(entry.name))
            continue;
        if (entry.kind == paths::FolderEntry::Kind::Folder) {
            std::string folderTexts;
            writeMenuItems(baseFolder, rel + entry.name + "\\", folderTexts, menu, top, templateText, level + 20);
            texts += folderTexts;
        } else if (entry.kind == paths::FolderEntry::Kind::File && codepage::lowerCase(paths::extension(entry.name)) == ".ovb") {
            const std::string bank = paths::changeExtension(entry.name, "");
            menu += "<mItem><nme>" + menuItemName(rel + entry.name) + "</nme><dsplynme>" + bank + "</dsplynme></mItem>";
            texts += menuTextObject(templateText, top, left + level, "> " + bank, rel + entry.name);
            top += spacing;
        }
    }
    if (level > 0)
        menu += "<mItem>end</mItem>";
}
