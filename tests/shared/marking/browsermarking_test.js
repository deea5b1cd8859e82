// The shared marking cases (fixtures/*.txt) and the cases of a page marked on screen
// (fixtures/feedbackcases.tsv) run through the web test's marking: the control page's marking
// blocks, loaded from the script template sources. Each object's stored tags become its entries
// in the page's lists, as the engine writes them; the records, sums and feedback steps must be
// the ones the marking library gives.
//
//   node browsermarking_test.js <script template js folder> <fixtures folder>
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [blocksFolder, fixturesFolder] = process.argv.slice(2);
const markingBlocks = ['22a', '10c', '16a'];

// The blocks in a fresh context of their own, with the page's lists as its globals.
function markingContext() {
    const context = vm.createContext({});
    for (const block of markingBlocks)
        vm.runInContext(fs.readFileSync(path.join(blocksFolder, block + '.js'), 'latin1'), context, { filename: block + '.js' });
    return context;
}

// --- The fixture texts ---

// Columns separated by one TAB, "" for an empty column; comments and empty lines skipped.
function rowsOf(text) {
    const rows = [];
    text.split('\n').forEach((line, index) => {
        line = line.replace(/\r$/, '');
        if (line !== '' && !line.startsWith('#'))
            rows.push({ line: index + 1, columns: line.split('\t').map(c => (c === '""' ? '' : c)) });
    });
    return rows;
}

function hundredthsColumn(text, line) {
    assert.match(text, /^-?[0-9]+$/, `line ${line}: "${text}" is no whole number`);
    return Number(text);
}

function readAnswerCases(file) {
    const cases = [];
    for (const { line, columns } of rowsOf(fs.readFileSync(file, 'latin1'))) {
        const [first] = columns;
        if (first === 'case') {
            cases.push({ name: `${columns[1]} (${path.basename(file)} line ${line})`, pageTags: '', objects: [] });
            continue;
        }
        const page = cases[cases.length - 1];
        assert.ok(page, `line ${line}: no case`);
        if (first === 'page')
            page.pageTags = columns[1];
        else if (first === 'sums')
            page.sums = { total: hundredthsColumn(columns[1], line), max: hundredthsColumn(columns[2], line),
                          min: hundredthsColumn(columns[3], line) };
        else if (columns.length === 4 && columns[3] === 'none')
            page.objects.push({ kind: first, tags: columns[1], answer: columns[2], record: null });
        else {
            assert.strictEqual(columns.length, 7, `line ${line}: an object needs its record or "none"`);
            page.objects.push({ kind: first, tags: columns[1], answer: columns[2],
                                record: { total: hundredthsColumn(columns[3], line), max: hundredthsColumn(columns[4], line),
                                          min: hundredthsColumn(columns[5], line), row: columns[6] } });
        }
    }
    cases.forEach(page => assert.ok(page.sums, `${page.name}: no sums line`));
    return cases;
}

// --- The stored tags, read as the engine reads them ---

function getTag(text, tag) {
    const open = text.indexOf('<' + tag + '>');
    const close = text.indexOf('</' + tag + '>');
    return open < 0 || close < open + tag.length + 2 ? '' : text.substring(open + tag.length + 2, close);
}

function cutTag(holder, tag) {
    const value = getTag(holder.text, tag);
    const open = holder.text.indexOf('<' + tag + '>');
    const close = holder.text.indexOf('</' + tag + '>');
    if (open >= 0 && close >= open)
        holder.text = holder.text.substring(0, open).trim() + holder.text.substring(close + tag.length + 3).trim();
    return value;
}

function tagInt(text, tag, fallback) {
    const value = getTag(text, tag);
    return /^ *[+-]?[0-9]+$/.test(value) ? Number(value) : fallback;
}

function answerSlots(list, textTag, markTag) {
    const slots = { texts: [], marks: [] };
    for (let k = 0; k < 200; k++) {
        slots.texts.push(getTag(list, textTag + k));
        slots.marks.push(getTag(list, markTag + k));
    }
    return slots;
}

function usedSlotCount(slots) {
    let count = 200;
    while (count > 0 && slots.texts[count - 1] === '' && slots.marks[count - 1] === '')
        count--;
    return count;
}

function olderFieldAnswers(tags) {
    const mark = getTag(tags, 'FieldMarkIfCorrect');
    const older = n => (getTag(tags, 'FieldAnswer' + n) === '-empty45646-' ? '' : getTag(tags, 'FieldAnswer' + n));
    let list = '';
    if (tagInt(tags, 'useRange', 0) === 1)
        return `<fa0>${older(1)}-${older(2)}</fa0><ft0>${mark}</ft0>`;
    for (let n = 1; n <= 20; n++)
        if (older(n) !== '')
            list += `<fa${n - 1}>${older(n)}</fa${n - 1}><ft${n - 1}>${mark}</ft${n - 1}>`;
    return list;
}

function fieldEditType(tags) {
    const stored = tagInt(tags, 'FieldEditType', -1);
    if (stored >= 0)
        return stored;
    const older = tagInt(tags, 'editRestriction', 0);
    return older <= 0 ? 0 : older + 1;
}

function strippedText(text) {
    return text.replace(/"/g, '').replace(/ {2,}/g, ' ').replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, '');
}

// A mark as the script arrays carry it: a plain decimal as a script number, anything else as
// the text the marking reads the same way.
function scriptMark(text) {
    return /^-?(0|[1-9][0-9]*)(\.[0-9]+)?$/.test(text) ? Number(text) : text;
}
function listMark(text) {
    const kept = text.replace(/[^-.0-9]/g, '');
    return kept === '' ? 0 : scriptMark(kept);
}

// The target entries of a drag item in stored order: its slot and the fields after its name.
function targetEntries(tags) {
    return getTag(tags, 'targets').split(';').map(entry => entry.trim()).filter(entry => entry.length > 3).map(entry => {
        const fields = entry.split(',');
        return { slot: Number(fields[0]), name: fields[1], place: fields.slice(2).join(',') };
    });
}

// The element's type code and its entries in the page's lists, and the candidate's answer as the
// web page keeps it; rows name a drag item's target by its place in the lists.
const elementOf = {
    field(object) {
        const tags = object.tags;
        let list = getTag(tags, 'fAnswers');
        if (list === '')
            list = olderFieldAnswers(tags);
        const slots = answerSlots(list, 'fa', 'ft');
        const used = usedSlotCount(slots);
        const emptyMark = tag => (getTag(tags, tag) === '' ? undefined : scriptMark(getTag(tags, tag)));
        return { type: fieldEditType(tags) + 3, names: 0, answer: object.answer,
                 accepted: slots.texts.slice(0, used).map(text => text.replace(/\r\n/g, ' ')),
                 marks: [emptyMark('FieldMarkIfIncorrect'), emptyMark('FieldMarkIfNotSelected')]
                     .concat(slots.marks.slice(0, used).map(listMark)) };
    },
    button(object) {
        const tags = object.tags;
        const trueFalse = tagInt(tags, 'buttonType', 0) !== 0;
        const markTags = trueFalse ? ['buttonMarkIfTrueSelected', 'buttonMarkIfFalseSelected', 'buttonMarkIfNoTFSelection']
                                   : ['buttonMarkIfSelected', 'buttonMarkIfNotSelected'];
        return { type: trueFalse ? 2 : 1, accepted: [], names: 0, answer: Number(object.answer),
                 marks: markTags.map(tag => scriptMark(getTag(tags, tag))) };
    },
    menu(object) {
        const slots = answerSlots(getTag(object.tags, 'mItems'), 'mi', 'mt');
        const used = usedSlotCount(slots);
        return { type: 12, accepted: [], answer: Number(object.answer) + 1,
                 names: [''].concat(slots.texts.slice(0, used).map(strippedText)),
                 marks: [listMark(getTag(object.tags, 'MenuMarkIfNotSelected'))].concat(slots.marks.slice(0, used).map(listMark)) };
    },
    drag(object) {
        const tags = object.tags;
        const entries = targetEntries(tags);
        const placeOf = slot => entries.findIndex(entry => entry.slot === slot);
        const record = object.record && { ...object.record, row: String(placeOf(Number(object.record.row) - 1) + 1) };
        return { type: getTag(tags, 'dragFilePathAbs') === '0' ? 8 : 10, names: entries.map(entry => entry.name),
                 accepted: [getTag(tags, 'DragLeft'), getTag(tags, 'DragTop')].concat(entries.map(entry => entry.place)),
                 marks: [scriptMark(getTag(tags, 'DragMarkIfNotSelected'))], answer: placeOf(Number(object.answer)), record };
    },
};

// One question page (page 0) of the case in the context's lists; its elements.
function putPage(context, page) {
    const places = {};
    const elements = page.objects.map(object => {
        const element = elementOf[object.kind](object);
        const id = getTag(object.tags, 'id');
        places[object.kind] = places[object.kind] || 0;
        return { id, key: id + places[object.kind]++, expected: element.record === undefined ? object.record : element.record, ...element };
    });
    context.qElementsListG = [elements.map(e => e.key)];
    context.qTypesListG = [elements.map(e => e.type)];
    context.qMarksListG = [elements.map(e => e.marks)];
    context.correctAnswersG = [elements.map(e => e.accepted)];
    context.qElementTargetNamesG = [elements.map(e => e.names)];
    context.userQAnswersG = [elements.map(e => e.answer)];
    context.qMaxSelectionsG = [tagInt(page.pageTags, 'numSelections', undefined)];
    context.questionNumberListG = [0];
    return elements;
}

function recordOf(record) {
    return record && { total: record.total, max: record.max, min: record.min, row: record.row };
}

test('every shared marking case marks in the browser as written', () => {
    const files = fs.readdirSync(fixturesFolder).filter(name => name.endsWith('.txt')).sort();
    assert.ok(files.length > 0, 'no fixture files');
    const context = markingContext();
    for (const page of files.flatMap(name => readAnswerCases(path.join(fixturesFolder, name)))) {
        const elements = putPage(context, page);
        // The final marking of the test, which takes numSelections as it stands.
        vm.runInContext('calcResult()', context);
        const marks = context.ovQuestionMarksG[0];
        elements.forEach((element, i) => {
            assert.deepStrictEqual(recordOf(marks.elements[i]), element.expected, `${page.name}: ${element.key}`);
            if (element.expected)
                assert.deepStrictEqual(recordOf(marks.records[element.id]), element.expected, `${page.name}: ${element.id} by its id`);
        });
        assert.deepStrictEqual({ total: marks.score, max: marks.max, min: marks.min }, page.sums, `${page.name}: the sums`);
    }
});

// Marks reach the script as numbers, which must read as the stored decimal texts read: never
// through floating point, a third decimal cut, beyond 32 bits nothing, as hundredthsOf does.
test('marks and typed numbers read as exact decimals', () => {
    const context = markingContext();
    const hundredths = [
        [0.29, 29], [1.239, 123], [-0.5, -50], [-9999, -999900], [21474836.47, 2147483647], [21474836.48, 0],
        [1e-7, 0], [1e21, 0], ['abc1.5', 150], ['1.2.3', 0], ['1-2', 1200], ['a-1', -100], ['', 0], [undefined, 0],
    ];
    for (const [mark, expected] of hundredths)
        assert.strictEqual(context.ovHundredths(mark), expected, `hundredths of ${mark}`);
    const none = context.ovNoDecimal;
    const decimals = [
        ['3.14', 3140000000000n], ['0.1', 100000000000n], ['-0.30', -300000000000n], ['007', 7000000000000n],
        ['1.2.3', 1230000000000n], ['', none], ['1234567890123456789', none], ['abc', 0n],
    ];
    for (const [text, expected] of decimals)
        assert.strictEqual(context.ovDecimal12(text), expected, `units of ${text}`);
});

// --- The cases of a page marked on screen ---

function recordsOf(results) {
    const records = Object.create(null);
    for (const match of results.matchAll(/<([^<>\/]*)><max>(-?[0-9]+)<\/max><min>(-?[0-9]+)<\/min><total>(-?[0-9]+)<\/total><rowMatched>([^<]*)<\/rowMatched><\/\1>/g))
        if (!(match[1] in records))
            records[match[1]] = { max: Number(match[2]), min: Number(match[3]), total: Number(match[4]), row: match[5] };
    return records;
}

// A rule's act or crit as the engine writes it into the list: as it stands, between commas.
function scriptNumber(text) {
    return text === '' ? undefined : (/^-?[0-9]+(\.[0-9]+)?$/.test(text) ? Number(text) : text);
}

// The page's rules as the engine lists them: each box named by its slot, a rule whose box the
// page lacks left out.
function listedRules(rulesText, boxes) {
    const holder = { text: rulesText }, rules = [];
    for (let n = 0; n < 40; n++) {
        const rule = cutTag(holder, 'ovrule');
        if (rule === '')
            break;
        const fb = getTag(rule, 'fb');
        const box = fb === '' ? -1 : boxes.findIndex(b => b.id === fb || b.name === fb);
        if (box >= 0)
            rules.push([box, getTag(rule, 'ob'), scriptNumber(getTag(rule, 'act')), scriptNumber(getTag(rule, 'crit')),
                        getTag(rule, 'txt'), getTag(rule, 'slt')]);
    }
    return rules;
}

test('every case of a page marked on screen evaluates in the browser as written', () => {
    const context = markingContext();
    let page = null, checked = 0;
    for (const { line, columns } of rowsOf(fs.readFileSync(path.join(fixturesFolder, 'feedbackcases.tsv'), 'latin1'))) {
        const what = `line ${line}`;
        const [kind] = columns;
        if (kind === 'bounds') {
            const pairs = columns[3] === '' ? [] : columns[3].split(' ').map(pair => pair.split('/').map(Number));
            const sums = { max: 0, min: 0 };
            context.ovAddSelectionBounds(sums, pairs, context.ovPageSelectionLimit(Number(columns[2])));
            assert.deepStrictEqual(sums, { max: Number(columns[4]), min: Number(columns[5]) }, `${what}: ${columns[1]}`);
        } else if (kind === 'page') {
            page = { score: Number(columns[2]), max: Number(columns[3]), min: Number(columns[4]), records: recordsOf(columns[5]),
                     boxes: [] };
            continue;
        } else if (kind === 'boxes') {
            page.boxes = columns.slice(1).map(box => ({ id: box.split('|')[0], name: box.split('|').slice(1).join('|') }));
            continue;
        } else if (kind === 'criterion') {
            const rule = ['', columns[1], 0, scriptNumber(columns[2]), columns[3], columns[4]];
            assert.strictEqual(context.ovCriterionHolds(rule, page), columns[5] === 'holds', `${what}: ${columns.join(' ')}`);
        } else if (kind === 'rules') {
            const steps = context.ovFeedbackSteps(listedRules(columns[1], page.boxes), page)
                .map(([box, show]) => (show ? '+' : '-') + box).join(' ');
            assert.strictEqual(steps, columns[2], `${what}: the steps`);
        } else {
            assert.fail(`${what}: unknown line "${kind}"`);
        }
        checked++;
    }
    assert.ok(checked > 0, 'no cases');
});
