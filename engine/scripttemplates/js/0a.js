/* The state of the test in the browser. examStatus: 0 before the test starts (the pre-test
   pages), 1 while it runs, 2 once it is finished. questionPos is the position shown (a pre-test
   page before the start, else a place in the order presented); questionNumberListG becomes the
   order presented, the numbers of the question pages, and questionNumG the page shown. */
var barPointerXG = 0;
/* A stored result shown for review (0review), else null. */
var ovReviewG = null;

/* The questions presented, by the test's third option: 0 all in page order; n above 0 that many
   drawn at random and shown in page order; n below 0 that many drawn and shown in the order
   drawn. */
function chooseQuestions() {
	var wanted = qOptionsG[2];
	var pool = questionNumberListG.slice(0);
	if (wanted == 0)
		return pool;
	var count = Math.min(Math.abs(wanted), pool.length);
	var chosen = [];
	while (chosen.length < count)
		chosen.push(pool.splice(Math.floor(Math.random() * pool.length), 1)[0]);
	if (wanted > 0)
		chosen.sort(function (a, b) { return a - b; });
	return chosen;
}
