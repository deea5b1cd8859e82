#pragma once
// The end of a test that asks for a PDF report (createPDF 1): the candidate chooses where in the
// window's PDFDialog, which proposes the folder and name that Save Results proposes, with ".pdf",
// and the results lines are written there as a PDF. Cancel writes nothing; a file that cannot be
// written is said, with its name and the reason.

class TMainForm;

void offerResultsReport(TMainForm& form);
