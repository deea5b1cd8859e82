/* The results handed to whatever sends them on (a results server, a learning management system),
   once they are final: ovSendResults, when a sender defines it, receives ovResultsG (status,
   attempt, score, max and min in hundredths, percentage in hundredths of a percent, the author's
   classification, the chosen display rules' texts as "<r>" text "</r>", and the page). */
function ovHandResults() {
	if (typeof ovSendResults == 'function')
		ovSendResults(ovResultsG);
}
