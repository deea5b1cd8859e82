<?php
// The marks of each candidate for each question, a row a candidate in the colour of the
// percentage, each with a button that opens the candidate's test for review.
[ovM common ovM]
$ovTitle = '[ovM title ovM]';
$ovHeadings = array([ovM colArray ovM]);
$ovColours = array([ovM colours ovM]);
$colourbreaks = '[ovM colbreakarray ovM]';
$ovShowTest = "[ovM showtest ovM]";
$ovBack = '[ovM backtoadmin ovM]';

ovRequireAdministrator();
$ovResults = ovResults();
$ovQuestions = ovQuestions();
// Every question page presented to anyone, in page order.
$questionsArray = array();
foreach ($ovResults as $ovResult)
	foreach ($ovResult['qmarks'] as $ovMark)
		$questionsArray[$ovMark['page']] = true;
ksort($questionsArray);

// The time from start to finish as minutes and seconds.
function ovDuration($seconds)
{
	return sprintf('%d:%02d', intdiv($seconds, 60), $seconds % 60);
}

$ovBody = '<h1>' . $ovTitle . '</h1>' . ovBackLink($ovBack) . '<table id="ovMarks" class="ovFigures"><tr>';
foreach (array_slice($ovHeadings, 0, -1) as $ovHeading)
	$ovBody .= '<th>' . ovHtml($ovHeading) . '</th>';
foreach (array_keys($questionsArray) as $ovPage)
	$ovBody .= '<th>' . ovHtml(ovQuestionLabel($ovQuestions, $ovPage)) . '</th>';
$ovBody .= '<th>' . ovHtml(end($ovHeadings)) . '</th></tr>';
foreach ($ovResults as $ovResult) {
	$ovFinished = $ovResult['status'] === 'finished';
	$ovCells = count($ovHeadings) === 10 ? array($ovResult['name'], $ovResult['firstname'], $ovResult['familyname']) : array();
	array_push($ovCells, date('Y-m-d', $ovResult['started']), date('H:i', $ovResult['started']), $ovResult['score'],
		$ovResult['maxscore'], $ovResult['percent'] . '%', $ovFinished ? ovDuration(max(0, $ovResult['saved'] - $ovResult['started'])) : '');
	$ovMarks = array();
	foreach ($ovResult['qmarks'] as $ovMark)
		$ovMarks[$ovMark['page']] = ovNumber($ovMark['mark']) . ' / ' . ovNumber($ovMark['max']);
	foreach (array_keys($questionsArray) as $ovPage)
		$ovCells[] = $ovMarks[$ovPage] ?? '';
	$ovBody .= '<tr style="background: #' . ovBandColour((float) $ovResult['percent'], $colourbreaks, $ovColours) . '">';
	foreach ($ovCells as $ovCell)
		$ovBody .= '<td>' . ovHtml($ovCell) . '</td>';
	$ovBody .= '<td><button type="button" onclick="ovShowTest(\'' . $ovResult['id'] . '\')">&#9654;</button></td></tr>';
}
ovPage($ovTitle, $ovShowTest . $ovBody . '</table>', $ovColours);
