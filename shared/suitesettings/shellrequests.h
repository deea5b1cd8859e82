#pragma once
// The hand-over of a second start to the running program: the request text in the registry
// value "shellfile" of the receiving program's key. The editors queue numbered requests
//   "<file" N "><call>" CALL "</call><path>" PATH "</path></file" N ">"
// with N the first free number from 0 to 39 (39 again when all are taken); the exam program
// keeps one bare "<call>" CALL "</call><path>" PATH "</path>". CALL is "openShellCall" or
// "printShellCall", the words of the command line.

#include "messagebroadcast.h"
#include "registry.h"
#include "suiteprograms.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace shellrequests {

inline constexpr const char* openCall = "openShellCall";
inline constexpr const char* printCall = "printShellCall";
inline constexpr int capacity = 40;

struct Request {
    std::string call;
    std::string path;
};

// Whether a request can be written without changing the structure of the queue: neither part
// may hold "<" or ">".
bool isWritable(const Request& request);

// The number the next request gets in queue.
int nextNumber(std::string_view queue);

// queue with request appended under nextNumber.
std::string appended(std::string_view queue, const Request& request);

// The requests of a numbered queue in the order of their numbers 0 to 39 (the first element of
// each number; numbers not present are left out).
std::vector<Request> inNumberOrder(std::string_view queue);

// The single request of the exam program, and its reading.
std::string single(const Request& request);
Request readSingle(std::string_view text);

// Appends request to "shellfile" of programKey ("Software\Orvandel\Editor"), creating the key
// when missing; false when it was not written (the key could not be opened, or the request is
// not writable).
bool queueRequest(platform::Registry& registry, std::string_view programKey, const Request& request);

// Reads "shellfile" of programKey and empties it in the same step, so that no request written
// meanwhile is lost and none is carried out twice. Nothing is read, and no key created, when
// "Software\Orvandel" or programKey does not exist.
std::string takeQueue(platform::Registry& registry, std::string_view programKey);

// How a second start ends after its broadcast: 0 when the running program took the request;
// otherwise a line on said that names program ("exam program") and the path (as the command
// line gave it), and a code of its own: 3 declined (the running program kept what it had open),
// 4 no running program listens (yet: a program that is still starting takes the request at the
// next hand-over), 5 no answer.
int handOverExitCode(platform::Broadcast result, std::string_view program, std::string_view path, std::ostream& said);

// A second start of the editor or the simple set editor hands its parameters to the running one:
// with two or more (the call and the path) the request is queued under the program's key (not
// when it is not writable); then, whatever the parameters, the program's message is broadcast,
// which returns once the running one has taken its requests. The second start's exit code, as
// handOverExitCode gives it.
int handOver(platform::Registry& registry, const suiteprograms::Program& program,
             const std::vector<std::string>& parameters, std::string_view shownPath, std::ostream& said);

} // namespace shellrequests
