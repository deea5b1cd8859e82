/* An attempt left unfinished is kept in the run-time, so that a later launch takes it up where
   it was left: at each page change of the running test and as the package unloads, the order
   presented, the answers and the seconds used go into cmi.suspend_data, and the position reached
   into cmi.core.lesson_location. cmi.suspend_data holds at most 4096 characters: the answers of
   as many questions as fit there, in the order presented, the others starting unanswered again;
   a state without room even for the order is not kept, and the test then starts afresh. */
var ovScormStateLimitG = 4096;

/* The state of the running test as the text of cmi.suspend_data; "" when it does not fit. */
function ovScormState() {
	var state = { v: 1, o: questionNumberListG, t: Math.max(0, Math.round((ovNow() - startDate.getTime()) / 1000)),
		p: pUserAnswersG, q: {} };
	var text = JSON.stringify(state);
	if (text.length > ovScormStateLimitG)
		return '';
	for (var k = 0; k < questionNumberListG.length; k++) {
		var page = questionNumberListG[k];
		state.q[page] = userQAnswersG[page];
		var longer = JSON.stringify(state);
		if (longer.length > ovScormStateLimitG)
			break;
		text = longer;
	}
	return text;
}

/* The state handed to the run-time, to go with the next commit. */
function ovScormPutState() {
	API.LMSSetValue('cmi.core.lesson_location', String(questionPos));
	API.LMSSetValue('cmi.suspend_data', ovScormState());
}

/* A page change of the running test: the state kept and committed. */
function ovScormKeep() {
	if (APIStatus != 1 || examStatus != 1)
		return;
	ovScormPutState();
	API.LMSCommit('');
}

/* The answers of a page are taken as the package goes: a browser unloads the question frame
   before the control page, whose pagehide then finds the page's fields gone. Writing the next
   page into the frame drops the listener. */
function ovScormWatch(page) {
	page.defaultView.addEventListener('pagehide', function () {
		if (examStatus == 1 && shownPage() == page)
			getUserAnswers();
	});
}

/* The kept state of a launch that resumes an attempt; null when there is none to take up or it
   does not fit the test. */
function ovScormKeptState() {
	if (APIStatus != 1 || String(API.LMSGetValue('cmi.core.entry')) != 'resume')
		return null;
	var state;
	try {
		state = JSON.parse(String(API.LMSGetValue('cmi.suspend_data')));
	} catch (broken) {
		return null;
	}
	if (!state || state.v != 1 || !Array.isArray(state.o) || state.o.length == 0 || !(state.t >= 0)
		|| !Array.isArray(state.p) || state.p.length != pElementsListG.length || !state.q || typeof state.q != 'object')
		return null;
	var pages = qElementsListG.length;
	if (!state.o.every(function (page) { return Number.isInteger(page) && page >= 0 && page < pages; }))
		return null;
	for (var k = 0; k < state.p.length; k++)
		if (!answersFit(state.p[k], pElementsListG[k]))
			return null;
	for (var page in state.q)
		if (state.o.indexOf(Number(page)) < 0 || !answersFit(state.q[page], qElementsListG[page]))
			return null;
	return state;
}

/* A launch that resumes a kept attempt: the test goes on at the position reached, with the
   answers kept and the seconds used counted against its time limit. False when there is nothing
   to take up. */
function ovResumeTest() {
	var state = ovScormKeptState();
	if (!state)
		return false;
	questionNumberListG = state.o;
	pUserAnswersG = state.p;
	for (var page in state.q)
		userQAnswersG[page] = state.q[page];
	examStatus = 1;
	startDate = new Date(ovNow() - state.t * 1000);
	unfinishedQsG = questionNumberListG.map(function (page) {
		return hasAnswer({ keys: qElementsListG[page], types: qTypesListG[page], answers: userQAnswersG[page] }) ? 0 : 1;
	});
	enableBarButtons(true);
	startTimeLimits();
	if (testSecsLeftG >= 0)
		testSecsLeftG = Math.max(0, testSecsLeftG - state.t);
	var position = parseInt(String(API.LMSGetValue('cmi.core.lesson_location')), 10);
	questionPos = position >= 0 && position < questionNumberListG.length ? position : 0;
	showPage();
	return true;
}
