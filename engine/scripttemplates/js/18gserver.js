/* A site file hands its final results to the sender of 17bServer and tells the page holding the
   test, which leads on, that they have gone (ovResultsSent, when the site defines it). */
function ovHandResults() {
	var sent = typeof ovSendResults == 'function' ? ovSendResults(ovResultsG) : null;
	try {
		if (typeof parent.ovResultsSent == 'function')
			parent.ovResultsSent(sent);
	} catch (denied) {
	}
}
