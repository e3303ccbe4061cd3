#pragma once
// The game being played, offered by the browser's page below the window
// (platform/web/recording.js): the one recorder (app/recorder.h) keeps the
// recording in memory as the game goes, and after each of its lines the
// page gets its text, what a .qvx file holds, and, once the mission has
// begun, its link (app/recordinglink.h), with whether the mission is over,
// its keys and a line that names it, for the page that keeps it
// (platform/web/keep.js). A .qvx dropped on the page is
// read here by the one reader into its link, which the page then opens.
// Only the browser's program has this file.

// From now on the page is offered the game: called before the main window
// is made, so the run's seed is the recording's first line after its
// version.
void offergametopage();

extern "C" {
// The link of the recording in the file at `path` (a file dropped on the
// page, put in the program's files): its payload, or "" when the file
// cannot be replayed, with the desktop's one-line message for it on
// standard error, the file named by `name`.
const char *quorvex_droppedlink(const char *path, const char *name);
}
