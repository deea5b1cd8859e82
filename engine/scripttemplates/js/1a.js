/* Moving between pages, as the exam program does: before the start among the pre-test pages;
   during the test among the questions presented, where a move past the last asks to finish and,
   with a time limit per question, no move goes back; after finishing only when finished
   questions may be viewed. The page shown is left (leavePage) before the next one is asked for. */
function qMove(position) {
	position = parseInt(position, 10);
	if (isNaN(position))
		return;
	var count = positionCount();
	if (position < 0 || position == questionPos)
		return;
	if (examStatus == 0) {
		if (position >= count)
			return;
	} else if (examStatus == 1) {
		if (questionSecsLeftG >= 0 && position < questionPos)
			return;
		if (position >= count) {
			cnz6ka();
			return;
		}
		if (qOptionsG[4] > 0)
			questionSecsLeftG = qOptionsG[4];
	} else {
		/* A stored result under review may always be looked through. */
		if ((qOptionsG[0] != 1 && !ovReviewG) || position >= count)
			return;
	}
	leavePage();
	questionPos = position;
	showPage();
}

/* The page shown is left: its answers are taken, and from then on it takes no more input (it is
   covered and inert, as a page still loading is) until the next page takes its place, however
   slowly that page arrives. What the candidate saw last on it is then what counts; nothing typed
   on it can show and then be lost. */
function leavePage() {
	getUserAnswers();
	coverPage(shownPage(), true);
}

/* Loads the page of questionPos into the question frame; the page calls back when it has
   loaded (checkPreTest, ovstart). */
function showPage() {
	questionLoadedG = false;
	ovCancel(qFinishTimeoutG);
	var file;
	if (examStatus == 0)
		file = 'p' + questionPos + '.htm';
	else {
		questionNumG = questionNumberListG[questionPos];
		file = 'q' + questionNumG + '.htm';
	}
	positionSlider();
	/* A learning management system keeps the attempt as it stands. */
	if (typeof ovScormKeep == 'function')
		ovScormKeep();
	ovShowPage('question', file);
}

/* Whether the candidate's answers are shown on a finished question: not when the test wipes
   them for the candidate's own look back; always on a stored result under review. */
function showsAnswers() {
	return examStatus != 2 || qOptionsG[10] != 1 || ovReviewG != null;
}
