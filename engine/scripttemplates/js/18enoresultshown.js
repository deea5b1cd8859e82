	/* No results are shown: only the thanks. The results are still rated for whoever receives
	   them. */
	if (sums)
		ovRateSums(sums, minimumBase);
	head = '';
	report = '';
	extras = ['', '', ''];
	resultsText += '<p class="ovThanks">' + ovHtml('[ovM tcompletethanks ovM]') + '</p>';
[representFailedQs]
