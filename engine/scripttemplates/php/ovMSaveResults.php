<?php
// Keeps one candidate's result of the test in the results folder.
//
// The request, which the control page's results script sends:
// ovsave.php accepts one POST, application/x-www-form-urlencoded, in UTF-8 (the character set of
// the test's frame page, which ovstart.php serves); every field a single text value (an array,
// e.g. "x[]=", or bytes that are not UTF-8 are refused with 400):
// - tname: the test's name (the control page's testName); optional and not kept: the result
//   keeps the name that the test's own pages hold, whatever a candidate sends.
// - status: "finished" or "incomplete" (anything else: 400).
// - score: total marks gained; maxscore: maximum marks; percent: percentage 0-100. Decimal
//   numbers with "." (e.g. "7", "7.5"); not a number, negative, or beyond 1e9: 400.
// - qmarks: JSON array, one entry per question presented in the order presented:
//   {"page": question page number, "mark": marks gained, "max": maximum marks, "answered": whether
//   the candidate gave it an answer (true or false; missing counts as true)}.
// - categories: JSON array of {"name": category name, "score": marks gained, "max": maximum};
//   "[]" when the test has no categories.
// - classification: the class that the test's own classification code gave the result, which is
//   the results folder (group) whose administrator sees it; "" or missing when there is none.
// - ufile, useranswers, userdetails, udetailssummary, uanswersummary: exactly as the block "17a"
//   fills the hidden form CommsObject (useranswers is JSON {"order": [...], "answers": {...}},
//   userdetails JSON, the two summaries tab-separated texts).
// Any field longer than 1 MiB: 413. Missing status, score, maxscore or percent: 400.
// The attempt is the server's: the session that ovstart.php began identifies the candidate and
// the attempt, so the client sends no id. Answer: 200 with the body "ok" when stored; 400/403/413
// with a short plain-text reason otherwise. The sender posts the CommsObject fields and the others
// in one request (fetch or XMLHttpRequest with credentials, so that the session cookie goes along;
// not a navigation that would leave the test).
//
// An incomplete result of an attempt is replaced by later ones; a finished one is kept.
[ovM common ovM]
const OV_SAVE_LIMIT = 1048576;
// The test's name as its pages show it (markup), which the lists show as text.
$ovTestName = html_entity_decode('[ovM testname ovM]', ENT_QUOTES | ENT_HTML5, 'UTF-8');

function ovSaveAnswer($status, $reason)
{
	http_response_code($status);
	header('Content-Type: text/plain; charset=' . OV_CHARSET);
	header('Cache-Control: no-store');
	echo $reason;
	exit;
}

// A posted field as text; $default when it is missing and may be.
function ovSaveField($name, $default = null)
{
	if (!isset($_POST[$name])) {
		if ($default === null)
			ovSaveAnswer(400, "The field $name is missing.");
		return $default;
	}
	return $_POST[$name];
}

function ovIsAmount($text)
{
	return preg_match('/^\d{1,10}(\.\d{1,10})?$/', $text) === 1 && (float) $text <= 1e9;
}

function ovIsMark($value)
{
	return (is_int($value) || is_float($value)) && abs($value) <= 1e9;
}

// Whether every entry of the list is an object with these fields, each passing its test.
function ovIsListOf($list, $tests)
{
	if (!is_array($list) || !array_is_list($list))
		return false;
	foreach ($list as $entry) {
		if (!is_array($entry))
			return false;
		foreach ($tests as $field => $test)
			if (!array_key_exists($field, $entry) || !$test($entry[$field]))
				return false;
	}
	return true;
}

if ($_SERVER['REQUEST_METHOD'] !== 'POST') {
	http_response_code(405);
	header('Allow: POST');
	header('Content-Type: text/html; charset=' . OV_CHARSET);
	echo "<!DOCTYPE html>\n<html>\n<head><meta charset=\"", ovHtml(OV_CHARSET), "\"></head>\n<body [ovM bodyTag ovM]>\n<p>",
		ovHtml('[ovM openfromtest ovM]'), "</p>\n</body>\n</html>\n";
	exit;
}
foreach ($_POST as $ovName => $ovValue) {
	if (!is_string($ovValue))
		ovSaveAnswer(400, "The field $ovName must be one text.");
	if (strlen($ovValue) > OV_SAVE_LIMIT)
		ovSaveAnswer(413, "The field $ovName is longer than 1 MiB.");
	if (preg_match('//u', $ovValue) !== 1)
		ovSaveAnswer(400, "The field $ovName must be UTF-8 text.");
}
$ovResult = array('tname' => $ovTestName, 'status' => ovSaveField('status'));
if ($ovResult['status'] !== 'finished' && $ovResult['status'] !== 'incomplete')
	ovSaveAnswer(400, 'The status must be finished or incomplete.');
foreach (array('score', 'maxscore', 'percent') as $ovField) {
	$ovResult[$ovField] = ovSaveField($ovField);
	if (!ovIsAmount($ovResult[$ovField]))
		ovSaveAnswer(400, "The field $ovField must be a number from 0 to 1e9.");
}
if ((float) $ovResult['percent'] > 100)
	ovSaveAnswer(400, 'The percentage must be from 0 to 100.');
$ovResult['qmarks'] = ovSaveField('qmarks', '[]');
$ovResult['categories'] = ovSaveField('categories', '[]');
$ovIsPage = function ($page) { return is_int($page) && $page >= 0; };
$ovMarksGiven = ovJsonDecode($ovResult['qmarks']);
if (!ovIsListOf($ovMarksGiven, array('page' => $ovIsPage, 'mark' => 'ovIsMark', 'max' => 'ovIsMark'))
	|| array_filter($ovMarksGiven, function ($mark) { return isset($mark['answered']) && !is_bool($mark['answered']); }))
	ovSaveAnswer(400, 'The field qmarks must be a list of page, mark, max and answered.');
if (!ovIsListOf(ovJsonDecode($ovResult['categories']), array('name' => 'is_string', 'score' => 'ovIsMark', 'max' => 'ovIsMark')))
	ovSaveAnswer(400, 'The field categories must be a list of name, score and max.');
foreach (array('classification' => '', 'ufile' => '', 'useranswers' => '{}', 'userdetails' => '[]', 'udetailssummary' => '',
	'uanswersummary' => '') as $ovField => $ovDefault)
	$ovResult[$ovField] = ovSaveField($ovField, $ovDefault);
foreach (array('useranswers', 'userdetails') as $ovField)
	if (!is_array(ovJsonDecode($ovResult[$ovField])))
		ovSaveAnswer(400, "The field $ovField must be JSON.");

ovSession();
$ovStarted = $_SESSION[OV_ID]['started'] ?? 0;
if (!is_int($ovStarted) || $ovStarted <= 0)
	ovSaveAnswer(403, 'The test was not started from its start page, or the session has ended.');
if (!isset($_SESSION[OV_ID]['attempt']))
	$_SESSION[OV_ID]['attempt'] = bin2hex(random_bytes(16));
$ovUser = $_SESSION[OV_ID]['user'] ?? array('name' => '', 'firstname' => '', 'familyname' => '');
$ovId = ovResultId($ovUser['name'], $_SESSION[OV_ID]['attempt']);
$ovResult += array('saved' => time(), 'started' => $ovStarted, 'name' => $ovUser['name'],
	'firstname' => $ovUser['firstname'], 'familyname' => $ovUser['familyname']);
session_write_close();

$ovStored = ovLocked(function () use ($ovId, $ovResult) {
	$ovEarlier = ovReadResult(ovResultPath($ovId));
	if ($ovEarlier !== null && $ovEarlier['status'] === 'finished')
		return 'finished';
	return ovWriteResult($ovId, $ovResult) ? 'ok' : 'failed';
});
if ($ovStored === 'finished')
	ovSaveAnswer(403, 'This attempt is finished already.');
if ($ovStored !== 'ok')
	ovSaveAnswer(503, 'The result could not be stored.');
ovSaveAnswer(200, 'ok');
