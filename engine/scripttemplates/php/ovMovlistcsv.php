<?php
// The results as comma-separated text, a result a line under a line of headings, for the
// administrator to copy into a spreadsheet, or (?download=1) as a file of UTF-8 text with a
// byte-order mark, which spreadsheet programs open in the right character set.
[ovM common ovM]
$ovHeadings = array([ovM namelist ovM]);
$ovExplain = '[ovM copyexplain ovM]';
$ovBack = '[ovM backtoadmin ovM]';
$ovDownload = '[ovM download ovM]';

ovRequireAdministrator();

// A field as the text holds it: in double quotes, its own doubled, when it holds a comma, a quote
// or a line break. A field that a spreadsheet would take for a formula (it begins with "=", "+",
// "-", "@", a TAB or a CR) gets an apostrophe in front, so that it stays the text it was.
function ovCsvField($text)
{
	if ($text !== '' && strpos("=+-@\t\r", $text[0]) !== false)
		$text = "'" . $text;
	return strpbrk($text, ",\"\r\n") === false ? $text : '"' . str_replace('"', '""', $text) . '"';
}

function ovCsvLine($fields)
{
	return implode(',', array_map('ovCsvField', $fields)) . "\r\n";
}

$ovText = ovCsvLine($ovHeadings);
foreach (ovResults() as $ovResult)
	$ovText .= ovCsvLine(ovListFields($ovResult));
if (isset($_GET['download'])) {
	header('Content-Type: text/csv; charset=utf-8');
	header('Content-Disposition: attachment; filename="results.csv"');
	header('Cache-Control: no-store');
	echo "\xEF\xBB\xBF", $ovText;
	exit;
}
ovPage(ovHtml($ovExplain), '<p>' . ovHtml($ovExplain) . '</p><textarea id="ovCsv" rows="20" cols="100" readonly>'
	. ovHtml($ovText) . '</textarea><p class="ovButtons"><a id="ovDownload" href="ovlistcsv.php?download=1">'
	. ovHtml($ovDownload) . ' (CSV)</a></p>' . ovBackLink($ovBack));
