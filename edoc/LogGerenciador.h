#pragma once
// The server manager's progress log for windows above the managers: a line goes there while that manager
// (TF_eDoc) is showing.
#include <string>

#include "platform/vcl/Graphics.h"

// Writes the line through TF_eDoc.exibirLog when F_eDoc is set and visible; false otherwise (nothing
// written).
bool ExibeLogGerenciadorServidor(const std::string& texto, vcl::TColor cor);
