#include "keyfilter.h"

namespace keyfilter {
namespace {

bool acceptsOne(Filter filter, QChar typed, QStringView current)
{
    if (typed == u'\r' || typed == u'\n')
        return filter == Filter::None;
    // Backspace, Tab, Escape, Delete and the control keys of shortcuts edit or move; they type
    // nothing.
    if (typed < u' ' || typed == u'\x7f')
        return true;
    const bool numberKey = (typed >= u'0' && typed <= u'9') || typed == u'-';
    switch (filter) {
    case Filter::None:
        return true;
    case Filter::Free:
        return typed != u'"';
    case Filter::Integer:
        return numberKey;
    case Filter::Real:
        return numberKey || (typed == u'.' && !current.contains(u'.'));
    }
    return true;
}

} // namespace

bool accepts(Filter filter, QStringView typed, QStringView current)
{
    for (const QChar character : typed)
        if (!acceptsOne(filter, character, current))
            return false;
    return true;
}

} // namespace keyfilter
