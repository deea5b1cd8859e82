	/* In a site's own page the results need no buttons: the site leads on. */
	ovEndResults(head, report, extras, '');
}
