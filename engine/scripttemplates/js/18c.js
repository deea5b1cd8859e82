	/* The report of every question presented, when the test shows its detailed results: how many
	   were answered, then each question's results text, the answers with their marks and its
	   score. */
	if (sums && qOptionsG[9] == 1) {
		var answered = 0;
		for (var n = 0; n < questionNumberListG.length; n++) {
			if (ovQuestionAnswered(questionNumberListG[n]))
				answered++;
			report += ovQuestionReport(n, questionNumberListG[n], words);
		}
		report = '<table class="ovCount">' + ovResultsRow('[ovM 1033 ovM]', String(answered))
			+ ovResultsRow('[ovM 1036 ovM]', String(questionNumberListG.length - answered)) + '</table>' + report;
	}
