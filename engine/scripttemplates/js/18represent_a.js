	/* A second try at the questions that did not earn their maximum, offered once, as the exam
	   program offers it: when the whole percent lies from reviewQmin up to below reviewQmax. */
	if (sums && ovAttemptG == 1 && sums.failed.length > 0) {
		var whole = Math.trunc(ovPercentage(sums.test, minimumBase) / 100);
		var numbers = sums.failed.map(function (position) { return position + 1; }).join(', ');
		if ([ovM reviewQmin ovM] <= whole && whole < [ovM reviewQmax ovM]
			&& confirm('[ovM 1179 ovM] ' + numbers + '\n\n' + '[ovM reviewQs ovM]')) {
			ovStartSecondPass(sums.failed);
			return;
		}
	}
