	return classification == null ? '' : classification;
}
