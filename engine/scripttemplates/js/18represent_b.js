/* The second try: only the questions that did not earn their maximum come back, in the order
   presented, with their time as in the exam program (their share of the test's time limit, plus
   the extra minutes of the test), and a question's own limit afresh. Finishing again marks the
   whole test in its first order. */
var ovFullOrderG = null;
function ovStartSecondPass(failed) {
	ovFullOrderG = questionNumberListG;
	questionNumberListG = failed.map(function (position) { return ovFullOrderG[position]; });
	examStatus = 1;
	questionPos = 0;
	unfinishedQsG = questionNumberListG.map(function () { return 1; });
	enableBarButtons(true);
	startTimeLimits();
	if (testSecsLeftG >= 0)
		testSecsLeftG = Math.trunc(failed.length / ovFullOrderG.length * qOptionsG[3] * 60) + [representextramins];
	showPage();
}
function ovEndSecondPass() {
	if (ovFullOrderG === null)
		return;
	questionNumberListG = ovFullOrderG;
	ovFullOrderG = null;
}
