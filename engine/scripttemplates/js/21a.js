/* The sums of a marked test, as the exam program makes them: of the whole test and of each
   category (qCatNamesG) over the questions presented that are in it (qCatsG), each with its count
   of marked answer elements (select buttons and drag items counted at most up to the question's
   limit on selections); and the positions of the questions below their maximum. A question
   without answer elements adds nothing. */
function ovResultSums() {
	var sums = { test: ovNewSum(''), categories: [], failed: [] };
	for (var c = 0; c < qCatNamesG.length; c++)
		sums.categories.push(ovNewSum(qCatNamesG[c]));
	for (var n = 0; n < questionNumberListG.length; n++) {
		var q = questionNumberListG[n], marks = ovQuestionMarksG[q];
		if (!marks || !(qElementsListG[q] || []).length)
			continue;
		var counted = ovMarkedCount(q, marks);
		ovAddToSum(sums.test, marks, counted);
		for (c = 0; c < sums.categories.length; c++)
			if (qCatsG[q] && qCatsG[q][c] == 1)
				ovAddToSum(sums.categories[c], marks, counted);
		if (marks.score != marks.max)
			sums.failed.push(n);
	}
	return sums;
}

function ovNewSum(name) {
	return { name: name, score: 0, max: 0, min: 0, counted: 0, percentage: 0, percentText: '', rule: null };
}

function ovAddToSum(sum, marks, counted) {
	sum.score = ovClampInt32(sum.score + marks.score);
	sum.max = ovClampInt32(sum.max + marks.max);
	sum.min = ovClampInt32(sum.min + marks.min);
	sum.counted += counted;
}

function ovMarkedCount(q, marks) {
	var limit = ovNumSelections(q), select = 0, drags = 0, others = 0;
	for (var i = 0; i < marks.elements.length; i++) {
		if (!marks.elements[i])
			continue;
		var type = qTypesListG[q][i];
		if (type == 1)
			select++;
		else if (ovElementKind(type) == 'drag')
			drags++;
		else
			others++;
	}
	if (limit > 0)
		return Math.min(select, limit) + Math.min(drags, limit) + others;
	return select + drags + others;
}

/* Each sum's percentage, its percent text and its display rule's text (a category's only when it
   has marked answers); the whole test's figures, the chosen texts and the author's
   classification into ovResultsG. */
function ovRateSums(sums, minimumBase) {
	var all = [sums.test].concat(sums.categories);
	ovResultsG.rules = '';
	for (var s = 0; s < all.length; s++) {
		var sum = all[s];
		sum.percentage = ovPercentage(sum, minimumBase);
		sum.percentText = ovPercentText(sum, minimumBase);
		sum.rule = s == 0 || sum.counted > 0 ? ovChosenRule(s == 0 ? '[ovAll]' : sum.name, sum.score, sum.percentage) : null;
		if (sum.rule != null)
			ovResultsG.rules += '<r>' + sum.rule + '</r>';
	}
	var test = sums.test;
	ovResultsG.score = test.score;
	ovResultsG.max = test.max;
	ovResultsG.min = test.min;
	ovResultsG.percentage = test.percentage;
	try {
		ovResultsG.classification = String(ovClassify(test.score / 100, test.max / 100, test.percentage / 100));
	} catch (failure) {
		ovResultsG.classification = '';
	}
}
