#pragma once

// Draws a question of the current kind, stores it in the drill state and
// shows it in the window, giving the answer box the focus.
void MakeQuestion();
