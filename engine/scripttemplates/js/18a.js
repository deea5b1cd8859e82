/* The results page. At the end of the test writeResults puts it together from the parts that
   follow (18b to 18f: the heading, the report of each question, the candidate's details, the
   summary) and shows it (19a). The logo lines that come after 18f run when the script loads and
   leave the logo's table cell in resultsText; the first call keeps it. */
var ovLogoCellG = null;
var ovResultsG = null;
var ovAttemptG = 0;

/* The page put together from its parts (the heading rows, the summary in resultsText, the report
   of the questions, the author's three results texts, the buttons), shown, and handed over. */
function ovEndResults(head, report, extras, buttons) {
	ovResultsG.page = '[ovM s1 ovM]' + '[ovM htlangTag ovM]' + '[ovM s2 ovM]' + ovHtml('[ovM rsults ovM]') + '[ovM s3 ovM]'
		+ '[ovM s4 ovM]' + ovLogoCellG + '<h1>' + ovHtml('[ovM rsults ovM]') + '</h1><h2>' + ovHtml(qDetailsG[0]) + '</h2>'
		+ '[ovM s5 ovM]' + '<table class="ovHead">' + head + '</table>' + extras[0] + resultsText + report + extras[2]
		+ (buttons ? '<p class="ovButtons">' + buttons + '</p>' : '') + '[ovM s6 ovM]';
	ovShowResults(ovResultsG.page);
	if (typeof ovHandResults == 'function')
		ovHandResults();
}

function writeResults() {
	if (ovLogoCellG === null)
		ovLogoCellG = resultsText;
	resultsText = '';
	ovAttemptG++;
	var sums = typeof ovQuestionMarksG == 'undefined' ? null : ovResultSums();
	var head = '', report = '', minimumBase = true;
	var extras = ['[customresultstext1]', '[customresultstext2]', '[customresultstext3]'];
	var words = { question: '[ovM 1131 ovM]', answer: '[ovM usra ovM]', score: '[ovM Score ovM]',
		outOf: '[ovM omo ovM]' };
	ovResultsG = { status: ovCompleteWordG, attempt: ovAttemptG, score: 0, max: 0, min: 0, percentage: 0,
		classification: '', rules: '', page: '' };
