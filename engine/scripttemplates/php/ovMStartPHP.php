<?php
// Starts the test: at once (action 0), after the bank's password (1) or after a user's log-on
// from the list of users (2). Each start goes into the log-on record; a logged-on candidate's
// name stays in the session for the results pages.
[ovM common ovM]
$ovBankPassword = '[ovM bankpassword ovM]';
$ovMessages = array(
	'max' => '[ovM maxmessage ovM]',
	'password' => '[ovM passwordmessage ovM]',
	'nouserlist' => '[ovM nouserlistmessage ovM]',
	'maxusers' => '[ovM maxusersmessage ovM]',
	'usernamewrong' => '[ovM usernamewrong ovM]',
	'passwordwrong' => '[ovM passwordwrong ovM]');
$ovUsersCanRestart = [ovM userscanrestart ovM];
$ovUsersCanRetake = [ovM userscanretake ovM];
$ovAction = [ovM action ovM];
$ovResultsSaved = [ovM ressaved ovM];

function ovPiece($name)
{
	$text = file_get_contents(__DIR__ . '/' . $name);
	return $text === false ? '' : $text;
}

// The test's frame page; a logged-on candidate's names go into its head as attribute values,
// where the control page reads them as text.
function ovServeTest()
{
	header('Content-Type: text/html; charset=' . OV_CHARSET);
	header('Cache-Control: no-store');
	$ovNames = '';
	if (isset($_SESSION[OV_ID]['user'])) {
		$ovUser = $_SESSION[OV_ID]['user'];
		$ovNames = '<meta name="ovlogon" data-user="' . ovHtml($ovUser['name']) . '" data-first="'
			. ovHtml($ovUser['firstname']) . '" data-family="' . ovHtml($ovUser['familyname']) . "\">\r\n";
	}
	echo ovPiece('frameA.txt'), $ovNames, ovPiece('frameB.txt');
	exit;
}

// The log-on page, saying what was wrong.
function ovLogOnPage($message)
{
	header('Content-Type: text/html; charset=' . OV_CHARSET);
	header('Cache-Control: no-store');
	$note = $message === '' ? '' : '<p class="ovError">' . ovHtml($message) . '</p>';
	echo ovPiece('frame1.txt'), str_replace('<!--ovMessage-->', $note, ovPiece('frame2.txt'));
	exit;
}

if ($ovAction === 0) {
	ovNewSession();
	$_SESSION[OV_ID]['started'] = time();
	ovLog(array());
	ovServeTest();
}
if ($_SERVER['REQUEST_METHOD'] !== 'POST')
	ovLogOnPage('');
$ovTyped = ovRequiredField('password');

if ($ovAction === 1) {
	if (!ovPasswordMatches($ovTyped, $ovBankPassword))
		ovLogOnPage(ovComparable($ovTyped) === '' ? $ovMessages['password'] : $ovMessages['passwordwrong']);
	ovNewSession();
	$_SESSION[OV_ID]['started'] = time();
	ovLog(array());
	ovServeTest();
}

$ovName = ovUserName(ovRequiredField('username'));
$ovUsers = ovUsers();
if ($ovUsers === null)
	ovLogOnPage($ovMessages['nouserlist']);
$ovAt = ovFindUser($ovUsers, $ovName);
if ($ovAt < 0)
	ovLogOnPage($ovMessages['usernamewrong']);
if (!ovPasswordMatches($ovTyped, $ovUsers[$ovAt][1]))
	ovLogOnPage($ovMessages['passwordwrong']);
if ($ovResultsSaved === 1) {
	// Finished results allow a new start only when tests may be retaken; begun ones also when
	// the candidate may carry on.
	$ovState = ovResultsState($ovName);
	if ($ovState === 2 && $ovUsersCanRetake !== 1)
		ovLogOnPage($ovMessages['max']);
	if ($ovState === 1 && $ovUsersCanRestart !== 1 && $ovUsersCanRetake !== 1)
		ovLogOnPage($ovMessages['maxusers']);
}
ovNewSession();
$_SESSION[OV_ID]['started'] = time();
$_SESSION[OV_ID]['user'] = array('name' => $ovName, 'firstname' => $ovUsers[$ovAt][2], 'familyname' => $ovUsers[$ovAt][3]);
ovLog(array($ovName, $ovUsers[$ovAt][2], $ovUsers[$ovAt][3]));
ovServeTest();
