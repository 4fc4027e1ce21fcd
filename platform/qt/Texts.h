#pragma once
// The texts of the Qt back end, and the names of the application properties that carry a session's
// capture settings between the host and the module (each image has its own copy of the model).

namespace qtui::texts {
inline constexpr const char* kNoApplication = "O back end Qt precisa de uma QApplication.";
inline constexpr const char* kCannotSaveImage = "Não foi possível gravar a imagem %s";
inline constexpr const char* kCannotSavePdf = "Não foi possível gravar o arquivo PDF %s";
inline constexpr const char* kNothingToCapture = "Nenhuma janela foi aberta para a captura.";
inline constexpr const char* kModalRefused = "A janela modal não pôde ser fechada.";
inline constexpr const char* kNoDisplay =
    "Não há tela disponível para mostrar as janelas (use --screenshot ou --dump).";
inline constexpr const char* kNoPrinterChosen = "Nenhuma impressora foi escolhida.";

inline constexpr const char* kMainLoopProperty = "notas.mainLoop";
inline constexpr const char* kCapturedProperty = "notas.captured";
inline constexpr const char* kCaptureStatusProperty = "notas.captureStatus";
inline constexpr const char* kCapturePngProperty = "notas.capturePng";
inline constexpr const char* kCaptureDumpProperty = "notas.captureDump";
inline constexpr const char* kCaptureWalkProperty = "notas.captureWalk";
inline constexpr const char* kCaptureEachProperty = "notas.captureEach";
} // namespace qtui::texts
