var notStartedTextG = '[ovM notstarted ovM]';

/* The control page has loaded: the questions are chosen and the first page is shown. Opened on
   its own, outside the test's frames, it says that the test has not started. */
function startContent() {
	if (parent == window || !parent.question) {
		var note = document.createElement('p');
		note.textContent = notStartedTextG;
		document.body.appendChild(note);
		return;
	}
	if (!document.querySelector || !window.addEventListener || !window.JSON) {
		alert(browserErrorG);
		return;
	}
	document.addEventListener('mousedown', function (e) { barPointerXG = e.clientX; }, true);
	questionNumberListG = chooseQuestions();
	examStatus = 0;
	questionPos = 0;
	enableBarButtons(false);
	/* A test opened on kept answers: an attempt that a learning management system kept, taken
	   up where it was left, or a stored result shown for review. */
	if (typeof ovResumeTest == 'function' && ovResumeTest())
		return;
	if (typeof ovStartReview == 'function' && ovStartReview())
		return;
	openFirstPage();
}
