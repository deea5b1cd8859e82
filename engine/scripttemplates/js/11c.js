	getUserAnswers();
	positionSlider();
}
