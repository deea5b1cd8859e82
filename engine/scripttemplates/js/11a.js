/* The reset button: the answers of the question shown go back to those it started with, its
   choices are forgotten, and (11b) its ticks, crosses and feedback boxes are hidden. 11c closes
   the function. */
function cn5f73() {
	if (examStatus != 1 || shownPage() == null)
		return;
	userQAnswersG[questionNumG] = ivalsG[questionNumG].slice(0);
	selectinsG[questionNumG] = [];
	putUserAnswers();
