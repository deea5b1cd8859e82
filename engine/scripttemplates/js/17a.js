/* The results for a results server, one request in the fields it reads: the fields of
   CommsObject, then the test's name, the status, the score, the maximum and the percentage as
   decimals, each question's marks in the order presented (its page number, marks gained,
   maximum and whether it was answered) and each category's sums, as JSON, and the test's classification of the result. A server takes no negative score or percentage,
   so these count from 0 (the question marks keep their sign). */
function ovResultsFields(results, status) {
	var form = document.forms.CommsObject, fields = [], marks = [], categories = [];
	/* A survey is not marked. */
	var marked = typeof ovQuestionMarksG != 'undefined', sums = marked ? ovResultSums() : { categories: [] };
	for (var name of ['ufile', 'useranswers', 'userdetails', 'udetailssummary', 'uanswersummary', 'tname'])
		fields.push([name, form[name].value]);
	for (var n = 0; n < questionNumberListG.length; n++) {
		var page = questionNumberListG[n], got = marked ? ovQuestionMarksG[page] : null;
		marks.push({ page: page, mark: got ? got.score / 100 : 0, max: got ? got.max / 100 : 0, answered: ovQuestionAnswered(page) });
	}
	for (var c = 0; c < sums.categories.length; c++)
		categories.push({ name: sums.categories[c].name, score: sums.categories[c].score / 100, max: sums.categories[c].max / 100 });
	fields.push(['status', status], ['score', String(Math.max(0, results.score) / 100)],
		['maxscore', String(Math.max(0, results.max) / 100)], ['percent', String(Math.max(0, results.percentage) / 100)],
		['qmarks', JSON.stringify(marks)], ['categories', JSON.stringify(categories)],
		['classification', results.classification || '']);
	return fields;
}

/* A form text as a form of the test's pages sends it: in UTF-8, or in the test's character set,
   each character as the browser encodes it for that set (one byte or two, a character the set
   lacks as a numeric character reference), found through a link on a page of that set: the frame
   page, which declares the test's set, or this page outside the frames. */
function ovCharsetPage() {
	try {
		if (parent != window && parent.document.characterSet)
			return parent.document;
	} catch (denied) {
	}
	return document;
}
function ovFormText(text) {
	var page = ovCharsetPage();
	if (/^utf-?8$/i.test(page.characterSet))
		return encodeURIComponent(text).replace(/%20/g, '+');
	var link = page.createElement('a'), bytes = '';
	for (var character of String(text)) {
		var code = character.codePointAt(0);
		if (/[A-Za-z0-9*\-._]/.test(character))
			bytes += character;
		else if (code == 0x20)
			bytes += '+';
		else if (code < 0x80)
			bytes += '%' + (code < 16 ? '0' : '') + code.toString(16).toUpperCase();
		else {
			link.href = 'http://localhost/?' + character;
			bytes += link.search.substring(1);
		}
	}
	return bytes;
}

/* The results posted to the address (relative to the control page) on the test's own server
   only, with the session's cookie; the answer does not hold up the test. */
function ovPostResults(address, results) {
	var target = new URL(address, location.href);
	if (target.origin != location.origin)
		return null;
	var body = ovResultsFields(results, 'finished').map(function (field) {
		return field[0] + '=' + ovFormText(field[1]);
	}).join('&');
	return fetch(target.href, { method: 'POST', credentials: 'same-origin', body: body,
		headers: { 'Content-Type': 'application/x-www-form-urlencoded' } }).catch(function () { return null; });
}

/* Set by the block that sends the results on (17b, 17bServer, 17Scorm); called once they are final. */
var ovSendResults = null;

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
