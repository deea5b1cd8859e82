/* The display rules (dRulesG: category, type, comparison, threshold in whole marks or percent,
   text), chosen as the exam program chooses them: the first rule of the category ("[ovAll]" for
   the whole test) whose comparison of the percentage (type 1) or the score with the threshold
   holds. Its text as written, null when none holds. */
function ovChosenRule(category, score, percentage) {
	for (var r = 0; r < dRulesG.length; r++) {
		var rule = dRulesG[r];
		if (rule[0] === category && ovComparisonHolds(rule[2], rule[1] == 1 ? percentage : score, rule[3] * 100))
			return String(rule[4]);
	}
	return null;
}

function ovComparisonHolds(comparison, value, threshold) {
	switch (comparison) {
	case '=': return value == threshold;
	case '!=': return value != threshold;
	case '<': return value < threshold;
	case '<=': return value <= threshold;
	case '>': return value > threshold;
	case '>=':
	case '=>': return value >= threshold;
	}
	return false;
}

/* A rule's text as the results show it: up to "ovstatusmrk" (what follows is for a server only),
   its break tags as line breaks. */
function ovShownRuleText(text) {
	var cut = text.indexOf('ovstatusmrk');
	return ovHtml(cut < 0 ? text : text.substring(0, cut)).replace(/&lt;br ?\/?&gt;/g, '<br>');
}
