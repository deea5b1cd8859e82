/* Shows or hides the subtitle texts of the page shown, with their boxes, as subStatus says. */
function subSwitch() {
	var page = shownPage();
	if (page == null)
		return;
	var ids = (examStatus == 0 ? pSubtitlesG[questionPos] : qSubtitlesG[questionNumG]) || [];
	for (var i = 0; i < ids.length; i++) {
		setVisible(page, ids[i], subStatus == 'visible');
		setVisible(page, ids[i] + 'bg', subStatus == 'visible');
		setVisible(page, ids[i] + 'ln', subStatus == 'visible');
	}
}
