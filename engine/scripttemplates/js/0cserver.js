/* The first page of a test inside a site's page: the first pre-test page, or the first question
   when there is none, as from its own folder. */
function openFirstPage() {
	if (pLength > 0)
		showPage();
	else
		startTest();
}
