/* The SCORM 1.2 run-time of the learning management system: the object API that it puts on a
   window above the test (the control page's own API is the one found) or above the window that
   opened the test. APIStatus: -1 not found, 0 found but refused, 1 open, 2 finished. */
function ovFindScormAPI() {
	var starts = [parent, window.opener];
	for (var s = 0; s < starts.length; s++)
		for (var at = starts[s], steps = 0; at && steps < 10; steps++) {
			try {
				if (at != window && at.API && typeof at.API.LMSInitialize == 'function')
					return at.API;
				if (at.parent == at)
					at = at.opener;
				else
					at = at.parent;
			} catch (denied) {
				at = null;
			}
		}
	return null;
}

/* The session's end, once: at the end of the test after the results have gone (their sending
   calls it again), or when the page goes (pagehide, as the run-time unloads the package). An
   attempt that goes unfinished keeps its state (the answers of the page shown taken first), the
   time spent and is left to be resumed ("suspend"), committed before the session ends, so that
   the run-time loses nothing of it. */
var ovScormReportedG = false;
var ovScormOpenedG = new Date();
function LMSEndCall(event) {
	if (APIStatus != 1 || (!event && examStatus == 2 && !ovScormReportedG))
		return;
	if (!ovScormReportedG) {
		if (examStatus == 1) {
			try {
				getUserAnswers();
			} catch (gone) {
			}
			ovScormPutState();
		}
		API.LMSSetValue('cmi.core.session_time', ovScormSessionTime());
		API.LMSSetValue('cmi.core.exit', 'suspend');
		API.LMSCommit('');
	}
	APIStatus = 2;
	API.LMSFinish('');
}
window.addEventListener('pagehide', LMSEndCall);

/* An attempt begun: a package the learner has not attempted before counts as incomplete from its
   first page on. */
function ovScormBegin() {
	if (String(API.LMSGetValue('cmi.core.lesson_status')) == 'not attempted') {
		API.LMSSetValue('cmi.core.lesson_status', 'incomplete');
		API.LMSCommit('');
	}
}

/* A score for the run-time, which takes numbers from 0 to 100: the marks, when they lie there,
   else the percentage out of 100. Nothing for a test without marks (a survey). */
function ovScormScore(results) {
	if (results.max == 0 && results.min == 0)
		return null;
	if (results.min >= 0 && results.max <= 10000 && results.score >= 0 && results.score <= 10000)
		return { raw: results.score, min: results.min, max: results.max };
	return { raw: Math.min(10000, Math.max(0, results.percentage)), min: 0, max: 10000 };
}

/* The time of this session (a resumed attempt's earlier sessions are the run-time's to add). */
function ovScormSessionTime() {
	return ovScormTimeSpan(new Date().getTime() - ovScormOpenedG.getTime());
}

/* Hundredths of a second as the run-time's time span, HHHH:MM:SS.SS. */
function ovScormTimeSpan(milliseconds) {
	var hundredths = Math.max(0, Math.round(milliseconds / 10));
	var two = function (n) { return (n < 10 ? '0' : '') + n; };
	return two(Math.min(9999, Math.floor(hundredths / 360000))) + ':' + two(Math.floor(hundredths / 6000) % 60) + ':'
		+ two(Math.floor(hundredths / 100) % 60) + '.' + two(hundredths % 100);
}

/* The final results to the run-time: the score, the status, the time taken, a normal exit (the
   attempt is over); committed, and the session ended. */
function ovScormReport(results) {
	if (APIStatus == 1) {
		var score = ovScormScore(results);
		if (score) {
			API.LMSSetValue('cmi.core.score.raw', String(score.raw / 100));
			API.LMSSetValue('cmi.core.score.min', String(score.min / 100));
			API.LMSSetValue('cmi.core.score.max', String(score.max / 100));
		}
		API.LMSSetValue('cmi.core.lesson_status', 'completed');
		API.LMSSetValue('cmi.core.session_time', ovScormSessionTime());
		API.LMSSetValue('cmi.core.exit', '');
		API.LMSCommit('');
	}
	ovScormReportedG = true;
	LMSEndCall();
}
