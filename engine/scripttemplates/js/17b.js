	/* A web test with server scripts: the results go to the test's own results page. */
	ovSendResults = function (results) { return ovPostResults('ovsave.php', results); };
