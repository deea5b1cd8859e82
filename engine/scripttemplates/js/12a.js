/* The order in which the select buttons of a question were chosen (selectinsG, by question
   page). A question with a limit (qMaxSelectionsG) keeps at most that many chosen: a further
   choice takes back the oldest, as the exam program does. */
function chosenOrder() {
	if (!selectinsG[questionNumG])
		selectinsG[questionNumG] = [];
	return selectinsG[questionNumG];
}

function checkSelections(key) {
	if (examStatus != 1)
		return;
	var order = chosenOrder();
	removeFrom(order, key);
	order.push(key);
	var limit = parseInt(qMaxSelectionsG[questionNumG], 10);
	var page = shownPage();
	while (limit > 0 && order.length > limit) {
		var oldest = order.shift();
		setVisible(page, oldest + '2div', false);
		setVisible(page, oldest + 'tick', false);
		setVisible(page, oldest + 'cross', false);
	}
}

function removeSelection(key) {
	if (examStatus == 1)
		removeFrom(chosenOrder(), key);
}

function removeFrom(list, key) {
	for (var i = list.length - 1; i >= 0; i--)
		if (list[i] == key)
			list.splice(i, 1);
}
