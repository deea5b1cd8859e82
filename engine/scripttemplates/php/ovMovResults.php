<?php
// The results summary for the administrator: the candidates who finished the test, those who only
// began it and all of them, each row with their number, maximum and score in total, average
// percentage, highest, lowest and average score and the questions marked right, wrong and not
// answered (as the questions page counts them); each row in the colour of its average percentage.
[ovM common ovM]
$ovLogo = "[ovM Logo ovM]";
$ovLogoText = "[ovM LogoText ovM]";
$ovTexts = array([ovM responsearray ovM]);
$ovSummary = array([ovM summaryarray ovM]);
$ovColours = array([ovM colours ovM]);
$colourbreaks = '[ovM colbreakarray ovM]';
// Finished, begun, all, score, maximum score.
$ovRowTexts = array([ovM rowtexts ovM]);
$ovBack = '[ovM backtoadmin ovM]';

ovRequireAdministrator();

// The sums of a group of results.
function ovSums($results)
{
	$sums = array('count' => count($results), 'max' => 0, 'score' => 0, 'percents' => array(), 'scores' => array(),
		'right' => 0, 'wrong' => 0, 'none' => 0);
	foreach ($results as $result) {
		$sums['max'] += (float) $result['maxscore'];
		$sums['score'] += (float) $result['score'];
		$sums['scores'][] = (float) $result['score'];
		$sums['percents'][] = (float) $result['percent'];
		foreach ($result['qmarks'] as $question)
			$sums[ovOutcome($question)]++;
	}
	$sums['percent'] = $results ? ovCut(array_sum($sums['percents']) / count($results)) : 0;
	return $sums;
}

function ovSummaryRow($label, $sums)
{
	global $colourbreaks, $ovColours;
	$some = $sums['count'] > 0;
	$cells = array($sums['count'], ovNumber($sums['max']), ovNumber($sums['score']), $some ? ovNumber($sums['percent']) . '%' : '',
		$some ? ovNumber(max($sums['scores'])) : '', $some ? ovNumber(min($sums['scores'])) : '',
		$some ? ovNumber($sums['score'] / $sums['count']) : '', $sums['right'], $sums['wrong'], $sums['none']);
	$colour = $some ? ovBandColour($sums['percent'], $colourbreaks, $ovColours) : ovColours($ovColours)[0];
	$row = '<tr style="background: #' . $colour . '"><th>' . ovHtml($label) . '</th>';
	foreach ($cells as $cell)
		$row .= '<td>' . ovHtml($cell) . '</td>';
	return $row . '</tr>';
}

$ovResults = ovResults();
$ovFinished = array_filter($ovResults, function ($result) { return $result['status'] === 'finished'; });
$ovBegun = array_filter($ovResults, function ($result) { return $result['status'] !== 'finished'; });
$summaryText = '<div>' . $ovLogo . '<br>' . $ovLogoText . '</div><h1>' . ovHtml($ovSummary[0]) . '</h1>'
	. ovBackLink($ovBack) . '<table id="ovSummary"><tr><th></th>';
foreach (array($ovTexts[0], $ovRowTexts[4], $ovRowTexts[3], $ovTexts[9], $ovTexts[6], $ovTexts[7], $ovTexts[8], $ovTexts[2], $ovTexts[3],
	$ovTexts[4]) as $ovHeading)
	$summaryText .= '<th>' . ovHtml($ovHeading) . '</th>';
$summaryText .= '</tr>' . ovSummaryRow($ovRowTexts[0], ovSums($ovFinished)) . ovSummaryRow($ovRowTexts[1], ovSums($ovBegun))
	. ovSummaryRow($ovRowTexts[2], ovSums($ovResults)) . '</table>';
ovPage(ovHtml($ovSummary[0]), $summaryText, $ovColours);
