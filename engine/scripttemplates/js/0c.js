/* The first page of a test taken from its own folder: the first pre-test page, or the first
   question when there is none. */
function openFirstPage() {
	if (pLength > 0)
		showPage();
	else
		startTest();
}
