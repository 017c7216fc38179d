// Reads the rewarded video's authored set-up from the content folder:
//   ads.json   {"rewardID": "<the advertising unit of the menu's reward>"}
// The unit identifier must be a non-empty string; any other field is
// refused, so that a misspelt key does not pass unnoticed. Every authoring
// error is one message naming the file and the field.
#pragma once

#include <string>

// Returns "" and sets `rewardID`, or the message of the refusal (leaving
// `rewardID` as it was).
std::string LoadAdsContent(const std::string& contentDir, std::string& rewardID);
