#pragma once
// The manifest of a SCORM 1.2 package: imsmanifest.xml in the package folder, beside the
// Content folder that holds the test, which a learning management system reads to find and
// describe the test. Its text is the docs template block "ovMimsmanifest" with the details the
// author gave (the job's Sc... tags), two fresh identifiers, today's date, the package's files
// and its keywords filled in. Every value is escaped for XML and written in UTF-8, as the
// manifest declares, so an "&" or "<" in a title cannot make the package unreadable.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scormmanifest {

// The schema files every package carries beside its manifest, in the order they are copied from
// the program folder's Settings/Scorm/.
inline constexpr std::array<std::string_view, 4> schemaFiles = {"imsmd_rootv1p2p1.xsd", "adlcp_rootv1p2.xsd",
                                                                 "ims_xml.xsd", "imscp_rootv1p1p2.xsd"};

// The package folder ("/" at the end) of a package's Content folder: the folder that holds it.
std::string packageFolder(std::string_view contentFolder);

// The files under contentFolder, sub-folders first as the folder listing gives them, relative to
// it with "/" between names; the engine's output marker left out.
std::vector<std::string> contentFiles(std::string_view contentFolder);

// The manifest: templateText with its placeholders filled from jobText, in their fixed order.
// contentFiles as contentFiles gives them; Content/index.html is listed first and only there.
std::string manifestText(std::string_view templateText, std::string_view jobText,
                         const std::vector<std::string>& contentFiles);

} // namespace scormmanifest
