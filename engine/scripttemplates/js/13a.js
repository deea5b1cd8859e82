var browserErrorG = '[ovM browerror ovM]';

/* A question page has loaded: its kept answers are put back, the cover over it is lifted while
   the test runs (it stays over a finished test's pages, so their answers cannot change), its
   subtitles follow the bar's switch, and a page that finishes by itself starts its timer. A
   question page loaded before the test starts stays covered. Until here the page takes no input
   (coverPage). */
function ovstart() {
	if (examStatus == 0)
		return;
	questionLoadedG = true;
	var page = parent.question.document;
	trackPointer(page);
	if (typeof ovPageNote == 'function')
		ovPageNote(page);
	putUserAnswers();
	coverPage(page, examStatus != 1);
	if (typeof ovReviewPage == 'function')
		ovReviewPage(page);
	if (typeof ovScormWatch == 'function')
		ovScormWatch(page);
	if (typeof subSwitch == 'function')
		subSwitch();
	if (examStatus == 1) {
		if (typeof cnk26 == 'function') {
			[ovM insertcorrectanswers ovM]
		}
		startPageTimer();
	}
	positionSlider();
}

/* A pre-test page has loaded: its kept answers are put back, it takes input from now on (it was
   written inert, see coverPage), and the last one offers the start button (unless a picture of
   its own starts the test). */
function checkPreTest() {
	if (examStatus != 0)
		return;
	questionLoadedG = true;
	var page = parent.question.document;
	trackPointer(page);
	if (typeof ovPageNote == 'function')
		ovPageNote(page);
	putUserAnswers();
	page.body.inert = false;
	if (typeof subSwitch == 'function')
		subSwitch();
	setVisible(page, 'starttestdiv0', questionPos == pLength - 1);
	positionSlider();
}

/* The test starts: the pre-test page is left with its answers kept (leavePage), the time is
   taken, the buttons of the bar come on, every question counts as unfinished, the time limits run
   and the first question shows. */
function startTest() {
	if (examStatus != 0)
		return;
	leavePage();
	examStatus = 1;
	startDate = new Date();
	questionPos = 0;
	unfinishedQsG = [];
	for (var p = 0; p < questionNumberListG.length; p++)
		unfinishedQsG.push(1);
	enableBarButtons(true);
	startTimeLimits();
	showPage();
}
