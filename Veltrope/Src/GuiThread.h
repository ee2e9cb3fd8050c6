#pragma once
// The one thread of the process on which the driver's windows live. GTK allows windows on a
// single thread, and the job road needs none, so the toolkit's user interface is started only
// when a window is first needed; request threads hand their window work over and wait.
#include <functional>
#include <string>

namespace veltrope {

// Runs work on the GUI thread, starting the thread and the toolkit first when needed, and
// waits for it. False when the toolkit cannot be started (no display) or the work threw.
bool RunOnGuiThread(const std::function<void()>& work);

// True on the GUI thread itself.
bool IsGuiThread();

// Ends the GUI thread (and the toolkit's user interface) when it runs; the next window starts
// them again.
void StopGuiThread();

// The user-interface language the GUI thread sets up as it starts: the configured language code
// ("de_de") and the program folder, whose "Dictionary/Locale/" holds the toolkit's catalogues.
// A thread already running keeps its language.
void SetGuiLanguage(const std::string& languageCode, const std::string& programFolder);

}  // namespace veltrope
