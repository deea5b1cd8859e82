/* Numbers as the exam program reads them: marks in hundredths (whole numbers, never floating
   point, so 0.1 + 0.2 adds up as it does there) and typed numbers in units of 10^-12 (BigInt).
   A mark arrives as a script number or a text; a number is read by its shortest decimal form. */
var ovExclusionMark = -999900;
var ovNoDecimal = BigInt('-9223372036854775807');
var ovIntLow = -2147483648, ovIntHigh = 2147483647;

function ovMarkText(value) {
	if (typeof value == 'number') {
		if (!isFinite(value) || Math.abs(value) >= 1e21)
			return '';
		/* Below a hundredth the mark is 0 anyway; this keeps the exponent form out. */
		if (Math.abs(value) < 0.01)
			return '0';
	}
	return value == null ? '' : String(value);
}

/* The whole number a text of digits with an optional minus in front stands for, when it fits
   in 32 bits; 0 otherwise. */
function ovInt32Text(text) {
	if (!/^-?[0-9]+$/.test(text))
		return 0;
	var value = Number(text);
	return value < ovIntLow || value > ovIntHigh ? 0 : value;
}

/* Digits and "." kept, a "-" before any kept character makes it negative, two decimals cut. */
function ovHundredths(value) {
	var text = ovMarkText(value), kept = '';
	for (var i = 0; i < text.length; i++) {
		var c = text.charAt(i);
		if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && kept == ''))
			kept += c;
	}
	return ovInt32Text(ovScaledDigits(kept, 2)) || 0;
}

/* Kept characters as a count of 10^-decimals: the first point removed, the decimals after it
   cut or filled with zeros. */
function ovScaledDigits(kept, decimals) {
	var point = kept.indexOf('.');
	if (point < 0) {
		point = kept.length;
		kept += '.';
	}
	while (kept.length < point + 1 + decimals)
		kept += '0';
	return kept.substring(0, point) + kept.substring(point + 1, point + 1 + decimals);
}

function ovClampInt32(value) {
	return Math.min(ovIntHigh, Math.max(ovIntLow, value));
}

function ovWithoutLeadingZeros(text) {
	var count = 0;
	while (count < 19 && count < text.length && text.charAt(count) == '0' && text.length - count > 1)
		count++;
	return text.substring(count);
}

/* A decimal number in units of 10^-12: digits, the first "." and a leading "-" kept; an empty
   text or one of 19 kept characters is no number (ovNoDecimal). */
function ovDecimal12(value) {
	var text = ovMarkText(value);
	if (text == '')
		return ovNoDecimal;
	text = ovWithoutLeadingZeros(text);
	var kept = '';
	for (var i = 0; i < text.length; i++) {
		var c = text.charAt(i);
		if ((c >= '0' && c <= '9') || (c == '-' && kept == '') || (c == '.' && kept.indexOf('.') < 0))
			kept += c;
		if (kept.length > 18)
			return ovNoDecimal;
	}
	kept = ovWithoutLeadingZeros(ovScaledDigits(kept, 12));
	if (!/^-?[0-9]+$/.test(kept))
		return ovNoDecimal;
	var number = BigInt(kept);
	return number > BigInt('9223372036854775807') || number < BigInt('-9223372036854775808') ? ovNoDecimal : number;
}

/* A number or a range "low-high" (blanks ignored; a leading "-" belongs to the first number):
   { range, low, high }, the range only when both sides are numbers. */
function ovNumberRange(text) {
	text = String(text);
	var compact = text.replace(/ /g, '');
	var separator = compact.indexOf('-', compact.charAt(0) == '-' ? 1 : 0);
	if (separator < 0)
		return { range: false, low: ovDecimal12(text), high: ovNoDecimal };
	var low = ovDecimal12(compact.substring(0, separator)), high = ovDecimal12(compact.substring(separator + 1));
	return { range: low != ovNoDecimal && high != ovNoDecimal, low: low, high: high };
}

function ovHoldsDigit(text) {
	return /[0-9]/.test(text);
}

/* Texts as the exam program compares them: without double quotes, runs of blanks made one, the
   ends trimmed of blanks and control characters. */
function ovTrimmed(text) {
	return String(text).replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, '');
}
function ovStripChars(text) {
	return ovTrimmed(String(text == null ? '' : text).replace(/"/g, '').replace(/  +/g, ' '));
}

/* A menu's lists carry one entry per item slot ("" for an item the list does not show) after
   the blank first option; the slots the list shows, in order: option k is slot ovMenuSlots[k - 1]. */
function ovMenuSlots(names) {
	var slots = [];
	for (var i = 1; names && i < names.length; i++)
		if (names[i] != null && String(names[i]) != '')
			slots.push(i - 1);
	return slots;
}

/* The feedback rules of a marked page, one entry of qfbackCriteriaG per rule: [box, ob, act,
   crit, txt, slt]. ob "0" is the whole page; any other ob the answer object of that id, and a
   rule on an object without a record (not on the page, or not marked) never holds. */
function ovRuleNumber(value) {
	if (typeof value == 'number')
		return Number.isInteger(value) ? value : -1;
	return /^ *[+-]?[0-9]+$/.test(String(value)) ? ovInt32Text(String(value).replace(/^ *\+?/, '')) : -1;
}

/* Whether a total (hundredths) is the number of txt or lies within its range, either order. */
function ovTotalInRange(total, txt) {
	txt = txt == null ? '' : String(txt);
	if (!ovHoldsDigit(txt))
		return false;
	var value = BigInt(total) * BigInt(10000000000);
	var read = ovNumberRange(txt);
	if (read.range)
		return value >= (read.low < read.high ? read.low : read.high) && value <= (read.low < read.high ? read.high : read.low);
	return read.low != ovNoDecimal && value == read.low;
}

/* Whether a piece of the row (between commas, the last one too) is listed in slt. */
function ovRowListed(row, slt) {
	var pieces = String(row).split(',');
	for (var i = 0; i < pieces.length && i < 200; i++)
		if (String(slt == null ? '' : slt).indexOf(',' + pieces[i] + ',') >= 0)
			return true;
	return false;
}

function ovCriterionHolds(rule, marks) {
	var ob = rule[1] == null ? '' : String(rule[1]), crit = ovRuleNumber(rule[3]);
	if (ob == '0') {
		if (crit == 0)
			return marks.score == marks.max;
		if (crit == 1)
			return marks.score == marks.min;
		return crit == 2 && ovTotalInRange(marks.score, rule[4]);
	}
	var record = ob == '' ? null : marks.records[ob];
	if (!record)
		return false;
	if (crit == 0)
		return record.total == record.max;
	if (crit == 1)
		return record.total == record.min;
	if (crit == 2)
		return ovTotalInRange(record.total, rule[4]);
	return crit == 3 && ovRowListed(record.row, rule[5]);
}

/* What the rules do, in order: [box, show] steps. Every rule acts first (act 1 always, 0 and 3
   when their criterion holds; 3 hides; -1 and 2 wait; any other act works as 0); when that
   showed no box, the first act-2 rule shows its box. At most 40 rules count. */
function ovFeedbackSteps(rules, marks) {
	var steps = [], shown = false, count = Math.min(rules.length, 40);
	for (var i = 0; i < count; i++) {
		var act = ovRuleNumber(rules[i][2]);
		if (act < 0 || act == 2 || (act != 1 && !ovCriterionHolds(rules[i], marks)))
			continue;
		steps.push([rules[i][0], act != 3]);
		shown = shown || act != 3;
	}
	if (shown)
		return steps;
	for (var j = 0; j < count; j++)
		if (ovRuleNumber(rules[j][2]) == 2) {
			steps.push([rules[j][0], true]);
			break;
		}
	return steps;
}

/* The boxes of the page shown: a box is its div (suffix + "div") and its frame (suffix +
   "frame"), which shows the box's own page, "q" + page + suffix + ".htm". */
function ovShowFeedbackBox(page, suffix, show) {
	var frames = page.getElementsByName(suffix + 'frame');
	if (frames.length > 0)
		frames[0].src = show ? 'q' + questionNumG + suffix + '.htm' : 'blank.htm';
	setVisible(page, suffix + 'div', show);
}

function ovHideFeedbackBoxes(page) {
	var rules = qfbackCriteriaG[questionNumG] || [];
	for (var i = 0; i < rules.length; i++)
		if (isVisible(page, rules[i][0] + 'div'))
			ovShowFeedbackBox(page, rules[i][0], false);
}

/* After Mark: the boxes hidden, the rules' steps applied; a new answer (a press or a key on an
   answer element) hides them again. */
function ovShowFeedback(page, marks) {
	ovHideFeedbackBoxes(page);
	var steps = ovFeedbackSteps(qfbackCriteriaG[questionNumG] || [], marks);
	for (var i = 0; i < steps.length; i++)
		ovShowFeedbackBox(page, steps[i][0], steps[i][1]);
	/* Added once a page: the browser keeps one listener for the same function. */
	if (steps.length > 0) {
		page.addEventListener('mousedown', ovHideOnNewAnswer, true);
		page.addEventListener('keydown', ovHideOnNewAnswer, true);
	}
}

function ovHideOnNewAnswer(event) {
	var keys = qElementsListG[questionNumG] || [];
	for (var node = event.target; node && node.getAttribute; node = node.parentNode) {
		var id = node.getAttribute('id') || node.getAttribute('name') || '';
		for (var i = 0; i < keys.length; i++)
			if (id.indexOf(keys[i]) == 0 && id.indexOf('tick') < 0 && id.indexOf('cross') < 0) {
				ovHideFeedbackBoxes(event.target.ownerDocument);
				return;
			}
	}
}
