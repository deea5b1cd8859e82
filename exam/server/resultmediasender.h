#pragma once
// What the photograph window needs of the server client: whether the candidate is logged on
// to a results server, and sending one medium of the candidate's results to it.

#include <string>

class ResultMediaSender {
public:
    virtual ~ResultMediaSender() = default;
    virtual bool loggedOn() const = 0;
    // Sends record ("<fdata>" + bytes + "</fdata><ext>" + extension + "</ext>"); with
    // keepPending it is first kept in the pending-media cache until the server confirms it.
    virtual void SendResultMedia(const std::string& record, bool keepPending) = 0;
};
