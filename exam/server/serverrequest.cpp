#include "serverrequest.h"

#include "callscrambler.h"
#include "tagescape.h"

namespace serverrequest {

std::string credentialElements(std::string_view userName, std::string_view password)
{
    if (userName.size() < shortestUserName)
        return {};
    return "<username>" + escapeTagText(userName) + "</username><password>" + escapeTagText(password)
        + "</password>";
}

std::string requestBytes(const Call& call)
{
    std::string request;
    request.append(call.method).append(call.sessionPath).append(call.name).append(" HTTP/1.1\r\n");
    request.append("Host: ").append(call.hostName).append("\r\n");
    request.append("User-Agent: Orvandel-Client-3.1\r\n");
    request.append("Accept: text/xml, text/plain, \r\n");
    request.append("Connection: keep-alive\r\n\r\n");
    request.append("<ovcalldata>");
    request.append(packCallData(call.data, servercallconstants::sendSelectors));
    request.append("</ovcalldata>").append(endMarker);
    return request;
}

} // namespace serverrequest
