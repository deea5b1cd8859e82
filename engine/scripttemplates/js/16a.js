/* The best answers, as the exam program's show-answers command gives them. */

/* A select button is chosen when its selected mark is above its other; a true/false button
   chooses true when its true mark is above its false one (no choice when that is below the mark
   for none), else false when that is above the mark for none. */
function ovBestButton(type, marks) {
	var a = ovHundredths(marks[0]), b = ovHundredths(marks[1]), none = ovHundredths(marks[2]);
	if (type == 1)
		return a > b ? 1 : 0;
	if (a > b)
		return a < none ? 0 : 1;
	return b > none ? 2 : 0;
}

/* A field: the text of the lowest slot with the highest mark above both other marks; a keyword
   field every keyword with a mark above 0, each after a blank. "[CS]" or "DP<d><c>" in front
   goes. */
function ovBestField(editType, marks, accepted) {
	var best = '', bestMark = Math.max(ovHundredths(marks[0]), ovHundredths(marks[1]));
	for (var k = 0; accepted && k < accepted.length; k++) {
		var text = ovStripChars(accepted[k]), mark = ovHundredths(marks[k + 2]);
		if (text == '')
			continue;
		if (editType == 4) {
			if (mark > 0)
				best += ' ' + text;
		} else if (mark > bestMark) {
			best = text;
			bestMark = mark;
		}
	}
	return best.indexOf('[CS]') == 0 || best.indexOf('DP') == 0 ? best.substring(4) : best;
}

/* A menu: of the options shown, the first whose mark is above every earlier one and above the
   mark for nothing chosen; the blank option when none is. */
function ovBestMenu(marks, names) {
	var slots = ovMenuSlots(names), best = 0, bestMark = ovHundredths(marks[0]);
	for (var k = 0; k < slots.length; k++)
		if (ovHundredths(marks[slots[k] + 1]) > bestMark) {
			best = k + 1;
			bestMark = ovHundredths(marks[slots[k] + 1]);
		}
	return best;
}

/* A drag item: the first target with the highest mark, when it beats the mark for leaving the
   item at home. */
function ovBestDrag(marks, places) {
	var targets = ovDragTargets(places), best = -1, bestMark = ovHundredths(marks[0]);
	for (var i = 0; i < targets.length; i++)
		if (targets[i].real && targets[i].mark > bestMark) {
			best = i;
			bestMark = targets[i].mark;
		}
	return best;
}

function ovBestAnswer(type, marks, accepted, names) {
	marks = marks || [];
	if (type == 1 || type == 2)
		return ovBestButton(type, marks);
	if (type >= 3 && type <= 7)
		return ovBestField(type - 3, marks, accepted);
	if (type >= 8 && type <= 11)
		return ovBestDrag(marks, accepted);
	return ovBestMenu(marks, names);
}

/* The cheat or show-answer button: the best answers take the candidate's place on the page
   shown until the button is released (ovra puts the candidate's answers back); the answers
   kept stay the candidate's. */
function cnk26() {
	if (examStatus != 1 || shownPage() == null)
		return;
	getUserAnswers();
	var q = questionNumG, own = userQAnswersG[q], best = own.slice(0);
	for (var i = 0; i < own.length; i++)
		best[i] = ovBestAnswer(qTypesListG[q][i], qMarksListG[q][i], correctAnswersG[q][i], qElementTargetNamesG[q][i]);
	userQAnswersG[q] = best;
	putUserAnswers();
	userQAnswersG[q] = own;
}
