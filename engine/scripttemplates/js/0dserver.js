/* A site that knows its candidate names them in the page holding the test (ovCandidateName);
   the name stands on the results page as text. */
try {
	if (typeof parent.ovCandidateName == 'string')
		userdisplaynameG = parent.ovCandidateName;
} catch (denied) {
}
