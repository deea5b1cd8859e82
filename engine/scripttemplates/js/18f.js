	/* A print button when the test allows printing; in a pop-up test a button that closes its
	   window, in any other a link back to where the test began. */
	var buttons = qOptionsG[1] == 1 ? '<input type="button" id="ovPrint" value="' + ovHtml('[ovM Print ovM]') + '"> ' : '';
	var closing = '[ovM closecode ovM]';
	buttons += closing != '' ? closing : '<a href="#" id="ovReturn">' + ovHtml('[ovM close ovM]') + '</a>';
	ovEndResults(head, report, extras, buttons);
}
