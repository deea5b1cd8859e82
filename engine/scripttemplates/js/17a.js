/* Fills the fields of the hidden form CommsObject with the results, for whatever sends them
   (a results server, a learning management system); the writer closes the function.
   ufile: the name of the candidate's results file. useranswers: the order presented and every
   answer as JSON ({"order": page numbers, "answers": by question page}). userdetails: the
   pre-test answers as JSON, by pre-test page. udetailssummary and uanswersummary: the pre-test
   answers and, per question presented, its answers as the candidate saw them (a menu's item,
   a button's choice), tab-separated. */
function savedata() {
	dragNotMovedTextG = '[ovM drgunmvd ovM]';
	var form = document.forms.CommsObject;
	form.ufile.value = userfilename;
	form.useranswers.value = JSON.stringify({ order: questionNumberListG, answers: userQAnswersG });
	form.userdetails.value = JSON.stringify(pUserAnswersG);
	var details = [];
	for (var p = 0; p < pUserAnswersG.length; p++)
		for (var i = 0; i < pUserAnswersG[p].length; i++)
			details.push(answerText(pTypesListG[p][i], pUserAnswersG[p][i], pElementTargetNamesG[p][i]));
	form.udetailssummary.value = details.join('\t');
	var summary = [];
	for (var n = 0; n < questionNumberListG.length; n++) {
		var page = questionNumberListG[n];
		var texts = [];
		for (var e = 0; e < userQAnswersG[page].length; e++)
			texts.push(answerText(qTypesListG[page][e], userQAnswersG[page][e], qElementTargetNamesG[page][e]));
		summary.push(texts.join(' | '));
	}
	form.uanswersummary.value = summary.join('\t');
