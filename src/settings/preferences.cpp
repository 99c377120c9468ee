#include "shell/myapp.h"

// Placeholder until the preferences file lands: the defaults stay in force.
void MyApp::ReadPrefs() {}
void MyApp::WritePrefs() {}
void MyApp::CheckForTheLatestVersion() {}
