	/* The unfinished-questions menu: the position shown, "-", then every question left without
	   an answer; empty before the test starts and off after it ends. */
	var menu = document.getElementById('unfinished');
	if (menu) {
		while (menu.options.length > 0)
			menu.remove(0);
		if (examStatus != 0) {
			menu.add(new Option(String(questionPos + 1), ''));
			menu.add(new Option('-', ''));
			for (var p = 0; p < unfinishedQsG.length; p++)
				if (unfinishedQsG[p] == 1)
					menu.add(new Option(String(p + 1), String(p + 1)));
		}
		menu.selectedIndex = menu.options.length > 0 ? 0 : -1;
		menu.disabled = examStatus != 1;
	}
