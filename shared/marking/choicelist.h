#pragma once
// The outcome list an answer object offers the page's feedback-rules editor: one "<c>" element per
// outcome, entry n standing for the outcome whose rowMatched is n.

#include <string>
#include <string_view>
#include <vector>

namespace marking {

// "<c>" + entry + "</c>" for each entry in order; empty entries included.
std::string choiceListText(const std::vector<std::string>& entries);

// The entries of an outcome list, in order.
std::vector<std::string> choiceListEntries(std::string_view list);

} // namespace marking
