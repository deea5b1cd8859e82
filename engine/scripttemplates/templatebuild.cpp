/*
 * Turns each template's folder of block files into one tagged text and saves it as an ".ovc" file.
 * writeTemplates takes the templates one after another: buildTemplate gathers and joins the
 * blocks, then the saved file is opened again and compared with them. The first error ends the run
 * and comes back as text, so templates written before it stay in place.
 */
#include "templatebuild.h"

#include "filebytes.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace scripttemplates {
namespace {

constexpr const char* templateNames[] = {"php", "html", "js", "docs"};

// Letters, digits and "_": the control script's blocks are named "0a", "10a", "17bServer".
bool isPlainTagWord(const std::string& name)
{
    const auto wordCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !name.empty() && std::all_of(name.begin(), name.end(), wordCharacter);
}

// The block name of a source file: its name without the extension.
std::string blockName(const std::string& fileName)
{
    // Only the last extension goes: "a.b.html" gives "a.b", which isPlainTagWord then refuses for
    // its dot.
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

Built refused(std::string error)
{
    // Blocks gathered before the error are dropped, so a refused result never carries part of a
    // template.
    return {false, {}, {}, std::move(error)};
}

} // namespace

Built buildTemplate(const std::string& folder)
{
    Built built{true, {}, {}, {}};
    std::set<std::string> names;
    for (const std::string& fileName : paths::listFolder(folder, paths::Entries::Files)) {
        // Must come before the name check: ".x" would give an empty block name and refuse the
        // whole folder.
        if (fileName.starts_with("."))
            continue;
        const std::string file = paths::join(folder, fileName);
        const std::string name = blockName(fileName);
        if (!isPlainTagWord(name))
            return refused(file + ": \"" + name + "\" is not a plain tag word (letters, digits and _)");
        // Files that differ only in extension meet here: "1a.html" and "1a.js" both give "1a".
        if (!names.insert(name).second)
            return refused(file + ": a second file of the block " + name);
        const std::optional<std::string> text = filebytes::read(file);
        if (!text)
            return refused(file + ": cannot be read");
        built.blocks.push_back({name, file, *text});
    }
    // A second pass, because a block may hold the tag of a name that is read after it; the set of
    // names must be complete first.
    for (const Block& block : built.blocks) {
        for (const std::string& name : names)
            if (block.text.find("<" + name + ">") != std::string::npos
                || block.text.find("</" + name + ">") != std::string::npos)
                return refused(block.file + ": holds a tag of the block name " + name);
        built.text += "<" + block.name + ">" + block.text + "</" + block.name + ">\r\n";
    }
    return built;
}

std::string writeTemplates(const std::string& sourceFolder, const std::string& programFolder)
{
    const std::string target = paths::join(programFolder, "Settings/Scripts/");
    std::error_code error;
    // A folder that is already there is no error, so a repeated run goes on.
    std::filesystem::create_directories(paths::nativePath(target), error);
    if (error)
        return target + ": " + error.message();
    for (const char* templateName : templateNames) {
        const std::string folder = paths::join(sourceFolder, templateName);
        const Built built = buildTemplate(folder);
        if (!built.ok)
            return built.error;
        const std::string file = target + templateName + ".ovc";
        if (!saveOvFile(built.text, file))
            return file + ": cannot be written";
        // The file envelope writes the tags of its tag-name table in a compact form; a block
        // must come back exactly as written.
        const std::string written = ovOpen(file);
        for (const Block& block : built.blocks)
            if (getTag(written, block.name) != block.text)
                return block.file + ": does not read back as written from " + file;
    }
    return {};
}

} // namespace scripttemplates
