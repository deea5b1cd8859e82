/* The mark button: the answers of the question shown are taken; the marking that follows
   (not in a survey) shows its tick or cross. The writer closes the function. */
function cn92h() {
	if (examStatus != 1 || shownPage() == null)
		return;
	getUserAnswers();
