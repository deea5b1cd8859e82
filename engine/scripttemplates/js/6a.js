/* The pointer's horizontal place in the question page's pixels, which the true/false buttons
   compare with their left edge. It is taken from the page's own mouse events before any element
   sees them. */
var mseXG = 0;

function trackPointer(page) {
	var take = function (e) { mseXG = e.pageX; };
	page.addEventListener('mousemove', take, true);
	page.addEventListener('mousedown', take, true);
}
