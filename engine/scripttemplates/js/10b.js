	/* The question shown is marked as the exam program's Mark button marks a page: its ticks and
	   crosses show, and its feedback rules show their boxes. */
	var shownMarks = ovMarkQuestion(questionNumG, ovPageSelectionLimit(ovNumSelections(questionNumG)));
	ovShowMarkSigns(shownPage(), questionNumG, shownMarks);
	ovShowFeedback(shownPage(), shownMarks);
