/* Helpers shared by the other parts. */

/* The test's clock. Every part reads the time through ovNow and schedules its ticks through
   ovAfter, so ovAdvance can move the clock on and run, in time order, every tick that falls due
   on the way (a minute of a time limit passes without a minute's wait). */
var ovTimersG = [];
var ovTimeShiftG = 0;
var ovTimerCountG = 0;
function ovNow() {
	return new Date().getTime() + ovTimeShiftG;
}
function ovAfter(ms, action) {
	var timer = { due: ovNow() + ms, action: action, id: ++ovTimerCountG };
	timer.handle = setTimeout(function () { ovFire(timer.id); }, ms);
	ovTimersG.push(timer);
	return timer.id;
}
function ovCancel(id) {
	for (var i = 0; i < ovTimersG.length; i++)
		if (ovTimersG[i].id == id) {
			clearTimeout(ovTimersG[i].handle);
			ovTimersG.splice(i, 1);
			return;
		}
}
function ovFire(id) {
	for (var i = 0; i < ovTimersG.length; i++)
		if (ovTimersG[i].id == id) {
			var timer = ovTimersG[i];
			ovCancel(id);
			timer.action();
			return;
		}
}
function ovAdvance(ms) {
	var target = ovNow() + ms;
	for (;;) {
		var next = null;
		for (var i = 0; i < ovTimersG.length; i++)
			if (ovTimersG[i].due <= target && (next == null || ovTimersG[i].due < next.due))
				next = ovTimersG[i];
		if (next == null)
			break;
		ovTimeShiftG = next.due - new Date().getTime();
		ovFire(next.id);
	}
	ovTimeShiftG = target - new Date().getTime();
}

/* A page of the test into a frame of the frame page: the frame page writes it there when it can
   (a test that also runs from disk), else the frame loads the file. */
function ovShowPage(frame, file) {
	if (typeof parent.ovShowFrame == 'function')
		parent.ovShowFrame(frame, file);
	else
		parent[frame].location.replace(file);
}

/* The page shown in the question frame, once it has loaded; null before. */
function shownPage() {
	if (!questionLoadedG || !parent.question)
		return null;
	return parent.question.document;
}
/* The cover over a question page keeps the pointer off its answers and its inert body the focus
   and the keys. A page is written inert, so nothing typed while it loads can be wiped when its
   kept answers are put back; it takes input once uncovered here, and none from when it is left
   (leavePage). A pre-test page has no cover: its inert body alone keeps the input off. */
function coverPage(page, covered) {
	setVisible(page, 'cover', covered);
	if (page && page.body)
		page.body.inert = covered;
}
function setVisible(page, id, visible) {
	var div = page ? page.getElementById(id) : null;
	if (div)
		div.style.visibility = visible ? 'visible' : 'hidden';
}
function isVisible(page, id) {
	var div = page.getElementById(id);
	return div != null && div.style.visibility == 'visible';
}
/* How many positions the slider and the moves go through: the pre-test pages before the test
   starts, else the questions presented. */
function positionCount() {
	return examStatus == 0 ? pLength : questionNumberListG.length;
}
/* The buttons of the bar that act only during the test (finish, reset, mark, cheat): their
   fourth picture covers them while they are off. */
function enableBarButtons(on) {
	for (var i = 0; i < aButtonsG.length; i++)
		setVisible(document, aButtonsG[i] + 'div3', !on);
}

/* An answer as the candidate saw it: a menu's item (its list holds an entry per slot, 22a), a
   button's choice, a field's text, and for a drag item left where it was the words that
   savedata sets (17a). */
var dragNotMovedTextG = '';
function answerText(type, answer, targets) {
	if (type == 12) {
		var slots = ovMenuSlots(targets);
		return answer > 0 && answer <= slots.length ? String(targets[slots[answer - 1] + 1]) : '';
	}
	if (type == 1)
		return answer == 1 ? 'x' : '';
	if (type == 2)
		return answer == 1 ? 'T' : (answer == 2 ? 'F' : '');
	if (type >= 8 && type <= 11)
		return answer >= 0 && targets && targets[answer] !== undefined ? String(targets[answer]) : dragNotMovedTextG;
	return String(answer);
}
