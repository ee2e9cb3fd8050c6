#pragma once
// The user tickets' type and a password the user tests give their accounts.
constexpr int kUserType = 1;
// Upper-case MD5 of the UTF-8 bytes, as the clients store passwords.
constexpr const char* kGuestDigest = "01E2E262BE15C40F98811DCD188AF279";  // "Guest-pw"
