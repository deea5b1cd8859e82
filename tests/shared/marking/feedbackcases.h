#pragma once
// The shared cases of a page marked on screen (fixtures/feedbackcases.tsv): the select buttons'
// part of the page's highest and lowest sums under numSelections, the criteria of the feedback
// rules, and the boxes the rules show and hide. The library's runner, the exam program's page
// marking and the web test's read the same file, so the feedback a candidate sees never differs
// from the preview's.

#include "buttonmarking.h"
#include "feedbackevaluation.h"

#include <string>
#include <string_view>
#include <vector>

namespace feedbackcases {

struct BoundsCase {
    int line = 0;
    std::string name;
    int numSelections = 0;
    std::vector<marking::SelectionPair> pairs;
    marking::SelectionBounds bounds;
};

struct CriterionCase {
    int line = 0;
    feedbackrules::Rule rule; // ob, crit, txt and slt
    bool holds = false;
};

struct RulesCase {
    int line = 0;
    std::string rules; // the page's fbRules
    std::vector<marking::BoxStep> steps;
};

struct PageCase {
    int line = 0;
    std::string name;
    marking::PageMarks marks; // score, maxScore, minScore and results
    std::vector<marking::FeedbackBox> boxes;
    std::vector<CriterionCase> criteria;
    std::vector<RulesCase> rules;
};

struct Cases {
    std::vector<BoundsCase> bounds;
    std::vector<PageCase> pages;
};

// The cases of a fixture text; throws std::runtime_error naming the line of a malformed one.
Cases readCases(std::string_view text);

// The cases of fixtures/feedbackcases.tsv.
Cases fixtureCases();

// "line n" and the name of the case, for messages.
std::string describe(int line, const std::string& name);

} // namespace feedbackcases
