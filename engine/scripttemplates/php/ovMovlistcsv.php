<?php
// The results as comma-separated text, a result a line under a line of headings, for the
// administrator to copy into a spreadsheet.
[ovM common ovM]
$ovHeadings = array([ovM namelist ovM]);
$ovExplain = '[ovM copyexplain ovM]';
$ovBack = '[ovM backtoadmin ovM]';

ovRequireAdministrator();

// A field as the text holds it: in double quotes, its own doubled, when it holds a comma, a quote
// or a line break.
function ovCsvField($text)
{
	return strpbrk($text, ",\"\r\n") === false ? $text : '"' . str_replace('"', '""', $text) . '"';
}

function ovCsvLine($fields)
{
	return implode(',', array_map('ovCsvField', $fields)) . "\r\n";
}

$ovText = ovCsvLine($ovHeadings);
foreach (ovResults() as $ovResult)
	$ovText .= ovCsvLine(ovListFields($ovResult));
ovPage(ovHtml($ovExplain), '<p>' . ovHtml($ovExplain) . '</p><textarea id="ovCsv" rows="20" cols="100" readonly>'
	. ovHtml($ovText) . '</textarea>' . ovBackLink($ovBack));
