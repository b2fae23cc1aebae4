#pragma once

// What every run of the program sets up before its first window: the name, the end-of-program
// rule, fonts, Qt's Italian texts and the window icon. Needs the QApplication.
void SetUpApplication();
