<?php
// The analysis of the marks: for each question, how many candidates were given it, their
// average, highest and lowest mark, and how many of them gained its full marks, in the colour of
// that share.
[ovM common ovM]
$ovTitle = '[ovM title ovM]';
$ovHeadings = array([ovM sumHead ovM]);
$ovColours = array([ovM colours ovM]);
$colourbreaks = '[ovM colbreakarray ovM]';
$ovBack = '[ovM backtoadmin ovM]';

ovRequireAdministrator();
$ovQuestions = ovQuestions();
$ovMarks = array(); // by page: the marks given, and how many were full
foreach (ovResults() as $ovResult)
	foreach ($ovResult['qmarks'] as $ovMark) {
		$ovMarks[$ovMark['page']]['marks'][] = $ovMark['mark'];
		$ovMarks[$ovMark['page']]['full'] = ($ovMarks[$ovMark['page']]['full'] ?? 0) + (ovOutcome($ovMark) === 'right' ? 1 : 0);
	}
ksort($ovMarks);

$ovBody = '<h1>' . $ovTitle . '</h1>' . ovBackLink($ovBack) . '<table id="ovAnalysis"><tr>';
foreach ($ovHeadings as $ovHeading)
	$ovBody .= '<th>' . ovHtml($ovHeading) . '</th>';
$ovBody .= '</tr>';
foreach ($ovMarks as $ovPage => $ovMark) {
	$numQuestionUsers = count($ovMark['marks']);
	$ovShare = ovPercent($ovMark['full'], $numQuestionUsers);
	$ovCells = array(ovQuestionLabel($ovQuestions, $ovPage), $numQuestionUsers, ovNumber(array_sum($ovMark['marks']) / $numQuestionUsers),
		ovNumber(max($ovMark['marks'])), ovNumber(min($ovMark['marks'])), $ovMark['full'], ovNumber($ovShare) . '%');
	$ovBody .= '<tr style="background: #' . ovBandColour($ovShare, $colourbreaks, $ovColours) . '">';
	foreach ($ovCells as $ovCell)
		$ovBody .= '<td>' . ovHtml($ovCell) . '</td>';
	$ovBody .= '</tr>';
}
ovPage($ovTitle, $ovBody . '</table>', $ovColours);
