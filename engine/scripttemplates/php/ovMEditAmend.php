<?php
// Saves the administrator's changes to the users: each row names the user it was made for, so
// users that someone added meanwhile stay; an empty user name removes the user, an empty password
// keeps the password. Nothing is saved when two users would share a name.
[ovM common ovM]
$ovNotUnique = '[ovM notUniqueMsg ovM]';

ovRequireAdministrator();
ovRequireToken();
$ovCount = ovRequiredField('count');
if (!preg_match('/^[0-9]{1,4}$/', $ovCount) || (int) $ovCount > 5000)
	ovRefuse(400, OV_REFUSED);
$ovChanges = array();
for ($ovAt = 0; $ovAt < (int) $ovCount; ++$ovAt) {
	$ovChange = array();
	foreach (array('on', 'un', 'pw', 'fn', 'sn') as $ovKey)
		$ovChange[$ovKey] = ovRequiredField($ovKey . $ovAt);
	$ovChange['un'] = ovUserName($ovChange['un']);
	$ovChanges[] = $ovChange;
}

$ovSaved = ovLocked(function () use ($ovChanges) {
	$users = ovUsers() ?? array();
	foreach ($ovChanges as $change) {
		$at = ovFindUser($users, $change['on']);
		if ($at < 0)
			continue;
		if ($change['un'] === '') {
			$users[$at][0] = '';
			continue;
		}
		$password = $change['pw'] === '' ? $users[$at][1]
			: (ovComparable($change['pw']) === '' ? '' : password_hash(ovComparable($change['pw']), PASSWORD_BCRYPT));
		$users[$at] = array($change['un'], $password, $change['fn'], $change['sn']);
	}
	$users = array_values(array_filter($users, function ($user) { return $user[0] !== ''; }));
	$names = array_column($users, 0);
	if (count($names) !== count(array_unique($names)))
		return 'taken';
	return ovWriteUsers($users) ? 'saved' : 'failed';
});
if ($ovSaved === 'taken')
	ovRefuse(409, $ovNotUnique, 'ovedit.php');
if ($ovSaved !== 'saved')
	ovRefuse(500, OV_REFUSED, 'ovedit.php');
header('Location: ovedit.php', true, 303);
