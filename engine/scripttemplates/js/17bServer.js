	/* A site file: the results go to the address that the page holding the test names
	   (ovResultsAddress, set by the site's script in the frame page's head), else to
	   ovsave.php beside the test, which takes the same fields. */
	ovSendResults = function (results) {
		var named = '';
		try {
			named = parent.ovResultsAddress;
		} catch (denied) {
		}
		return ovPostResults(typeof named == 'string' && named != '' ? named : 'ovsave.php', results);
	};
