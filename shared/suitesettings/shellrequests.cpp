/*
 * Carries requests from a second start to the running program through a registry value. The sender
 * appends a numbered element and then broadcasts a message; the receiver takes the whole queue,
 * leaving it empty, and splits it by number. Both changes to the value go through changeString,
 * and one pair of functions writes and reads the tagged body for the numbered and the bare form
 * alike.
 */
#include "shellrequests.h"

#include "messagebroadcast.h"
#include "tagtext.h"

namespace shellrequests {
namespace {

constexpr const char* valueName = "shellfile";

std::string numbered(int n)
{
    return "file" + std::to_string(n);
}

std::string body(const Request& request)
{
    return "<call>" + request.call + "</call><path>" + request.path + "</path>";
}

Request read(std::string_view text)
{
    return {getTag(text, "call"), getTag(text, "path")};
}

} // namespace

bool isWritable(const Request& request)
{
    const auto plain = [](const std::string& text) { return text.find_first_of("<>") == std::string::npos; };
    return plain(request.call) && plain(request.path);
}

int nextNumber(std::string_view queue)
{
    // With file0 and file2 in the queue the result is 1. The full tag is searched, brackets
    // included, so file1 is not found inside file12.
    for (int n = 0; n < capacity; ++n)
        if (queue.find("<" + numbered(n) + ">") == std::string_view::npos)
            return n;
    return capacity - 1;
}

std::string appended(std::string_view queue, const Request& request)
{
    const std::string tag = numbered(nextNumber(queue));
    return std::string(queue) + "<" + tag + ">" + body(request) + "</" + tag + ">";
}

std::vector<Request> inNumberOrder(std::string_view queue)
{
    std::vector<Request> requests;
    // The order follows the numbers, not the places in the text: a request that filled a gap at 1
    // is returned before an older one at 2.
    for (int n = 0; n < capacity; ++n) {
        const std::string tag = "<" + numbered(n) + ">";
        if (queue.find(tag) != std::string_view::npos)
            requests.push_back(read(getTag(queue, numbered(n))));
    }
    return requests;
}

std::string single(const Request& request)
{
    return body(request);
}

Request readSingle(std::string_view text)
{
    return read(text);
}

bool queueRequest(platform::Registry& registry, std::string_view programKey, const Request& request)
{
    // The request is checked before the key is opened, so one that cannot be written does not
    // create the key.
    if (!isWritable(request) || !registry.openKey(programKey, true))
        return false;
    // The append works on the value handed to the callback, not on one read earlier, so the new
    // number fits the queue being replaced.
    const bool written = registry.changeString(valueName, [&](const std::optional<std::string>& queue) {
        return std::optional<std::string>(appended(queue.value_or(""), request));
    });
    registry.closeKey();
    return written;
}

std::string takeQueue(platform::Registry& registry, std::string_view programKey)
{
    std::string queue;
    if (!registry.keyExists("Software\\Orvandel") || !registry.openKey(programKey, false))
        return queue;
    const bool emptied = registry.changeString(valueName, [&](const std::optional<std::string>& stored) {
        queue = stored.value_or("");
        return std::optional<std::string>("");
    });
    registry.closeKey();
    // A queue that could not be emptied stays for the next reader, who carries it out once.
    return emptied ? queue : std::string();
}

int handOverExitCode(platform::Broadcast result, std::string_view program, std::string_view path, std::ostream& said)
{
    const std::string what = path.empty() ? std::string("the request") : "\"" + std::string(path) + "\"";
    switch (result) {
    case platform::Broadcast::Taken:
        return 0;
    case platform::Broadcast::Declined:
        said << "The running " << program << " did not take " << what << ": it kept what it had open.\n";
        return 3;
    case platform::Broadcast::NoListener:
        said << "No running " << program << " could be reached: " << what << " was not handed over.\n";
        return 4;
    case platform::Broadcast::NoAnswer:
        // Leaves the switch for the message below it, so that every path out of the function
        // returns a code.
        break;
    }
    said << "The running " << program << " did not answer: " << what << " was not handed over.\n";
    return 5;
}

int handOver(platform::Registry& registry, const suiteprograms::Program& program,
             const std::vector<std::string>& parameters, std::string_view shownPath, std::ostream& said)
{
    // Queued before the broadcast, because the message itself carries no request: the running
    // program has to find it in the registry.
    if (parameters.size() >= 2)
        queueRequest(registry, program.key, {parameters[0], parameters[1]});
    return handOverExitCode(platform::broadcastMessage(program.handOverMessage), program.name, shownPath, said);
}

} // namespace shellrequests
