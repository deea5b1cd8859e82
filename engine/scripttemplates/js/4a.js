/* The time limits, as the exam program counts them: the test's in minutes, a question's in
   seconds, both counted down once a second from the start of the test. A question whose time
   is up moves on (or finishes the test after the last); the end of the test's time finishes
   it. The count-down shows in the bar's cell ovCountDown and in a page's field of that name. */
var testSecsLeftG = -1;
var questionSecsLeftG = -1;

function startTimeLimits() {
	testSecsLeftG = qOptionsG[3] > 0 ? qOptionsG[3] * 60 : -1;
	questionSecsLeftG = qOptionsG[4] > 0 ? qOptionsG[4] : -1;
	if (testSecsLeftG >= 0 || questionSecsLeftG >= 0)
		tFinishTimeoutG = ovAfter(1000, userTick);
}

function stopTimeLimits() {
	ovCancel(tFinishTimeoutG);
	ovCancel(qFinishTimeoutG);
	testSecsLeftG = -1;
	questionSecsLeftG = -1;
}

function userTick() {
	var shown = -1;
	if (questionSecsLeftG >= 0) {
		if (questionSecsLeftG == 0) {
			if (questionPos + 1 >= positionCount()) {
				finishTest();
				return;
			}
			qMove(questionPos + 1);
		} else
			questionSecsLeftG--;
		shown = questionSecsLeftG;
	}
	if (testSecsLeftG >= 0) {
		if (testSecsLeftG == 0) {
			finishTest();
			return;
		}
		testSecsLeftG--;
		shown = testSecsLeftG;
	}
	showCountDown(shown);
	tFinishTimeoutG = ovAfter(1000, userTick);
}

function showCountDown(seconds) {
	if (seconds < 0)
		return;
	var rest = seconds % 60;
	var text = Math.floor(seconds / 60) + ':' + (rest < 10 ? '0' : '') + rest;
	var cell = document.getElementById('ovCountDown');
	if (cell)
		cell.textContent = text;
	var page = shownPage();
	var field = page ? answerControl(page, 'ovCountDown') : null;
	if (field)
		field.value = text;
}

/* A page that finishes by itself after some seconds (its qFinish) moves on when they are over. */
function startPageTimer() {
	var seconds = qFinishG[questionNumG];
	if (examStatus != 1 || !(seconds > 0))
		return;
	var position = questionPos;
	qFinishTimeoutG = ovAfter(seconds * 1000, function () {
		if (examStatus == 1 && questionPos == position)
			qMove(position + 1);
	});
}
