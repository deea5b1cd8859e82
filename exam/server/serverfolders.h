#pragma once
// Where the server client keeps tests received from the server and the results that wait to be
// sent. Both lie in this user's data folder and only this user can enter them, so that no other
// user of the computer can read a candidate's results or plant or change a test the candidate is
// given. The received tests' two folders (for all users and for this user) are therefore one.

#include <string>

struct ServerFolders {
    // Each ends with "/"; empty when it could not be made (error then says why).
    std::string commonContent;
    std::string userContent;
    std::string results;
    std::string error;
};

// The folders "Brastel/" (received tests) and "NetResults/" (pending results and media) of the
// per-user data folder, made when missing.
ServerFolders makeServerFolders();
