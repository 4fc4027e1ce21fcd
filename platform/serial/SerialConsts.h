#pragma once
// This layer's error texts.
namespace serial::SerialConsts {
inline constexpr const char* kBadName = "não é uma porta serial (COMn ou um dispositivo em /dev/)";
inline constexpr const char* kNoDevice = "a porta não pode ser aberta";
inline constexpr const char* kNotTerminal = "o dispositivo não é um terminal serial";
inline constexpr const char* kNoSettings = "a porta não aceita as configurações";
inline constexpr const char* kNoThread = "a leitura da porta não pode ser iniciada";
inline constexpr const char* kNoDialog = "nenhum diálogo de configuração da porta serial";
} // namespace serial::SerialConsts
