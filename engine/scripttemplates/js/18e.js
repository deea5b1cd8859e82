	/* The summary, as the test settings choose its lines: the score, the percentage (counted from
	   the lowest mark when the test says so), the display rule's text, the author's
	   classification, and the results by category with the whole test's below them. */
	var showPercentage = [ovM shwP ovM] != 0, showScore = [ovM shwS ovM] != 0;
	minimumBase = [ovM minBas ovM] == 1;
	ovRateSums(sums, minimumBase);
	var test = sums.test;
	resultsText += '<table class="ovSummary">';
	if (showScore)
		resultsText += ovResultsRow(words.score, ovHundredthsText(test.score) + ' ' + ovHtml(words.outOf) + ' '
			+ ovHundredthsText(test.max));
	if (showPercentage)
		resultsText += ovResultsRow('[ovM pcw ovM]', ovPercentText(test, minimumBase));
	resultsText += '</table>';
	if (test.rule != null)
		resultsText += '<p class="ovRule">' + ovShownRuleText(test.rule) + '</p>';
	if (ovResultsG.classification != '')
		resultsText += '<p class="ovRule">' + ovHtml(ovResultsG.classification) + '</p>';
	if (sums.categories.length > 0) {
		var columns = [ovHtml('[ovM cgry ovM]')];
		if (showScore)
			columns.push(ovHtml(words.score.replace(/:$/, '')), ovHtml('[ovM 1182 ovM]'));
		if (showPercentage)
			columns.push(ovHtml('[ovM 1181 ovM]'));
		resultsText += '<h3>' + ovHtml('[ovM 1180 ovM]') + '</h3><table class="ovCategories"><tr><th>'
			+ columns.join('</th><th>') + '</th></tr>';
		for (var c = 0; c < sums.categories.length; c++)
			resultsText += ovCategoryRow(ovHtml(sums.categories[c].name), sums.categories[c], showScore, showPercentage);
		resultsText += ovCategoryRow(ovHtml('[ovM 1183 ovM]'), test, showScore, showPercentage) + '</table>';
	}
	resultsText += extras[1];
[representFailedQs]
