#pragma once
// The texts of the Qt back end, and the names of the application properties that carry a session's
// capture settings between the host and the module (each image has its own copy of the model). What the
// host prints as its own errors (a session, a capture) is in the host's language, English; what a window
// of the module shows is in the module's.

namespace qtui::texts {
inline constexpr const char* kNoApplication = "The Qt back end needs a QApplication.";
inline constexpr const char* kCannotSaveImage = "Cannot write the picture %s";
inline constexpr const char* kCannotSavePdf = "Não foi possível gravar o arquivo PDF %s";
inline constexpr const char* kNothingToCapture = "No window was opened to capture.";
inline constexpr const char* kModalRefused = "A janela modal não pôde ser fechada.";
inline constexpr const char* kNoDisplay = "No display to show the windows on (use --screenshot or --dump).";
inline constexpr const char* kNoPrinterChosen = "Nenhuma impressora foi escolhida.";

inline constexpr const char* kMainLoopProperty = "notas.mainLoop";
inline constexpr const char* kCapturedProperty = "notas.captured";
inline constexpr const char* kCaptureStatusProperty = "notas.captureStatus";
inline constexpr const char* kCapturePngProperty = "notas.capturePng";
inline constexpr const char* kCaptureDumpProperty = "notas.captureDump";
inline constexpr const char* kCaptureWalkProperty = "notas.captureWalk";
inline constexpr const char* kCaptureEachProperty = "notas.captureEach";
} // namespace qtui::texts
