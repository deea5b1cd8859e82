/* The answers of the page shown, kept in userQAnswersG (questions) and pUserAnswersG (pre-test
   pages), one entry per answer element in the order of qElementsListG and pElementsListG, and
   put back when the page is shown again. Element types: 1 select button (1 chosen, 0 not),
   2 true/false button (1 true, 2 false, 0 no choice), 3 to 7 answer fields (the text), 12 drop-down
   menu (the option chosen, 0 the blank first option). */
function pageAnswerLists() {
	if (examStatus == 0)
		return { keys: pElementsListG[questionPos], types: pTypesListG[questionPos], answers: pUserAnswersG[questionPos] };
	return { keys: qElementsListG[questionNumG], types: qTypesListG[questionNumG], answers: userQAnswersG[questionNumG] };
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
		}
	}
	if (examStatus == 1)
		unfinishedQsG[questionPos] = !hasAnswer(lists) ? 1 : 0;
}

/* As the exam program counts a question answered: a chosen button or menu item, or a field
   holding more than blanks. */
function hasAnswer(lists) {
	for (var i = 0; i < lists.keys.length; i++) {
		var type = lists.types[i], answer = lists.answers[i];
		if ((type == 1 || type == 2 || type == 12) && answer > 0)
			return true;
		if (type >= 3 && type <= 7 && String(answer).replace(/\s+/g, '') != '')
			return true;
	}
	return false;
}

/* Shows the kept answers on the page shown. */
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
		}
	}
}
