#pragma once
// The pictures of the control panel as a bank carries them: a control style folder's pictures as
// media under their own names.

#include "bankwriter.h"
#include "testenvironment.h"

#include <QDir>

#include <map>
#include <string>
#include <vector>

namespace examtest {

// The pictures of a control style folder as bank media under their own names, but for those
// whose file replace gives (an empty path leaves the picture out).
inline std::vector<bankfile::Medium> styleMedia(const std::string& folder,
                                                const std::map<std::string, std::string>& replace = {})
{
    std::vector<bankfile::Medium> media;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList({"*.gif"}, QDir::Files, QDir::Name)) {
        const auto replaced = replace.find(name.toStdString());
        const std::string path = replaced == replace.end() ? folder + name.toStdString() : replaced->second;
        if (!path.empty())
            media.push_back({path, true});
    }
    return media;
}

// The program folder's standard control style.
inline std::string defaultStyle()
{
    return testenv::programFolder() + "cbuttons/";
}

} // namespace examtest
