// Firefox for the tests, headless, driven over WebDriver BiDi by puppeteer-core: one command a
// line on standard input, as JSON ({"id", "cmd", ...}), one answer a line on standard output
// ({"id", "ok", "value"} or {"id", "ok": false, "error"}). The first line out says that the
// browser runs ({"ready": true}) or why it does not. The end of the input ends the browser.
//   node firefoxbridge.mjs <puppeteer-core's module> <firefox>
// Commands: viewport(width, height), load(url), wait(frames, condition), evaluate(frames, script),
// frame(frames), click(frames, selector), type(frames, selector, text), keys(text) (wherever the
// focus is, "\t" the Tab key), move(x, y) (the mouse, to a point of the page area), press() (the
// left button where the mouse is), alert(), accept(),
// errors(), screenshot(), reset(). frames is the path of frame names from the top page; a
// condition is a script expression, a script the body of a function.
import * as readline from 'node:readline';

const [modulePath, firefox] = process.argv.slice(2);
const waitMs = 60000;
const pollMs = 20;

const send = (message) => process.stdout.write(JSON.stringify(message) + '\n');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let browser, page;
// The browsing context of the pages of the current test: a new one for each, so that no cookies or
// storage of an earlier test's pages reach it.
let context = null;
let errors = [];
let dialog = null;
let dialogOpened = null;

function watch(newPage) {
	page = newPage;
	page.on('console', (message) => {
		if (message.type() == 'error')
			errors.push(message.text());
	});
	page.on('pageerror', (error) => errors.push(String(error.message || error)));
	// Chromium reports a missing file as a console error; Firefox only in its network log.
	page.on('response', (response) => {
		if (response.status() >= 400 && !response.url().endsWith('/favicon.ico'))
			errors.push(response.url() + ' - ' + response.status());
	});
	page.on('dialog', (opened) => {
		dialog = opened;
		if (dialogOpened)
			dialogOpened();
	});
}

// The frame at the path of names, from the top page.
async function frameAt(names) {
	let frame = page.mainFrame();
	for (const name of names || []) {
		const quoted = JSON.stringify(name);
		const element = await frame.$(`frame[name=${quoted}], iframe[name=${quoted}], frame[id=${quoted}], iframe[id=${quoted}]`);
		const child = element && (await element.contentFrame());
		if (!child)
			throw new Error('no such frame: ' + name);
		frame = child;
	}
	return frame;
}

async function elementAt(names, selector) {
	const element = await (await frameAt(names)).$(selector);
	if (!element)
		throw new Error('no such element: ' + selector);
	return element;
}

async function evaluate(names, script) {
	const value = await (await frameAt(names)).evaluate(`(function () { ${script} \n})()`);
	return JSON.stringify(value === undefined ? null : value);
}

// Retried while a frame is between two pages.
async function waitFor(names, condition) {
	const deadline = Date.now() + waitMs;
	while (Date.now() < deadline) {
		try {
			const check = `(function () { try { return !!(${condition}); } catch (e) { return false; } })()`;
			if (await (await frameAt(names)).evaluate(check))
				return true;
		} catch (e) {
		}
		await sleep(pollMs);
	}
	return false;
}

// The mouse's action; a dialog that it opens ends the wait for it.
async function untilDialog(action) {
	const opened = new Promise((resolve) => { dialogOpened = resolve; });
	await Promise.race([action(), opened]);
	dialogOpened = null;
	return true;
}

// A click with the mouse in the middle of the element, as a person clicks.
async function click(names, selector) {
	const element = await elementAt(names, selector);
	await element.scrollIntoView();
	const box = await element.boundingBox();
	if (!box)
		throw new Error('not visible: ' + selector);
	return untilDialog(() => page.mouse.click(box.x + box.width / 2, box.y + box.height / 2));
}

async function alertText() {
	const deadline = Date.now() + waitMs;
	while (!dialog && Date.now() < deadline)
		await sleep(pollMs);
	if (!dialog)
		throw new Error('no such alert');
	return dialog.message();
}

const commands = {
	viewport: (c) => page.setViewport({ width: c.width, height: c.height }).then(() => true),
	load: async (c) => {
		await page.goto(c.url, { waitUntil: 'load', timeout: waitMs });
		return waitFor([], "(function all(w) { return w.document.readyState === 'complete'"
			+ " && Array.from({length: w.frames.length}, (_, i) => w.frames[i]).every(all); })(window)");
	},
	wait: (c) => waitFor(c.frames, c.condition),
	evaluate: (c) => evaluate(c.frames, c.script),
	frame: (c) => frameAt(c.frames).then(() => true),
	click: (c) => click(c.frames, c.selector),
	type: async (c) => {
		await (await elementAt(c.frames, c.selector)).focus();
		await page.keyboard.type(c.text);
		return true;
	},
	keys: async (c) => {
		for (const key of c.text)
			await (key === '\t' ? page.keyboard.press('Tab') : page.keyboard.type(key));
		return true;
	},
	move: (c) => page.mouse.move(c.x, c.y).then(() => true),
	press: () => untilDialog(() => page.mouse.down().then(() => page.mouse.up())),
	alert: () => alertText(),
	accept: async () => {
		if (!dialog)
			throw new Error('no such alert');
		const open = dialog;
		dialog = null;
		await open.accept();
		return true;
	},
	errors: () => {
		const said = errors;
		errors = [];
		return said;
	},
	screenshot: () => page.screenshot({ encoding: 'base64' }),
	// What an earlier test left: its pages, a dialog, errors, and the cookies and storage its pages
	// kept (cookies go with the host, whatever the port of each test's server). Its context goes
	// with all of them; the first window, blank, keeps the browser open.
	reset: async () => {
		if (dialog)
			await dialog.dismiss().catch(() => {});
		dialog = null;
		if (context)
			await context.close().catch(() => {});
		context = await browser.createBrowserContext();
		watch(await context.newPage());
		errors = [];
		return true;
	},
};

async function start() {
	const puppeteer = (await import(modulePath)).default;
	// Everything but loopback goes to a port where nothing listens.
	const offline = {
		'network.proxy.type': 1,
		'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': 9,
		'network.proxy.ssl': '127.0.0.1', 'network.proxy.ssl_port': 9,
		'network.proxy.no_proxies_on': '127.0.0.1, localhost',
		'network.proxy.allow_hijacking_localhost': false,
		'network.dns.disableIPv6': true,
		'browser.safebrowsing.malware.enabled': false,
		'browser.safebrowsing.phishing.enabled': false,
		'network.connectivity-service.enabled': false,
		'media.autoplay.default': 0,
	};
	browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true,
		extraPrefsFirefox: offline, protocolTimeout: 90000 });
	watch((await browser.pages())[0] || (await browser.newPage()));
}

try {
	await start();
	send({ ready: true });
} catch (error) {
	send({ ready: false, error: String(error.message || error) });
	process.exit(1);
}

const input = readline.createInterface({ input: process.stdin });
let queue = Promise.resolve();
input.on('line', (line) => {
	const command = JSON.parse(line);
	queue = queue.then(async () => {
		try {
			const run = commands[command.cmd];
			if (!run)
				throw new Error('unknown command: ' + command.cmd);
			send({ id: command.id, ok: true, value: await run(command) });
		} catch (error) {
			send({ id: command.id, ok: false, error: String(error.message || error) });
		}
	});
});
input.on('close', () => queue.then(() => browser.close()).finally(() => process.exit(0)));
