/* The candidate's names from the log-on, which the server puts on the test's frame page as the
   attributes of its element "ovlogon" (so they arrive as text, never as markup). */
function ovLogOnNames() {
	var names = null;
	try {
		names = parent.document.querySelector('meta[name=ovlogon]');
	} catch (denied) {
	}
	if (!names)
		return;
	username = names.getAttribute('data-user') || '';
	firstname = names.getAttribute('data-first') || '';
	secondname = names.getAttribute('data-family') || '';
	userdisplaynameG = (firstname + ' ' + secondname).trim() || username;
}
