#include "enginesettings.h"

#include "integertext.h"
#include "paths.h"

namespace enginesettings {
namespace {

// The exam program beside the engine (on Windows "OVX.exe").
constexpr const char* examProgramName = "OVX";

int numberOr0(std::string_view text)
{
    return readInt32(text).value_or(0);
}

} // namespace

ExamProgram findExamProgram(const std::optional<std::string>& openCommand, std::string_view programFolder)
{
    ExamProgram exam;
    exam.path = openCommand.value_or("");
    if (exam.path.size() > 3) {
        if (exam.path.front() == '"')
            exam.path.erase(0, 1);
        const auto quote = exam.path.find('"');
        exam.path = quote == std::string::npos ? std::string() : exam.path.substr(0, quote);
        exam.registered = true;
    }
    if (!paths::isExistingFile(exam.path)) {
        exam.path = paths::join(programFolder, examProgramName);
        exam.registered = false;
        if (!paths::isExistingFile(exam.path))
            exam.path.clear();
    }
    return exam;
}

std::optional<ScreenPlace> scormPlace(std::string_view text, int screenWidth, int screenHeight)
{
    if (text.size() <= 1)
        return std::nullopt;
    const auto x = text.find('x');
    const ScreenPlace place{numberOr0(text.substr(0, x)),
                            x == std::string_view::npos ? 0 : numberOr0(text.substr(x + 1))};
    if (place.left <= 0 || place.top <= 0 || place.left >= screenWidth || place.top >= screenHeight)
        return std::nullopt;
    return place;
}

} // namespace enginesettings
