	/* The candidate's details (the answers on the pages before the test, each after its results
	   text) and when the test was taken. */
	for (var p = 0; p < pUserAnswersG.length; p++)
		for (var i = 0; i < pUserAnswersG[p].length; i++) {
			var given = ovTrimmed(answerText(pTypesListG[p][i], pUserAnswersG[p][i], pElementTargetNamesG[p][i]));
			if (given != '')
				head += ovResultsRow(pElementResultsTextG[p] ? pElementResultsTextG[p][i] : '', ovHtml(given.replace(/  +/g, ' ')));
		}
	head += ovResultsRow('[ovM Started ovM]', ovHtml(formatDate(startDate)));
	head += ovResultsRow('[ovM Ended ovM]', ovHtml(formatDate(endDate)));
