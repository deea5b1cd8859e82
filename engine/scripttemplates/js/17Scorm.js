	/* A SCORM package: the results go to the learning management system. */
	ovSendResults = ovScormReport;
