/* Hundredths as the exam program writes them (7550 "75.50", -5 "-0.05"); a sum's percentage in
   hundredths of a percent: (total - base) x 10000 / (maximum - base), cut toward zero, where the
   base is the lowest mark when the test counts from it and 0 otherwise; 0 when the maximum is
   the base. */
function ovHundredthsText(count) {
	var magnitude = Math.abs(count), cents = magnitude % 100;
	return (count < 0 ? '-' : '') + Math.floor(magnitude / 100) + (cents < 10 ? '.0' : '.') + cents;
}

function ovPercentage(sum, minimumBase) {
	var base = minimumBase ? sum.min : 0;
	return sum.max == base ? 0 : Math.trunc((sum.score - base) * 10000 / (sum.max - base));
}

function ovPercentText(sum, minimumBase) {
	return (sum.max == (minimumBase ? sum.min : 0) ? '0' : ovHundredthsText(ovPercentage(sum, minimumBase))) + ' %';
}
