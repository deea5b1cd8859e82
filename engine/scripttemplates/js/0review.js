/* The review of a stored result (a web test with server scripts): ovreview.php puts the result on
   its frame page as ovReview (the candidate's names, status, score, maximum, percentage, each
   question's marks and the answers as the results page stored them). The test then opens on the
   first question presented, finished, so that nothing can be changed or sent: each page shows
   the candidate's answers under the cover, taking neither focus nor typing, its ticks and crosses
   over a note with the candidate, the stored score and the question's stored mark; the bar moves
   between the questions. */
var ovReviewScoreTextG = '[ovM reviewscore ovM]';
var ovReviewMarkTextG = '[ovM reviewmark ovM]';

/* The review's result from the frame page; null when the page shows no stored result. */
function ovReviewResult() {
	var review = null;
	try {
		review = parent.ovReview;
	} catch (denied) {
	}
	var kept = review && review.useranswers;
	if (!kept || !Array.isArray(kept.order) || kept.order.length == 0 || !kept.answers || typeof kept.answers != 'object')
		return null;
	var pages = qElementsListG.length;
	if (!kept.order.every(function (page) { return Number.isInteger(page) && page >= 0 && page < pages; }))
		return null;
	return review;
}

/* Opens the test on a stored result; false when the frame page holds none. */
function ovStartReview() {
	var review = ovReviewResult();
	if (!review)
		return false;
	ovReviewG = review;
	questionNumberListG = review.useranswers.order;
	for (var k = 0; k < questionNumberListG.length; k++) {
		var page = questionNumberListG[k];
		if (answersFit(review.useranswers.answers[page], qElementsListG[page]))
			userQAnswersG[page] = review.useranswers.answers[page];
	}
	if (Array.isArray(review.userdetails) && review.userdetails.length == pElementsListG.length
		&& review.userdetails.every(function (answers, p) { return answersFit(answers, pElementsListG[p]); }))
		pUserAnswersG = review.userdetails;
	unfinishedQsG = [];
	examStatus = 2;
	questionPos = 0;
	showPage();
	return true;
}

/* A number of the stored result as the lists show it: at most two decimals, no trailing zeros. */
function ovReviewNumber(value) {
	var number = Number(value);
	return isFinite(number) ? String(Math.round(number * 100) / 100) : '';
}

/* A page under review has its answers: the note at its foot, and the question's ticks and crosses. */
function ovReviewPage(page) {
	if (!ovReviewG)
		return;
	var review = ovReviewG, parts = [];
	var name = ((review.firstname || '') + ' ' + (review.familyname || '')).trim() || review.name || '';
	if (name)
		parts.push(name);
	parts.push(ovReviewScoreTextG + ': ' + ovReviewNumber(review.score) + ' / ' + ovReviewNumber(review.maxscore)
		+ ' (' + ovReviewNumber(review.percent) + ' %)');
	var marks = Array.isArray(review.qmarks) ? review.qmarks : [];
	for (var m = 0; m < marks.length; m++)
		if (marks[m] && marks[m].page == questionNumG)
			parts.push(ovReviewMarkTextG + ': ' + ovReviewNumber(marks[m].mark) + ' / ' + ovReviewNumber(marks[m].max));
	var note = page.createElement('div');
	note.id = 'ovPageNote';
	note.textContent = parts.join(' \u00b7 ');
	note.style.cssText = 'position:fixed;bottom:0;left:0;right:0;z-index:10000;padding:6px 10px;font:13px sans-serif;'
		+ 'background:#e8eef8;color:#1c2f4a;border-top:1px solid #8ea6c8';
	page.body.appendChild(note);
	if (typeof ovMarkQuestion == 'function') {
		ovShowMarkSigns(page, questionNumG, ovMarkQuestion(questionNumG, ovPageSelectionLimit(ovNumSelections(questionNumG))));
		// The ticks and crosses stand over the note.
		(qElementsListG[questionNumG] || []).forEach(function (key) {
			['tick', 'cross'].forEach(function (sign) {
				var div = page.getElementById(key + sign);
				if (div)
					div.style.zIndex = '10001';
			});
		});
	}
}
