<?php
// Shows the test again with a stored result's answers: to the administrator any result, to a
// candidate only the results of their own session. The frame page gets the candidate's names
// (for a test with log-ons) and the stored result as script values; the control page opens the
// test on them, finished, so that the review changes and sends nothing (block 0review).
[ovM common ovM]
$ovId = isset($_GET['r']) && is_string($_GET['r']) ? $_GET['r'] : '';
ovSession();
$ovOwn = isset($_SESSION[OV_ID]['attempt']) && ovIsResultId($ovId)
	&& $ovId === ovResultId($_SESSION[OV_ID]['user']['name'] ?? '', $_SESSION[OV_ID]['attempt']);
if (!ovIsAdministrator() && !$ovOwn)
	ovRefuse(403, OV_SESSION_ENDED);
$ovResult = ovIsResultId($ovId) ? ovReadResult(ovResultPath($ovId)) : null;
if ($ovResult === null)
	ovRefuse(404, '[ovM resFileNotFound ovM]');
if (!$ovOwn && !ovAdministratorSees($ovResult))
	ovRefuse(403, OV_SESSION_ENDED);

$firstname = $ovResult['firstname'];
$secondname = $ovResult['familyname'];
$username = $ovResult['name'];
$ovReview = array('name' => $username, 'firstname' => $firstname, 'familyname' => $secondname,
	'status' => $ovResult['status'], 'score' => $ovResult['score'], 'maxscore' => $ovResult['maxscore'],
	'percent' => $ovResult['percent'], 'qmarks' => $ovResult['qmarks'], 'useranswers' => ovJsonDecode($ovResult['useranswers']),
	'userdetails' => ovJsonDecode($ovResult['userdetails']));
header('Content-Type: text/html; charset=' . OV_CHARSET);
header('Cache-Control: no-store');
echo "<!DOCTYPE html>\r\n<html>\r\n\t<head>\r\n\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=" . ovHtml(OV_CHARSET) . "\">\r\n"
	. "\t\t<title>" . '[ovM title ovM]' . "</title>\r\n\t\t<script>\r\n\t\t\t\t[ovM lg ovM]"
	. "\t\t\t\tvar ovReview = " . ovScriptValue($ovReview) . ";\r\n\t\t</script>\r\n[ovM frameset ovM]";
