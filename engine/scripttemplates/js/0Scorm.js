/* The start in a learning management system: the session opened and the student's name and id
   read (the name stands on the results page as text). Without a run-time, or when it refuses,
   every page of the test says that the results will not be recorded; the test runs all the same. */
var ovScormProblemG = '';
API = ovFindScormAPI();
if (!API) {
	API = 0;
	ovScormProblemG = '[ovM APIProb1 ovM] [ovM APIProb2 ovM]';
} else if (String(API.LMSInitialize('')) != 'true') {
	APIStatus = 0;
	ovScormProblemG = '[ovM APIProb1 ovM] [ovM APIProb2 ovM]';
} else {
	APIStatus = 1;
	LMSStudentName = String(API.LMSGetValue('cmi.core.student_name'));
	LMSStudentID = String(API.LMSGetValue('cmi.core.student_id'));
	userdisplaynameG = LMSStudentName;
	ovScormBegin();
}

/* The note at the foot of each page of the test (questions begin at the top), until the candidate
   clicks it away. */
function ovPageNote(page) {
	if (ovScormProblemG == '' || page.getElementById('ovPageNote'))
		return;
	var note = page.createElement('div');
	note.id = 'ovPageNote';
	note.textContent = ovScormProblemG;
	note.style.cssText = 'position:fixed;bottom:0;left:0;right:0;z-index:10000;padding:6px 10px;font:13px sans-serif;'
		+ 'background:#fff4c2;color:#5a4500;border-top:1px solid #d9b400;cursor:pointer';
	note.onclick = function () {
		note.style.display = 'none';
		ovScormProblemG = '';
	};
	page.body.appendChild(note);
}
