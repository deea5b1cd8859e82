/* The finish button: after the candidate confirms, the test is finished. */
function cnz6ka() {
	if (examStatus != 1)
		return;
	if (confirm(finishQuestionG))
		finishTest();
}

/* Finishing (also when time is up): the page shown is left with its answers kept (leavePage, it
   stays covered), the clock and the buttons stop, and the results code marks, sends and shows the
   results. */
function finishTest() {
	if (examStatus != 1)
		return;
	leavePage();
	examStatus = 2;
	endDate = new Date();
	stopTimeLimits();
	enableBarButtons(false);
	positionSlider();
	/* After a second try at some questions the whole test is marked again. */
	if (typeof ovEndSecondPass == 'function')
		ovEndSecondPass();
	if (typeof calcResult == 'function')
		calcResult();
	if (typeof savedata == 'function')
		savedata();
	if (typeof writeResults == 'function')
		writeResults();
}
