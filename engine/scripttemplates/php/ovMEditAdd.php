<?php
// Adds a user to the list of users, unless the name is taken already.
[ovM common ovM]
$ovNotUnique = '[ovM notUniqueMsg ovM]';

ovRequireAdministrator();
ovRequireToken();
$ovUser = array();
foreach (array('un', 'pw', 'fn', 'sn') as $ovKey)
	$ovUser[] = ovRequiredField($ovKey);
$ovUser[0] = ovUserName($ovUser[0]);
if ($ovUser[0] === '')
	ovRefuse(400, OV_REFUSED, 'ovedit.php');
$ovUser[1] = ovComparable($ovUser[1]) === '' ? '' : password_hash(ovComparable($ovUser[1]), PASSWORD_BCRYPT);

$ovSaved = ovLocked(function () use ($ovUser) {
	$users = ovUsers() ?? array();
	if (ovFindUser($users, $ovUser[0]) >= 0)
		return 'taken';
	$users[] = $ovUser;
	return ovWriteUsers($users) ? 'saved' : 'failed';
});
if ($ovSaved === 'taken')
	ovRefuse(409, $ovNotUnique, 'ovedit.php');
if ($ovSaved !== 'saved')
	ovRefuse(500, OV_REFUSED, 'ovedit.php');
header('Location: ovedit.php', true, 303);
