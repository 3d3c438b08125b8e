#pragma once
// Messages of file operations (unexpected file versions and types met while reading a project
// or a part of one). The last one is kept for the automatic calculation's log, which shows no
// message boxes while it runs.
#include <string>
#include <string_view>

namespace qn7 {


// Keeps the text as the last file message (AppState::Ps_LastFileMessage) and, unless the automatic calculation of a watched
// folder is running (AppState::AutoCalcActive = 1), shows it in a message box with an OK button.
void ShowFileMessage(std::string_view text);

}  // namespace qn7
