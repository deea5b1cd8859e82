	/* The slider's thumb at the place of questionPos on its track, from [ovM srtlen ovM] to
	   qSliderMax. */
	var thumb = document.getElementById('Sliderdiv');
	if (thumb) {
		var last = positionCount() - 1;
		var left = [ovM srtlen ovM];
		if (last > 0)
			left += Math.floor(Math.max(questionPos, 0) * (qSliderMax - [ovM srtlen ovM]) / last);
		thumb.style.left = left + 'px';
		thumb.title = questionWordG + ' ' + (questionPos + 1);
	}
