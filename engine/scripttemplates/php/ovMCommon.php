// What every page of a web test with server scripts shares: the test's names, the refusal page,
// checked form fields, passwords compared as the engine hashed them, the session, and the data
// files. A data file is a PHP file whose first line ends any request for it, so the server never
// hands out its content; it is read without that line, and replaced as a whole under one lock
// through a temporary file and a rename, so that two requests at once lose nothing.
const OV_ID = '[ovM id ovM]';
const OV_DATA = '[ovM randomUserlistName ovM]';
const OV_RESULTS = '[ovM resultsfolder ovM]';
const OV_CHARSET = '[ovM htmlTag ovM]';
const OV_REFUSED = '[ovM refused ovM]';
const OV_SESSION_ENDED = '[ovM sessionended ovM]';
const OV_LOWER_FROM = "[ovM lowerfrom ovM]";
const OV_LOWER_TO = "[ovM lowerto ovM]";
const OV_DATA_START = "<?php exit; ?>\r\n";
const OV_FIELD_LIMIT = 200;

function ovHtml($text)
{
	return htmlspecialchars((string) $text, ENT_QUOTES | ENT_SUBSTITUTE, 'ISO-8859-1');
}

// The page's colours: background, rows, refusals, warnings, success.
function ovStyle($colours)
{
	$defaults = array('f5f5e5', 'e9f4ed', 'ee4444', 'eeee44', '44ee44');
	$chosen = array();
	foreach ($defaults as $i => $default) {
		$colour = isset($colours[$i]) ? ltrim((string) $colours[$i], '#') : '';
		$chosen[] = preg_match('/^[0-9a-fA-F]{6}$/', $colour) ? $colour : $default;
	}
	return '<style>body { margin: 0; padding: 1.5em 2em; font: 14px Verdana, Arial, Helvetica, sans-serif; color: #333; background: #' . $chosen[0] . '; }'
		. ' h1 { font-size: 1.4em; font-weight: normal; } table { border-collapse: collapse; margin: 1em 0; }'
		. ' th, td { padding: .35em .7em; text-align: left; border-bottom: 1px solid #ccc; } th { background: #' . $chosen[1] . '; }'
		. ' .ovError { background: #' . $chosen[2] . '; color: #fff; padding: .5em 1em; display: inline-block; }'
		. ' .ovNote { background: #' . $chosen[3] . '; padding: .5em 1em; display: inline-block; }'
		. ' .ovDone { background: #' . $chosen[4] . '; padding: .5em 1em; display: inline-block; }'
		. ' .ovButtons a, button, input[type=submit] { display: inline-block; margin: .3em .4em .3em 0; padding: .5em 1.1em; border: 0; border-radius: 4px; background: #2c60a0; color: #fff; text-decoration: none; font: inherit; cursor: pointer; }'
		. ' input[type=text], input[type=password], select { font: inherit; padding: .25em; }</style>';
}

// A whole page; title and body are markup.
function ovPage($title, $body, $colours = array())
{
	header('Content-Type: text/html; charset=' . OV_CHARSET);
	header('Cache-Control: no-store');
	header('X-Frame-Options: SAMEORIGIN');
	echo "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"", ovHtml(OV_CHARSET), "\">\n<title>", $title, "</title>\n", ovStyle($colours),
		"\n</head>\n<body>\n", $body, "\n</body>\n</html>\n";
}

// Ends the request with a page that says why, and a way back.
function ovRefuse($status, $message, $back = '')
{
	http_response_code($status);
	$link = $back === '' ? '' : '<p><a href="' . ovHtml($back) . '">' . ovHtml($back) . '</a></p>';
	ovPage(ovHtml($message), '<p class="ovError">' . ovHtml($message) . '</p>' . $link);
	exit;
}

// A text field of the posted form: null when it is missing, no text, too long or holds control characters.
function ovField($name)
{
	if (!isset($_POST[$name]) || !is_string($_POST[$name]))
		return null;
	$value = $_POST[$name];
	if (strlen($value) > OV_FIELD_LIMIT || preg_match('/[\x00-\x1F\x7F]/', $value))
		return null;
	return $value;
}

// The same, refusing the request when the field is not fit.
function ovRequiredField($name)
{
	$value = ovField($name);
	if ($value === null)
		ovRefuse(400, OV_REFUSED);
	return $value;
}

// A password as it is compared: double quotes removed, blanks collapsed and trimmed, lower case.
function ovComparable($password)
{
	$password = preg_replace('/ {2,}/', ' ', str_replace('"', '', $password));
	return strtr(strtolower(trim($password, "\x00..\x20")), OV_LOWER_FROM, OV_LOWER_TO);
}

// Whether the typed password is the one stored as a hash; an empty stored password is the empty one.
function ovPasswordMatches($typed, $stored)
{
	if ($stored === '')
		return ovComparable($typed) === '';
	return password_verify(ovComparable($typed), $stored);
}

// The test's part of the session.
function ovSession()
{
	if (session_status() !== PHP_SESSION_ACTIVE) {
		session_set_cookie_params(array('httponly' => true, 'samesite' => 'Strict'));
		session_start();
	}
	if (!isset($_SESSION[OV_ID]) || !is_array($_SESSION[OV_ID]))
		$_SESSION[OV_ID] = array();
}

// A new session for someone who has just logged on, with a fresh token for the changes they send.
function ovNewSession()
{
	ovSession();
	session_regenerate_id(true);
	$_SESSION[OV_ID] = array('token' => bin2hex(random_bytes(16)));
}

function ovIsAdministrator()
{
	ovSession();
	return !empty($_SESSION[OV_ID]['admin']);
}

function ovRequireAdministrator()
{
	if (!ovIsAdministrator())
		ovRefuse(403, OV_SESSION_ENDED, 'ovadmin.php');
}

// A change is taken only as a form that the administrator's session sent.
function ovRequireToken()
{
	$token = ovField('token');
	if ($_SERVER['REQUEST_METHOD'] !== 'POST' || $token === null || !isset($_SESSION[OV_ID]['token'])
		|| !hash_equals($_SESSION[OV_ID]['token'], $token))
		ovRefuse(403, OV_SESSION_ENDED, 'ovadmin.php');
}

function ovToken()
{
	return $_SESSION[OV_ID]['token'];
}

// The data file of that kind: "ovt" the users, "gpw" the group passwords, "log" the log-ons.
function ovDataPath($kind)
{
	return __DIR__ . '/' . OV_DATA . '.' . $kind . '.php';
}

// The rows of a data file, each its TAB-separated fields; null when the file is missing.
function ovReadRows($path)
{
	if (!is_file($path))
		return null;
	$text = file_get_contents($path);
	if ($text === false)
		return null;
	$rows = array();
	foreach (preg_split('/\r?\n/', $text) as $i => $line)
		if ($line !== '' && !($i === 0 && strncmp($line, '<?php', 5) === 0))
			$rows[] = explode("\t", $line);
	return $rows;
}

// Replaces the data file; the caller holds the lock.
function ovWriteRows($path, $rows)
{
	$text = OV_DATA_START;
	foreach ($rows as $row)
		$text .= implode("\t", $row) . "\r\n";
	$temporary = $path . '.' . bin2hex(random_bytes(8)) . '.php';
	if (file_put_contents($temporary, $text) === strlen($text) && rename($temporary, $path))
		return true;
	if (is_file($temporary))
		unlink($temporary);
	return false;
}

// Runs the change with the test's data files locked; its result.
function ovLocked($change)
{
	$lock = fopen(ovDataPath('lock'), 'c');
	if ($lock === false || !flock($lock, LOCK_EX))
		ovRefuse(503, OV_REFUSED);
	$result = $change();
	flock($lock, LOCK_UN);
	fclose($lock);
	return $result;
}

function ovIsUserHeader($row)
{
	return count($row) >= 2 && strtolower($row[0]) === 'username' && strtolower($row[1]) === 'password';
}

// The users, each name, password hash, first name, family name; null when the list is missing.
function ovUsers()
{
	$rows = ovReadRows(ovDataPath('ovt'));
	if ($rows === null)
		return null;
	if ($rows && ovIsUserHeader($rows[0]))
		array_shift($rows);
	$users = array();
	foreach ($rows as $row) {
		$row = array_slice(array_pad($row, 4, ''), 0, 4);
		if ($row[0] !== '')
			$users[] = $row;
	}
	return $users;
}

function ovWriteUsers($users)
{
	return ovWriteRows(ovDataPath('ovt'), array_merge(array(array('username', 'password', 'first name', 'family name')), $users));
}

function ovFindUser($users, $name)
{
	foreach ($users as $i => $user)
		if ($user[0] === $name)
			return $i;
	return -1;
}

// Adds a line to the log-on record: the time, then the user's name, first name and family name.
function ovLog($fields)
{
	ovLocked(function () use ($fields) {
		$rows = ovReadRows(ovDataPath('log'));
		$rows[] = array_merge(array(date('Y-m-d H:i:s')), $fields);
		return ovWriteRows(ovDataPath('log'), $rows);
	});
}

// A candidate's stored results, which the results pages keep in the results folder under a
// name made from the user name: 0 none, 1 begun, 2 finished (a row that begins "finished").
function ovResultsPath($userName)
{
	return __DIR__ . '/' . OV_RESULTS . '/u' . hash('sha256', $userName) . '.php';
}

function ovResultsState($userName)
{
	$rows = ovReadRows(ovResultsPath($userName));
	if (!$rows)
		return 0;
	foreach ($rows as $row)
		if ($row[0] === 'finished')
			return 2;
	return 1;
}
