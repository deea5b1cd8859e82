/* The results page's pieces and its showing. The status of a finished attempt, for the senders. */
var ovCompleteWordG = '[ovM Complete ovM]';

function ovHtml(text) {
	return String(text == null ? '' : text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
		.replace(/"/g, '&quot;');
}

/* A row of two cells: a label (text) and a value (HTML). */
function ovResultsRow(label, valueHtml) {
	return '<tr><th>' + ovHtml(label) + '</th><td>' + valueHtml + '</td></tr>';
}

/* A row of the results by category: the name, its score and maximum, its percentage; dashes for
   a category without marked answers; its display rule's text below it (the whole test's, whose
   sum has no name, stands above the table). */
function ovCategoryRow(nameHtml, sum, showScore, showPercentage) {
	var category = sum.name != '', empty = category && sum.counted == 0, cells = [nameHtml];
	if (showScore)
		cells.push(empty ? '&ndash;' : ovHundredthsText(sum.score), empty ? '&ndash;' : ovHundredthsText(sum.max));
	if (showPercentage)
		cells.push(empty ? '&ndash;' : ovHtml(sum.percentText));
	var row = '<tr><td>' + cells.join('</td><td class="ovNumber">') + '</td></tr>';
	if (category && sum.rule != null)
		row += '<tr><td></td><td class="ovRule" colspan="' + (cells.length - 1) + '">' + ovShownRuleText(sum.rule) + '</td></tr>';
	return row;
}

/* Whether the candidate answered anything on the question. */
function ovQuestionAnswered(q) {
	var keys = qElementsListG[q] || [];
	for (var i = 0; i < keys.length; i++)
		if (ovAnswered(qTypesListG[q][i], userQAnswersG[q][i]))
			return true;
	return false;
}

/* One question's report: its number and results text, each answer element's name, the answer as
   the candidate gave it and its mark, and the question's score. */
function ovQuestionReport(position, q, words) {
	var marks = ovQuestionMarksG[q], keys = qElementsListG[q] || [];
	var title = words.question + ' ' + (position + 1) + (qResultsTextG[q] ? ': ' + qResultsTextG[q] : '');
	var html = '<h4>' + ovHtml(title) + '</h4><table class="ovQuestion"><tr><th></th><th>' + ovHtml(words.answer)
		+ '</th><th></th></tr>';
	for (var i = 0; i < keys.length; i++) {
		var record = marks ? marks.elements[i] : null;
		var given = answerText(qTypesListG[q][i], userQAnswersG[q][i], qElementTargetNamesG[q][i]);
		html += '<tr><td>' + ovHtml(qElementNamesG[q][i]) + '</td><td>' + ovHtml(ovTrimmed(given)) + '</td><td class="ovNumber">'
			+ (record ? ovHundredthsText(record.total) : '') + '</td></tr>';
	}
	html += '</table>';
	if (marks)
		html += '<p class="ovScore">' + ovHtml(words.score) + ' ' + ovHundredthsText(marks.score) + ' ' + ovHtml(words.outOf)
			+ ' ' + ovHundredthsText(marks.max) + '</p>';
	return html;
}

/* The page shown in the frame "results", which then takes the whole of its frameset, or, without
   that frame, in a window of its own; its print button prints it, its link back leaves the
   test. */
function ovShowResults(html) {
	var frame = parent != window && parent.results && parent.results.frameElement ? parent.results : null;
	if (!frame && (!resultswindow || resultswindow.closed))
		resultswindow = window.open('', '_blank', 'width=760,height=600,scrollbars=yes,resizable=yes');
	var target = frame || resultswindow;
	if (!target)
		return;
	var page = target.document;
	page.open();
	page.write(html);
	page.close();
	if (frame)
		ovFillFrameset(frame.frameElement);
	var print = page.getElementById('ovPrint');
	if (print)
		print.onclick = function () { target.print(); };
	var back = page.getElementById('ovReturn');
	if (back)
		back.onclick = function () { top.history.back(); return false; };
}

function ovFillFrameset(element) {
	element.setAttribute('scrolling', 'auto');
	var set = element.parentNode, rows = [];
	for (var i = 0; i < set.children.length; i++)
		rows.push(set.children[i] == element ? '*' : '0');
	set.setAttribute('rows', rows.join(','));
}
