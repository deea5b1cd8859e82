<?php
// The log-on record for the administrator: when the test was started and, for a test with a list
// of users, by whom.
[ovM common ovM]
$ovAction = [ovM action ovM];
$ovTitle = '[ovM title ovM]';
$ovHeadings = array([ovM ra ovM]);
$ovColours = array([ovM colours ovM]);
$ovBack = '[ovM backtoadmin ovM]';

ovRequireAdministrator();
$ovColumns = $ovAction === 2 ? 4 : 1;
$ovBody = '<h1>' . $ovTitle . '</h1><p><a href="ovadmin.php">' . ovHtml($ovBack) . '</a></p><table><tr>';
foreach (array_slice($ovHeadings, 0, $ovColumns) as $ovHeading)
	$ovBody .= '<th>' . ovHtml($ovHeading) . '</th>';
$ovBody .= '</tr>';
foreach (ovReadRows(ovDataPath('log')) ?? array() as $ovRow) {
	$ovBody .= '<tr>';
	foreach (array_slice(array_pad($ovRow, $ovColumns, ''), 0, $ovColumns) as $ovField)
		$ovBody .= '<td>' . ovHtml($ovField) . '</td>';
	$ovBody .= '</tr>';
}
ovPage($ovTitle, $ovBody . '</table>', $ovColours);
