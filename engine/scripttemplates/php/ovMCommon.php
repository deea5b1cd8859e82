// What every page of a web test with server scripts shares: the test's names, the refusal page,
// checked form fields, passwords compared as the engine hashed them, the session, and the data
// files. A data file is a PHP file whose first line ends any request for it, so the server never
// hands out its content; it is read without that line, and replaced as a whole under one lock
// through a temporary file and a rename, so that two requests at once lose nothing.
// The pages, the forms they send and the data files are UTF-8, whatever the code page of the
// test's own pages, so that names and answers in every script are kept and shown as typed.
const OV_ID = '[ovM id ovM]';
const OV_DATA = '[ovM randomUserlistName ovM]';
const OV_RESULTS = '[ovM resultsfolder ovM]';
const OV_CHARSET = 'utf-8';
const OV_REFUSED = '[ovM refused ovM]';
const OV_SESSION_ENDED = '[ovM sessionended ovM]';
// The letters beyond ASCII with their lower case, upper => lower: the code page's as it lower-cases
// them, the others as Unicode does.
const OV_LOWER = array([ovM lower ovM]);
const OV_DATA_START = "<?php exit; ?>\r\n";
const OV_FIELD_LIMIT = 200;

function ovHtml($text)
{
	return htmlspecialchars((string) $text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// The page's colours: background, rows, refusals, warnings, success; each a colour of the job's
// list when it is one.
function ovColours($colours)
{
	$defaults = array('f5f5e5', 'e9f4ed', 'ee4444', 'eeee44', '44ee44');
	$chosen = array();
	foreach ($defaults as $i => $default) {
		$colour = isset($colours[$i]) ? ltrim((string) $colours[$i], '#') : '';
		$chosen[] = preg_match('/^[0-9a-fA-F]{6}$/', $colour) ? $colour : $default;
	}
	return $chosen;
}

function ovStyle($colours)
{
	$chosen = ovColours($colours);
	return '<style>body { margin: 0; padding: 1.5em 2em; font: 14px Verdana, Arial, Helvetica, sans-serif; color: #333; background: #' . $chosen[0] . '; }'
		. ' h1 { font-size: 1.4em; font-weight: normal; } table { border-collapse: collapse; margin: 1em 0; }'
		. ' th, td { padding: .35em .7em; text-align: left; border-bottom: 1px solid #ccc; } th { background: #' . $chosen[1] . '; }'
		. ' .ovError { background: #' . $chosen[2] . '; color: #fff; padding: .5em 1em; display: inline-block; }'
		. ' .ovNote { background: #' . $chosen[3] . '; padding: .5em 1em; display: inline-block; }'
		. ' .ovDone { background: #' . $chosen[4] . '; padding: .5em 1em; display: inline-block; }'
		. ' .ovButtons a, button, input[type=submit] { display: inline-block; margin: .3em .4em .3em 0; padding: .5em 1.1em; border: 0; border-radius: 4px; background: #2c60a0; color: #fff; text-decoration: none; font: inherit; cursor: pointer; }'
		. ' input[type=text], input[type=password], select { font: inherit; padding: .25em; } .ovFigures td { white-space: nowrap; }</style>';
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

// A text field of the posted form: null when it is missing, no text, not UTF-8, longer than
// OV_FIELD_LIMIT characters or holds control characters.
function ovField($name)
{
	if (!isset($_POST[$name]) || !is_string($_POST[$name]))
		return null;
	$value = $_POST[$name];
	if (preg_match('/^[^\x00-\x1F\x7F]{0,' . OV_FIELD_LIMIT . '}\z/u', $value) !== 1)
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

// A typed password as it is compared: double quotes removed, blanks collapsed and trimmed, lower
// case as the test's code page has it (the engine hashed passwords so, in UTF-8), and letters the
// code page lacks in Unicode's lower case.
function ovComparable($password)
{
	$password = preg_replace('/ {2,}/', ' ', str_replace('"', '', $password));
	return strtr(strtolower(trim($password, "\x00..\x20")), OV_LOWER);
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

// Every administrator's page needs the session that the administrator's log-on made; a form sent
// to one also the session's token, so that no other site can send it in the administrator's name.
function ovRequireAdministrator()
{
	if (!ovIsAdministrator())
		ovRefuse(403, OV_SESSION_ENDED, 'ovadmin.php');
	if ($_SERVER['REQUEST_METHOD'] === 'POST')
		ovRequireToken();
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

// The rows of a data file, each its TAB-separated fields; null when the file is missing. A line
// ends with LF, CR LF, a lone CR or CR CR LF, as a file edited elsewhere may have it.
function ovReadRows($path)
{
	if (!is_file($path))
		return null;
	$text = file_get_contents($path);
	if ($text === false)
		return null;
	$rows = array();
	foreach (preg_split('/\r+\n?|\n/', $text) as $i => $line)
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

// A user name as it is compared, typed or listed: blanks and control characters trimmed from both
// ends, as the exam program takes a user name.
function ovUserName($name)
{
	return trim($name, "\x00..\x20");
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
		$row[0] = ovUserName($row[0]);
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

// The value of a JSON text (objects as arrays); null when it is none.
function ovJsonDecode($text)
{
	return json_decode($text, true, 64);
}

// A value as a JavaScript literal that may stand anywhere in a script element: its tags, quotes,
// apostrophes and ampersands are escaped, so no text of a candidate can end the script or the string.
function ovScriptValue($value)
{
	return json_encode($value, JSON_HEX_TAG | JSON_HEX_APOS | JSON_HEX_QUOT | JSON_HEX_AMP | JSON_INVALID_UTF8_SUBSTITUTE);
}

// Candidates' results, one data file per attempt in the results folder: "u", the SHA-256 of the
// user name, "-" and the attempt for a logged-on candidate; "a" and the attempt for anyone else.
// Its rows: the state ("finished" or "incomplete") and the time saved; "user" with the user name,
// first name and family name; "started" and the time of the start; each posted field and its text
// (backslash, TAB, CR and LF written as C escapes); last "check" and the SHA-256 of the rows
// before it, so a file cut short or changed by hand is known and left out.
const OV_RESULT_FIELDS = array('tname', 'score', 'maxscore', 'percent', 'qmarks', 'categories', 'classification', 'ufile',
	'useranswers', 'userdetails', 'udetailssummary', 'uanswersummary');

function ovResultsFolder()
{
	return __DIR__ . '/' . OV_RESULTS;
}

function ovResultId($userName, $attempt)
{
	return ($userName === '' ? 'a' : 'u' . hash('sha256', $userName) . '-') . $attempt;
}

function ovIsResultId($id)
{
	return is_string($id) && preg_match('/^(a|u[0-9a-f]{64}-)[0-9a-f]{32}$/', $id) === 1;
}

function ovResultPath($id)
{
	return ovResultsFolder() . '/' . $id . '.php';
}

// The paths of the stored results whose id begins with the prefix.
function ovResultFiles($prefix = '')
{
	$paths = array();
	foreach (scandir(ovResultsFolder()) ?: array() as $name) {
		$id = substr($name, 0, -4);
		if (substr($name, -4) === '.php' && strncmp($id, $prefix, strlen($prefix)) === 0 && ovIsResultId($id))
			$paths[] = ovResultPath($id);
	}
	return $paths;
}

// Writes a result; the caller holds the lock.
function ovWriteResult($id, $result)
{
	$rows = array(array($result['status'], (string) $result['saved']),
		array('user', $result['name'], $result['firstname'], $result['familyname']),
		array('started', (string) $result['started']));
	foreach (OV_RESULT_FIELDS as $field)
		$rows[] = array($field, addcslashes($result[$field], "\\\t\r\n"));
	$rows[] = array('check', hash('sha256', serialize($rows)));
	return ovWriteRows(ovResultPath($id), $rows);
}

// A stored result: id, status, saved, started, name, firstname, familyname and the posted fields,
// qmarks and categories as lists; null when the file is missing or not as written.
function ovReadResult($path)
{
	$rows = ovReadRows($path);
	if ($rows === null || count($rows) !== count(OV_RESULT_FIELDS) + 4)
		return null;
	$check = array_pop($rows);
	if (count($check) !== 2 || $check[0] !== 'check' || !hash_equals(hash('sha256', serialize($rows)), $check[1]))
		return null;
	list($state, $user, $started) = $rows;
	if (count($state) !== 2 || count($user) !== 4 || $user[0] !== 'user' || count($started) !== 2 || $started[0] !== 'started')
		return null;
	$result = array('id' => basename($path, '.php'), 'status' => $state[0], 'saved' => (int) $state[1],
		'name' => $user[1], 'firstname' => $user[2], 'familyname' => $user[3], 'started' => (int) $started[1]);
	foreach (array_slice($rows, 3) as $i => $row) {
		if (count($row) !== 2 || $row[0] !== OV_RESULT_FIELDS[$i])
			return null;
		$result[$row[0]] = stripcslashes($row[1]);
	}
	$result['qmarks'] = ovJsonDecode($result['qmarks']);
	$result['categories'] = ovJsonDecode($result['categories']);
	return is_array($result['qmarks']) && is_array($result['categories']) ? $result : null;
}

// The stored results that can be read back, in the order started. Unless all are asked for, a
// logged-on candidate has one: the latest finished attempt, else the latest.
function ovResults($all = false)
{
	$results = array();
	foreach (ovResultFiles() as $path)
		if (($result = ovReadResult($path)) !== null && ovAdministratorSees($result))
			$results[] = $result;
	usort($results, function ($a, $b) {
		return array($a['started'], $a['saved'], $a['id']) <=> array($b['started'], $b['saved'], $b['id']);
	});
	if ($all)
		return $results;
	$chosen = array();
	foreach ($results as $result) {
		$key = $result['name'] === '' ? $result['id'] : 'u' . $result['name'];
		if (!isset($chosen[$key]) || $result['status'] === 'finished' || $chosen[$key]['status'] !== 'finished')
			$chosen[$key] = $result;
	}
	usort($chosen, function ($a, $b) {
		return array($a['started'], $a['id']) <=> array($b['started'], $b['id']);
	});
	return $chosen;
}

// The administrator who logged on for a results folder (a group) sees the results the test
// classified into it; the one for all groups sees every result.
function ovAdministratorSees($result)
{
	$group = $_SESSION[OV_ID]['group'] ?? '';
	return $group === '' || $result['classification'] === $group;
}

// Whether a user may start: 0 no results, 1 only begun ones, 2 a finished one.
function ovResultsState($userName)
{
	$state = 0;
	foreach (ovResultFiles('u' . hash('sha256', $userName) . '-') as $path)
		if (($result = ovReadResult($path)) !== null)
			$state = max($state, $result['status'] === 'finished' ? 2 : 1);
	return $state;
}

// A number cut toward zero to hundredths, as the exam program cuts marks and percentages (2 of 3
// is 66.66); what the division of floating point numbers leaves below a millionth of a hundredth
// does not count.
function ovCut($number)
{
	$hundredths = round((float) $number * 100, 6);
	$cut = ($hundredths < 0 ? ceil($hundredths) : floor($hundredths)) / 100;
	return $cut == 0 ? 0.0 : $cut;
}

// A number as the lists show it: cut to two decimals, no trailing zeros.
function ovNumber($number)
{
	$text = number_format(ovCut($number), 2, '.', '');
	return rtrim(rtrim($text, '0'), '.');
}

// How a result counts a question (an entry of its qmarks), by one rule in every list: "right" when
// it earned its maximum, else "none" when the candidate gave it no answer (as the exam program's
// list of unanswered questions counts it; the test's page sends that with each mark), else
// "wrong".
function ovOutcome($mark)
{
	if ($mark['max'] > 0 && $mark['mark'] >= $mark['max'])
		return 'right';
	return ($mark['answered'] ?? true) ? 'wrong' : 'none';
}

// The colour of a percentage by the colour breaks (a text of two numbers): below the first the
// refusals' colour, below the second the warnings', else the colour of success.
function ovBandColour($percent, $breaks, $colours)
{
	preg_match_all('/\d+(?:\.\d+)?/', $breaks, $found);
	$limits = array_map('floatval', $found[0]) + array(40.0, 70.0);
	$chosen = ovColours($colours);
	return $percent < $limits[0] ? $chosen[2] : ($percent < $limits[1] ? $chosen[3] : $chosen[4]);
}

// The percentage of part in whole, cut to hundredths; 0 for no whole.
function ovPercent($part, $whole)
{
	return $whole > 0 ? ovCut(100 * $part / $whole) : 0;
}

// A link back to the administrator's page.
function ovBackLink($text)
{
	return '<p class="ovButtons"><a href="ovadmin.php">' . ovHtml($text) . '</a></p>';
}

// A result as the lists show it: user name, first name, family name, test, date, start,
// finish (none while incomplete), score, percentage.
function ovListFields($result)
{
	return array($result['name'], $result['firstname'], $result['familyname'], $result['tname'],
		date('Y-m-d', $result['started']), date('H:i:s', $result['started']),
		$result['status'] === 'finished' ? date('H:i:s', $result['saved']) : '', $result['score'], $result['percent']);
}

// The test's question file in the results folder (resultsspec.ovdata, kept as a data file): its
// rows by their first word, each the list of its values (every value is followed by a TAB, so the
// last field is dropped); null when missing.
function ovQuestionRows()
{
	$rows = ovReadRows(ovResultsFolder() . '/resultsspec.ovdata.php');
	if ($rows === null)
		return null;
	$byWord = array();
	foreach ($rows as $row)
		$byWord[array_shift($row)] = array_slice($row, 0, max(0, count($row) - 1));
	return $byWord;
}

// The question pages of the test by page number, as the question file describes them: each its
// label and its answer elements' types and labels (a "1" of qmarker begins a page's elements).
// Labels are markup there and become plain text here. Empty when the file is missing.
function ovQuestions()
{
	$rows = ovQuestionRows() ?? array();
	$labels = $rows['qresultstext'] ?? array();
	$types = $rows['qelementtypes'] ?? array();
	$elementLabels = $rows['elementresultstext'] ?? array();
	$questions = array();
	$element = 0;
	foreach ($rows['qmarker'] ?? array() as $marker) {
		if ($marker === '1')
			$questions[] = array('label' => html_entity_decode($labels[count($questions)] ?? '', ENT_QUOTES | ENT_HTML5, 'UTF-8'),
				'elements' => array());
		if ($questions && $element < count($types))
			$questions[count($questions) - 1]['elements'][] = array('type' => $types[$element],
				'label' => html_entity_decode($elementLabels[$element] ?? '', ENT_QUOTES | ENT_HTML5, 'UTF-8'));
		$element++;
	}
	return $questions;
}

// A question's label: its own from the question file, else its number.
function ovQuestionLabel($questions, $page)
{
	$label = $questions[$page]['label'] ?? '';
	return $label === '' ? (string) ($page + 1) : $label;
}
