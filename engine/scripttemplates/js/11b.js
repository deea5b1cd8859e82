	ovHideMarkSigns(shownPage(), questionNumG);
	ovHideFeedbackBoxes(shownPage());
