/* The author's classification of a result: code of the test's own (3b) that may set
   classification from the score and the maximum in marks and the percentage; "" without it. */
function ovClassify(score, maximum, percentage) {
	var classification = '';
