<?php
// The users of the test for the administrator: each can be changed or removed, and users added.
// Passwords are kept as hashes, so a password field left empty keeps the password.
[ovM common ovM]
$ovColours = array([ovM colours ovM]);
$ovTitle = '[ovM title ovM]';
$ovTexts = array(
	'Username' => '[ovM Username ovM]',
	'Password' => '[ovM Password ovM]',
	'FirstName' => '[ovM FirstName ovM]',
	'LastName' => '[ovM LastName ovM]',
	'AddaUser' => '[ovM AddaUser ovM]',
	'EditUsers' => '[ovM EditUsers ovM]',
	'Advice1' => '[ovM Advice1 ovM]',
	'Advice2' => '[ovM Advice2 ovM]',
	'nouserlist' => '[ovM nouserlistmessage ovM]',
	'back' => '[ovM backtoadmin ovM]');

function ovInput($type, $name, $value)
{
	return '<input type="' . $type . '" name="' . $name . '" value="' . ovHtml($value) . '" size="20" maxlength="' . OV_FIELD_LIMIT . '">';
}

ovRequireAdministrator();
$ovUsers = ovUsers();
$ovToken = '<input type="hidden" name="token" value="' . ovHtml(ovToken()) . '">';
$ovHead = '<tr><th>' . ovHtml($ovTexts['Username']) . '</th><th>' . ovHtml($ovTexts['Password']) . '</th><th>'
	. ovHtml($ovTexts['FirstName']) . '</th><th>' . ovHtml($ovTexts['LastName']) . '</th></tr>';
$ovBody = '<h1>' . $ovTitle . '</h1><p><a href="ovadmin.php">' . ovHtml($ovTexts['back']) . '</a></p>';

$ovBody .= '<h2>' . ovHtml($ovTexts['EditUsers']) . '</h2>';
if (!$ovUsers) {
	$ovBody .= '<p class="ovNote">' . ovHtml($ovTexts['nouserlist']) . '</p>';
} else {
	$ovBody .= '<p>' . ovHtml($ovTexts['Advice1']) . '<br>' . ovHtml($ovTexts['Advice2']) . '</p>'
		. '<form method="post" action="oveditamend.php" id="ovAmend">' . $ovToken
		. '<input type="hidden" name="count" value="' . count($ovUsers) . '"><table>' . $ovHead;
	foreach ($ovUsers as $ovAt => $ovUser)
		$ovBody .= '<tr><td><input type="hidden" name="on' . $ovAt . '" value="' . ovHtml($ovUser[0]) . '">' . ovInput('text', 'un' . $ovAt, $ovUser[0])
			. '</td><td>' . ovInput('password', 'pw' . $ovAt, '') . '</td><td>' . ovInput('text', 'fn' . $ovAt, $ovUser[2])
			. '</td><td>' . ovInput('text', 'sn' . $ovAt, $ovUser[3]) . '</td></tr>';
	$ovBody .= '</table><input type="submit" value="' . ovHtml($ovTexts['EditUsers']) . '"></form>';
}

$ovBody .= '<h2>' . ovHtml($ovTexts['AddaUser']) . '</h2><form method="post" action="oveditadd.php" id="ovAdd">' . $ovToken
	. '<table>' . $ovHead . '<tr><td>' . ovInput('text', 'un', '') . '</td><td>' . ovInput('password', 'pw', '')
	. '</td><td>' . ovInput('text', 'fn', '') . '</td><td>' . ovInput('text', 'sn', '') . '</td></tr></table>'
	. '<input type="submit" value="' . ovHtml($ovTexts['AddaUser']) . '"></form>';
ovPage($ovTitle, $ovBody, $ovColours);
