	/* The heading: the author (an author's name holding "noauthor" is left out, one holding
	   "nocreatedate" loses the date of making, as in the exam program), the candidate, a second
	   attempt. */
	var author = String(qDetailsG[1]);
	if (author != '' && author.indexOf('noauthor') < 0)
		head += ovResultsRow('[ovM Author ovM]', author.replace(/nocreatedate/g, ''));
	if (qDetailsG[2] != '' && author.indexOf('nocreatedate') < 0)
		head += ovResultsRow('[ovM Created ovM]', ovHtml(qDetailsG[2]));
	if (userdisplaynameG != '')
		head += ovResultsRow('', ovHtml(userdisplaynameG));
	if (ovAttemptG > 1)
		head += ovResultsRow('[ovM atm ovM]', String(ovAttemptG));
