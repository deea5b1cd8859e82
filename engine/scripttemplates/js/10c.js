/* Marking, by the exam program's rules. Every answer element gives a record in hundredths:
   { total, max, min, row } (row: the outcome, as the exam program writes rowMatched); a record
   whose min is the exclusion mark (-9999) is not marked. The lists of the page give each element
   its marks (qMarksListG), its accepted answers or target places (correctAnswersG) and its
   option or target names (qElementTargetNamesG). A field's and a menu's lists hold one entry per
   item slot up to the last one used; the slots after it count with a mark of 0. */

function ovListMarks(list, from) {
	var marks = [];
	for (var i = from; list && i < list.length; i++)
		marks.push(ovHundredths(list[i]));
	return marks;
}

/* Select button: marks [selected, not selected]; answer 1 when chosen. */
function ovMarkSelect(marks, answer) {
	var chosen = ovHundredths(marks[0]), notChosen = ovHundredths(marks[1]);
	return { total: answer == 1 ? chosen : notChosen, max: Math.max(chosen, notChosen),
		min: Math.min(chosen, notChosen), row: String(answer == 1 ? 1 : 0) };
}

/* True/false button: marks [true, false, no choice]; answer 1 true, 2 false, 0 none. */
function ovMarkTrueFalse(marks, answer) {
	var t = ovHundredths(marks[0]), f = ovHundredths(marks[1]), none = ovHundredths(marks[2]);
	var state = answer == 1 || answer == 2 ? Number(answer) : 0;
	return { total: state == 1 ? t : (state == 2 ? f : none), max: Math.max(t, f, none), min: Math.min(t, f, none),
		row: String(state) };
}

/* The answer as it is marked: trimmed, runs of blanks made one. */
function ovNormalisedAnswer(typed) {
	return ovTrimmed(typed == null ? '' : String(typed)).replace(/  +/g, ' ');
}

/* The count of decimals of an answer: the characters after its first point. */
function ovDecimalsOf(answer) {
	var point = answer.indexOf('.');
	return point < 0 ? 0 : answer.length - point - 1;
}

/* Whether an accepted number or range, with "DP<d><c>" in front for a set count of decimals,
   takes the answer whose value is v. */
function ovNumberMatches(accepted, answer, v) {
	var decimals = -1;
	if (accepted.indexOf('DP') == 0) {
		var count = accepted.charAt(2);
		decimals = count >= '0' && count <= '9' && count != '' ? Number(count) : -1;
		accepted = accepted.substring(4);
	}
	var read = ovNumberRange(accepted), matches;
	if (read.range)
		matches = v != ovNoDecimal && v >= (read.low < read.high ? read.low : read.high)
			&& v <= (read.low < read.high ? read.high : read.low);
	else
		matches = v != ovNoDecimal && read.low != ovNoDecimal && v == read.low;
	return matches && (decimals < 0 || ovDecimalsOf(answer) == decimals);
}

/* Answer field of edit type 0 (text), 1 (one word), 2 (decimal), 3 (whole number) or 4 (lines,
   marked by keywords): marks [if incorrect, if not answered, slot 0, slot 1, ...], accepted the
   texts of the slots. Texts compare without case unless "[CS]" leads; a keyword field adds up
   the keywords found; a number field takes the best mark of the numbers and ranges that match. */
function ovMarkField(editType, marks, accepted, typed) {
	var incorrect = ovHundredths(marks[0]), notAnswered = ovHundredths(marks[1]);
	var slotMarks = ovListMarks(marks, 2), keywords = editType == 4;
	var max = Math.max(incorrect, notAnswered), min = Math.min(incorrect, notAnswered);
	var excluded = incorrect == ovExclusionMark || notAnswered == ovExclusionMark;
	if (!keywords && slotMarks.length < 200)
		slotMarks.push(0);
	for (var k = 0; k < slotMarks.length; k++) {
		if (slotMarks[k] == ovExclusionMark)
			excluded = true;
		else if (!keywords) {
			max = Math.max(max, slotMarks[k]);
			min = Math.min(min, slotMarks[k]);
		} else if (slotMarks[k] < 0)
			min += slotMarks[k];
		else
			max += slotMarks[k];
	}
	var record = { total: 0, max: ovClampInt32(max), min: excluded ? ovExclusionMark : ovClampInt32(min), row: '' };
	var answer = ovNormalisedAnswer(typed);
	if (answer == '') {
		record.total = notAnswered;
		record.row = ',0,';
		return record;
	}
	var score = keywords ? 0 : null;
	accepted = accepted || [];
	if (editType == 2 || editType == 3) {
		var v = ovHoldsDigit(answer) ? ovDecimal12(answer) : ovNoDecimal;
		for (var n = 0; n < accepted.length; n++) {
			var number = accepted[n] == null ? '' : String(accepted[n]);
			if (number == '' || !ovNumberMatches(number, answer, v))
				continue;
			record.row = String(n + 1);
			score = score == null ? ovHundredths(marks[n + 2]) : Math.max(score, ovHundredths(marks[n + 2]));
		}
	} else {
		if (editType == 1)
			answer = answer.replace(/ /g, '');
		var lower = answer.toLowerCase();
		for (var t = 0; t < accepted.length; t++) {
			var text = ovStripChars(accepted[t]);
			if (text == '')
				continue;
			var exact = text.indexOf('[CS]') == 0;
			text = exact ? text.substring(4) : text.toLowerCase();
			if (editType == 1)
				text = text.replace(/ /g, '');
			var given = exact ? answer : lower;
			if (keywords ? given.indexOf(text) < 0 : given != text)
				continue;
			var mark = ovHundredths(marks[t + 2]);
			score = keywords ? score + mark : (score == null ? mark : Math.max(score, mark));
			record.row += ',' + (t + 1);
		}
	}
	record.total = score == null ? incorrect : ovClampInt32(score);
	return record;
}

/* Drop-down menu: marks [if nothing chosen, slot 0, slot 1, ...], names ["", slot 0, ...];
   answer the option chosen (0 the blank first option). Every slot's mark counts for max and min. */
function ovMarkMenu(marks, names, answer) {
	var notChosen = ovHundredths(marks[0]), slotMarks = ovListMarks(marks, 1);
	var max = notChosen, min = notChosen;
	if (slotMarks.length < 200)
		slotMarks.push(0);
	for (var k = 0; k < slotMarks.length; k++) {
		max = Math.max(max, slotMarks[k]);
		min = Math.min(min, slotMarks[k]);
	}
	var slots = ovMenuSlots(names), slot = answer >= 1 && answer <= slots.length ? slots[answer - 1] : -1;
	return { total: slot < 0 ? notChosen : ovHundredths(marks[slot + 1]), max: max, min: min, row: String(slot + 1) };
}

/* The targets of a drag item as its lists give them: places [left, top, "mark,left,top,width,
   height", ...], one text per target in the order of its names; a target whose width and height
   are both 0 is none. */
function ovDragTargets(places) {
	var targets = [];
	for (var i = 2; places && i < places.length; i++) {
		var fields = String(places[i]).split(',');
		var width = fields.length > 3 && /^ *-?[0-9]+$/.test(fields[3]) ? Number(fields[3]) : 100;
		var height = fields.length > 4 && /^ *-?[0-9]+$/.test(fields.slice(4).join(',')) ? Number(fields.slice(4).join(',')) : 40;
		targets.push({ mark: ovHundredths(fields[0]), real: width != 0 || height != 0 });
	}
	return targets;
}

/* Drag item: marks [if not placed]; answer the target it lies on, by its place in the item's
   lists (-1: at home). The row is that place + 1, 0 at home. */
function ovMarkDrag(marks, places, answer) {
	var notPlaced = ovHundredths(marks[0]), targets = ovDragTargets(places), max = notPlaced, min = notPlaced;
	for (var i = 0; i < targets.length; i++)
		if (targets[i].real) {
			max = Math.max(max, targets[i].mark);
			min = Math.min(min, targets[i].mark);
		}
	var placed = answer >= 0 && answer < targets.length ? Number(answer) : -1;
	return { total: placed < 0 ? notPlaced : targets[placed].mark, max: max, min: min, row: String(placed + 1) };
}

/* The record of any element by its type code. */
function ovMarkElement(type, marks, accepted, names, answer) {
	marks = marks || [];
	if (type == 1)
		return ovMarkSelect(marks, answer);
	if (type == 2)
		return ovMarkTrueFalse(marks, answer);
	if (type >= 3 && type <= 7)
		return ovMarkField(type - 3, marks, accepted, answer);
	if (type >= 8 && type <= 11)
		return ovMarkDrag(marks, accepted, answer);
	if (type == 12)
		return ovMarkMenu(marks, names, answer);
	return null;
}

/* Whether an element holds an answer that its tick or cross shows: a chosen button, option or
   target, or a field with more than blanks. */
function ovAnswered(type, answer) {
	if (type >= 3 && type <= 7)
		return ovNormalisedAnswer(answer) != '';
	if (type >= 8 && type <= 11)
		return answer >= 0;
	return answer > 0;
}

/* The highest and lowest totals the select buttons' pairs [selected, not selected] can give
   when at most limit of them are chosen (below 1: every one). */
function ovSelectionBounds(pairs, limit) {
	var base = 0, gains = [];
	for (var i = 0; i < pairs.length; i++) {
		base += pairs[i][1];
		gains.push(pairs[i][0] - pairs[i][1]);
	}
	var chosen = limit < 1 ? gains.length : Math.min(gains.length, limit);
	gains.sort(function (a, b) { return b - a; });
	var max = base, min = base;
	for (var k = 0; k < chosen; k++) {
		max += Math.max(gains[k], 0);
		min += Math.min(gains[gains.length - 1 - k], 0);
	}
	return { max: ovClampInt32(max), min: ovClampInt32(min) };
}

/* A question's limit on selections; on screen 11 or more counts every button, as no limit. */
function ovNumSelections(q) {
	var value = Number(qMaxSelectionsG[q]);
	return Number.isInteger(value) ? value : 0;
}
function ovPageSelectionLimit(numSelections) {
	return numSelections >= 11 ? 0 : numSelections;
}

/* The object's id within its element key: the key is the id followed by the element's place
   among the page's objects of its kind. */
function ovElementKind(type) {
	return type >= 3 && type <= 7 ? 'field' : (type >= 8 && type <= 11 ? 'drag' : (type == 12 ? 'menu' : 'button'));
}
function ovObjectId(key, place) {
	key = String(key);
	for (var p = place; p < 200; p++)
		if (key.length > String(p).length && key.substring(key.length - String(p).length) == String(p))
			return key.substring(0, key.length - String(p).length);
	return key;
}

/* One question's marking: its sums (score, max, min), the records by object id and by element.
   Select buttons add their totals; their max and min count through the limit on selections. */
function ovMarkQuestion(q, limit) {
	var marks = { score: 0, max: 0, min: 0, records: Object.create(null), elements: [] }, pairs = [], places = {};
	var keys = qElementsListG[q] || [];
	for (var i = 0; i < keys.length; i++) {
		var type = qTypesListG[q][i];
		var record = ovMarkElement(type, qMarksListG[q][i], correctAnswersG[q][i], qElementTargetNamesG[q][i],
			userQAnswersG[q][i]);
		var kind = ovElementKind(type);
		places[kind] = (places[kind] || 0);
		var id = ovObjectId(keys[i], places[kind]++);
		if (!record || record.min == ovExclusionMark) {
			marks.elements.push(null);
			continue;
		}
		marks.elements.push(record);
		if (!(id in marks.records))
			marks.records[id] = record;
		marks.score = ovClampInt32(marks.score + record.total);
		if (type == 1) {
			pairs.push([ovHundredths(qMarksListG[q][i][0]), ovHundredths(qMarksListG[q][i][1])]);
			continue;
		}
		marks.max = ovClampInt32(marks.max + record.max);
		marks.min = ovClampInt32(marks.min + record.min);
	}
	ovAddSelectionBounds(marks, pairs, limit);
	return marks;
}

/* The bounds of the pairs that count (neither mark the exclusion mark) added to the sums. */
function ovAddSelectionBounds(marks, pairs, limit) {
	var counted = pairs.filter(function (pair) { return pair[0] != ovExclusionMark && pair[1] != ovExclusionMark; });
	if (counted.length == 0)
		return;
	var bounds = ovSelectionBounds(counted, limit);
	marks.max = ovClampInt32(marks.max + bounds.max);
	marks.min = ovClampInt32(marks.min + bounds.min);
}

/* The tick of each marked element with an answer when its total is its highest mark and its
   marks differ, else its cross; the others show neither. */
function ovShowMarkSigns(page, q, marks) {
	var keys = qElementsListG[q] || [];
	for (var i = 0; i < keys.length; i++) {
		var record = marks.elements[i], shown = record && ovAnswered(qTypesListG[q][i], userQAnswersG[q][i]);
		var tick = shown && record.total == record.max && record.min != record.max;
		if (shown && ovElementKind(qTypesListG[q][i]) == 'drag')
			ovPlaceDragSigns(page, keys[i]);
		setVisible(page, keys[i] + 'tick', shown && tick);
		setVisible(page, keys[i] + 'cross', shown && !tick);
	}
}

/* A drag item's signs stand where the item lies now (its page writes them by its home): at its
   top, 20 pixels left of its right edge, as the exam program shows them. */
function ovPlaceDragSigns(page, key) {
	var item = page.getElementById(key + '0div');
	if (!item)
		return;
	var left = (parseInt(item.style.left, 10) || 0) + (parseInt(item.style.width, 10) || item.offsetWidth) - 20;
	var top = parseInt(item.style.top, 10) || 0;
	['tick', 'cross'].forEach(function (sign) {
		var div = page.getElementById(key + sign);
		if (div) {
			div.style.left = left + 'px';
			div.style.top = top + 'px';
		}
	});
}

function ovHideMarkSigns(page, q) {
	var keys = qElementsListG[q] || [];
	for (var i = 0; i < keys.length; i++) {
		setVisible(page, keys[i] + 'tick', false);
		setVisible(page, keys[i] + 'cross', false);
	}
}

/* The marking of the whole test, when it finishes: each question presented is marked with its
   limit on selections as it stands; the sums in hundredths, by question page and for the test. */
var ovQuestionMarksG = [];
var ovTestMarksG = { score: 0, max: 0, min: 0 };
function calcResult() {
	var test = { score: 0, max: 0, min: 0 };
	for (var p = 0; p < questionNumberListG.length; p++) {
		var q = questionNumberListG[p], marks = ovMarkQuestion(q, ovNumSelections(q));
		ovQuestionMarksG[q] = marks;
		test.score = ovClampInt32(test.score + marks.score);
		test.max = ovClampInt32(test.max + marks.max);
		test.min = ovClampInt32(test.min + marks.min);
	}
	ovTestMarksG = test;
}
