	/* The cheat or show-answer button is released: the candidate's own answers come back in
	   place of the best answers that cnk26 showed. The bar may call this twice for one release. */
	if (examStatus == 1)
		putUserAnswers();
}

var questionWordG = '[ovM quest ovM]';
var finishQuestionG = '[ovM tcomplt ovM]';
