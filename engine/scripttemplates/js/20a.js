/* A moment as the exam program shows it: "2:30 pm, Saturday 5 March, 2011". */
var ovDayNamesG = ['[ovM Su ovM]', '[ovM M ovM]', '[ovM Tu ovM]', '[ovM W ovM]', '[ovM Th ovM]', '[ovM F ovM]',
	'[ovM Sa ovM]'];
var ovMonthNamesG = ['[ovM 1 ovM]', '[ovM 2 ovM]', '[ovM 3 ovM]', '[ovM 4 ovM]', '[ovM 5 ovM]', '[ovM 6 ovM]',
	'[ovM 7 ovM]', '[ovM 8 ovM]', '[ovM 9 ovM]', '[ovM 10 ovM]', '[ovM 11 ovM]', '[ovM 12 ovM]'];
function formatDate(moment) {
	var hours = moment.getHours(), minutes = moment.getMinutes();
	return (hours % 12 == 0 ? 12 : hours % 12) + ':' + (minutes < 10 ? '0' : '') + minutes + (hours < 12 ? ' am, ' : ' pm, ')
		+ ovDayNamesG[moment.getDay()] + ' ' + moment.getDate() + ' ' + ovMonthNamesG[moment.getMonth()] + ', '
		+ moment.getFullYear();
}
