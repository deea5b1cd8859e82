<?php
// Each question across the candidates: how many answered it right, wrong or not at all and the
// average mark; with the answers shown, what each answer element was given, how often, and the
// average mark of the question among those who gave it. The answers are those the candidates
// saw (the summary of the answers sent with each result), the questions' names those of the
// test's question file.
[ovM common ovM]
$ovTitle = '[ovM title ovM]';
$ovColours = array([ovM colours ovM]);
$ovNotMoved = '[ovM drgunmvd ovM]';
// Question, correct, wrong, not answered, answer given, mark, times chosen, share.
$ovHeadings = array([ovM ra ovM]);
// Sort by question, sort by correct answers, question, show the answers, print, back.
$ovCommands = array('[ovM cp1 ovM]', '[ovM cp2 ovM]', '[ovM cp3 ovM]', '[ovM cp4 ovM]', '[ovM cp5 ovM]', '[ovM cp6 ovM]');

ovRequireAdministrator();
$ovQuestions = ovQuestions();
$ovShowAnswers = isset($_GET['answers']) && $_GET['answers'] === '1';
$ovByCorrect = isset($_GET['sort']) && $_GET['sort'] === 'correct';

// An answer element's text, "" when it was left alone.
function ovGiven($text)
{
	global $ovNotMoved;
	$text = trim($text);
	return $text === $ovNotMoved ? '' : $text;
}

// By page: the counts of right, wrong and unanswered, the marks, and per element each answer's
// count and marks.
$questionsArray = array();
foreach (ovResults() as $ovResult) {
	$quseranswerarray = explode("\t", $ovResult['uanswersummary']);
	foreach ($ovResult['qmarks'] as $ovAt => $ovMark) {
		$ovPage = $ovMark['page'];
		$questionsArray[$ovPage] = $questionsArray[$ovPage] ?? array('right' => 0, 'wrong' => 0, 'none' => 0, 'marks' => array(),
			'max' => $ovMark['max'], 'answers' => array());
		$ovGiven = array_map('ovGiven', explode(' | ', $quseranswerarray[$ovAt] ?? ''));
		$questionsArray[$ovPage][ovOutcome($ovMark)]++;
		$questionsArray[$ovPage]['marks'][] = $ovMark['mark'];
		foreach ($ovGiven as $ovElement => $ovText)
			$questionsArray[$ovPage]['answers'][$ovElement][$ovText][] = $ovMark['mark'];
	}
}
ksort($questionsArray);
if ($ovByCorrect)
	uasort($questionsArray, function ($a, $b) { return $b['right'] <=> $a['right']; });

function ovRow($cells, $tag = 'td')
{
	$row = '<tr>';
	foreach ($cells as $cell)
		$row .= "<$tag>" . ovHtml($cell) . "</$tag>";
	return $row . '</tr>';
}

$ovLinks = array('ovlistquestions.php', 'ovlistquestions.php?sort=correct', '', 'ovlistquestions.php?answers=1');
$ovBody = '<h1>' . $ovTitle . '</h1><p class="ovButtons">';
foreach (array(0, 1, 3) as $ovAt)
	$ovBody .= '<a href="' . ovHtml($ovLinks[$ovAt]) . '">' . ovHtml($ovCommands[$ovAt]) . '</a>';
$ovBody .= '<button type="button" onclick="window.print()">' . ovHtml($ovCommands[4]) . '</button>'
	. '<a href="ovadmin.php">' . ovHtml($ovCommands[5]) . '</a></p><table id="ovQuestions">'
	. ovRow(array($ovHeadings[0], $ovHeadings[1], $ovHeadings[2], $ovHeadings[3], $ovHeadings[5]), 'th');
foreach ($questionsArray as $ovPage => $ovQuestion)
	$ovBody .= ovRow(array(ovQuestionLabel($ovQuestions, $ovPage), $ovQuestion['right'], $ovQuestion['wrong'], $ovQuestion['none'],
		ovNumber(array_sum($ovQuestion['marks']) / count($ovQuestion['marks'])) . ' / ' . ovNumber($ovQuestion['max'])));
$ovBody .= '</table>';
if ($ovShowAnswers)
	foreach ($questionsArray as $ovPage => $ovQuestion) {
		$ovBody .= '<h2>' . ovHtml($ovCommands[2] . ': ' . ovQuestionLabel($ovQuestions, $ovPage)) . '</h2>';
		foreach ($ovQuestion['answers'] as $ovElement => $ovAnswers) {
			$ovLabel = $ovQuestions[$ovPage]['elements'][$ovElement]['label'] ?? '';
			$ovBody .= ($ovLabel === '' ? '' : '<h3>' . ovHtml($ovLabel) . '</h3>') . '<table class="ovAnswers">'
				. ovRow(array($ovHeadings[4], $ovHeadings[5], $ovHeadings[6], $ovHeadings[7]), 'th');
			$ovTimes = array_sum(array_map('count', $ovAnswers));
			foreach ($ovAnswers as $ovText => $ovMarks)
				$ovBody .= ovRow(array($ovText === '' ? $ovHeadings[3] : $ovText, ovNumber(array_sum($ovMarks) / count($ovMarks)),
					count($ovMarks), ovNumber(ovPercent(count($ovMarks), $ovTimes)) . '%'));
			$ovBody .= '</table>';
		}
	}
ovPage($ovTitle, $ovBody, $ovColours);
