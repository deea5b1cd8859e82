<?php
// The administrator's page: a log-on with the results password (or, when results are kept by
// group, a group's own password for that group), then the way to the results pages, the log-on
// record and, for a test with a list of users, the users. A test without any such password has
// no administration: the page says how to give it one, and lets nobody in.
[ovM common ovM]
$ovType = '[ovM type ovM]';
$ovResultsPassword = '[ovM resultspassword ovM]';
$ovClassified = [ovM classified ovM];
$ovTexts = array(
	'selFolder' => '[ovM selFolder ovM]',
	'all' => '[ovM all ovM]',
	'passwrdMsg' => '[ovM passwrdMsg ovM]',
	'passwordwrong' => '[ovM passwordwrong ovM]',
	'log' => '[ovM logtitle ovM]',
	'closed' => '[ovM closed ovM]');
$ovTitle = '[ovM title ovM]';
$ovLogo = "[ovM noSumMsg ovM]";
$ovColours = array([ovM colours ovM]);
$ovButtons = array([ovM buttonarray ovM]);
$ovButtonPages = array('ovresults.php', 'ovlisthtml.php', 'ovlistcsv.php', 'ovlistmarks.php', 'ovanalysemarks.php', 'ovlistquestions.php', 'ovedit.php');

// The groups of the group password file, name => password hash.
function ovGroups()
{
	$groups = array();
	foreach (ovReadRows(ovDataPath('gpw')) ?? array() as $row)
		if ($row[0] !== '')
			$groups[$row[0]] = isset($row[1]) ? $row[1] : '';
	return $groups;
}

// The results password lets in for every group; a group's own password for that group alone.
function ovAdministratorMatches($typed, $group, $resultsPassword)
{
	if ($resultsPassword !== '' && ovPasswordMatches($typed, $resultsPassword))
		return true;
	$groups = ovGroups();
	return $group !== '' && isset($groups[$group]) && $groups[$group] !== '' && ovPasswordMatches($typed, $groups[$group]);
}

function ovLogOnForm($message)
{
	global $ovTitle, $ovLogo, $ovColours, $ovTexts, $ovClassified;
	$body = '<div>' . $ovLogo . '</div><h1>' . $ovTitle . '</h1>';
	if ($message !== '')
		$body .= '<p class="ovError">' . ovHtml($message) . '</p>';
	$body .= '<form method="post" action="ovadmin.php"><p>' . ovHtml($ovTexts['passwrdMsg']) . '</p>';
	if ($ovClassified === 1) {
		$body .= '<p><label>' . ovHtml($ovTexts['selFolder']) . ' <select name="group"><option value="">' . ovHtml($ovTexts['all']) . '</option>';
		foreach (array_keys(ovGroups()) as $group)
			$body .= '<option value="' . ovHtml($group) . '">' . ovHtml($group) . '</option>';
		$body .= '</select></label></p>';
	}
	$body .= '<p><input type="password" name="password" size="30" autofocus> <input type="submit" value="OK"></p></form>';
	ovPage($ovTitle, $body, $ovColours);
	exit;
}

// Whether no password lets anyone in: neither the results password nor a group's.
function ovIsClosed($resultsPassword)
{
	return $resultsPassword === '' && !array_filter(ovGroups(), function ($hash) { return $hash !== ''; });
}

if (ovIsClosed($ovResultsPassword)) {
	http_response_code(403);
	ovPage($ovTitle, '<div>' . $ovLogo . '</div><h1>' . $ovTitle . '</h1><p class="ovNote" id="ovClosed">' . ovHtml($ovTexts['closed']) . '</p>',
		$ovColours);
	exit;
}
if ($_SERVER['REQUEST_METHOD'] === 'POST') {
	$ovTyped = ovRequiredField('password');
	$ovGroup = $ovClassified === 1 && isset($_POST['group']) ? ovRequiredField('group') : '';
	if (!ovAdministratorMatches($ovTyped, $ovGroup, $ovResultsPassword))
		ovLogOnForm($ovTexts['passwordwrong']);
	ovNewSession();
	$_SESSION[OV_ID]['admin'] = true;
	$_SESSION[OV_ID]['group'] = $ovGroup;
	header('Location: ovadmin.php', true, 303);
	exit;
}
if (!ovIsAdministrator())
	ovLogOnForm('');

$ovBody = '<div>' . $ovLogo . '</div><h1>' . $ovTitle . '</h1>';
if ($ovClassified === 1)
	$ovBody .= '<p>' . ovHtml($ovTexts['selFolder']) . ' ' . ovHtml($_SESSION[OV_ID]['group'] === '' ? $ovTexts['all'] : $_SESSION[OV_ID]['group']) . '</p>';
$ovBody .= '<p class="ovButtons">';
foreach ($ovButtons as $ovAt => $ovButton) {
	$ovUsers = $ovAt === 6;
	$ovMarks = $ovAt === 3 || $ovAt === 4;
	$ovShown = $ovUsers ? strpos($ovType, 'L') !== false
		: strpos($ovType, 'R') !== false && !($ovMarks && strpos($ovType, 'S') !== false);
	if ($ovShown)
		$ovBody .= '<a href="' . $ovButtonPages[$ovAt] . '">' . ovHtml($ovButton) . '</a>';
}
$ovBody .= '<a href="ovlog.php">' . ovHtml($ovTexts['log']) . '</a></p>';
ovPage($ovTitle, $ovBody, $ovColours);
