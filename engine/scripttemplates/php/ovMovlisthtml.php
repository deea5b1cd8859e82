<?php
// The results as a table for the administrator, sorted by name, date or score; each candidate's
// latest result, or every attempt when all are asked for.
[ovM common ovM]
$ovTitle = '[ovM title ovM]';
$ovHeadings = array([ovM namelist ovM]);
$ovColours = array([ovM colours ovM]);
// Sort by name, date, score; show all; print; back.
$ovCommands = array('[ovM cp1 ovM]', '[ovM cp2 ovM]', '[ovM cp3 ovM]', '[ovM cp4 ovM]', '[ovM cp5 ovM]', '[ovM cp6 ovM]');

ovRequireAdministrator();
$ovAll = isset($_GET['all']) && $_GET['all'] === '1';
$ovSort = isset($_GET['sort']) && is_string($_GET['sort']) ? $_GET['sort'] : 'date';
$ovResults = ovResults($ovAll);
$ovKeys = array('name' => function ($result) { return array(strtolower($result['familyname']), strtolower($result['firstname']), strtolower($result['name'])); },
	'score' => function ($result) { return array(-(float) $result['percent'], -(float) $result['score']); },
	'date' => function ($result) { return array($result['started']); });
$ovKey = $ovKeys[$ovSort] ?? $ovKeys['date'];
usort($ovResults, function ($a, $b) use ($ovKey) { return $ovKey($a) <=> $ovKey($b); });

$ovBody = '<h1>' . $ovTitle . '</h1><p class="ovButtons">';
foreach (array('?sort=name', '?sort=date', '?sort=score', '?all=1') as $ovAt => $ovLink)
	$ovBody .= '<a href="ovlisthtml.php' . $ovLink . ($ovAt < 3 && $ovAll ? '&amp;all=1' : '') . '">' . ovHtml($ovCommands[$ovAt]) . '</a>';
$ovBody .= '<button type="button" onclick="window.print()">' . ovHtml($ovCommands[4]) . '</button>'
	. '<a href="ovadmin.php">' . ovHtml($ovCommands[5]) . '</a></p><table id="ovList"><tr>';
foreach ($ovHeadings as $ovHeading)
	$ovBody .= '<th>' . ovHtml($ovHeading) . '</th>';
$ovBody .= '</tr>';
foreach ($ovResults as $ovResult) {
	$ovBody .= '<tr>';
	foreach (ovListFields($ovResult) as $ovField)
		$ovBody .= '<td>' . ovHtml($ovField) . '</td>';
	$ovBody .= '</tr>';
}
ovPage($ovTitle, $ovBody . '</table>', $ovColours);
