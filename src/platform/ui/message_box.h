#pragma once
// Message boxes, drawn by the program itself in the middle of the emulated screen.
// Modal: while one is open no form gets mouse or key input, but timers, paints and
// media events go on. Closing it raises no Activate on the form beneath; the area
// it covered is repainted from the persistent images. Texts are UTF-8.
#include <string>

namespace platform::ui {

// Buttons and icons (add them up).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbYesNo = 4;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");

// What an open message box shows (for the test driver).
struct MessageBoxInfo {
    std::string text;
    std::string title;
    int icon = 0;     // vbCritical, vbQuestion, vbExclamation, vbInformation or 0
    bool yesNo = false;
};

}  // namespace platform::ui
