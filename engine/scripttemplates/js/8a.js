/* Dragging the slider's thumb: the bar's mouse-down on it makes this the document's mouse-move
   handler until the button is released (sliderfinish). The thumb keeps its distance to the
   pointer where it was pressed and follows it along its track, from [ovM srtlen ovM] to
   qSliderMax. */
var sliderGrabG = -1;

function sliderMMove(e) {
	var thumb = document.getElementById('Sliderdiv');
	if (!thumb || !e)
		return false;
	var left = parseInt(thumb.style.left, 10);
	if (sliderGrabG < 0)
		sliderGrabG = barPointerXG - left;
	left = Math.min(Math.max(e.clientX - sliderGrabG, [ovM srtlen ovM]), qSliderMax);
	thumb.style.left = left + 'px';
	return false;
}
