/* The answers of the page shown, kept in userQAnswersG (questions) and pUserAnswersG (pre-test
   pages), one entry per answer element in the order of qElementsListG and pElementsListG, and
   put back when the page is shown again. Element types: 1 select button (1 chosen, 0 not),
   2 true/false button (1 true, 2 false, 0 no choice), 3 to 7 answer fields (the text), 8 to 11
   drag items (the number of the target the item lies on, -1 at home), 12 drop-down menu (the
   option chosen, 0 the blank first option). */
function pageAnswerLists() {
	if (examStatus == 0)
		return { keys: pElementsListG[questionPos], types: pTypesListG[questionPos], answers: pUserAnswersG[questionPos] };
	return { keys: qElementsListG[questionNumG], types: qTypesListG[questionNumG], answers: userQAnswersG[questionNumG] };
}

function isDragType(type) {
	return type >= 8 && type <= 11;
}

/* The areas of a drag item's targets, [left, top, width, height] each, from its entry of
   correctAnswersG: the start position, then "mark,left,top,width,height" per target. */
function dragAreas(entry) {
	var areas = [];
	for (var t = 2; entry && t < entry.length; t++) {
		var fields = String(entry[t]).split(',');
		areas.push([1, 2, 3, 4].map(function (f) { return parseInt(fields[f], 10) || 0; }));
	}
	return areas;
}

function answerControl(page, key) {
	var named = page.getElementsByName(key);
	return named.length > 0 ? named[0] : null;
}

/* Takes the answers from the page shown; after finishing they no longer change. */
function getUserAnswers() {
	var page = shownPage();
	if (page == null || examStatus == 2)
		return;
	var lists = pageAnswerLists();
	if (!lists.keys)
		return;
	for (var i = 0; i < lists.keys.length; i++) {
		var key = lists.keys[i], type = lists.types[i];
		if (type == 1)
			lists.answers[i] = isVisible(page, key + '2div') ? 1 : 0;
		else if (type == 2)
			lists.answers[i] = isVisible(page, key + '3div') ? 1 : (isVisible(page, key + '4div') ? 2 : 0);
		else if (type >= 3 && type <= 7) {
			var field = answerControl(page, key);
			if (field)
				lists.answers[i] = field.value;
		} else if (type == 12) {
			var menu = answerControl(page, key);
			if (menu)
				lists.answers[i] = menu.selectedIndex < 0 ? 0 : menu.selectedIndex;
		} else if (isDragType(type) && page.defaultView.ovDragPlaced)
			lists.answers[i] = page.defaultView.ovDragPlaced(key);
	}
	if (examStatus == 1)
		unfinishedQsG[questionPos] = !hasAnswer(lists) ? 1 : 0;
}

/* Whether a list of answers kept outside the page (a stored result, a learning management
   system's data) fits the answer elements of its page: one number or text per element. */
function answersFit(answers, keys) {
	if (!Array.isArray(answers) || !Array.isArray(keys) || answers.length != keys.length)
		return false;
	return answers.every(function (answer) { return typeof answer == 'number' || typeof answer == 'string'; });
}

/* As the exam program counts a question answered: a chosen button or menu item, or a field
   holding more than blanks. */
function hasAnswer(lists) {
	for (var i = 0; i < lists.keys.length; i++) {
		var type = lists.types[i], answer = lists.answers[i];
		if ((type == 1 || type == 2 || type == 12) && answer > 0)
			return true;
		if (isDragType(type) && answer >= 0)
			return true;
		if (type >= 3 && type <= 7 && String(answer).replace(/\s+/g, '') != '')
			return true;
	}
	return false;
}

/* Shows the kept answers on the page shown; a drag item goes onto its target (or home). */
function putUserAnswers() {
	var page = shownPage();
	if (page == null)
		return;
	var lists = pageAnswerLists();
	if (!lists.keys)
		return;
	var wiped = !showsAnswers();
	for (var i = 0; i < lists.keys.length; i++) {
		var key = lists.keys[i], type = lists.types[i], answer = wiped ? 0 : lists.answers[i];
		if (type == 1)
			setVisible(page, key + '2div', answer == 1);
		else if (type == 2) {
			setVisible(page, key + '3div', answer == 1);
			setVisible(page, key + '4div', answer == 2);
			setVisible(page, key + '5div', false);
			setVisible(page, key + '6div', false);
		} else if (type >= 3 && type <= 7) {
			var field = answerControl(page, key);
			if (field)
				field.value = wiped ? '' : answer;
		} else if (type == 12) {
			var menu = answerControl(page, key);
			if (menu)
				menu.selectedIndex = answer;
		} else if (isDragType(type) && page.defaultView.ovDragSetUp)
			page.defaultView.ovDragSetUp(key, dragAreas(correctAnswersG[questionNumG][i]), type == 9 || type == 11,
				parseInt(qMaxSelectionsG[questionNumG], 10) || 0, wiped ? -1 : answer);
	}
}
