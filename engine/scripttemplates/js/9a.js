/* The thumb is dropped: the page nearest to it is shown, and the thumb goes to its place. */
function sliderfinish() {
	document.onmousemove = null;
	document.onmouseup = null;
	var dragged = sliderGrabG >= 0;
	sliderGrabG = -1;
	var thumb = document.getElementById('Sliderdiv');
	var last = positionCount() - 1;
	if (!thumb || !dragged || last < 1) {
		positionSlider();
		return;
	}
	var step = Math.max((qSliderMax - [ovM srtlen ovM]) / last, 2);
	var offset = parseInt(thumb.style.left, 10) - [ovM srtlen ovM];
	var position = Math.min(Math.max(Math.floor((Math.floor(step / 2) + offset) / step), 0), last);
	if (position != questionPos)
		qMove(position);
	positionSlider();
}

/* A press on the slide line moves one page towards the pointer. */
function cny39a() {
	var thumb = document.getElementById('Sliderdiv');
	if (!thumb)
		return;
	var left = parseInt(thumb.style.left, 10);
	if (barPointerXG < left)
		qMove(questionPos - 1);
	else if (barPointerXG > left + thumb.offsetWidth)
		qMove(questionPos + 1);
}
